<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BackupListModel</name>
    <message>
        <source>connected</source>
        <translation>连接时</translation>
    </message>
    <message>
        <source>before firmware upgrade</source>
        <translation>固件升级前</translation>
    </message>
    <message>
        <source>saved by hand: %1</source>
        <translation>手动保存：%1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>%1 ⚠</source>
        <translation>%1 ⚠</translation>
    </message>
    <message>
        <source>The connected controller is device type %1.</source>
        <translation>已连接的控制器设备类型为 %1。</translation>
    </message>
    <message>
        <source>The connected controller runs firmware %1.</source>
        <translation>已连接的控制器运行固件 %1。</translation>
    </message>
</context>
<context>
    <name>ChangeListModel</name>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>not acknowledged</source>
        <translation>未确认</translation>
    </message>
    <message>
        <source>in flash</source>
        <translation>已写入闪存</translation>
    </message>
    <message>
        <source>acknowledged</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Old → New</source>
        <translation>旧值 → 新值</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>No parameters were read in this run: no backup was made before the upgrade.</source>
        <translation>本次运行未读取过参数：升级前未做备份。</translation>
    </message>
    <message>
        <source>The parameter history is off: no backup was made before the upgrade.</source>
        <translation>参数历史已关闭：升级前未做备份。</translation>
    </message>
    <message>
        <source>Parameters backed up before the upgrade to the history (%1).</source>
        <translation>升级前已将参数备份到历史记录（%1）。</translation>
    </message>
    <message>
        <source>The parameter history is off for this run.</source>
        <translation>本次运行参数历史已关闭。</translation>
    </message>
    <message>
        <source>There is no acknowledged change to undo.</source>
        <translation>没有可撤销的已确认修改。</translation>
    </message>
    <message>
        <source>The change cannot be undone.</source>
        <translation>该修改无法撤销。</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>The history file was damaged. It was moved to %1 and a new one was started.</source>
        <translation>历史文件已损坏，已移至 %1，并新建了历史文件。</translation>
    </message>
    <message>
        <source>The parameter history is off for this run (%1: %2). Kavrel IV works on without keeping backups or changes.</source>
        <translation>本次运行参数历史已关闭（%1：%2）。Kavrel IV 照常工作，但不保存备份和修改记录。</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Parameter History</source>
        <translation>参数历史</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Differences from the controller</source>
        <translation>与控制器的差异</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save backup now</source>
        <translation>立即备份</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>修改记录</translation>
    </message>
    <message>
        <source>Undo last change</source>
        <translation>撤销上次修改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The parameter history is off for this run.</source>
        <translation>本次运行参数历史已关闭。</translation>
    </message>
    <message>
        <source>Choose a backup to see how it differs from the controller.</source>
        <translation>选择一个备份以查看其与控制器的差异。</translation>
    </message>
    <message>
        <source>Connect to the controller to see how this backup differs from it.</source>
        <translation>连接控制器后可查看此备份与其的差异。</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>ConfigFile(*.conf)</source>
        <translation>配置文件(*.conf)</translation>
    </message>
    <message>
        <source>The backup could not be saved to %1: %2</source>
        <translation>无法将备份保存到 %1：%2</translation>
    </message>
    <message>
        <source>Name of the backup:</source>
        <translation>备份名称：</translation>
    </message>
    <message>
        <source>device type %1, firmware %2</source>
        <translation>设备类型 %1，固件 %2</translation>
    </message>
    <message>
        <source>This backup comes from another controller or firmware (%1); the controller is %2. Its values may not suit it. Send this backup to the controller all the same?</source>
        <translation>此备份来自其他控制器或固件（%1）；当前控制器为%2。其参数可能不适合当前控制器。仍要将此备份发送到控制器吗？</translation>
    </message>
    <message>
        <source>Send this backup (%1) to the controller?</source>
        <translation>将此备份（%1）发送到控制器？</translation>
    </message>
</context>
<context>
    <name>ParameterDiffDialog</name>
    <message>
        <source>Parameters to send</source>
        <translation>待发送的参数</translation>
    </message>
</context>
<context>
    <name>ParameterDiffModel</name>
    <message>
        <source>No field differs.</source>
        <translation>没有不同的参数。</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>参数</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 fields differ; equal fields are not shown.</source>
        <translation>
            <numerusform>%1 个参数中有 %n 个不同；相同的参数未显示。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
Outside its range %2.</source>
        <translation>%1
超出其范围 %2。</translation>
    </message>
    <message>
        <source>%1 ⚠ outside %2</source>
        <translation>%1 ⚠ 超出 %2</translation>
    </message>
</context>
</TS>
