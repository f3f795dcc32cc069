<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DiagnosticsView</name>
    <message>
        <location filename="../suggestor/diagnosticsview.ui" line="14"/>
        <source>Diagnostic information</source>
        <translation>Diagnostic information</translation>
    </message>
    <message>
        <location filename="../suggestor/diagnosticsview.ui" line="20"/>
        <source>This text is attached as diagnostics.txt when you submit.</source>
        <translation>This text is attached as diagnostics.txt when you submit.</translation>
    </message>
</context>
<context>
    <name>GLFtpObject</name>
    <message>
        <location filename="../suggestor/glftpobject.cpp" line="91"/>
        <source>yyyyMMddhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
</context>
<context>
    <name>GLMainWidget</name>
    <message>
        <location filename="../suggestor/glmainwidget.cpp" line="28"/>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>GLSuggestorClient</name>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="59"/>
        <source>&lt;span style=&quot;font-size:10pt; font-weight:600; color:#00007f;&quot;&gt;Do you have any questions or suggestions want to say to us?&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-size:10pt; font-weight:600; color:#00007f;&quot;&gt;Do you have any questions or suggestions want to say to us?&lt;/span&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="90"/>
        <source>&lt;span style=&quot;font-weight:600; color:#00007f;&quot;&gt;Your Contact:&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-weight:600; color:#00007f;&quot;&gt;Your Contact:&lt;/span&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="104"/>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="109"/>
        <source>MSN</source>
        <translation>MSN</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="114"/>
        <source>Tel</source>
        <translation>Tel</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="119"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="124"/>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="153"/>
        <source>Add Pictures</source>
        <translation>Add Pictures</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="175"/>
        <source>Add Files</source>
        <translation>Add Files</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="441"/>
        <source>&lt;span style=&quot;color:#878787;&quot;&gt;Please leave the contact information to help us quickly locate the reason of your promblem.&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#878787;&quot;&gt;Please leave the contact information to help us quickly locate the reason of your problem.&lt;/span&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="463"/>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="88"/>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="89"/>
        <source>Image Files(*.jpg *.png *.gif *.bmp)</source>
        <translation>Image Files(*.jpg *.png *.gif *.bmp)</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="105"/>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="167"/>
        <source>Only support uploading 3 pictures!</source>
        <translation>Only support uploading 3 pictures!</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="171"/>
        <source>Only support uploading 3 attachments!</source>
        <translation>Only support uploading 3 attachments!</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="174"/>
        <source>Each picture size must less than 1M bytes!</source>
        <translation>Each picture size must less than 1M bytes!</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="177"/>
        <source>File size must less than 5M bytes!</source>
        <translation>File size must less than 5M bytes!</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="180"/>
        <source>This file has been added!</source>
        <translation>This file has been added!</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="183"/>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="441"/>
        <source>Adds diagnostics.txt: versions, serial ports, the link&apos;s counts, the controller&apos;s parameters and the end of the program&apos;s log. Nothing is sent before you submit.</source>
        <translation>Adds diagnostics.txt: versions, serial ports, the link&apos;s counts, the controller&apos;s parameters and the end of the program&apos;s log. Nothing is sent before you submit.</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="444"/>
        <source>Attach diagnostic information</source>
        <translation>Attach diagnostic information</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="465"/>
        <source>View...</source>
        <translation>View...</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="215"/>
        <source>The diagnostic information could not be written: %1</source>
        <translation>The diagnostic information could not be written: %1</translation>
    </message>
</context>
<context>
    <name>GLUploadStatus</name>
    <message>
        <location filename="../suggestor/gluploadstatus.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../suggestor/gluploadstatus.ui" line="73"/>
        <source>&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;Being submitted, please wait...&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;Being submitted, please wait...&lt;/span&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/gluploadstatus.ui" line="108"/>
        <source>&lt;span style=&quot;font-size:12pt; font-weight:600; color:#ff0000;&quot;&gt;Submit error, please check your network, try again later...&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-size:12pt; font-weight:600; color:#ff0000;&quot;&gt;Submit error, please check your network, try again later...&lt;/span&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/gluploadstatus.ui" line="130"/>
        <source>&lt;p style=&quot;margin:0;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;Your problem has submitted sucessfully! &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;We will find a solution as quickly as possible.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0;&quot;&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;margin:0;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;Your problem has been submitted successfully! &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;We will find a solution as quickly as possible.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0;&quot;&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/gluploadstatus.ui" line="152"/>
        <source>Return</source>
        <translation>Return</translation>
    </message>
</context>
</TS>
