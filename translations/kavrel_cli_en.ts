<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CliFlash</name>
    <message>
        <source>unexpected end</source>
        <translation>unexpected end</translation>
    </message>
    <message>
        <source>firmware upgrade failed with BootFlasher code %1 (%2)</source>
        <translation>firmware upgrade failed with BootFlasher code %1 (%2)</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>progress %1%</translation>
    </message>
</context>
<context>
    <name>CliSession</name>
    <message>
        <source>List the serial ports and what is behind them.</source>
        <translation>List the serial ports and what is behind them.</translation>
    </message>
    <message>
        <source>Read the controller&apos;s parameters and print or save them.</source>
        <translation>Read the controller&apos;s parameters and print or save them.</translation>
    </message>
    <message>
        <source>Write a parameter file to the controller, then read back and verify.</source>
        <translation>Write a parameter file to the controller, then read back and verify.</translation>
    </message>
    <message>
        <source>Write single fields (name or file key), then read back and verify.</source>
        <translation>Write single fields (name or file key), then read back and verify.</translation>
    </message>
    <message>
        <source>Send an action and wait for its result.</source>
        <translation>Send an action and wait for its result.</translation>
    </message>
    <message>
        <source>Back the parameters up beside the firmware, then write the firmware.</source>
        <translation>Back the parameters up beside the firmware, then write the firmware.</translation>
    </message>
    <message>
        <source>Print telemetry as CSV, the columns of the recording.</source>
        <translation>Print telemetry as CSV, the columns of the recording.</translation>
    </message>
    <message>
        <source>Usage: kavrel-cli &lt;command&gt; [options]
Reads, writes, flashes and watches a Kavrel IV controller from the command line. Data goes to standard output, messages to standard error.

Commands:
</source>
        <translation>Usage: kavrel-cli &lt;command&gt; [options]
Reads, writes, flashes and watches a Kavrel IV controller from the command line. Data goes to standard output, messages to standard error.

Commands:
</translation>
    </message>
    <message>
        <source>
kavrel-cli &lt;command&gt; --help describes a command&apos;s options.

</source>
        <translation>
kavrel-cli &lt;command&gt; --help describes a command&apos;s options.

</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>The command to run.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;; kavrel-cli --help lists them.</source>
        <translation>Unknown command &quot;%1&quot;; kavrel-cli --help lists them.</translation>
    </message>
    <message>
        <source>Usage: kavrel-cli %1</source>
        <translation>Usage: kavrel-cli %1</translation>
    </message>
    <message>
        <source>Show this command&apos;s help.</source>
        <translation>Show this command&apos;s help.</translation>
    </message>
    <message>
        <source>The serial port: ttyUSB0, COM3, /dev/pts/4.</source>
        <translation>The serial port: ttyUSB0, COM3, /dev/pts/4.</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>Milliseconds to wait for the controller&apos;s answer (3000).</source>
        <translation>Milliseconds to wait for the controller&apos;s answer (3000).</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>conf (the parameter file) or json.</source>
        <translation>conf (the parameter file) or json.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>Write to this file instead of standard output.</source>
        <translation>Write to this file instead of standard output.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Check and show the differences; write nothing.</source>
        <translation>Check and show the differences; write nothing.</translation>
    </message>
    <message>
        <source>Do not read and back up the parameters first.</source>
        <translation>Do not read and back up the parameters first.</translation>
    </message>
    <message>
        <source>Stop after this many seconds (default: Ctrl+C).</source>
        <translation>Stop after this many seconds (default: Ctrl+C).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Unexpected argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 needs --port.</source>
        <translation>%1 needs --port.</translation>
    </message>
    <message>
        <source>--timeout takes a positive number of milliseconds.</source>
        <translation>--timeout takes a positive number of milliseconds.</translation>
    </message>
    <message>
        <source>Stopping the firmware upgrade...</source>
        <translation>Stopping the firmware upgrade...</translation>
    </message>
    <message>
        <source>The port %1 cannot be opened: %2. Is it the right port, and is no other program (Kavrel IV, a terminal) using it?</source>
        <translation>The port %1 cannot be opened: %2. Is it the right port, and is no other program (Kavrel IV, a terminal) using it?</translation>
    </message>
    <message>
        <source>No answer from the controller on %1. Is it powered and connected?</source>
        <translation>No answer from the controller on %1. Is it powered and connected?</translation>
    </message>
    <message>
        <source>The controller refused the action.</source>
        <translation>The controller refused the action.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Interrupted.</translation>
    </message>
    <message>
        <source>--format takes conf or json.</source>
        <translation>--format takes conf or json.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>%1 reads back %2, not %3</source>
        <translation>%1 reads back %2, not %3</translation>
    </message>
    <message>
        <source>Verification failed: %1.</source>
        <translation>Verification failed: %1.</translation>
    </message>
    <message>
        <source>write takes one parameter file.</source>
        <translation>write takes one parameter file.</translation>
    </message>
    <message>
        <source>No parameter was changed.</source>
        <translation>No parameter was changed.</translation>
    </message>
    <message>
        <source>set takes one or more KEY=VALUE.</source>
        <translation>set takes one or more KEY=VALUE.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no parameter; kavrel-cli read lists the keys.</source>
        <translation>&quot;%1&quot; names no parameter; kavrel-cli read lists the keys.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;.
