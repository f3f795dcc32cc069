<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CliFlash</name>
    <message>
        <source>unexpected end</source>
        <translation>意外结束</translation>
    </message>
    <message>
        <source>firmware upgrade failed with BootFlasher code %1 (%2)</source>
        <translation>固件升级失败，BootFlasher 代码 %1（%2）</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>进度 %1%</translation>
    </message>
</context>
<context>
    <name>CliSession</name>
    <message>
        <source>List the serial ports and what is behind them.</source>
        <translation>列出串口及其连接的设备。</translation>
    </message>
    <message>
        <source>Read the controller&apos;s parameters and print or save them.</source>
        <translation>读取控制器参数并输出或保存。</translation>
    </message>
    <message>
        <source>Write a parameter file to the controller, then read back and verify.</source>
        <translation>将参数文件写入控制器，然后读回并校验。</translation>
    </message>
    <message>
        <source>Write single fields (name or file key), then read back and verify.</source>
        <translation>写入单个字段（名称或文件键），然后读回并校验。</translation>
    </message>
    <message>
        <source>Send an action and wait for its result.</source>
        <translation>发送一个动作并等待其结果。</translation>
    </message>
    <message>
        <source>Back the parameters up beside the firmware, then write the firmware.</source>
        <translation>先在固件旁备份参数，然后写入固件。</translation>
    </message>
    <message>
        <source>Print telemetry as CSV, the columns of the recording.</source>
        <translation>以 CSV 输出遥测数据，列与记录相同。</translation>
    </message>
    <message>
        <source>Usage: kavrel-cli &lt;command&gt; [options]
Reads, writes, flashes and watches a Kavrel IV controller from the command line. Data goes to standard output, messages to standard error.

Commands:
</source>
        <translation>用法：kavrel-cli &lt;命令&gt; [选项]
在命令行中读取、写入、刷写并监视 Kavrel IV 控制器。数据输出到标准输出，消息输出到标准错误。

命令：
</translation>
    </message>
    <message>
        <source>
kavrel-cli &lt;command&gt; --help describes a command&apos;s options.

</source>
        <translation>
kavrel-cli &lt;命令&gt; --help 说明命令的选项。

</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>要运行的命令。</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;; kavrel-cli --help lists them.</source>
        <translation>未知命令“%1”；kavrel-cli --help 会列出所有命令。</translation>
    </message>
    <message>
        <source>Usage: kavrel-cli %1</source>
        <translation>用法：kavrel-cli %1</translation>
    </message>
    <message>
        <source>Show this command&apos;s help.</source>
        <translation>显示此命令的帮助。</translation>
    </message>
    <message>
        <source>The serial port: ttyUSB0, COM3, /dev/pts/4.</source>
        <translation>串口：ttyUSB0、COM3、/dev/pts/4。</translation>
    </message>
    <message>
        <source>port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Milliseconds to wait for the controller&apos;s answer (3000).</source>
        <translation>等待控制器应答的毫秒数（3000）。</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>conf (the parameter file) or json.</source>
        <translation>conf（参数文件）或 json。</translation>
    </message>
    <message>
        <source>format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Write to this file instead of standard output.</source>
        <translation>写入此文件而不是标准输出。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Check and show the differences; write nothing.</source>
        <translation>检查并显示差异；不写入任何内容。</translation>
    </message>
    <message>
        <source>Do not read and back up the parameters first.</source>
        <translation>不先读取并备份参数。</translation>
    </message>
    <message>
        <source>Stop after this many seconds (default: Ctrl+C).</source>
        <translation>在这么多秒后停止（默认：按 Ctrl+C）。</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>%1 needs --port.</source>
        <translation>%1 需要 --port。</translation>
    </message>
    <message>
        <source>--timeout takes a positive number of milliseconds.</source>
        <translation>--timeout 需要一个正的毫秒数。</translation>
    </message>
    <message>
        <source>Stopping the firmware upgrade...</source>
        <translation>正在停止固件升级...</translation>
    </message>
    <message>
        <source>The port %1 cannot be opened: %2. Is it the right port, and is no other program (Kavrel IV, a terminal) using it?</source>
        <translation>无法打开端口 %1：%2。端口是否正确？是否有其他程序（Kavrel IV、终端）正在使用它？</translation>
    </message>
    <message>
        <source>No answer from the controller on %1. Is it powered and connected?</source>
        <translation>端口 %1 上的控制器没有应答。它是否已通电并连接？</translation>
    </message>
    <message>
        <source>The controller refused the action.</source>
        <translation>控制器拒绝了该动作。</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>已中断。</translation>
    </message>
    <message>
        <source>--format takes conf or json.</source>
        <translation>--format 只接受 conf 或 json。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 reads back %2, not %3</source>
        <translation>%1 读回的值为 %2，而不是 %3</translation>
    </message>
    <message>
        <source>Verification failed: %1.</source>
        <translation>校验失败：%1。</translation>
    </message>
    <message>
        <source>write takes one parameter file.</source>
        <translation>write 需要一个参数文件。</translation>
    </message>
    <message>
        <source>No parameter was changed.</source>
        <translation>没有修改任何参数。</translation>
    </message>
    <message>
        <source>set takes one or more KEY=VALUE.</source>
        <translation>set 需要一个或多个 KEY=VALUE。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no parameter; kavrel-cli read lists the keys.</source>
        <translation>“%1”不是参数名；kavrel-cli read 会列出所有键。</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;.
