<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CalibWarningDialog</name>
    <message>
        <location filename="../widgets/calibwarningdialog.ui" line="14"/>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../widgets/calibwarningdialog.ui" line="32"/>
        <source>Are you sure you want to calibrate sensors right now?</source>
        <translation>确定要立即校准传感器吗？</translation>
    </message>
    <message>
        <location filename="../widgets/calibwarningdialog.ui" line="53"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../widgets/calibwarningdialog.ui" line="74"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>FileDialogModel</name>
    <message>
        <location filename="../widgets/filedialogmodel.cpp" line="21"/>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
</context>
</TS>
