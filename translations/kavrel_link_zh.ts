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
        <location filename="../link/commrt.cpp" line="272"/>
        <source>%1: the user is not in the dialout group (add it with &quot;sudo usermod -aG dialout $USER&quot;, then log in again)</source>
        <translation>%1：当前用户不在 dialout 组中（请用 &quot;sudo usermod -aG dialout $USER&quot; 加入该组，然后重新登录）</translation>
    </message>
</context>
</TS>