No parameter was changed.</source>
        <translation>%1 需要 %2 到 %3 之间的整数，而不是“%4”。
没有修改任何参数。</translation>
    </message>
    <message>
        <source>action takes one of %1.</source>
        <translation>action 只接受以下之一：%1。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>flash takes one firmware file.</source>
        <translation>flash 需要一个固件文件。</translation>
    </message>
    <message>
        <source>The parameters could not be backed up to %1: %2. Nothing was flashed.</source>
        <translation>无法将参数备份到 %1：%2。未写入任何固件。</translation>
    </message>
    <message>
        <source>Parameters backed up to %1</source>
        <translation>参数已备份到 %1</translation>
    </message>
    <message>
        <source>Interrupted; nothing was flashed.</source>
        <translation>已中断；未写入任何固件。</translation>
    </message>
    <message>
        <source>Firmware written; the controller is starting it.</source>
        <translation>固件已写入；控制器正在启动它。</translation>
    </message>
    <message>
        <source>The controller&apos;s application was erased: it stays in its bootloader until a firmware is written. Run flash again.</source>
        <translation>控制器的应用程序已被擦除：在写入固件之前它将停留在引导程序中。请再次运行 flash。</translation>
    </message>
    <message>
        <source>The controller&apos;s firmware was not changed; it may wait in its bootloader until it is powered off and on.</source>
        <translation>控制器的固件未被修改；它可能停留在引导程序中，直到断电重启。</translation>
    </message>
    <message>
        <source>The bootloader stopped answering. %1</source>
        <translation>引导程序停止应答。%1</translation>
    </message>
    <message>
        <source>Firmware upgrade stopped. %1</source>
        <translation>固件升级已停止。%1</translation>
    </message>
    <message>
        <source>The port %1 cannot be opened for the upgrade.</source>
        <translation>无法为升级打开端口 %1。</translation>
    </message>
    <message>
        <source>--seconds takes a positive number.</source>
        <translation>--seconds 需要一个正数。</translation>
    </message>
    <message>
        <source>The controller on %1 waits in its bootloader: its firmware is missing, as after a failed upgrade. Writing the firmware again recovers it: kavrel-cli flash --port %1 FIRMWARE.syaf2</source>
        <translation>%1 上的控制器正在引导程序中等待：它没有固件（如同升级失败之后）。重新写入固件即可恢复：kavrel-cli flash --port %1 FIRMWARE.syaf2</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>未发送任何数据。</translation>
    </message>
    <message>
        <source>The controller on %1 waits in its bootloader: its firmware is missing, so its parameters cannot be backed up. Writing the firmware without a backup.</source>
        <translation>%1 上的控制器正在引导程序中等待：它没有固件，因此无法备份其参数。将在没有备份的情况下写入固件。</translation>
    </message>
    <message>
        <source>No parameter backup could be made; nothing was flashed. --no-backup flashes without one.</source>
        <translation>无法备份参数；未写入固件。使用 --no-backup 可在没有备份的情况下写入。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost during the upgrade. Plug the gimbal in again (or switch it off and on), then run kavrel-cli flash again: it starts over from the beginning.</source>
        <translation>升级过程中与 %1 的连接已断开。请重新插上云台（或将其断电再通电），然后再次运行 kavrel-cli flash：它会从头重新开始。</translation>
    </message>
    <message>
        <source>Write changed values outside the settings page&apos;s ranges as well.</source>
        <translation>同时写入超出设置页面范围的已更改数值。</translation>
    </message>
    <message>
        <source>After verifying, save the values to the controller&apos;s flash.</source>
        <translation>校验后将数值保存到控制器的闪存。</translation>
    </message>
    <message>
        <source>No parameter was changed; --force writes such values all the same.</source>
        <translation>未更改任何参数；使用 --force 仍可写入这些数值。</translation>
    </message>
    <message>
        <source>Kept in no controller, as these fields exist only in parameter files: %1.</source>
        <translation>以下参数只存在于参数文件中，未写入任何控制器：%1。</translation>
    </message>
    <message>
        <source>Written and verified, but not saved to flash: the controller loses these values when it is powered off. Use --save, or kavrel-cli action save.</source>
        <translation>已写入并校验，但未保存到闪存：控制器断电后会丢失这些数值。请使用 --save，或运行 kavrel-cli action save。</translation>
    </message>
    <message>
        <source>Written and verified, but the controller refused to save to flash: the values are lost at power-off.</source>
        <translation>已写入并校验，但控制器拒绝保存到闪存：断电后这些数值将丢失。</translation>
    </message>
    <message>
        <source>Written, verified and saved to flash.</source>
        <translation>已写入、校验并保存到闪存。</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>%1 exists only in parameter files: the controller does not hold it.
