<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BasicSettingPage</name>
    <message>
        <location filename="../pages/basicsettingpage.cpp" line="+234"/>
        <source>The minimum angle lies above the maximum: fix the red boxes, then press Enter to upload.</source>
        <translation>最小角度大于最大角度：请修正红色输入框，然后按回车键上传。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The last value read from the controller, not live: connect to the controller to change it.</source>
        <translation>这是最后一次从控制器读取的值，并非实时值：请连接控制器后再修改。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not read from the controller yet: connect to the controller to show and change this value.</source>
        <translation>尚未从控制器读取：请连接控制器以显示和修改此值。</translation>
    </message>
    <message>
        <location filename="../pages/basicsettingpage.ui" line="+14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Receiver Type</source>
        <translation>接收机类型</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Covention</source>
        <translation>常规接收机</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Default Mode</source>
        <translation>默认模式</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FPV</source>
        <translation>FPV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pan Follow</source>
        <translation>航向跟随</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Max Rotation Speed</source>
        <translation>最大转速</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+60"/>
        <location line="+153"/>
        <source>Roll</source>
        <translation>横滚</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+60"/>
        <location line="+73"/>
        <location line="+80"/>
        <location line="+491"/>
        <source>Tilt</source>
        <translation>俯仰</translation>
    </message>
    <message>
        <location line="-687"/>
        <location line="+60"/>
        <location line="+83"/>
        <location line="+70"/>
        <source>Pan</source>
        <translation>航向</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Init Angle</source>
        <translation>初始角度</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Angle Limit</source>
        <translation>角度限位</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Motor Torque</source>
        <translation>电机力矩</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>RC Mapping</source>
        <translation>遥控通道映射</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TILT</source>
        <translation>俯仰</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Rev.</source>
        <translation>反向</translation>
    </message>
    <message>
        <location line="-280"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>UnMapping</source>
        <translation>未映射</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 8</source>
        <translation>通道 8</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 9</source>
        <translation>通道 9</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 10</source>
        <translation>通道 10</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 11</source>
        <translation>通道 11</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 12</source>
        <translation>通道 12</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 13</source>
        <translation>通道 13</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 14</source>
        <translation>通道 14</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 15</source>
        <translation>通道 15</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 16</source>
        <translation>通道 16</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 17</source>
        <translation>通道 17</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 18</source>
        <translation>通道 18</translation>
    </message>
    <message>
        <location line="-268"/>
        <source>MODE</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>PAN</source>
        <translation>航向</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Control Mode</source>
        <translation>控制模式</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Rate Control</source>
        <translation>速率控制</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Angle Control</source>
        <translation>角度控制</translation>
    </message>
    <message>
        <source>%1
%2
Range: %3</source>
        <translation>%1
%2
范围：%3</translation>
    </message>
    <message>
        <source>%1
%2
Choices: %3</source>
        <translation>%1
%2
可选值：%3</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>RC Input – TILT</source>
        <translation>遥控输入 – 俯仰</translation>
    </message>
    <message>
        <source>RC Input – MODE</source>
        <translation>遥控输入 – 模式</translation>
    </message>
    <message>
        <source>RC Input – PAN</source>
        <translation>遥控输入 – 航向</translation>
    </message>
</context>
<context>
    <name>ToolSettingPage</name>
    <message>
        <location filename="../pages/toolsettingpage.cpp" line="+120"/>
        <source>Connect to the controller and wait until its parameters have been read: until then there is nothing to save, and nothing may be loaded into it.</source>
        <translation>请连接控制器并等待其参数读取完成：在此之前没有可保存的参数，也不能向其载入参数。</translation>
    </message>
    <message>
        <location filename="../pages/toolsettingpage.ui" line="+409"/>
        <source>Graphs</source>
        <translation>曲线</translation>
    </message>
    <message>
        <location line="-395"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Sensors</source>
        <translation>传感器</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Gyroscope(degree/s)</source>
        <translation>陀螺仪(度/秒)</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+78"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+78"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+78"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+78"/>
        <source>Mod</source>
        <translation>模值</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Acceleration(m/s^2)</source>
        <translation>加速度(米/秒²)</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Attitude(degree)</source>
        <translation>姿态(度)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tilt</source>
        <translation>俯仰</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Roll</source>
        <translation>横滚</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pan</source>
        <translation>航向</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Parameters</source>
        <translation>导出参数</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import Parameters</source>
        <translation>导入参数</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calibrate Sensors</source>
        <translation>校准传感器</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calibrate Gimbal Angles</source>
        <translation>校准云台角度</translation>
    </message>
    <message>
        <location filename="../pages/toolsettingpage.cpp" line="-28"/>
        <source>Save Config File</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>ConfigFile(*.conf)</source>
        <translation>配置文件(*.conf)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Open Config File</source>
        <translation>打开配置文件</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The parameters could not be saved to %1: %2</source>
        <translation>参数无法保存到 %1：%2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No parameter was changed.</source>
        <translation>未更改任何参数。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Not connected to the controller: connect first to calibrate.</source>
        <translation>未连接控制器：请先连接再校准。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Calibrate Sensor Now...</source>
        <translation>正在校准传感器...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibrate Gimbal Angles Now...</source>
        <translation>正在校准云台角度...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Load the parameter file %1 into the controller?</source>
        <translation>将参数文件 %1 载入控制器？</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The controls of the settings page cannot show the marked values; they are sent only if you choose OK.</source>
        <translation>设置页面的控件无法显示标记的数值；只有选择“确定”后才会发送。</translation>
    </message>
    <message>
        <source>The parameter file %1 cannot be loaded: %2</source>
        <translation>无法载入参数文件 %1：%2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Gyroscope X (°/s)</source>
        <translation>陀螺仪 X (度/秒)</translation>
    </message>
    <message>
        <source>Gyroscope Y (°/s)</source>
        <translation>陀螺仪 Y (度/秒)</translation>
    </message>
    <message>
        <source>Gyroscope Z (°/s)</source>
        <translation>陀螺仪 Z (度/秒)</translation>
    </message>
    <message>
        <source>Gyroscope Magnitude (°/s)</source>
        <translation>陀螺仪模值 (度/秒)</translation>
    </message>
    <message>
        <source>Acceleration X (m/s²)</source>
        <translation>加速度 X (米/秒²)</translation>
    </message>
    <message>
        <source>Acceleration Y (m/s²)</source>
        <translation>加速度 Y (米/秒²)</translation>
    </message>
    <message>
        <source>Acceleration Z (m/s²)</source>
        <translation>加速度 Z (米/秒²)</translation>
    </message>
    <message>
        <source>Acceleration Magnitude (m/s²)</source>
        <translation>加速度模值 (米/秒²)</translation>
    </message>
    <message>
        <source>Attitude Tilt (°)</source>
        <translation>姿态 俯仰 (度)</translation>
    </message>
    <message>
        <source>Attitude Roll (°)</source>
        <translation>姿态 横滚 (度)</translation>
    </message>
    <message>
        <source>Attitude Pan (°)</source>
        <translation>姿态 航向 (度)</translation>
    </message>
</context>
</TS>
