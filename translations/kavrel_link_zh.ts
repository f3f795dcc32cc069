<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Commrt</name>
    <message>
        <source>Not connected to the controller: nothing was changed or sent.</source>
        <translation>未连接控制器：没有修改或发送任何参数。</translation>
    </message>
    <message>
        <source>The controller&apos;s parameters have not been read yet: nothing was changed or sent.</source>
        <translation>尚未读取控制器的参数：没有修改或发送任何参数。</translation>
    </message>
    <message>
        <source>%1: this user may not use the port. Add the user to the group &quot;%2&quot; that owns it (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>%1：当前用户无权使用该端口。请将用户加入拥有该端口的用户组“%2”（sudo usermod -aG %2 $USER），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>%1 is in use by another program (process %2)</source>
        <translation>%1 正被另一个程序占用（进程 %2）</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3)</source>
        <translation>%1 正被 %2 占用（进程 %3）</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>Simulated controller</source>
        <translation>模拟控制器</translation>
    </message>
</context>
<context>
    <name>ParameterFile</name>
    <message>
        <source>The parameter file %1 cannot be read: %2</source>
        <translation>无法读取参数文件 %1：%2</translation>
    </message>
    <message>
        <source>The parameter file %1 lacks the key %2.</source>
        <translation>参数文件 %1 缺少键 %2。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>它不是普通文件（而是管道、设备或套接字）</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than a parameter file</source>
        <translation>它大于 %1 KiB，远超参数文件的大小</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1（第 %2 行）</translation>
    </message>
    <message>
        <source>%1 was not read: %2.</source>
        <translation>未读取 %1：%2。</translation>
    </message>
    <message>
        <source>Line %2 of the parameter file %1 is not KEY=VALUE: &quot;%3&quot;.</source>
        <translation>参数文件 %1 的第 %2 行不是 KEY=VALUE 格式：“%3”。</translation>
    </message>
    <message>
        <source>Line %2 of the parameter file %1: %3 holds &quot;%4&quot;, which is not a whole number.</source>
        <translation>参数文件 %1 第 %2 行：%3 的值为“%4”，不是整数。</translation>
    </message>
    <message>
        <source>Line %2 of the parameter file %1: %3 holds %4, which the field cannot hold (%5 to %6).</source>
        <translation>参数文件 %1 第 %2 行：%3 的值为 %4，超出该参数能保存的范围（%5 至 %6）。</translation>
    </message>
    <message>
        <source>The parameter file %1 gives the key %2 twice, on lines %3 and %4.</source>
        <translation>参数文件 %1 中键 %2 出现了两次：第 %3 行和第 %4 行。</translation>
    </message>
    <message>
        <source>The parameter file %1 holds keys this program does not know; they were ignored: %2.</source>
        <translation>参数文件 %1 含有本程序不认识的键，已忽略：%2。</translation>
    </message>