No parameter was changed.</source>
        <translation>%1 只存在于参数文件中：控制器不保存此参数。
未更改任何参数。</translation>
    </message>
    <message>
        <source>The controller answers but did not confirm the action within %1 s.</source>
        <translation>控制器有应答，但未在 %1 秒内确认该操作。</translation>
    </message>
    <message>
        <source>Back up, flash, configure and verify many boards at once, one report line per board.</source>
        <translation>同时为多块主板备份、刷写、配置并校验，每块主板一行报告。</translation>
    </message>
    <message>
        <source>Write this firmware to every board.</source>
        <translation>将此固件写入每块主板。</translation>
    </message>
    <message>
        <source>Write this parameter file to every board, then read back and verify.</source>
        <translation>将此参数文件写入每块主板，然后读回并校验。</translation>
    </message>
    <message>
        <source>The boards&apos; ports, separated by commas.</source>
        <translation>各主板的端口，以逗号分隔。</translation>
    </message>
    <message>
        <source>ports</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Every port whose device answers as the controller or its bootloader; other devices are left alone.</source>
        <translation>所有其设备以控制器或其引导程序身份应答的端口；其他设备不受影响。</translation>
    </message>
    <message>
        <source>Keep running: take on each board plugged in, once, until Ctrl+C.</source>
        <translation>持续运行：每块插入的主板处理一次，直到按下 Ctrl+C。</translation>
    </message>
    <message>
        <source>Flash boards that wait in their bootloader as well (no backup is possible).</source>
        <translation>也刷写停留在引导程序中的主板（无法备份）。</translation>
    </message>
    <message>
        <source>Append the report lines (JSON) to this file instead of standard output.</source>
        <translation>将报告行（JSON）追加到此文件，而不是标准输出。</translation>
    </message>
    <message>
        <source>station takes either --ports or --all.</source>
        <translation>station 需要 --ports 或 --all 之一。</translation>
    </message>
    <message>
        <source>station needs --firmware, --config or both.</source>
        <translation>station 需要 --firmware、--config 或两者。</translation>
    </message>
    <message>
        <source>--recover needs --firmware.</source>
        <translation>--recover 需要 --firmware。</translation>
    </message>
    <message>
        <source>--save needs --config.</source>
        <translation>--save 需要 --config。</translation>
    </message>
    <message>
        <source>No board was touched.</source>
        <translation>未触及任何主板。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>No port answered as the controller or its bootloader; nothing was done.</source>
        <translation>没有端口以控制器或其引导程序身份应答；未执行任何操作。</translation>
    </message>
    <message>
        <source>Boards: %1 passed, %2 failed.</source>
        <translation>主板：%1 块通过，%2 块失败。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Interrupted. %1</source>
        <translation>已中断。%1</translation>
    </message>
    <message>
        <source>Report lines were lost: %1</source>
        <translation>报告行丢失：%1</translation>
    </message>
