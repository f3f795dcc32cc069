<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FirmwareImage</name>
    <message>
        <location filename="../upgrade_ui/firmwareimage.cpp" line="+73"/>
        <source>Choose a firmware file first (Open Firmware).</source>
        <translation>Choose a firmware file first (Open Firmware).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The firmware file %1 does not exist.</source>
        <translation>The firmware file %1 does not exist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a firmware file but a folder or a device.</source>
        <translation>%1 is not a firmware file but a folder or a device.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The firmware file %1 cannot be read: %2</source>
        <translation>The firmware file %1 cannot be read: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The firmware file %1 is too short (%2 bytes) to hold a firmware header.</source>
        <translation>The firmware file %1 is too short (%2 bytes) to hold a firmware header.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The firmware file %1 holds a header but no firmware.</source>
        <translation>The firmware file %1 holds a header but no firmware.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The firmware file %1 is damaged: its image of %2 bytes is not a multiple of 16 bytes.</source>
        <translation>The firmware file %1 is damaged: its image of %2 bytes is not a multiple of 16 bytes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The firmware file %1 is too large for the bootloader (%2 bytes).</source>
        <translation>The firmware file %1 is too large for the bootloader (%2 bytes).</translation>
    </message>
</context>
<context>
    <name>updatesettingpage</name>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upgrade Notes</source>
        <translation>Upgrade Notes</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>----------------------</source>
        <translation>----------------------</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Software Info</source>
        <translation>Software Info</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Software Version:</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+47"/>
        <source>-----------------</source>
        <translation>-----------------</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Update Online</source>
        <translation>Update Online</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kavrel IV firmware and software are provided by Morvane.</source>
        <translation>Kavrel IV firmware and software are provided by Morvane.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Current version:</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <location line="+58"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="+188"/>
        <source>Open Firmware</source>
        <translation>Open Firmware</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="-127"/>
        <location line="+104"/>
        <location line="+2"/>
        <location line="+13"/>
        <location line="+74"/>
        <source>Start Upgrade</source>
        <translation>Start Upgrade</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/updatesettingpage.cpp" line="-165"/>
        <source>Kavrel IV</source>
        <translation>Kavrel IV</translation>
    </message>
    <message>
        <source>Firmware not exist!</source>
        <translation type="vanished">Firmware not exist!</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Port name error! Make sure you have select right port!</source>
        <translation>Port name error! Make sure you have select right port!</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+88"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>No backup of the parameters was made.</source>
        <translation>No backup of the parameters was made.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameters backed up to %1</source>
        <translation>Parameters backed up to %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Write %1 (%2 bytes) into the controller?

At %3 baud this takes about %4. The gimbal must stay powered and connected until the upgrade has completed: until then the controller has no working firmware.</source>
        <translation>Write %1 (%2 bytes) into the controller?