</context>
<context>
    <name>ParameterTable</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>°/s</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>普通接收机</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>FPV</source>
        <translation>FPV</translation>
    </message>
    <message>
        <source>Pan Follow</source>
        <translation>航向跟随</translation>
    </message>
    <message>
        <source>Rate Control</source>
        <translation>速率控制</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>角度控制</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Normal (unset)</source>
        <translation>正向（未设置）</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>The fastest the axis turns under stick control.</source>
        <translation>摇杆控制下该轴的最快转速。</translation>
    </message>
    <message>
        <source>The axis never turns above this angle.</source>
        <translation>该轴不会转到此角度以上。</translation>
    </message>
    <message>
        <source>The axis never turns below this angle.</source>
        <translation>该轴不会转到此角度以下。</translation>
    </message>
    <message>
        <source>The angle the axis takes at power-on.</source>
        <translation>上电时该轴所处的角度。</translation>
    </message>
    <message>
        <source>How hard the axis&apos;s motor holds the camera.</source>
        <translation>该轴电机保持相机的力度。</translation>
    </message>
    <message>
        <source>Whether the receiver channel of this function is reversed.</source>
        <translation>该功能的接收机通道是否反向。</translation>
    </message>
    <message>
        <source>The receiver channel that drives this function (0: none).</source>
        <translation>驱动该功能的接收机通道（0：无）。</translation>
    </message>
    <message>
        <source>Kept in parameter files only: the controller does not hold this field.</source>
        <translation>只保存在参数文件中：控制器不保存此参数。</translation>
    </message>
    <message>
        <source>Receiver Type</source>
        <translation>接收机类型</translation>
    </message>
    <message>
        <source>The kind of RC receiver connected to the controller.</source>
        <translation>连接到控制器的遥控接收机类型。</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>默认模式</translation>
    </message>
    <message>
        <source>The gimbal mode at power-on.</source>
        <translation>上电时的云台模式。</translation>
    </message>
    <message>
        <source>Control Mode – Roll</source>
        <translation>控制模式 – 横滚</translation>
    </message>
    <message>
        <source>How the roll stick moves the roll axis; no page shows it.</source>
        <translation>横滚摇杆如何带动横滚轴；没有页面显示此项。</translation>
    </message>
    <message>
        <source>Control Mode – Tilt</source>
        <translation>控制模式 – 俯仰</translation>
    </message>
    <message>
        <source>Whether the tilt stick sets a turning rate or an angle.</source>
        <translation>俯仰摇杆设定的是转速还是角度。</translation>
    </message>
    <message>
        <source>Max Rotation Speed – Roll</source>
        <translation>最大转速 – 横滚</translation>
    </message>
    <message>
        <source>Max Rotation Speed – Tilt</source>
        <translation>最大转速 – 俯仰</translation>
    </message>
    <message>
        <source>Max Rotation Speed – Pan</source>
        <translation>最大转速 – 航向</translation>
    </message>
    <message>
        <source>Angle Limit – Roll Max</source>
        <translation>角度限位 – 横滚 最大</translation>
    </message>
    <message>
        <source>Angle Limit – Roll Min</source>
        <translation>角度限位 – 横滚 最小</translation>
    </message>
    <message>
        <source>Angle Limit – Tilt Max</source>
        <translation>角度限位 – 俯仰 最大</translation>
    </message>
    <message>
        <source>Angle Limit – Tilt Min</source>
        <translation>角度限位 – 俯仰 最小</translation>
    </message>
    <message>
        <source>Angle Limit – Pan Max</source>
        <translation>角度限位 – 航向 最大</translation>
    </message>
    <message>
        <source>Angle Limit – Pan Min</source>
        <translation>角度限位 – 航向 最小</translation>
    </message>
    <message>
        <source>Init Angle – Roll</source>
        <translation>初始角度 – 横滚</translation>
    </message>
    <message>
        <source>Init Angle – Tilt</source>
        <translation>初始角度 – 俯仰</translation>
    </message>
    <message>
        <source>Init Angle – Pan</source>
        <translation>初始角度 – 航向</translation>
    </message>
    <message>
        <source>Motor Torque – Roll</source>
        <translation>电机力矩 – 横滚</translation>
    </message>
    <message>
        <source>Motor Torque – Tilt</source>
        <translation>电机力矩 – 俯仰</translation>
    </message>
    <message>
        <source>Motor Torque – Pan</source>
        <translation>电机力矩 – 航向</translation>
    </message>
    <message>
        <source>RC Mapping – TILT Rev.</source>
        <translation>遥控通道映射 – 俯仰 反向</translation>
    </message>
    <message>
        <source>RC Mapping – MODE Rev.</source>
        <translation>遥控通道映射 – 模式 反向</translation>
    </message>
    <message>
        <source>RC Mapping – PAN Rev.</source>
        <translation>遥控通道映射 – 航向 反向</translation>
    </message>
    <message>
        <source>Spare Direction 3</source>
        <translation>备用方向 3</translation>
    </message>
    <message>
        <source>Spare Direction 4</source>
        <translation>备用方向 4</translation>
    </message>
    <message>
        <source>Spare Direction 5</source>
        <translation>备用方向 5</translation>
    </message>
    <message>
        <source>Spare Direction 6</source>
        <translation>备用方向 6</translation>
    </message>
    <message>
        <source>Spare Direction 7</source>
        <translation>备用方向 7</translation>
    </message>
    <message>
        <source>RC Mapping – TILT Channel</source>
        <translation>遥控通道映射 – 俯仰 通道</translation>
    </message>
    <message>
        <source>RC Mapping – MODE Channel</source>
        <translation>遥控通道映射 – 模式 通道</translation>
    </message>
    <message>
        <source>RC Mapping – PAN Channel</source>
        <translation>遥控通道映射 – 航向 通道</translation>
    </message>
    <message>
        <source>Spare Channel 3</source>
        <translation>备用通道 3</translation>
    </message>
    <message>
        <source>Spare Channel 4</source>
        <translation>备用通道 4</translation>
    </message>
    <message>
        <source>Spare Channel 5</source>
        <translation>备用通道 5</translation>
    </message>
    <message>
        <source>Spare Channel 6</source>
        <translation>备用通道 6</translation>
    </message>
    <message>
        <source>Spare Channel 7</source>
        <translation>备用通道 7</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
</context>
<context>
    <name>ParameterCheck</name>
    <message>
        <source>%1 would be %2, outside its range %3.</source>
        <translation>%1 将为 %2，超出其范围 %3。</translation>
    </message>
    <message>
        <source>%1 would be %2, above %3 at %4.</source>
        <translation>%1 将为 %2，高于 %3 的 %4。</translation>
    </message>
</context>
</TS>
