<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TelemetryPanel</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>俯仰</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>横滚</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>航向</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>自动刻度</translation>
    </message>
    <message>
        <source>Fixed scale</source>
        <translation>固定刻度</translation>
    </message>
    <message>
        <source>The telemetry cannot be recorded to %1: %2</source>
        <translation>无法把数据录制到 %1：%2</translation>
    </message>
    <message>
        <source>Record Telemetry</source>
        <translation>录制数据</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>The recording to %1 stopped: %2. The rows written before are kept.</source>
        <translation>录制到 %1 已停止：%2。已写入的行保持完好。</translation>
    </message>
    <message numerus="yes">
        <source>Stop %1 · %n rows</source>
        <translation>
            <numerusform>停止 %1 · %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>时间 (s)</translation>
    </message>
    <message>
        <source>Recorded to &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>已记录到 &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1 (click to open its folder)</source>
        <translation>%1（点击打开其所在文件夹）</translation>
    </message>
</context>
<context>
    <name>TelemetryRecorder</name>
    <message>
        <source>the file was removed or renamed</source>
        <translation>文件已被删除或改名</translation>
    </message>
</context>
</TS>
