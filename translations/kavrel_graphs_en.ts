<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TelemetryPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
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
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>Auto scale</translation>
    </message>
    <message>
        <source>Fixed scale</source>
        <translation>Fixed scale</translation>
    </message>
    <message>
        <source>The telemetry cannot be recorded to %1: %2</source>
        <translation>The telemetry cannot be recorded to %1: %2</translation>
    </message>
    <message>
        <source>Record Telemetry</source>
        <translation>Record Telemetry</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>The recording to %1 stopped: %2. The rows written before are kept.</source>
        <translation>The recording to %1 stopped: %2. The rows written before are kept.</translation>
    </message>
    <message numerus="yes">
        <source>Stop %1 · %n rows</source>
        <translation>
            <numerusform>Stop %1 · %n row</numerusform>
            <numerusform>Stop %1 · %n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>TelemetryRecorder</name>
    <message>
        <source>the file was removed or renamed</source>
        <translation>the file was removed or renamed</translation>
    </message>
</context>
</TS>
