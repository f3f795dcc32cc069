<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FirmwareImage</name>
    <message>
        <location filename="../upgrade_ui/firmwareimage.cpp" line="+73"/>
        <source>Choose a firmware file first (Open Firmware).</source>
        <translation>请先选择固件文件（打开固件）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The firmware file %1 does not exist.</source>
        <translation>固件文件 %1 不存在。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a firmware file but a folder or a device.</source>
        <translation>%1 不是固件文件，而是文件夹或设备。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The firmware file %1 cannot be read: %2</source>
        <translation>无法读取固件文件 %1：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The firmware file %1 is too short (%2 bytes) to hold a firmware header.</source>
        <translation>固件文件 %1 太短（%2 字节），容纳不下固件文件头。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The firmware file %1 holds a header but no firmware.</source>
        <translation>固件文件 %1 只有文件头，没有固件内容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The firmware file %1 is damaged: its image of %2 bytes is not a multiple of 16 bytes.</source>
        <translation>固件文件 %1 已损坏：其 %2 字节的固件映像不是 16 字节的整数倍。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The firmware file %1 is too large for the bootloader (%2 bytes).</source>
        <translation>固件文件 %1 对引导程序来说太大（%2 字节）。</translation>
    </message>
</context>
<context>
    <name>updatesettingpage</name>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="+14"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upgrade Notes</source>
        <translation>升级说明</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>----------------------</source>
        <translation>----------------------</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Software Info</source>
        <translation>软件信息</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Software Version:</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+47"/>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Update Online</source>
        <translation>在线更新</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kavrel IV firmware and software are provided by Morvane.</source>
        <translation>Kavrel IV 的固件和软件由 Morvane 提供。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Current version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <location line="+58"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="+188"/>
        <source>Open Firmware</source>
        <translation>打开固件</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="-127"/>
        <location line="+104"/>
        <location line="+2"/>
        <location line="+13"/>
        <location line="+74"/>
        <source>Start Upgrade</source>
        <translation>开始升级</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="-165"/>
        <source>Kavrel IV</source>
        <translation>Kavrel IV</translation>
    </message>
    <message>
        <source>Firmware not exist!</source>
        <translation type="vanished">固件文件不存在！</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Port name error! Make sure you have select right port!</source>
        <translation>端口名称错误！请确认选择了正确的端口！</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+88"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>No backup of the parameters was made.</source>
        <translation>未备份参数。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameters backed up to %1</source>
        <translation>参数已备份到 %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Write %1 (%2 bytes) into the controller?

At %3 baud this takes about %4. The gimbal must stay powered and connected until the upgrade has completed: until then the controller has no working firmware.</source>
        <translation>将 %1（%2 字节）写入控制器？

以 %3 波特率约需 %4。升级完成前云台必须保持通电和连接：在此之前控制器没有可用的固件。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The controller&apos;s parameters are backed up first.</source>
        <translation>升级前先备份控制器的参数。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Firmware File(*.syaf2)</source>
        <translation>固件文件(*.syaf2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Firmware File: </source>
        <translation>固件文件：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The updater %1 was not found.</source>
        <translation>未找到更新程序 %1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The updater %1 could not be started.</source>
        <translation>无法启动更新程序 %1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Once the controller is connected again, the firmware version it reports shows here.</source>
        <translation>控制器重新连接后，这里会显示它报告的固件版本。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The controller is back with firmware version %1.</source>
        <translation>控制器已恢复，固件版本为 %1。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">退出</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="+18"/>
        <source>Version Error</source>
        <translation>版本错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send Check Error</source>
        <translation>发送校验错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recv Check Error</source>
        <translation>接收校验错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout Error</source>
        <translation>超时错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Error</source>
        <translation>文件错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File open OK</source>
        <translation>文件打开成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Open Error</source>
        <translation>文件打开错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erase Error</source>
        <translation>擦除错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size Error</source>
        <translation>文件大小错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length Error</source>
        <translation>长度错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrading now, please wait...</source>
        <translation>正在升级，请稍候...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgraded OK</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address Error</source>
        <translation>地址错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Error</source>
        <translation>烧写错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head Error</source>
        <translation>程序头错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to App Error</source>
        <translation>跳转应用程序错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Error, please check module connection</source>
        <translation>设备错误，请检查模块连接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State Error</source>
        <translation>状态错误</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>opening the port and the firmware file</source>
        <translation>打开串口和固件文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>waiting for the bootloader</source>
        <translation>等待引导程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the bootloader&apos;s check of the file</source>
        <translation>引导程序校验文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>erasing the flash</source>
        <translation>擦除闪存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing the firmware</source>
        <translation>写入固件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing the application header</source>
        <translation>写入应用程序头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>starting the new firmware</source>
        <translation>启动新固件</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>COM%1 open OK</source>
        <translation>COM%1 打开成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM%1 open error</source>
        <translation>COM%1 打开错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 open OK</source>
        <translation>%1 打开成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 open error</source>
        <translation>%1 打开错误</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No answer from the bootloader for %1. Check that %2 is the gimbal&apos;s port and that the cable is plugged in, then switch the gimbal off and on again: the upgrade keeps trying.</source>
        <translation>引导程序已 %1 无应答。请检查 %2 是否为云台的串口、连接线是否插好，然后将云台断电再通电：升级会继续尝试。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Upgrade Progress: %1%</source>
        <translation>升级进度：%1%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(about %1 left)</source>
        <translation>（约剩 %1）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upgrade complete: the controller is starting its new firmware.</source>
        <translation>升级完成：控制器正在启动新固件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The upgrade failed while %1. Start it again; if it fails again, switch the gimbal off and on and start the upgrade once more.</source>
        <translation>升级在“%1”时失败。请重新开始升级；如果再次失败，请将云台断电再通电，然后再次开始升级。</translation>
    </message>
    <message>
        <source>Upgrade cancelled: the controller&apos;s firmware was erased and it waits in its bootloader. To recover it, start the upgrade again and let it complete.</source>
        <translation>升级已取消：控制器的固件已被擦除，它正在引导程序中等待。要恢复它，请重新开始升级并等待升级完成。</translation>
    </message>
    <message>
        <source>Upgrade cancelled before the flash was erased: the controller keeps its firmware. Switch the gimbal off and on, then connect again.</source>
        <translation>升级在擦除闪存之前已取消：控制器保留原有固件。请将云台断电再通电，然后重新连接。</translation>
    </message>
    <message>
        <source>%1 has gone away. Plug the gimbal in again or switch it off and on: once %1 is back, the upgrade starts again from the beginning. Cancel stops waiting.</source>
        <translation>%1 已断开。请重新插上云台或将其断电再通电：%1 恢复后，升级将从头重新开始。点击“取消”可停止等待。</translation>
    </message>
    <message>
        <source>%1 is back: the upgrade starts again from the beginning.</source>
        <translation>%1 已恢复：升级从头重新开始。</translation>
    </message>
    <message>
        <source>The controller on %1 waits in its bootloader: its firmware is missing and its parameters cannot be backed up. Writing the firmware again recovers it: choose the firmware file and start the upgrade.</source>
        <translation>%1 上的控制器正在引导程序中等待：它没有固件，无法备份其参数。重新写入固件即可恢复：请选择固件文件并开始升级。</translation>
    </message>
    <message>
        <source>Upgrade Log</source>
        <translation>升级日志</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>升级进度</translation>
    </message>
</context>
</TS>
