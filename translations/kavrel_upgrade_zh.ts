<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>updatesettingpage</name>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="14"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="20"/>
        <source>Upgrade Notes</source>
        <translation>升级说明</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="43"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="49"/>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="56"/>
        <source>----------------------</source>
        <translation>----------------------</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="66"/>
        <source>Software Info</source>
        <translation>软件信息</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="72"/>
        <source>Software Version:</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="79"/>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="126"/>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="89"/>
        <source>Update Online</source>
        <translation>在线更新</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="96"/>
        <source>Kavrel IV firmware and software are provided by Morvane.</source>
        <translation>Kavrel IV 的固件和软件由 Morvane 提供。</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="111"/>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="119"/>
        <source>Current version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="177"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="144"/>
        <source>Open Firmware</source>
        <translation>打开固件</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="184"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="67"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="109"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="183"/>
        <source>Start Upgrade</source>
        <translation>开始升级</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="91"/>
        <source>Kavrel IV</source>
        <translation>Kavrel IV</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="118"/>
        <source>Firmware not exist!</source>
        <translation>固件文件不存在！</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="130"/>
        <source>Port name error! Make sure you have select right port!</source>
        <translation>端口名称错误！请确认选择了正确的端口！</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="65"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="139"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="145"/>
        <source>Firmware File(*.syaf2)</source>
        <translation>固件文件(*.syaf2)</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="149"/>
        <source>Firmware File: </source>
        <translation>固件文件：</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="157"/>
        <source>The updater %1 was not found.</source>
        <translation>未找到更新程序 %1。</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="159"/>
        <source>The updater %1 could not be started.</source>
        <translation>无法启动更新程序 %1。</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="161"/>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="18"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="19"/>
        <source>Version Error</source>
        <translation>版本错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="20"/>
        <source>Send Check Error</source>
        <translation>发送校验错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="21"/>
        <source>Recv Check Error</source>
        <translation>接收校验错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="22"/>
        <source>Timeout Error</source>
        <translation>超时错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="23"/>
        <source>File Error</source>
        <translation>文件错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="24"/>
        <source>File open OK</source>
        <translation>文件打开成功</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="25"/>
        <source>File Open Error</source>
        <translation>文件打开错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="26"/>
        <source>Erase Error</source>
        <translation>擦除错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="27"/>
        <source>File Size Error</source>
        <translation>文件大小错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="28"/>
        <source>Length Error</source>
        <translation>长度错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="29"/>
        <source>Upgrading now, please wait...</source>
        <translation>正在升级，请稍候...</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="31"/>
        <source>Upgraded OK</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="32"/>
        <source>Address Error</source>
        <translation>地址错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="33"/>
        <source>Flash Error</source>
        <translation>烧写错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="34"/>
        <source>Head Error</source>
        <translation>程序头错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="35"/>
        <source>Go to App Error</source>
        <translation>跳转应用程序错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="36"/>
        <source>Device Error, please check module connection</source>
        <translation>设备错误，请检查模块连接</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="38"/>
        <source>State Error</source>
        <translation>状态错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="50"/>
        <source>COM%1 open OK</source>
        <translation>COM%1 打开成功</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="51"/>
        <source>COM%1 open error</source>
        <translation>COM%1 打开错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="53"/>
        <source>%1 open OK</source>
        <translation>%1 打开成功</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="54"/>
        <source>%1 open error</source>
        <translation>%1 打开错误</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="106"/>
        <source>Upgrade Progress: %1%</source>
        <translation>升级进度：%1%</translation>
    </message>
</context>
</TS>