No parameter was changed.</source>
        <translation>%1 takes a whole number from %2 to %3, not &quot;%4&quot;.
No parameter was changed.</translation>
    </message>
    <message>
        <source>action takes one of %1.</source>
        <translation>action takes one of %1.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>flash takes one firmware file.</source>
        <translation>flash takes one firmware file.</translation>
    </message>
    <message>
        <source>The parameters could not be backed up to %1: %2. Nothing was flashed.</source>
        <translation>The parameters could not be backed up to %1: %2. Nothing was flashed.</translation>
    </message>
    <message>
        <source>Parameters backed up to %1</source>
        <translation>Parameters backed up to %1</translation>
    </message>
    <message>
        <source>Interrupted; nothing was flashed.</source>
        <translation>Interrupted; nothing was flashed.</translation>
    </message>
    <message>
        <source>Firmware written; the controller is starting it.</source>
        <translation>Firmware written; the controller is starting it.</translation>
    </message>
    <message>
        <source>The controller&apos;s application was erased: it stays in its bootloader until a firmware is written. Run flash again.</source>
        <translation>The controller&apos;s application was erased: it stays in its bootloader until a firmware is written. Run flash again.</translation>
    </message>
    <message>
        <source>The controller&apos;s firmware was not changed; it may wait in its bootloader until it is powered off and on.</source>
        <translation>The controller&apos;s firmware was not changed; it may wait in its bootloader until it is powered off and on.</translation>
    </message>
    <message>
        <source>The bootloader stopped answering. %1</source>
        <translation>The bootloader stopped answering. %1</translation>
    </message>
    <message>
        <source>Firmware upgrade stopped. %1</source>
        <translation>Firmware upgrade stopped. %1</translation>
    </message>
    <message>
        <source>The port %1 cannot be opened for the upgrade.</source>
        <translation>The port %1 cannot be opened for the upgrade.</translation>
    </message>
    <message>
        <source>--seconds takes a positive number.</source>
        <translation>--seconds takes a positive number.</translation>
    </message>
    <message>
        <source>The controller on %1 waits in its bootloader: its firmware is missing, as after a failed upgrade. Writing the firmware again recovers it: kavrel-cli flash --port %1 FIRMWARE.syaf2</source>
        <translation>The controller on %1 waits in its bootloader: its firmware is missing, as after a failed upgrade. Writing the firmware again recovers it: kavrel-cli flash --port %1 FIRMWARE.syaf2</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Nothing was sent.</translation>
    </message>
    <message>
        <source>The controller on %1 waits in its bootloader: its firmware is missing, so its parameters cannot be backed up. Writing the firmware without a backup.</source>
        <translation>The controller on %1 waits in its bootloader: its firmware is missing, so its parameters cannot be backed up. Writing the firmware without a backup.</translation>
    </message>
    <message>
        <source>No parameter backup could be made; nothing was flashed. --no-backup flashes without one.</source>
        <translation>No parameter backup could be made; nothing was flashed. --no-backup flashes without one.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost during the upgrade. Plug the gimbal in again (or switch it off and on), then run kavrel-cli flash again: it starts over from the beginning.</source>
        <translation>The connection to %1 was lost during the upgrade. Plug the gimbal in again (or switch it off and on), then run kavrel-cli flash again: it starts over from the beginning.</translation>
    </message>
    <message>
        <source>Write changed values outside the settings page&apos;s ranges as well.</source>
        <translation>Write changed values outside the settings page&apos;s ranges as well.</translation>
    </message>
    <message>
        <source>After verifying, save the values to the controller&apos;s flash.</source>
        <translation>After verifying, save the values to the controller&apos;s flash.</translation>
    </message>
    <message>
        <source>No parameter was changed; --force writes such values all the same.</source>
        <translation>No parameter was changed; --force writes such values all the same.</translation>
    </message>
    <message>
        <source>Kept in no controller, as these fields exist only in parameter files: %1.</source>
        <translation>Kept in no controller, as these fields exist only in parameter files: %1.</translation>
    </message>
    <message>
        <source>Written and verified, but not saved to flash: the controller loses these values when it is powered off. Use --save, or kavrel-cli action save.</source>
        <translation>Written and verified, but not saved to flash: the controller loses these values when it is powered off. Use --save, or kavrel-cli action save.</translation>
    </message>
    <message>
        <source>Written and verified, but the controller refused to save to flash: the values are lost at power-off.</source>
        <translation>Written and verified, but the controller refused to save to flash: the values are lost at power-off.</translation>
    </message>
    <message>
        <source>Written, verified and saved to flash.</source>
        <translation>Written, verified and saved to flash.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>%1 exists only in parameter files: the controller does not hold it.
