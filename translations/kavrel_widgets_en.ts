<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CalibWarningDialog</name>
    <message>
        <location filename="../widgets/calibwarningdialog.ui" line="14"/>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../widgets/calibwarningdialog.ui" line="32"/>
        <source>Are you sure you want to calibrate sensors right now?</source>
        <translation>Are you sure you want to calibrate sensors right now?</translation>
    </message>
    <message>
        <location filename="../widgets/calibwarningdialog.ui" line="53"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../widgets/calibwarningdialog.ui" line="74"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
