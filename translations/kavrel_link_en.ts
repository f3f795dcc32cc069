<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Commrt</name>
    <message>
        <source>Not connected to the controller: nothing was changed or sent.</source>
        <translation>Not connected to the controller: nothing was changed or sent.</translation>
    </message>
    <message>
        <source>The controller&apos;s parameters have not been read yet: nothing was changed or sent.</source>
        <translation>The controller&apos;s parameters have not been read yet: nothing was changed or sent.</translation>
    </message>
    <message>
        <source>%1: this user may not use the port. Add the user to the group &quot;%2&quot; that owns it (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>%1: this user may not use the port. Add the user to the group &quot;%2&quot; that owns it (sudo usermod -aG %2 $USER), then log out and in again.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (process %2)</source>
        <translation>%1 is in use by another program (process %2)</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3)</source>
        <translation>%1 is in use by %2 (process %3)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>Simulated controller</source>
        <translation>Simulated controller</translation>
    </message>
</context>
<context>
    <name>ParameterFile</name>
    <message>
        <source>The parameter file %1 cannot be read: %2</source>
        <translation>The parameter file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>The parameter file %1 lacks the key %2.</source>
        <translation>The parameter file %1 lacks the key %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>it is not a regular file (a pipe, a device or a socket)</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, far more than a parameter file</source>
        <translation>it is larger than %1 KiB, far more than a parameter file</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (line %2)</translation>
    </message>
    <message>
        <source>%1 was not read: %2.</source>
        <translation>%1 was not read: %2.</translation>
    </message>
    <message>
        <source>Line %2 of the parameter file %1 is not KEY=VALUE: &quot;%3&quot;.</source>
        <translation>Line %2 of the parameter file %1 is not KEY=VALUE: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Line %2 of the parameter file %1: %3 holds &quot;%4&quot;, which is not a whole number.</source>
        <translation>Line %2 of the parameter file %1: %3 holds &quot;%4&quot;, which is not a whole number.</translation>
    </message>
    <message>
        <source>Line %2 of the parameter file %1: %3 holds %4, which the field cannot hold (%5 to %6).</source>
        <translation>Line %2 of the parameter file %1: %3 holds %4, which the field cannot hold (%5 to %6).</translation>
    </message>
    <message>
        <source>The parameter file %1 gives the key %2 twice, on lines %3 and %4.</source>
        <translation>The parameter file %1 gives the key %2 twice, on lines %3 and %4.</translation>
    </message>
    <message>
        <source>The parameter file %1 holds keys this program does not know; they were ignored: %2.</source>
        <translation>The parameter file %1 holds keys this program does not know; they were ignored: %2.</translation>
    </message>