</context>
<context>
    <name>ExitStatus</name>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>the controller refused the action, or an output file could not be written</source>
        <translation>控制器拒绝了动作，或无法写入输出文件</translation>
    </message>
    <message>
        <source>bad usage: unknown command, option or field, or a missing argument</source>
        <translation>用法错误：未知的命令、选项或字段，或缺少参数</translation>
    </message>
    <message>
        <source>the port cannot be opened: missing, or held by another program</source>
        <translation>无法打开端口：不存在，或被其他程序占用</translation>
    </message>
    <message>
        <source>no answer from the controller in time</source>
        <translation>控制器未及时应答</translation>
    </message>
    <message>
        <source>invalid parameter file, firmware file or value</source>
        <translation>参数文件、固件文件或数值无效</translation>
    </message>
    <message>
        <source>the values read back differ from those written</source>
        <translation>读回的值与写入的值不同</translation>
    </message>
    <message>
        <source>interrupted with Ctrl+C</source>
        <translation>已用 Ctrl+C 中断</translation>
    </message>
    <message>
        <source>Exit statuses:</source>
        <translation>退出状态：</translation>
    </message>
    <message>
        <source>firmware upgrade failed or lost its port; the message says how to recover</source>
        <translation>固件升级失败或其端口断开；消息会说明如何恢复</translation>
    </message>
    <message>
        <source>station: one board or more failed; the summary names them</source>
        <translation>station：一块或多块主板失败；摘要中列出了它们</translation>
    </message>
</context>
<context>
    <name>FlashBackup</name>
    <message>
        <source>every name up to %1 is taken</source>
        <translation>直到 %1 的所有文件名都已被占用</translation>
    </message>
</context>
<context>
    <name>StationReport</name>
    <message>
        <source>%1 cannot be opened for appending: %2</source>
        <translation>无法以追加方式打开 %1：%2</translation>
    </message>
    <message>
        <source>A line could not be added to %1: %2</source>
        <translation>无法向 %1 添加一行：%2</translation>
    </message>
</context>
<context>
    <name>StationDisplay</name>
    <message>
        <source>connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>backing up</source>
        <translation>正在备份</translation>
    </message>
    <message>
        <source>flashing</source>
        <translation>正在刷写</translation>
    </message>
    <message>
        <source>reconnecting</source>
        <translation>正在重新连接</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>正在写入</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>left alone</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>unplugged</source>
        <translation>已拔出</translation>
    </message>
</context>
<context>
    <name>Station</name>
    <message>
        <source>Taking no more boards; %1 still at work. Ctrl+C again stops them.</source>
        <translation>不再接收新主板；仍有 %1 块在处理中。再按一次 Ctrl+C 将停止它们。</translation>
    </message>
</context>
<context>
    <name>StationRun</name>
    <message>
        <source>no backup was possible: the board waited in its bootloader</source>
        <translation>无法备份：主板停留在引导程序中</translation>
    </message>
    <message>
        <source>the controller waits in its bootloader, its firmware missing; --recover with --firmware writes it</source>
        <translation>控制器停留在引导程序中，固件缺失；使用 --recover 和 --firmware 可写入固件</translation>
    </message>
    <message>
        <source>the controller waits in its bootloader</source>
        <translation>控制器停留在引导程序中</translation>
    </message>
    <message>
        <source>the parameters could not be backed up to %1: %2</source>
        <translation>无法将参数备份到 %1：%2</translation>
    </message>
    <message>
        <source>interrupted; nothing was flashed</source>
        <translation>已中断；未刷写任何内容</translation>
    </message>
    <message>
        <source>the port was lost during the upgrade</source>
        <translation>升级过程中端口断开</translation>
    </message>
    <message>
        <source>the bootloader stopped answering</source>
        <translation>引导程序停止应答</translation>
    </message>
    <message>
        <source>the upgrade was stopped</source>
        <translation>升级已停止</translation>
    </message>
    <message>
        <source>its application was erased: the board waits in its bootloader until --recover writes a firmware</source>
        <translation>其应用程序已被擦除：主板将停留在引导程序中，直到 --recover 写入固件</translation>
    </message>
    <message>
        <source>%1 reads back %2, not %3</source>
        <translation>%1 读回的值为 %2，而不是 %3</translation>
    </message>
    <message>
        <source>the port cannot be opened: %1</source>
        <translation>无法打开端口：%1</translation>
    </message>
    <message>
        <source>no answer from the controller</source>
        <translation>控制器无应答</translation>
    </message>
    <message>
        <source>the controller refused the action</source>
        <translation>控制器拒绝了该操作</translation>
    </message>
    <message>
        <source>the controller did not confirm the action</source>
        <translation>控制器未确认该操作</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>已中断</translation>
    </message>
</context>
</TS>
