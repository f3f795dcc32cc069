<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../shell/mainwidget.cpp" line="+236"/>
        <location line="+10"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The manual was not found at %1. The help pages of each page stay available beside its settings.</source>
        <translation>The manual was not found at %1. The help pages of each page stay available beside its settings.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No program to show the manual was found. The manual is %1; its folder opens now.</source>
        <translation>No program to show the manual was found. The manual is %1; its folder opens now.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not connected to the controller: connect first, then try again.</source>
        <translation>Not connected to the controller: connect first, then try again.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write flash now...</source>
        <translation>Write flash now...</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Firmware upgrade running</source>
        <translation>Firmware upgrade running</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A firmware upgrade is running. Stopping it now leaves the controller without working firmware until an upgrade completes.

Stop the upgrade and close Kavrel IV?</source>
        <translation>A firmware upgrade is running. Stopping it now leaves the controller without working firmware until an upgrade completes.

Stop the upgrade and close Kavrel IV?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Carry on upgrading</source>
        <translation>Carry on upgrading</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location filename="../shell/statuswidget.cpp" line="+40"/>
        <source>Gimbal Run CMD Uploaded</source>
        <translation>Gimbal Run CMD Uploaded</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal Stop CMD Uploaded</source>
        <translation>Gimbal Stop CMD Uploaded</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameters Saved OK</source>
        <translation>Parameters Saved OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angles Calibrated OK</source>
        <translation>Angles Calibrated OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensors Calibrated OK</source>
        <translation>Sensors Calibrated OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal Run CMD Error</source>
        <translation>Gimbal Run CMD Error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal Stop CMD Error</source>
        <translation>Gimbal Stop CMD Error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Flash CMD Error</source>
        <translation>Save Flash CMD Error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angles Calibrated Error</source>
        <translation>Angles Calibrated Error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor Calib CMD Error</source>
        <translation>Sensor Calib CMD Error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;h6&gt;&lt;font color=#ff0000&gt;Parameters Uploading...&lt;/font&gt;&lt;/h6&gt;</source>
        <translation>&lt;h6&gt;&lt;font color=#ff0000&gt;Parameters Uploading...&lt;/font&gt;&lt;/h6&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameters Uploaded</source>
        <translation>Parameters Uploaded</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>Unconnected</source>
        <translation>Unconnected</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Gimbal State : Stop</source>
        <translation>Gimbal State : Stop</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal State : Pause</source>
        <translation>Gimbal State : Pause</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal State : Run</source>
        <translation>Gimbal State : Run</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gimbal State : UnusualStop</source>
        <translation>Gimbal State : UnusualStop</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No answer from the controller on %1</source>
        <translation>No answer from the controller on %1</translation>
    </message>
    <message>
        <source>Reconnecting to %1...</source>
        <translation>Reconnecting to %1...</translation>
    </message>
    <message>
        <source>Changes not saved to flash</source>
        <translation>Changes not saved to flash</translation>
    </message>
    <message>
        <source>The controller on %1 waits in its bootloader: its firmware is missing. Write the firmware again on the Upgrade page to recover it.</source>
        <translation>The controller on %1 waits in its bootloader: its firmware is missing. Write the firmware again on the Upgrade page to recover it.</translation>
    </message>
    <message>
        <source>The controller did not confirm the Run command</source>
        <translation>The controller did not confirm the Run command</translation>
    </message>
    <message>
        <source>The controller did not confirm the Stop command</source>
        <translation>The controller did not confirm the Stop command</translation>
    </message>
    <message>
        <source>The controller did not confirm saving to flash</source>
        <translation>The controller did not confirm saving to flash</translation>
    </message>
    <message>
        <source>The controller did not confirm the angle calibration</source>
        <translation>The controller did not confirm the angle calibration</translation>
    </message>
    <message>
        <source>The controller did not confirm the sensor calibration</source>
        <translation>The controller did not confirm the sensor calibration</translation>
    </message>
</context>
<context>
    <name>titleWidget</name>
    <message>
        <location filename="../shell/titlewidget.cpp" line="+27"/>
        <source>    Kavrel IV  </source>
        <translation>    Kavrel IV  </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Language</source>
        <translation> Language</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help </source>
        <translation>Help </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>toolWidget</name>
    <message>
        <location filename="../shell/toolwidget.cpp" line="+83"/>
        <source>Run Gimbal</source>
        <translation>Run Gimbal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Gimbal</source>
        <translation>Stop Gimbal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Flash</source>
        <translation>Write Flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+94"/>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool</source>
        <translation>Tool</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+53"/>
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
