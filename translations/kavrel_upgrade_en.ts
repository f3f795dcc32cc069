<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>updatesettingpage</name>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="20"/>
        <source>Upgrade Notes</source>
        <translation>Upgrade Notes</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="43"/>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="49"/>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="56"/>
        <source>----------------------</source>
        <translation>----------------------</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="66"/>
        <source>Software Info</source>
        <translation>Software Info</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="72"/>
        <source>Software Version:</source>
        <translation>Software Version:</translation>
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
        <translation>Update Online</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="96"/>
        <source>Kavrel IV firmware and software are provided by Morvane.</source>
        <translation>Kavrel IV firmware and software are provided by Morvane.</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="111"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="119"/>
        <source>Current version:</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="177"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="144"/>
        <source>Open Firmware</source>
        <translation>Open Firmware</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="184"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="67"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="109"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="183"/>
        <source>Start Upgrade</source>
        <translation>Start Upgrade</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="91"/>
        <source>Kavrel IV</source>
        <translation>Kavrel IV</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="118"/>
        <source>Firmware not exist!</source>
        <translation>Firmware not exist!</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="130"/>
        <source>Port name error! Make sure you have select right port!</source>
        <translation>Port name error! Make sure you have select right port!</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="65"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="139"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="145"/>
        <source>Firmware File(*.syaf2)</source>
        <translation>Firmware File(*.syaf2)</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="149"/>
        <source>Firmware File: </source>
        <translation>Firmware File: </translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="157"/>
        <source>The updater %1 was not found.</source>
        <translation>The updater %1 was not found.</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="159"/>
        <source>The updater %1 could not be started.</source>
        <translation>The updater %1 could not be started.</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="161"/>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="18"/>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="19"/>
        <source>Version Error</source>
        <translation>Version Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="20"/>
        <source>Send Check Error</source>
        <translation>Send Check Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="21"/>
        <source>Recv Check Error</source>
        <translation>Recv Check Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="22"/>
        <source>Timeout Error</source>
        <translation>Timeout Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="23"/>
        <source>File Error</source>
        <translation>File Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="24"/>
        <source>File open OK</source>
        <translation>File open OK</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="25"/>
        <source>File Open Error</source>
        <translation>File Open Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="26"/>
        <source>Erase Error</source>
        <translation>Erase Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="27"/>
        <source>File Size Error</source>
        <translation>File Size Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="28"/>
        <source>Length Error</source>
        <translation>Length Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="29"/>
        <source>Upgrading now, please wait...</source>
        <translation>Upgrading now, please wait...</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="31"/>
        <source>Upgraded OK</source>
        <translation>Upgraded OK</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="32"/>
        <source>Address Error</source>
        <translation>Address Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="33"/>
        <source>Flash Error</source>
        <translation>Flash Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="34"/>
        <source>Head Error</source>
        <translation>Head Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="35"/>
        <source>Go to App Error</source>
        <translation>Go to App Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="36"/>
        <source>Device Error, please check module connection</source>
        <translation>Device Error, please check module connection</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="38"/>
        <source>State Error</source>
        <translation>State Error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="50"/>
        <source>COM%1 open OK</source>
        <translation>COM%1 open OK</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="51"/>
        <source>COM%1 open error</source>
        <translation>COM%1 open error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="53"/>
        <source>%1 open OK</source>
        <translation>%1 open OK</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="54"/>
        <source>%1 open error</source>
        <translation>%1 open error</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="106"/>
        <source>Upgrade Progress: %1%</source>
        <translation>Upgrade Progress: %1%</translation>
    </message>
</context>
</TS>
