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
        <source>In the parameter file %1 the minimum %2 lies above the maximum %3.</source>
        <translation>In the parameter file %1 the minimum %2 is above the maximum %3.</translation>
    </message>
</context>
</TS>