At %3 baud this takes about %4. The gimbal must stay powered and connected until the upgrade has completed: until then the controller has no working firmware.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The controller&apos;s parameters are backed up first.</source>
        <translation>The controller&apos;s parameters are backed up first.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Firmware File(*.syaf2)</source>
        <translation>Firmware File(*.syaf2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Firmware File: </source>
        <translation>Firmware File: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The updater %1 was not found.</source>
        <translation>The updater %1 was not found.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The updater %1 could not be started.</source>
        <translation>The updater %1 could not be started.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Once the controller is connected again, the firmware version it reports shows here.</source>
        <translation>Once the controller is connected again, the firmware version it reports shows here.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The controller is back with firmware version %1.</source>
        <translation>The controller is back with firmware version %1.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Exit</translation>
    </message>
    <message>
        <location filename="../upgrade_ui/upgradelog.cpp" line="+18"/>
        <source>Version Error</source>
        <translation>Version Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send Check Error</source>
        <translation>Send Check Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recv Check Error</source>
        <translation>Recv Check Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout Error</source>
        <translation>Timeout Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Error</source>
        <translation>File Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File open OK</source>
        <translation>File open OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Open Error</source>
        <translation>File Open Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erase Error</source>
        <translation>Erase Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Size Error</source>
        <translation>File Size Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length Error</source>
        <translation>Length Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrading now, please wait...</source>
        <translation>Upgrading now, please wait...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgraded OK</source>
        <translation>Upgraded OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address Error</source>
        <translation>Address Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flash Error</source>
        <translation>Flash Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head Error</source>
        <translation>Head Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to App Error</source>
        <translation>Go to App Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Error, please check module connection</source>
        <translation>Device Error, please check module connection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State Error</source>
        <translation>State Error</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>opening the port and the firmware file</source>
        <translation>opening the port and the firmware file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>waiting for the bootloader</source>
        <translation>waiting for the bootloader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the bootloader&apos;s check of the file</source>
        <translation>the bootloader&apos;s check of the file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>erasing the flash</source>
        <translation>erasing the flash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing the firmware</source>
        <translation>writing the firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing the application header</source>
        <translation>writing the application header</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>starting the new firmware</source>
        <translation>starting the new firmware</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>COM%1 open OK</source>
        <translation>COM%1 open OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM%1 open error</source>
        <translation>COM%1 open error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 open OK</source>
        <translation>%1 open OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 open error</source>
        <translation>%1 open error</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No answer from the bootloader for %1. Check that %2 is the gimbal&apos;s port and that the cable is plugged in, then switch the gimbal off and on again: the upgrade keeps trying.</source>
        <translation>No answer from the bootloader for %1. Check that %2 is the gimbal&apos;s port and that the cable is plugged in, then switch the gimbal off and on again: the upgrade keeps trying.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Upgrade Progress: %1%</source>
        <translation>Upgrade Progress: %1%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(about %1 left)</source>
        <translation>(about %1 left)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upgrade complete: the controller is starting its new firmware.</source>
        <translation>Upgrade complete: the controller is starting its new firmware.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The upgrade failed while %1. Start it again; if it fails again, switch the gimbal off and on and start the upgrade once more.</source>
        <translation>The upgrade failed while %1. Start it again; if it fails again, switch the gimbal off and on and start the upgrade once more.</translation>
    </message>
    <message>
        <source>Upgrade cancelled: the controller&apos;s firmware was erased and it waits in its bootloader. To recover it, start the upgrade again and let it complete.</source>
        <translation>Upgrade cancelled: the controller&apos;s firmware was erased and it waits in its bootloader. To recover it, start the upgrade again and let it complete.</translation>
    </message>
    <message>
        <source>Upgrade cancelled before the flash was erased: the controller keeps its firmware. Switch the gimbal off and on, then connect again.</source>
        <translation>Upgrade cancelled before the flash was erased: the controller keeps its firmware. Switch the gimbal off and on, then connect again.</translation>
    </message>
    <message>
        <source>%1 has gone away. Plug the gimbal in again or switch it off and on: once %1 is back, the upgrade starts again from the beginning. Cancel stops waiting.</source>
        <translation>%1 has gone away. Plug the gimbal in again or switch it off and on: once %1 is back, the upgrade starts again from the beginning. Cancel stops waiting.</translation>
    </message>
    <message>
        <source>%1 is back: the upgrade starts again from the beginning.</source>
        <translation>%1 is back: the upgrade starts again from the beginning.</translation>
    </message>
    <message>
        <source>The controller on %1 waits in its bootloader: its firmware is missing and its parameters cannot be backed up. Writing the firmware again recovers it: choose the firmware file and start the upgrade.</source>
        <translation>The controller on %1 waits in its bootloader: its firmware is missing and its parameters cannot be backed up. Writing the firmware again recovers it: choose the firmware file and start the upgrade.</translation>
    </message>
    <message>
        <source>Upgrade Log</source>
        <translation>Upgrade Log</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>Upgrade Progress</translation>
    </message>
</context>
</TS>
