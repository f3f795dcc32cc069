<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DiagnosticsView</name>
    <message>
        <location filename="../suggestor/diagnosticsview.ui" line="14"/>
        <source>Diagnostic information</source>
        <translation>诊断信息</translation>
    </message>
    <message>
        <location filename="../suggestor/diagnosticsview.ui" line="20"/>
        <source>This text is attached as diagnostics.txt when you submit.</source>
        <translation>提交时，此文本将作为 diagnostics.txt 附上。</translation>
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
        <translation>意见反馈</translation>
    </message>
</context>
<context>
    <name>GLSuggestorClient</name>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="59"/>
        <source>&lt;span style=&quot;font-size:10pt; font-weight:600; color:#00007f;&quot;&gt;Do you have any questions or suggestions want to say to us?&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-size:10pt; font-weight:600; color:#00007f;&quot;&gt;您有任何问题或建议想告诉我们吗？&lt;/span&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="90"/>
        <source>&lt;span style=&quot;font-weight:600; color:#00007f;&quot;&gt;Your Contact:&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-weight:600; color:#00007f;&quot;&gt;联系方式：&lt;/span&gt;</translation>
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
        <translation>电话</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="119"/>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="124"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="153"/>
        <source>Add Pictures</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="175"/>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="441"/>
        <source>&lt;span style=&quot;color:#878787;&quot;&gt;Please leave the contact information to help us quickly locate the reason of your promblem.&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#878787;&quot;&gt;请留下您的联系方式，以便我们尽快找到问题的原因。&lt;/span&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="463"/>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="88"/>
        <source>Open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="89"/>
        <source>Image Files(*.jpg *.png *.gif *.bmp)</source>
        <translation>图片文件(*.jpg *.png *.gif *.bmp)</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="105"/>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="167"/>
        <source>Only support uploading 3 pictures!</source>
        <translation>最多只能上传 3 张图片！</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="171"/>
        <source>Only support uploading 3 attachments!</source>
        <translation>最多只能上传 3 个附件！</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="174"/>
        <source>Each picture size must less than 1M bytes!</source>
        <translation>每张图片不能超过 1M 字节！</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="177"/>
        <source>File size must less than 5M bytes!</source>
        <translation>文件总大小不能超过 5M 字节！</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="180"/>
        <source>This file has been added!</source>
        <translation>该文件已经添加过了！</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="183"/>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="441"/>
        <source>Adds diagnostics.txt: versions, serial ports, the link&apos;s counts, the controller&apos;s parameters and the end of the program&apos;s log. Nothing is sent before you submit.</source>
        <translation>添加 diagnostics.txt：版本、串口、通信统计、控制器参数和程序日志的末尾部分。提交之前不会发送任何内容。</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="444"/>
        <source>Attach diagnostic information</source>
        <translation>附加诊断信息</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.ui" line="465"/>
        <source>View...</source>
        <translation>查看...</translation>
    </message>
    <message>
        <location filename="../suggestor/glsuggestorclient.cpp" line="215"/>
        <source>The diagnostic information could not be written: %1</source>
        <translation>无法写入诊断信息：%1</translation>
    </message>
    <message>
        <source>Remove this picture</source>
        <translation>移除此图片</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>移除此文件</translation>
    </message>
</context>
<context>
    <name>GLUploadStatus</name>
    <message>
        <location filename="../suggestor/gluploadstatus.ui" line="14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../suggestor/gluploadstatus.ui" line="73"/>
        <source>&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;Being submitted, please wait...&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;正在提交，请稍候……&lt;/span&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/gluploadstatus.ui" line="108"/>
        <source>&lt;span style=&quot;font-size:12pt; font-weight:600; color:#ff0000;&quot;&gt;Submit error, please check your network, try again later...&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-size:12pt; font-weight:600; color:#ff0000;&quot;&gt;提交失败，请检查您的网络，稍后再试……&lt;/span&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/gluploadstatus.ui" line="130"/>
        <source>&lt;p style=&quot;margin:0;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;Your problem has submitted sucessfully! &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;We will find a solution as quickly as possible.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0;&quot;&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;margin:0;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;您的问题已成功提交！&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#00007f;&quot;&gt;我们会尽快找到解决办法。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0;&quot;&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../suggestor/gluploadstatus.ui" line="152"/>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Not sent: the feedback server could not be reached. Please check your network and try again later.</source>
        <translation>未发送：无法连接反馈服务器。请检查网络后稍后再试。</translation>
    </message>
    <message>
        <source>Not sent: the feedback server refused the login. Please try again later.</source>
        <translation>未发送：反馈服务器拒绝了登录。请稍后再试。</translation>
    </message>
    <message>
        <source>Not sent: the feedback server stopped answering. Please try again later.</source>
        <translation>未发送：反馈服务器停止了响应。请稍后再试。</translation>
    </message>
    <message>
        <source>Not sent: the feedback server did not take the message. Please try again later.</source>
        <translation>未发送：反馈服务器未接收此消息。请稍后再试。</translation>
    </message>
</context>
</TS>
