<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Commrt</name>
    <message>
        <location filename="../link/commrt.cpp" line="272"/>
        <source>%1: the user is not in the dialout group (add it with &quot;sudo usermod -aG dialout $USER&quot;, then log in again)</source>
        <translation>%1：当前用户不在 dialout 组中（请用 &quot;sudo usermod -aG dialout $USER&quot; 加入该组，然后重新登录）</translation>
    </message>
</context>
</TS>
