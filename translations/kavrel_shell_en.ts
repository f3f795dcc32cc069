<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>mainWidget</name>
    <message>
        <source>Reconnecting to %1...</source>
        <translation>Reconnecting to %1...</translation>
    </message>
    <message>
        <location filename="../shell/mainwidget.cpp" line="211"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../shell/mainwidget.cpp" line="212"/>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <location filename="../shell/mainwidget.cpp" line="244"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../shell/mainwidget.cpp" line="251"/>
        <source>&lt;font color = &apos;black&apos;&gt;Please restart the application!&lt;/font&gt;</source>
        <translation>&lt;font color = &apos;black&apos;&gt;Please restart the application!&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/mainwidget.cpp" line="270"/>
        <source>Write flash now...</source>
        <translation>Write flash now...</translation>
    </message>
    <message>
        <location filename="../shell/mainwidget.cpp" line="172"/>
        <source>Firmware upgrade running</source>
        <translation>Firmware upgrade running</translation>
    </message>
    <message>
        <location filename="../shell/mainwidget.cpp" line="173"/>
        <source>A firmware upgrade is running. Stopping it now leaves the controller without working firmware until an upgrade completes.

Stop the upgrade and close Kavrel IV?</source>
        <translation>A firmware upgrade is running. Stopping it now leaves the controller without working firmware until an upgrade completes.

Stop the upgrade and close Kavrel IV?</translation>
    </message>
    <message>
        <location filename="../shell/mainwidget.cpp" line="177"/>
        <source>Carry on upgrading</source>
        <translation>Carry on upgrading</translation>
    </message>
    <message>
        <location filename="../shell/mainwidget.cpp" line="178"/>
        <source>Stop and close</source>
        <translation>Stop and close</translation>
    </message>
    <message>
        <source>Disconnect from the controller?</source>
        <translation>Disconnect from the controller?</translation>
    </message>
    <message>
        <source>Close Kavrel IV?</source>
        <translation>Close Kavrel IV?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <location filename="../shell/statuswidget.cpp" line="38"/>
        <source>Gimbal Run CMD Uploaded</source>
        <translation>Gimbal Run CMD Uploaded</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="41"/>
        <source>Gimbal Stop CMD Uploaded</source>
        <translation>Gimbal Stop CMD Uploaded</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="44"/>
        <source>Parameters Saved OK</source>
        <translation>Parameters Saved OK</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="47"/>
        <source>Angles Calibrated OK</source>
        <translation>Angles Calibrated OK</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="50"/>
        <source>Sensors Calibrated OK</source>
        <translation>Sensors Calibrated OK</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="53"/>
        <source>Gimbal Run CMD Error</source>
        <translation>Gimbal Run CMD Error</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="56"/>
        <source>Gimbal Stop CMD Error</source>
        <translation>Gimbal Stop CMD Error</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="59"/>
        <source>Save Flash CMD Error</source>
        <translation>Save Flash CMD Error</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="62"/>
        <source>Angles Calibrated Error</source>
        <translation>Angles Calibrated Error</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="65"/>
        <source>Sensor Calib CMD Error</source>
        <translation>Sensor Calib CMD Error</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="68"/>
        <source>&lt;h6&gt;&lt;font color=#ff0000&gt;Parameters Uploading...&lt;/font&gt;&lt;/h6&gt;</source>
        <translation>&lt;h6&gt;&lt;font color=#ff0000&gt;Parameters Uploading...&lt;/font&gt;&lt;/h6&gt;</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="71"/>
        <source>Parameters Uploaded</source>
        <translation>Parameters Uploaded</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="74"/>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="77"/>
        <location filename="../shell/statuswidget.cpp" line="97"/>
        <source>Unconnected</source>
        <translation>Unconnected</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="81"/>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="105"/>
        <source>Gimbal State : Stop</source>
        <translation>Gimbal State : Stop</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="108"/>
        <source>Gimbal State : Pause</source>
        <translation>Gimbal State : Pause</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="111"/>
        <source>Gimbal State : Run</source>
        <translation>Gimbal State : Run</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="114"/>
        <source>Gimbal State : UnusualStop</source>
        <translation>Gimbal State : UnusualStop</translation>
    </message>
    <message>
        <location filename="../shell/statuswidget.cpp" line="123"/>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>Changes not saved to flash</source>
        <translation>Changes not saved to flash</translation>
    </message>
</context>
<context>
    <name>titleWidget</name>
    <message>
        <location filename="../shell/titlewidget.cpp" line="27"/>
        <source>    Kavrel IV  </source>
        <translation>    Kavrel IV  </translation>
    </message>
    <message>
        <location filename="../shell/titlewidget.cpp" line="36"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../shell/titlewidget.cpp" line="37"/>
        <source> Language</source>
        <translation> Language</translation>
    </message>
    <message>
        <location filename="../shell/titlewidget.cpp" line="38"/>
        <source>Help </source>
        <translation>Help </translation>
    </message>
    <message>
        <location filename="../shell/titlewidget.cpp" line="39"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../shell/titlewidget.cpp" line="40"/>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <location filename="../shell/titlewidget.cpp" line="41"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location filename="../shell/titlewidget.cpp" line="42"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>toolWidget</name>
    <message>
        <location filename="../shell/toolwidget.cpp" line="81"/>
        <source>Run Gimbal</source>
        <translation>Run Gimbal</translation>
    </message>
    <message>
        <location filename="../shell/toolwidget.cpp" line="82"/>
        <source>Stop Gimbal</source>
        <translation>Stop Gimbal</translation>
    </message>
    <message>
        <location filename="../shell/toolwidget.cpp" line="83"/>
        <source>Write Flash</source>
        <translation>Write Flash</translation>
    </message>
    <message>
        <location filename="../shell/toolwidget.cpp" line="84"/>
        <location filename="../shell/toolwidget.cpp" line="171"/>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../shell/toolwidget.cpp" line="110"/>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location filename="../shell/toolwidget.cpp" line="111"/>
        <source>Tool</source>
        <translation>Tool</translation>
    </message>
    <message>
        <location filename="../shell/toolwidget.cpp" line="112"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../shell/toolwidget.cpp" line="163"/>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
</context>
<context>
    <name>UnsavedFlashGuard</name>
    <message>
        <source>Changes not saved to flash</source>
        <translation>Changes not saved to flash</translation>
    </message>
    <message>
        <source>The controller holds changes that are not saved to its flash; they are lost when it is switched off.</source>
        <translation>The controller holds changes that are not saved to its flash; they are lost when it is switched off.</translation>
    </message>
    <message>
        <source>Save to flash</source>
        <translation>Save to flash</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Not connected to the controller: the changes cannot be saved to its flash.</source>
        <translation>Not connected to the controller: the changes cannot be saved to its flash.</translation>
    </message>
    <message>
        <source>Writing the flash failed: the changes are still not saved.</source>
        <translation>Writing the flash failed: the changes are still not saved.</translation>
    </message>
</context>
</TS>
