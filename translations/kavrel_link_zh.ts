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
        <source>The file %1 is not a parameter file.</source>
        <translation>文件 %1 不是参数文件。</translation>
    </message>
    <message>
        <source>The parameter file %1 lacks the key %2.</source>
        <translation>参数文件 %1 缺少键 %2。</translation>
    </message>
    <message>
        <source>In the parameter file %1 the key %2 holds &quot;%3&quot;, which is not a whole number from %4 to %5.</source>
        <translation>参数文件 %1 中键 %2 的值为“%3”，不是 %4 到 %5 之间的整数。</translation>
    </message>
    <message>
        <source>In the parameter file %1 the minimum %2 lies above the maximum %3.</source>
        <translation>参数文件 %1 中的最小值 %2 大于最大值 %3。</translation>
    </message>
</context>
</TS>
