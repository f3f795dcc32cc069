<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BasicSettingPage</name>
    <message>
        <source>The minimum angle lies above the maximum: fix the red boxes, then press Enter to upload.</source>
        <translation>The minimum angle is above the maximum: correct the red boxes, then press Enter to upload.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Receiver Type</source>
        <translation>Receiver Type</translation>
    </message>
    <message>
        <source>Covention</source>
        <translation>Conventional</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Default Mode</translation>
    </message>
    <message>
        <source>FPV</source>
        <translation>FPV</translation>
    </message>
    <message>
        <source>Pan Follow</source>
        <translation>Pan Follow</translation>
    </message>
    <message>
        <source>Max Rotation Speed</source>
        <translation>Max Rotation Speed</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Init Angle</source>
        <translation>Init Angle</translation>
    </message>
    <message>
        <source>Angle Limit</source>
        <translation>Angle Limit</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Motor Torque</source>
        <translation>Motor Torque</translation>
    </message>
    <message>
        <source>RC Mapping</source>
        <translation>RC Mapping</translation>
    </message>
    <message>
        <source>TILT</source>
        <translation>TILT</translation>
    </message>
    <message>
        <source>Rev.</source>
        <translation>Rev.</translation>
    </message>
    <message>
        <source>UnMapping</source>
        <translation>UnMapping</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Channel 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Channel 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Channel 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Channel 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Channel 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Channel 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Channel 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Channel 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Channel 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Channel 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Channel 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Channel 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Channel 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Channel 16</translation>
    </message>
    <message>
        <source>Channel 17</source>
        <translation>Channel 17</translation>
    </message>
    <message>
        <source>Channel 18</source>
        <translation>Channel 18</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>PAN</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Control Mode</translation>
    </message>
    <message>
        <source>Rate Control</source>
        <translation>Rate Control</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>Angle Control</translation>
    </message>
</context>
<context>
    <name>ToolSettingPage</name>
    <message>
        <source>Connect to the controller and wait until its parameters have been read: until then there is nothing to save, and nothing may be loaded into it.</source>
        <translation>Connect to the controller and wait until its parameters have been read: until then there is nothing to save, and nothing can be loaded into it.</translation>
    </message>
    <message>
        <source>In the parameter file %1 the minimum %2 lies above the maximum %3.</source>
        <translation>In the parameter file %1 the minimum %2 is above the maximum %3.</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Gyroscope(degree/s)</source>
        <translation>Gyroscope(degree/s)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Acceleration(m/s^2)</source>
        <translation>Acceleration(m/s^2)</translation>
    </message>
    <message>
        <source>Attitude(degree)</source>
        <translation>Attitude(degree)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Export Parameters</source>
        <translation>Export Parameters</translation>
    </message>
    <message>
        <source>Import Parameters</source>
        <translation>Import Parameters</translation>
    </message>
    <message>
        <source>Calibrate Sensors</source>
        <translation>Calibrate Sensors</translation>
    </message>
    <message>
        <source>Calibrate Gimbal Angles</source>
        <translation>Calibrate Gimbal Angles</translation>
    </message>
    <message>
        <source>Save Config File</source>
        <translation>Save Config File</translation>
    </message>
    <message>
        <source>ConfigFile(*.conf)</source>
        <translation>ConfigFile(*.conf)</translation>
    </message>
    <message>
        <source>Open Config File</source>
        <translation>Open Config File</translation>
    </message>
    <message>
        <source>The parameters could not be saved to %1: %2</source>
        <translation>The parameters could not be saved to %1: %2</translation>
    </message>
    <message>
        <source>The parameter file %1 cannot be read: %2</source>
        <translation>The parameter file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a parameter file.</source>
        <translation>The file %1 is not a parameter file.</translation>
    </message>
    <message>
        <source>The parameter file %1 lacks the key %2.</source>
        <translation>The parameter file %1 lacks the key %2.</translation>
    </message>
    <message>
        <source>In the parameter file %1 the key %2 holds &quot;%3&quot;, which is not a whole number from %4 to %5.</source>
        <translation>In the parameter file %1 the key %2 holds &quot;%3&quot;, which is not a whole number from %4 to %5.</translation>
    </message>
    <message>
        <source>No parameter was changed.</source>
        <translation>No parameter was changed.</translation>
    </message>
    <message>
        <source>Calibrate Sensor Now...</source>
        <translation>Calibrate Sensor Now...</translation>
    </message>
    <message>
        <source>Calibrate Gimbal Angles Now...</source>
        <translation>Calibrate Gimbal Angles Now...</translation>
    </message>
    <message>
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
</context>
</TS>
