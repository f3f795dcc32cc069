<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BackupListModel</name>
    <message>
        <source>connected</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>before firmware upgrade</source>
        <translation>before firmware upgrade</translation>
    </message>
    <message>
        <source>saved by hand: %1</source>
        <translation>saved by hand: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>%1 ⚠</source>
        <translation>%1 ⚠</translation>
    </message>
    <message>
        <source>The connected controller is device type %1.</source>
        <translation>The connected controller is device type %1.</translation>
    </message>
    <message>
        <source>The connected controller runs firmware %1.</source>
        <translation>The connected controller runs firmware %1.</translation>
    </message>
</context>
<context>
    <name>ChangeListModel</name>
    <message>
        <source>edit</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>import</source>
        <translation>import</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>restore</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>undo</translation>
    </message>
    <message>
        <source>not acknowledged</source>
        <translation>not acknowledged</translation>
    </message>
    <message>
        <source>in flash</source>
        <translation>in flash</translation>
    </message>
    <message>
        <source>acknowledged</source>
        <translation>acknowledged</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Old → New</source>
        <translation>Old → New</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmed</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>No parameters were read in this run: no backup was made before the upgrade.</source>
        <translation>No parameters were read in this run: no backup was made before the upgrade.</translation>
    </message>
    <message>
        <source>The parameter history is off: no backup was made before the upgrade.</source>
        <translation>The parameter history is off: no backup was made before the upgrade.</translation>
    </message>
    <message>
        <source>Parameters backed up before the upgrade to the history (%1).</source>
        <translation>Parameters backed up before the upgrade to the history (%1).</translation>
    </message>
    <message>
        <source>The parameter history is off for this run.</source>
        <translation>The parameter history is off for this run.</translation>
    </message>
    <message>
        <source>There is no acknowledged change to undo.</source>
        <translation>There is no acknowledged change to undo.</translation>
    </message>
    <message>
        <source>The change cannot be undone.</source>
        <translation>The change cannot be undone.</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>The history file was damaged. It was moved to %1 and a new one was started.</source>
        <translation>The history file was damaged. It was moved to %1 and a new one was started.</translation>
    </message>
    <message>
        <source>The parameter history is off for this run (%1: %2). Kavrel IV works on without keeping backups or changes.</source>
        <translation>The parameter history is off for this run (%1: %2). Kavrel IV works on without keeping backups or changes.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Parameter History</source>
        <translation>Parameter History</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Differences from the controller</source>
        <translation>Differences from the controller</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Save backup now</source>
        <translation>Save backup now</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Undo last change</source>
        <translation>Undo last change</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The parameter history is off for this run.</source>
        <translation>The parameter history is off for this run.</translation>
    </message>
    <message>
        <source>Choose a backup to see how it differs from the controller.</source>
        <translation>Choose a backup to see how it differs from the controller.</translation>
    </message>
    <message>
        <source>Connect to the controller to see how this backup differs from it.</source>
        <translation>Connect to the controller to see how this backup differs from it.</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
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
        <source>The backup could not be saved to %1: %2</source>
        <translation>The backup could not be saved to %1: %2</translation>
    </message>
    <message>
        <source>Name of the backup:</source>
        <translation>Name of the backup:</translation>
    </message>
    <message>
        <source>device type %1, firmware %2</source>
        <translation>device type %1, firmware %2</translation>
    </message>
    <message>
        <source>This backup comes from another controller or firmware (%1); the controller is %2. Its values may not suit it. Send this backup to the controller all the same?</source>
        <translation>This backup comes from another controller or firmware (%1); the controller is %2. Its values may not suit it. Send this backup to the controller all the same?</translation>
    </message>
    <message>
        <source>Send this backup (%1) to the controller?</source>
        <translation>Send this backup (%1) to the controller?</translation>
    </message>
</context>
<context>
    <name>ParameterDiffDialog</name>
    <message>
        <source>Parameters to send</source>
        <translation>Parameters to send</translation>
    </message>
</context>
<context>
    <name>ParameterDiffModel</name>
    <message>
        <source>No field differs.</source>
        <translation>No field differs.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 fields differ; equal fields are not shown.</source>
        <translation>
            <numerusform>%n of %1 field differs; equal fields are not shown.</numerusform>
            <numerusform>%n of %1 fields differ; equal fields are not shown.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
Outside its range %2.</source>
        <translation>%1
Outside its range %2.</translation>
    </message>
    <message>
        <source>%1 ⚠ outside %2</source>
        <translation>%1 ⚠ outside %2</translation>
    </message>
</context>
</TS>
