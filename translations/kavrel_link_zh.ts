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
</context>
<context>
    <name>PortList</name>
    <message>
        <source>Simulated controller</source>
        <translation>模拟控制器</translation>
    </message>
</context>
</TS>