No parameter was changed.</source>
        <translation>%1 exists only in parameter files: the controller does not hold it.
No parameter was changed.</translation>
    </message>
    <message>
        <source>The controller answers but did not confirm the action within %1 s.</source>
        <translation>The controller answers but did not confirm the action within %1 s.</translation>
    </message>
    <message>
        <source>Back up, flash, configure and verify many boards at once, one report line per board.</source>
        <translation>Back up, flash, configure and verify many boards at once, one report line per board.</translation>
    </message>
    <message>
        <source>Write this firmware to every board.</source>
        <translation>Write this firmware to every board.</translation>
    </message>
    <message>
        <source>Write this parameter file to every board, then read back and verify.</source>
        <translation>Write this parameter file to every board, then read back and verify.</translation>
    </message>
    <message>
        <source>The boards&apos; ports, separated by commas.</source>
        <translation>The boards&apos; ports, separated by commas.</translation>
    </message>
    <message>
        <source>ports</source>
        <translation>ports</translation>
    </message>
    <message>
        <source>Every port whose device answers as the controller or its bootloader; other devices are left alone.</source>
        <translation>Every port whose device answers as the controller or its bootloader; other devices are left alone.</translation>
    </message>
    <message>
        <source>Keep running: take on each board plugged in, once, until Ctrl+C.</source>
        <translation>Keep running: take on each board plugged in, once, until Ctrl+C.</translation>
    </message>
    <message>
        <source>Flash boards that wait in their bootloader as well (no backup is possible).</source>
        <translation>Flash boards that wait in their bootloader as well (no backup is possible).</translation>
    </message>
    <message>
        <source>Append the report lines (JSON) to this file instead of standard output.</source>
        <translation>Append the report lines (JSON) to this file instead of standard output.</translation>
    </message>
    <message>
        <source>station takes either --ports or --all.</source>
        <translation>station takes either --ports or --all.</translation>
    </message>
    <message>
        <source>station needs --firmware, --config or both.</source>
        <translation>station needs --firmware, --config or both.</translation>
    </message>
    <message>
        <source>--recover needs --firmware.</source>
        <translation>--recover needs --firmware.</translation>
    </message>
    <message>
        <source>--save needs --config.</source>
        <translation>--save needs --config.</translation>
    </message>
    <message>
        <source>No board was touched.</source>
        <translation>No board was touched.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>No port answered as the controller or its bootloader; nothing was done.</source>
        <translation>No port answered as the controller or its bootloader; nothing was done.</translation>
    </message>
    <message>
        <source>Boards: %1 passed, %2 failed.</source>
        <translation>Boards: %1 passed, %2 failed.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>Interrupted. %1</translation>
    </message>
    <message>
        <source>Report lines were lost: %1</source>
        <translation>Report lines were lost: %1</translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>success</source>
        <translation>success</translation>
    </message>
    <message>
        <source>the controller refused the action, or an output file could not be written</source>
        <translation>the controller refused the action, or an output file could not be written</translation>
    </message>
    <message>
        <source>bad usage: unknown command, option or field, or a missing argument</source>
        <translation>bad usage: unknown command, option or field, or a missing argument</translation>
    </message>
    <message>
        <source>the port cannot be opened: missing, or held by another program</source>
        <translation>the port cannot be opened: missing, or held by another program</translation>
    </message>
    <message>
        <source>no answer from the controller in time</source>
        <translation>no answer from the controller in time</translation>
    </message>
    <message>
        <source>invalid parameter file, firmware file or value</source>
        <translation>invalid parameter file, firmware file or value</translation>
    </message>
    <message>
        <source>the values read back differ from those written</source>
        <translation>the values read back differ from those written</translation>
    </message>
    <message>
        <source>interrupted with Ctrl+C</source>
        <translation>interrupted with Ctrl+C</translation>
    </message>
    <message>
        <source>Exit statuses:</source>
        <translation>Exit statuses:</translation>
    </message>
    <message>
        <source>firmware upgrade failed or lost its port; the message says how to recover</source>
        <translation>firmware upgrade failed or lost its port; the message says how to recover</translation>
    </message>
    <message>
        <source>station: one board or more failed; the summary names them</source>
        <translation>station: one board or more failed; the summary names them</translation>
    </message>
