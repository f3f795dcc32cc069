<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BasicSettingPage</name>
    <message>
        <location filename="../pages/basicsettingpage.cpp" line="+234"/>
        <source>The minimum angle lies above the maximum: fix the red boxes, then press Enter to upload.</source>
        <translation>The minimum angle is above the maximum: correct the red boxes, then press Enter to upload.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The last value read from the controller, not live: connect to the controller to change it.</source>
        <translation>Last value read from the controller (not live). Connect to the controller to change it.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not read from the controller yet: connect to the controller to show and change this value.</source>
        <translation>Not yet read from the controller. Connect to the controller to see and change this value.</translation>
    </message>
    <message>
        <location filename="../pages/basicsettingpage.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Receiver Type</source>
        <translation>Receiver Type</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Covention</source>
        <translation>Conventional</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Default Mode</source>
        <translation>Default Mode</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FPV</source>
        <translation>FPV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pan Follow</source>
        <translation>Pan Follow</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Max Rotation Speed</source>
        <translation>Max Rotation Speed</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+60"/>
        <location line="+153"/>
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+60"/>
        <location line="+73"/>
        <location line="+80"/>
        <location line="+491"/>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <location line="-687"/>
        <location line="+60"/>
        <location line="+83"/>
        <location line="+70"/>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Init Angle</source>
        <translation>Init Angle</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Angle Limit</source>
        <translation>Angle Limit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Motor Torque</source>
        <translation>Motor Torque</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>RC Mapping</source>
        <translation>RC Mapping</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TILT</source>
        <translation>TILT</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Rev.</source>
        <translation>Rev.</translation>
    </message>
    <message>
        <location line="-280"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>UnMapping</source>
        <translation>UnMapping</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 3</source>
        <translation>Channel 3</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 4</source>
        <translation>Channel 4</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 5</source>
        <translation>Channel 5</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 6</source>
        <translation>Channel 6</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 7</source>
        <translation>Channel 7</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 8</source>
        <translation>Channel 8</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 9</source>
        <translation>Channel 9</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 10</source>
        <translation>Channel 10</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 11</source>
        <translation>Channel 11</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 12</source>
        <translation>Channel 12</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 13</source>
        <translation>Channel 13</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 14</source>
        <translation>Channel 14</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 15</source>
        <translation>Channel 15</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 16</source>
        <translation>Channel 16</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 17</source>
        <translation>Channel 17</translation>
    </message>
    <message>
        <location line="-283"/>
        <location line="+149"/>
        <location line="+139"/>
        <source>Channel 18</source>
        <translation>Channel 18</translation>
    </message>
    <message>
        <location line="-268"/>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>PAN</source>
        <translation>PAN</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Control Mode</source>
        <translation>Control Mode</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Rate Control</source>
        <translation>Rate Control</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Angle Control</source>
        <translation>Angle Control</translation>
    </message>
    <message>
        <source>%1
%2
Range: %3</source>
        <translation>%1
%2
Range: %3</translation>
    </message>
    <message>
        <source>%1
%2
Choices: %3</source>
        <translation>%1
%2
Options: %3</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>RC Input – TILT</source>
        <translation>RC Input – TILT</translation>
    </message>
    <message>
        <source>RC Input – MODE</source>
        <translation>RC Input – MODE</translation>
    </message>
    <message>
        <source>RC Input – PAN</source>
        <translation>RC Input – PAN</translation>
    </message>
</context>
<context>
    <name>ToolSettingPage</name>
    <message>
        <location filename="../pages/toolsettingpage.cpp" line="+120"/>
        <source>Connect to the controller and wait until its parameters have been read: until then there is nothing to save, and nothing may be loaded into it.</source>
        <translation>Connect to the controller and wait until its parameters have been read: until then there is nothing to save, and nothing can be loaded into it.</translation>
    </message>
    <message>
        <location filename="../pages/toolsettingpage.ui" line="+409"/>
        <source>Graphs</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <location line="-395"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Gyroscope(degree/s)</source>
        <translation>Gyroscope(degree/s)</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+78"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+78"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+78"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+78"/>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Acceleration(m/s^2)</source>
        <translation>Acceleration(m/s^2)</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Attitude(degree)</source>
        <translation>Attitude(degree)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Parameters</source>
        <translation>Export Parameters</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import Parameters</source>
        <translation>Import Parameters</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calibrate Sensors</source>
        <translation>Calibrate Sensors</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calibrate Gimbal Angles</source>
        <translation>Calibrate Gimbal Angles</translation>
    </message>
    <message>
        <location filename="../pages/toolsettingpage.cpp" line="-28"/>
        <source>Save Config File</source>
        <translation>Save Config File</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>ConfigFile(*.conf)</source>
        <translation>ConfigFile(*.conf)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Open Config File</source>
        <translation>Open Config File</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The parameters could not be saved to %1: %2</source>
        <translation>The parameters could not be saved to %1: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No parameter was changed.</source>
        <translation>No parameter was changed.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Not connected to the controller: connect first to calibrate.</source>
        <translation>Not connected to the controller: connect first to calibrate.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Calibrate Sensor Now...</source>
        <translation>Calibrate Sensor Now...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibrate Gimbal Angles Now...</source>
        <translation>Calibrate Gimbal Angles Now...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Load the parameter file %1 into the controller?</source>
        <translation>Load the parameter file %1 into the controller?</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>The controls of the settings page cannot show the marked values; they are sent only if you choose OK.</source>
        <translation>The controls of the settings page cannot show the marked values; they are sent only if you choose OK.</translation>
    </message>
    <message>
        <source>The parameter file %1 cannot be loaded: %2</source>
        <translation>The parameter file %1 cannot be loaded: %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Gyroscope X (°/s)</source>
        <translation>Gyroscope X (°/s)</translation>
    </message>
    <message>
        <source>Gyroscope Y (°/s)</source>
        <translation>Gyroscope Y (°/s)</translation>
    </message>
    <message>
        <source>Gyroscope Z (°/s)</source>
        <translation>Gyroscope Z (°/s)</translation>
    </message>
    <message>
        <source>Gyroscope Magnitude (°/s)</source>
        <translation>Gyroscope Magnitude (°/s)</translation>
    </message>
    <message>
        <source>Acceleration X (m/s²)</source>
        <translation>Acceleration X (m/s²)</translation>
    </message>
    <message>
        <source>Acceleration Y (m/s²)</source>
        <translation>Acceleration Y (m/s²)</translation>
    </message>
    <message>
        <source>Acceleration Z (m/s²)</source>
        <translation>Acceleration Z (m/s²)</translation>
    </message>
    <message>
        <source>Acceleration Magnitude (m/s²)</source>
        <translation>Acceleration Magnitude (m/s²)</translation>
    </message>
    <message>
        <source>Attitude Tilt (°)</source>
        <translation>Attitude Tilt (°)</translation>
    </message>
    <message>
        <source>Attitude Roll (°)</source>
        <translation>Attitude Roll (°)</translation>
    </message>
    <message>
        <source>Attitude Pan (°)</source>
        <translation>Attitude Pan (°)</translation>
    </message>
</context>
</TS>