</context>
<context>
    <name>ParameterTable</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>°/s</source>
        <translation>°/s</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Conventional</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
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
        <source>Rate Control</source>
        <translation>Rate Control</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>Angle Control</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>Normal (unset)</source>
        <translation>Normal (unset)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The fastest the axis turns under stick control.</source>
        <translation>The fastest the axis turns under stick control.</translation>
    </message>
    <message>
        <source>The axis never turns above this angle.</source>
        <translation>The axis never turns above this angle.</translation>
    </message>
    <message>
        <source>The axis never turns below this angle.</source>
        <translation>The axis never turns below this angle.</translation>
    </message>
    <message>
        <source>The angle the axis takes at power-on.</source>
        <translation>The angle the axis takes at power-on.</translation>
    </message>
    <message>
        <source>How hard the axis&apos;s motor holds the camera.</source>
        <translation>How hard the axis&apos;s motor holds the camera.</translation>
    </message>
    <message>
        <source>Whether the receiver channel of this function is reversed.</source>
        <translation>Whether the receiver channel of this function is reversed.</translation>
    </message>
    <message>
        <source>The receiver channel that drives this function (0: none).</source>
        <translation>The receiver channel that drives this function (0: none).</translation>
    </message>
    <message>
        <source>Kept in parameter files only: the controller does not hold this field.</source>
        <translation>Kept in parameter files only: the controller does not hold this field.</translation>
    </message>
    <message>
        <source>Receiver Type</source>
        <translation>Receiver Type</translation>
    </message>
    <message>
        <source>The kind of RC receiver connected to the controller.</source>
        <translation>The kind of RC receiver connected to the controller.</translation>
    </message>
    <message>
        <source>Default Mode</source>
        <translation>Default Mode</translation>
    </message>
    <message>
        <source>The gimbal mode at power-on.</source>
        <translation>The gimbal mode at power-on.</translation>
    </message>
    <message>
        <source>Control Mode – Roll</source>
        <translation>Control Mode – Roll</translation>
    </message>
    <message>
        <source>How the roll stick moves the roll axis; no page shows it.</source>
        <translation>How the roll stick moves the roll axis; no page shows it.</translation>
    </message>
    <message>
        <source>Control Mode – Tilt</source>
        <translation>Control Mode – Tilt</translation>
    </message>
    <message>
        <source>Whether the tilt stick sets a turning rate or an angle.</source>
        <translation>Whether the tilt stick sets a turning rate or an angle.</translation>
    </message>
    <message>
        <source>Max Rotation Speed – Roll</source>
        <translation>Max Rotation Speed – Roll</translation>
    </message>
    <message>
        <source>Max Rotation Speed – Tilt</source>
        <translation>Max Rotation Speed – Tilt</translation>
    </message>
    <message>
        <source>Max Rotation Speed – Pan</source>
        <translation>Max Rotation Speed – Pan</translation>
    </message>
    <message>
        <source>Angle Limit – Roll Max</source>
        <translation>Angle Limit – Roll Max</translation>
    </message>
    <message>
        <source>Angle Limit – Roll Min</source>
        <translation>Angle Limit – Roll Min</translation>
    </message>
    <message>
        <source>Angle Limit – Tilt Max</source>
        <translation>Angle Limit – Tilt Max</translation>
    </message>
    <message>
        <source>Angle Limit – Tilt Min</source>
        <translation>Angle Limit – Tilt Min</translation>
    </message>
    <message>
        <source>Angle Limit – Pan Max</source>
        <translation>Angle Limit – Pan Max</translation>
    </message>
    <message>
        <source>Angle Limit – Pan Min</source>
        <translation>Angle Limit – Pan Min</translation>
    </message>
    <message>
        <source>Init Angle – Roll</source>
        <translation>Init Angle – Roll</translation>
    </message>
    <message>
        <source>Init Angle – Tilt</source>
        <translation>Init Angle – Tilt</translation>
    </message>
    <message>
        <source>Init Angle – Pan</source>
        <translation>Init Angle – Pan</translation>
    </message>
    <message>
        <source>Motor Torque – Roll</source>
        <translation>Motor Torque – Roll</translation>
    </message>
    <message>
        <source>Motor Torque – Tilt</source>
        <translation>Motor Torque – Tilt</translation>
    </message>
    <message>
        <source>Motor Torque – Pan</source>
        <translation>Motor Torque – Pan</translation>
    </message>
    <message>
        <source>RC Mapping – TILT Rev.</source>
        <translation>RC Mapping – TILT Rev.</translation>
    </message>
    <message>
        <source>RC Mapping – MODE Rev.</source>
        <translation>RC Mapping – MODE Rev.</translation>
    </message>
    <message>
        <source>RC Mapping – PAN Rev.</source>
        <translation>RC Mapping – PAN Rev.</translation>
    </message>
    <message>
        <source>Spare Direction 3</source>
        <translation>Spare Direction 3</translation>
    </message>
    <message>
        <source>Spare Direction 4</source>
        <translation>Spare Direction 4</translation>
    </message>
    <message>
        <source>Spare Direction 5</source>
        <translation>Spare Direction 5</translation>
    </message>
    <message>
        <source>Spare Direction 6</source>
        <translation>Spare Direction 6</translation>
    </message>
    <message>
        <source>Spare Direction 7</source>
        <translation>Spare Direction 7</translation>
    </message>
    <message>
        <source>RC Mapping – TILT Channel</source>
        <translation>RC Mapping – TILT Channel</translation>
    </message>
    <message>
        <source>RC Mapping – MODE Channel</source>
        <translation>RC Mapping – MODE Channel</translation>
    </message>
    <message>
        <source>RC Mapping – PAN Channel</source>
        <translation>RC Mapping – PAN Channel</translation>
    </message>
    <message>
        <source>Spare Channel 3</source>
        <translation>Spare Channel 3</translation>
    </message>
    <message>
        <source>Spare Channel 4</source>
        <translation>Spare Channel 4</translation>
    </message>
    <message>
        <source>Spare Channel 5</source>
        <translation>Spare Channel 5</translation>
    </message>
    <message>
        <source>Spare Channel 6</source>
        <translation>Spare Channel 6</translation>
    </message>
    <message>
        <source>Spare Channel 7</source>
        <translation>Spare Channel 7</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>ParameterCheck</name>
    <message>
        <source>%1 would be %2, outside its range %3.</source>
        <translation>%1 would be %2, outside its range %3.</translation>
    </message>
    <message>
        <source>%1 would be %2, above %3 at %4.</source>
        <translation>%1 would be %2, above %3 at %4.</translation>
    </message>
</context>
</TS>
