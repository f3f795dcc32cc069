<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../shell/mainwidget.cpp" line="+236"/>
        <location line="+10"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The manual was not found at %1. The help pages of each page stay available beside its settings.</source>
        <translation>在 %1 未找到说明书。各页面设置旁的帮助说明仍可使用。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No program to show the manual was found. The manual is %1; its folder opens now.</source>
        <translation>未找到可以显示说明书的程序。说明书位于 %1，现在打开它所在的文件夹。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not connected to the controller: connect first, then try again.</source>
        <translation>未连接控制器：请先连接，然后重试。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write flash now...</source>
        <translation>正在写入闪存...</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Firmware upgrade running</source>
        <translation>固件升级进行中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A firmware upgrade is running. Stopping it now leaves the controller without working firmware until an upgrade completes.

Stop the upgrade and close Kavrel IV?</source>
        <translation>固件升级正在进行。现在停止将使控制器在升级完成之前没有可用的固件。

停止升级并关闭 Kavrel IV 吗？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Carry on upgrading</source>
        <translation>继续升级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop and close</source>
        <translation>停止并关闭</translation>
    </message>
    <message>
        <source>Disconnect from the controller?</source>
        <translation>断开与控制器的连接？</translation>
    </message>
    <message>
        <source>Close Kavrel IV?</source>
        <translation>关闭 Kavrel IV？</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <location filename="../shell/statuswidget.cpp" line="+40"/>
        <source>Gimbal Run CMD Uploaded</source>
        <translation>云台运行命令已发送</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal Stop CMD Uploaded</source>
        <translation>云台停止命令已发送</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameters Saved OK</source>
        <translation>参数保存成功</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angles Calibrated OK</source>
        <translation>角度校准成功</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensors Calibrated OK</source>
        <translation>传感器校准成功</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal Run CMD Error</source>
        <translation>云台运行命令出错</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal Stop CMD Error</source>
        <translation>云台停止命令出错</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Flash CMD Error</source>
        <translation>写入闪存命令出错</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angles Calibrated Error</source>
        <translation>角度校准出错</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor Calib CMD Error</source>
        <translation>传感器校准命令出错</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;h6&gt;&lt;font color=#ff0000&gt;Parameters Uploading...&lt;/font&gt;&lt;/h6&gt;</source>
        <translation>&lt;h6&gt;&lt;font color=#ff0000&gt;参数上传中...&lt;/font&gt;&lt;/h6&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameters Uploaded</source>
        <translation>参数已上传</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>Unconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Gimbal State : Stop</source>
        <translation>云台状态：停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal State : Pause</source>
        <translation>云台状态：暂停</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal State : Run</source>
        <translation>云台状态：运行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal State : UnusualStop</source>
        <translation>云台状态：异常停止</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No answer from the controller on %1</source>
        <translation>%1 上的控制器无应答</translation>
    </message>
    <message>
        <source>Reconnecting to %1...</source>
        <translation>正在重新连接 %1...</translation>
    </message>
    <message>
        <source>Changes not saved to flash</source>
        <translation>修改未写入闪存</translation>
    </message>
    <message>
        <source>The controller on %1 waits in its bootloader: its firmware is missing. Write the firmware again on the Upgrade page to recover it.</source>
        <translation>%1 上的控制器正在引导程序中等待：它没有固件。请在“升级”页面重新写入固件以恢复它。</translation>
    </message>
    <message>
        <source>The controller did not confirm the Run command</source>
        <translation>控制器未确认运行命令</translation>
    </message>
    <message>
        <source>The controller did not confirm the Stop command</source>
        <translation>控制器未确认停止命令</translation>
    </message>
    <message>
        <source>The controller did not confirm saving to flash</source>
        <translation>控制器未确认保存到闪存</translation>
    </message>
    <message>
        <source>The controller did not confirm the angle calibration</source>
        <translation>控制器未确认角度校准</translation>
    </message>
    <message>
        <source>The controller did not confirm the sensor calibration</source>
        <translation>控制器未确认传感器校准</translation>
    </message>
    <message>
        <source>Resize the window</source>
        <translation>调整窗口大小</translation>
    </message>
</context>
<context>
    <name>titleWidget</name>
    <message>
        <location filename="../shell/titlewidget.cpp" line="+27"/>
        <source>    Kavrel IV  </source>
        <translation>    Kavrel IV  </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Language</source>
        <translation> 语言</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help </source>
        <translation>帮助 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>toolWidget</name>
    <message>
        <location filename="../shell/toolwidget.cpp" line="+83"/>
        <source>Run Gimbal</source>
        <translation>运行云台</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Gimbal</source>
        <translation>停止云台</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Flash</source>
        <translation>写入闪存</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+94"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Look for serial ports again</source>
        <translation>重新查找串口</translation>
    </message>
    <message>
        <source>Refresh port list</source>
        <translation>刷新串口列表</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
</context>
<context>
    <name>UnsavedFlashGuard</name>
    <message>
        <source>Changes not saved to flash</source>
        <translation>修改未写入闪存</translation>
    </message>
    <message>
        <source>The controller holds changes that are not saved to its flash; they are lost when it is switched off.</source>
        <translation>控制器中有尚未写入闪存的修改，断电后将丢失。</translation>
    </message>
    <message>
        <source>Save to flash</source>
        <translation>写入闪存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Not connected to the controller: the changes cannot be saved to its flash.</source>
        <translation>未连接控制器：无法将修改写入闪存。</translation>
    </message>
    <message>
        <source>Writing the flash failed: the changes are still not saved.</source>
        <translation>写入闪存失败：修改仍未保存。</translation>
    </message>
</context>
</TS>