</context>
<context>
    <name>FlashBackup</name>
    <message>
        <source>every name up to %1 is taken</source>
        <translation>every name up to %1 is taken</translation>
    </message>
</context>
<context>
    <name>StationReport</name>
    <message>
        <source>%1 cannot be opened for appending: %2</source>
        <translation>%1 cannot be opened for appending: %2</translation>
    </message>
    <message>
        <source>A line could not be added to %1: %2</source>
        <translation>A line could not be added to %1: %2</translation>
    </message>
</context>
<context>
    <name>StationDisplay</name>
    <message>
        <source>connecting</source>
        <translation>connecting</translation>
    </message>
    <message>
        <source>backing up</source>
        <translation>backing up</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>flashing</translation>
    </message>
    <message>
        <source>reconnecting</source>
        <translation>reconnecting</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>verifying</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>saving</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FAILED</translation>
    </message>
    <message>
        <source>left alone</source>
        <translation>left alone</translation>
    </message>
    <message>
        <source>unplugged</source>
        <translation>unplugged</translation>
    </message>
</context>
<context>
    <name>Station</name>
    <message>
        <source>Taking no more boards; %1 still at work. Ctrl+C again stops them.</source>
        <translation>Taking no more boards; %1 still at work. Ctrl+C again stops them.</translation>
    </message>
</context>
<context>
    <name>StationRun</name>
    <message>
        <source>no backup was possible: the board waited in its bootloader</source>
        <translation>no backup was possible: the board waited in its bootloader</translation>
    </message>
    <message>
        <source>the controller waits in its bootloader, its firmware missing; --recover with --firmware writes it</source>
        <translation>the controller waits in its bootloader, its firmware missing; --recover with --firmware writes it</translation>
    </message>
    <message>
        <source>the controller waits in its bootloader</source>
        <translation>the controller waits in its bootloader</translation>
    </message>
    <message>
        <source>the parameters could not be backed up to %1: %2</source>
        <translation>the parameters could not be backed up to %1: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was flashed</source>
        <translation>interrupted; nothing was flashed</translation>
    </message>
    <message>
        <source>the port was lost during the upgrade</source>
        <translation>the port was lost during the upgrade</translation>
    </message>
    <message>
        <source>the bootloader stopped answering</source>
        <translation>the bootloader stopped answering</translation>
    </message>
    <message>
        <source>the upgrade was stopped</source>
        <translation>the upgrade was stopped</translation>
    </message>
    <message>
        <source>its application was erased: the board waits in its bootloader until --recover writes a firmware</source>
        <translation>its application was erased: the board waits in its bootloader until --recover writes a firmware</translation>
    </message>
    <message>
        <source>%1 reads back %2, not %3</source>
        <translation>%1 reads back %2, not %3</translation>
    </message>
    <message>
        <source>the port cannot be opened: %1</source>
        <translation>the port cannot be opened: %1</translation>
    </message>
    <message>
        <source>no answer from the controller</source>
        <translation>no answer from the controller</translation>
    </message>
    <message>
        <source>the controller refused the action</source>
        <translation>the controller refused the action</translation>
    </message>
    <message>
        <source>the controller did not confirm the action</source>
        <translation>the controller did not confirm the action</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrupted</translation>
    </message>
</context>
</TS>
