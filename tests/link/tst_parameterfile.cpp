/*
 * Tests saving the gimbal parameter block to an INI-style text file, loading it back, and checking
 * a block about to be sent against the one the controller holds. A sample block built from the
 * parameter table is written with ParameterFile::write and read back with ParameterFile::read.
 * Damaged, unusual or non-regular files must give the matching status, key and line, and must
 * leave the caller's block byte for byte as it was. ParameterCheck::check gets a fixed held block
 * plus rows of field changes, and its inverted pair, out-of-range list and file-only list are
 * compared by field name. All files live in one temporary folder that every test shares.
 */
#include "parametercheck.h"
#include "parameterfile.h"
#include "parametertable.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/stat.h>

namespace {

// A block in which neighbouring fields differ and the range ends of both kinds of field occur,
// every value one the settings page can produce.
GimbalParam sampleBlock()
{
    GimbalParam p;
    int i = 0;
    for (const ParameterField &field : ParameterTable::fields()) {
        const int span = field.maximum - field.minimum + 1;
        // Steps through each field's range with a stride of 7 so that neighbours differ. The first
        // field gets minimum + 3 and the second minimum + 10. For a field from 0 to 200 (span
        // 201), the fifth would get (28 + 3) % 201 = 31. The modulo keeps every value between
        // minimum and maximum.
        field.store(p, field.minimum + (7 * i++ + 3) % span);
    }
    // These fixed values overwrite the loop's choices to reach both ends of a signed byte (-128
    // and 127) and a negative minimum. The round trip relies on receiver_type being 1, since it is
    // the first key written.
    p.receiver_type = 1;
    p.default_gbmode = 0;
    p.roll_angle_max = 127;
    p.roll_angle_min = -128;
    p.pitch_angle_min = -1;
    p.pitch_angle_max = 80;
    p.heading_angle_min = -125;
    p.heading_angle_max = 125;
    // dir alternates starting with 1, so dir1 is -1, and index runs from 10 to 17. The round trip
    // checks Kavrel_dir1=-1 and Kavrel_index7=17 from these values.
    for (int i = 0; i < 8; ++i) {
        p.dir[i] = (i % 2) ? -1 : 1;
        p.index[i] = quint8(10 + i);
    }
    return p;
}

bool sameBlock(const GimbalParam &a, const GimbalParam &b)
{
    // Compares raw bytes, so a match means every byte of the two blocks agrees, not only the
    // fields the table lists.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // A failed open ends this helper through QVERIFY and marks the running test as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class TestParameterFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTripRestoresEveryField();
    void readsFilesWrittenThroughSettings();
    void suffix_data();
    void suffix();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void notAFileIsRefusedUnread_data();
    void notAFileIsRefusedUnread();
    void checkAgainstTheController_data();
    void checkAgainstTheController();
    void unwritableTargetIsReported();

private:
    // One folder serves every test function and row. Tests name their files apart, the bad-file
    // rows by their data tag, so rows don't overwrite each other. The folder is removed together
    // with the test object.
    QTemporaryDir dir;
};

void TestParameterFile::roundTripRestoresEveryField()
{
    const GimbalParam saved = sampleBlock();
    const QString path = dir.filePath("roundtrip.conf");
    QCOMPARE(ParameterFile::write(path, saved).status, ParameterFile::Ok);

    GimbalParam loaded;
    // Zeroing first makes any field the read leaves untouched show up as a difference, unless its
    // sample value happens to be zero.
    std::memset(&loaded, 0, sizeof loaded);
    QCOMPARE(ParameterFile::read(path, &loaded).status, ParameterFile::Ok);
    QVERIFY(sameBlock(loaded, saved));

    // Signed fields are written as signed numbers, the keys in file order.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // After the section header, keys follow the table's order with one per line. Index 1 is the
    // first field, index 17 the eighteenth, and index 35 is index7, the last one written.
    QCOMPARE(lines.value(0), QByteArray("[General]"));
    QCOMPARE(lines.value(1), QByteArray("Kavrel_receiver_type=1"));
    QVERIFY(lines.contains("Kavrel_roll_angle_min=-128"));
    QVERIFY(lines.contains("Kavrel_dir1=-1"));
    QCOMPARE(lines.value(17).split('=').value(0), QByteArray("Kavrel_motor_torque_roll"));
    QCOMPARE(lines.value(35), QByteArray("Kavrel_index7=17"));
}

void TestParameterFile::readsFilesWrittenThroughSettings()
{
    // Files saved by earlier versions hold the same keys in alphabetical order.
    const GimbalParam expected = sampleBlock();
    const QString ordered = dir.filePath("order.conf");
    QCOMPARE(ParameterFile::write(ordered, expected).status, ParameterFile::Ok);
    const QString sorted = dir.filePath("sorted.conf");
    {
        // Copying key by key through QSettings lets it write the file in its own alphabetical key
        // order. The inner scope destroys both objects, so the sorted file is on disk before it is
        // read.
        QSettings source(ordered, QSettings::IniFormat);
        QSettings settings(sorted, QSettings::IniFormat);
        for (const QString &key : ParameterFile::keys())
            settings.setValue(key, source.value(key).toString());
    }
    GimbalParam loaded;
    std::memset(&loaded, 0, sizeof loaded);
    QCOMPARE(ParameterFile::read(sorted, &loaded).status, ParameterFile::Ok);
    QVERIFY(sameBlock(loaded, expected));

    // The same by hand, as another editor leaves it: CRLF, a byte order mark, comments, blanks
    // around keys and values; a value outside the page's range but one the field holds; keys
    // of no field, at the top and in another section, are listed and ignored.
    GimbalParam wide = expected;
    // 2 lies outside the page's choices but still fits the field, so the read must accept it
    // instead of applying the page's range.
    wide.receiver_type = 2;
    QByteArray text = "\xEF\xBB\xBF; saved by hand\r\nKavrel_extra=1\r\n[General]\r\n";
    for (const ParameterField &field : ParameterTable::fields())
        text += " " + field.key().toLatin1() + " = \t" + QByteArray::number(field.value(wide)) +
                " \r\n\r\n";
    // The same key under another section must not overwrite the General value. It is listed with
    // its section as a prefix.
    text += "[Other]\r\nKavrel_receiver_type=0\r\n";
    const QString edited = dir.filePath("edited.conf");
    writeText(edited, text);
    std::memset(&loaded, 0, sizeof loaded);
    const ParameterFile::Result result = ParameterFile::read(edited, &loaded);
    QCOMPARE(result.status, ParameterFile::Ok);
    QVERIFY(sameBlock(loaded, wide));
    QCOMPARE(result.unknownKeys,
             (QStringList{"Kavrel_extra (line 2)", "Other/Kavrel_receiver_type (line 75)"}));
    // describeUnknownKeys builds the user message from the same list, so each entry appears
    // exactly as listed.
    QVERIFY(ParameterFile::describeUnknownKeys(result, edited).contains("Kavrel_extra (line 2)"));
}

void TestParameterFile::suffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used");
    // Only a trailing .conf, in any letter case, counts as the suffix. gimbal.txt gets .conf added
    // after it, and a name that is just conf still gets one.
    QTest::newRow("plain name") << "gimbal"
                                << "gimbal.conf";
    QTest::newRow("suffix in capitals") << "gimbal.CONF"
                                        << "gimbal.CONF";
    QTest::newRow("suffix") << "/tmp/a.conf"
                            << "/tmp/a.conf";
    QTest::newRow("other suffix") << "gimbal.txt"
                                  << "gimbal.txt.conf";
    QTest::newRow("short name") << "conf"
                                << "conf.conf";
}

void TestParameterFile::suffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, used);
    QCOMPARE(ParameterFile::withSuffix(typed), used);
}

void TestParameterFile::badFileChangesNothing_data()
{
    // The line of replaceKey in a valid file is replaced (the replacement may span lines); "*"
    // empties the file, "-" removes it. `line` is the reported line relative to the replaced
    // one, or -1 when no line is reported.
    QTest::addColumn<QByteArray>("replaceKey");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("badKey");
    QTest::addColumn<int>("line");

    const int missing = ParameterFile::MissingKey;
    const int bad = ParameterFile::BadValue;
    const int range = ParameterFile::OutOfRange;
    // An empty replacement blanks the key's line, so the key is simply absent and no line number
    // is expected.
    QTest::newRow("first key missing") << QByteArray("Kavrel_receiver_type") << QByteArray()
                                       << missing << "Kavrel_receiver_type" << -1;
    QTest::newRow("unsent entry missing")
        << QByteArray("Kavrel_index6") << QByteArray() << missing << "Kavrel_index6" << -1;
    // Numbers that parse but lie beyond what the field's type holds give OutOfRange, not BadValue.
    // The bounds tried are 256 and -1 for unsigned fields and 128 and -129 for signed ones.
    QTest::newRow("unsigned above what it holds")
        << QByteArray("Kavrel_motor_torque_tilt") << QByteArray("Kavrel_motor_torque_tilt=256")
        << range << "Kavrel_motor_torque_tilt" << 0;
    QTest::newRow("unsigned negative")
        << QByteArray("Kavrel_index0") << QByteArray("Kavrel_index0=-1") << range << "Kavrel_index0"
        << 0;
    QTest::newRow("signed above what it holds")
        << QByteArray("Kavrel_pitch_angle_max") << QByteArray("Kavrel_pitch_angle_max=128") << range
        << "Kavrel_pitch_angle_max" << 0;
    QTest::newRow("signed below what it holds")
        << QByteArray("Kavrel_dir7") << QByteArray("Kavrel_dir7=-129") << range << "Kavrel_dir7"
        << 0;
    // Twenty digits exceed every 64-bit integer, yet this still counts as out of range rather than
    // as a bad value.
    QTest::newRow("too many digits for any number")
        << QByteArray("Kavrel_dir3") << QByteArray("Kavrel_dir3=-99999999999999999999") << range
        << "Kavrel_dir3" << 0;
    // The explicit length 25 keeps the NUL and the " 5" after it in the array. Without it, the
    // array would stop at the NUL and hold the valid value 4.
    QTest::newRow("NUL inside") << QByteArray("Kavrel_roll_max_rate")
                                << QByteArray("Kavrel_roll_max_rate=4\0 5", 25) << bad
                                << "Kavrel_roll_max_rate" << 0;
    // Anything other than an optional minus and decimal digits is BadValue. These rows try a plus
    // sign, quotes, an inline comment, a word, a fraction, hex, an empty value and a comma list.
    QTest::newRow("plus sign") << QByteArray("Kavrel_roll_max_rate")
                               << QByteArray("Kavrel_roll_max_rate=+41") << bad
                               << "Kavrel_roll_max_rate" << 0;
    QTest::newRow("quoted") << QByteArray("Kavrel_roll_max_rate")
                            << QByteArray("Kavrel_roll_max_rate=\"43\"") << bad
                            << "Kavrel_roll_max_rate" << 0;
    QTest::newRow("trailing comment")
        << QByteArray("Kavrel_roll_max_rate") << QByteArray("Kavrel_roll_max_rate=44 ; comment")
        << bad << "Kavrel_roll_max_rate" << 0;
    QTest::newRow("not a number") << QByteArray("Kavrel_roll_max_rate")
                                  << QByteArray("Kavrel_roll_max_rate=fast") << bad
                                  << "Kavrel_roll_max_rate" << 0;
    QTest::newRow("fraction") << QByteArray("Kavrel_roll_max_rate")
                              << QByteArray("Kavrel_roll_max_rate=1.5") << bad
                              << "Kavrel_roll_max_rate" << 0;
    QTest::newRow("hexadecimal") << QByteArray("Kavrel_roll_max_rate")
                                 << QByteArray("Kavrel_roll_max_rate=0x10") << bad
                                 << "Kavrel_roll_max_rate" << 0;
    QTest::newRow("empty value") << QByteArray("Kavrel_pitch_ar_mode")
                                 << QByteArray("Kavrel_pitch_ar_mode=") << bad
                                 << "Kavrel_pitch_ar_mode" << 0;
    QTest::newRow("list") << QByteArray("Kavrel_index2") << QByteArray("Kavrel_index2=1,2") << bad
                          << "Kavrel_index2" << 0;
    // The replacement spans two lines. The second occurrence is reported as line (replaced + 1),
    // and the first as otherLine, the replaced line itself.
    QTest::newRow("key twice") << QByteArray("Kavrel_heading_max_rate")
                               << QByteArray("Kavrel_heading_max_rate=3\nKavrel_heading_max_rate=3")
                               << int(ParameterFile::DuplicateKey) << "Kavrel_heading_max_rate"
                               << 1;
    // With no '=' the line has no key to name, so key stays empty. Containing an empty string is
    // always true, so the message check passes.
    QTest::newRow("no equals sign")
        << QByteArray("Kavrel_roll_ar_mode") << QByteArray("Kavrel_roll_ar_mode 0")
        << int(ParameterFile::BadLine) << QString() << 0;
    // "*" leaves an empty file, and the first key in table order is the one reported missing. "-"
    // deletes the written file, giving CannotRead without a key or line.
    QTest::newRow("empty file") << QByteArray("*") << QByteArray() << missing
                                << "Kavrel_receiver_type" << -1;
    QTest::newRow("no such file") << QByteArray("-") << QByteArray()
                                  << int(ParameterFile::CannotRead) << QString() << -1;
}

void TestParameterFile::badFileChangesNothing()
{
    QFETCH(QByteArray, replaceKey);
    QFETCH(QByteArray, replacement);
    QFETCH(int, status);
    QFETCH(QString, badKey);
    QFETCH(int, line);

    // Start from a valid file and spoil one line of it.
    const QString path = dir.filePath(QString("bad_%1.conf").arg(QTest::currentDataTag()));
    GimbalParam good = sampleBlock();
    // 99 differs from the block the read starts from. A failing read that stored the file's values
    // into the caller's block would therefore show in the sameBlock check below.
    good.motor_torque_pan = 99;
    QCOMPARE(ParameterFile::write(path, good).status, ParameterFile::Ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // replaced ends as the 1-based number of the replaced line, since the file's first line has
    // index 0. It stays 0 for "*" and "-", whose expected line is -1.
    int replaced = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(replaceKey + '=')) {
            lines[i] = replacement;
            replaced = i + 1;
        }
    }
    // A later bad value must not hide the first one.
    if ((status == ParameterFile::BadValue || status == ParameterFile::OutOfRange) &&
        badKey != "Kavrel_index7")
        lines.replace(lines.indexOf(QByteArray("Kavrel_index7=17")), "Kavrel_index7=999");
    if (replaceKey == "*")
        lines.clear();
    writeText(path, lines.join('\n'));
    if (replaceKey == "-")
        QFile::remove(path);

    // The caller's block starts as the plain sample, which differs from the file's block in
    // motor_torque_pan. On every failure it must come back unchanged.
    const GimbalParam before = sampleBlock();
    GimbalParam param = before;
    const ParameterFile::Result result = ParameterFile::read(path, &param);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.key, badKey);
    // line is relative: 0 expects the replaced line itself, and 1 the line after it.
    if (line >= 0)
        QCOMPARE(result.line, replaced + line);
    if (status == ParameterFile::DuplicateKey)
        QCOMPARE(result.otherLine, replaced);
    QVERIFY(sameBlock(param, before));
    // The message names the key beside its screen label, and the line.
    const QString message = ParameterFile::describeReadFailure(result, path);
    QVERIFY(message.contains(badKey));
    if (line >= 0)
        QVERIFY2(message.contains(QString::number(replaced + line)), qPrintable(message));
    if (status == ParameterFile::BadValue)
        QVERIFY2(message.contains(ParameterFile::keys().contains(badKey)
                                      ? ParameterTable::find(badKey.mid(7))->title()
                                      : badKey),
                 qPrintable(message));
}

void TestParameterFile::notAFileIsRefusedUnread_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
    QTest::newRow("larger than 64 KiB") << "large";
}

void TestParameterFile::notAFileIsRefusedUnread()
{
    QFETCH(QString, kind);
    QString path = dir.filePath(kind);
    if (kind == QLatin1String("fifo")) {
        // Nobody ever writes to it: reading would block for good.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(kind));
    } else if (kind == QLatin1String("device")) {
        // /dev/null is a character device that reads as empty. Getting NotAFile instead of
        // MissingKey shows that the file's type is checked, not its content.
        path = QStringLiteral("/dev/null");
    } else {
        // A valid file padded with comment lines beyond the limit.
        QCOMPARE(ParameterFile::write(path, sampleBlock()).status, ParameterFile::Ok);
        // Appending comment lines until the size passes MaxSize keeps the content valid, so only
        // the size can cause the refusal.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        while (file.size() <= ParameterFile::MaxSize)
            file.write("; padding padding padding padding padding padding padding padding\n");
    }
    const GimbalParam before = sampleBlock();
    GimbalParam param = before;
    // Each kind must yield NotAFile with a reason and leave the block unchanged. This row's FIFO
    // has no writer, so the call returning at all matters.
    const ParameterFile::Result result = ParameterFile::read(path, &param);
    QCOMPARE(result.status, ParameterFile::NotAFile);
    QVERIFY(!result.reason.isEmpty());
    QVERIFY(sameBlock(param, before));
}

void TestParameterFile::checkAgainstTheController_data()
{
    // The controller holds the simulator's kind of block, with a receiver type no list offers
    // and its pan limits inverted; each row changes some fields of it.
    QTest::addColumn<QStringList>("changes"); // name=value
    QTest::addColumn<QString>("inverted");    // the pair's minimum; empty for none
    QTest::addColumn<QStringList>("outOfRange");
    QTest::addColumn<QStringList>("fileOnly");

    QTest::newRow("held value outside the range")
        << QStringList{"receiver_type=2"} << QString() << QStringList() << QStringList();
    QTest::newRow("held inverted pair, other change")
        << QStringList{"default_gbmode=0", "receiver_type=1"} << QString() << QStringList()
        << QStringList();
    QTest::newRow("changed within the range")
        << QStringList{"pitch_max_rate=200", "pitch_angle_min=-120"} << QString() << QStringList()
        << QStringList();
    // The expected list is in a different order from these changes, so outOfRange follows an order
    // of its own, not the order of the changes.
    QTest::newRow("changed outside the range")
        << QStringList{"pitch_max_rate=201", "receiver_type=3", "roll_angle_zero=60"} << QString()
        << QStringList{"receiver_type", "pitch_max_rate", "roll_angle_zero"} << QStringList();
    QTest::newRow("roll inverted")
        << QStringList{"roll_angle_min=31"} << "roll_angle_min" << QStringList() << QStringList();
    // pitch_angle_max at -91 drops below the held minimum of -90. The pair is named by its minimum
    // field whichever end moved.
    QTest::newRow("tilt inverted") << QStringList{"pitch_angle_max=-91"} << "pitch_angle_min"
                                   << QStringList() << QStringList();
    // Moving the pan minimum to 100 changes the pair, so its inversion, already present in the
    // held block, is now reported.
    QTest::newRow("pan pair changed, still inverted")
        << QStringList{"heading_angle_min=100"} << "heading_angle_min" << QStringList()
        << QStringList();
    // dir0 changes too but is not expected among the file-only fields.
    QTest::newRow("fields only files hold")
        << QStringList{"dir5=-1", "index3=200", "dir0=-1"} << QString() << QStringList()
        << QStringList{"dir5", "index3"};
}

void TestParameterFile::checkAgainstTheController()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, inverted);
    QFETCH(QStringList, outOfRange);
    QFETCH(QStringList, fileOnly);

    // Zero-initialised, so every field not set here is 0. A heading max below its min means the
    // held block already has an inverted pan pair.
    GimbalParam held = {};
    held.receiver_type = 2;
    held.default_gbmode = 1;
    held.pitch_max_rate = 30;
    held.roll_angle_max = 30;
    held.roll_angle_min = -30;
    held.pitch_angle_max = 45;
    held.pitch_angle_min = -90;
    held.heading_angle_max = -10;
    held.heading_angle_min = 10;
    GimbalParam wanted = held;
    for (const QString &change : changes) {
        const QStringList parts = change.split('=');
        ParameterTable::field(qPrintable(parts[0])).store(wanted, parts[1].toInt());
    }
    // The rows show that a value or inverted pair equal to what the controller holds is not
    // reported. That is why rows keeping receiver_type 2 or the pan pair come back empty.
    const ParameterCheck::Result result = ParameterCheck::check(held, wanted);
    // inverted points at the pair, or is null when there is none. The empty string takes the place
    // of null in the comparison.
    QCOMPARE(result.inverted ? QString::fromLatin1(result.inverted->minimum.name) : QString(),
             inverted);
    const auto names = [](const QList<const ParameterField *> &fields) {
        QStringList list;
        for (const ParameterField *field : fields)
            list << QString::fromLatin1(field->name);
        return list;
    };
    QCOMPARE(names(result.outOfRange), outOfRange);
    QCOMPARE(names(result.fileOnly), fileOnly);
    // Messages name the screen label beside the key, the value and the range or choices.
    if (outOfRange.contains("receiver_type"))
        QCOMPARE(ParameterCheck::describeOutOfRange(ParameterTable::field("receiver_type"), wanted),
                 QStringLiteral("Receiver Type (Kavrel_receiver_type) would be 3, outside its "
                                "range 0 Conventional, 1 SBUS."));
    // Numeric fields show their range as "minimum to maximum", while choice fields list each value
    // with its label.
    if (outOfRange.contains("pitch_max_rate"))
        QCOMPARE(
            ParameterCheck::describeOutOfRange(ParameterTable::field("pitch_max_rate"), wanted),
            QStringLiteral("Max Rotation Speed – Tilt (Kavrel_pitch_max_rate) would be 201, "
                           "outside its range 0 to 200."));
    if (inverted == "roll_angle_min")
        QCOMPARE(ParameterCheck::describeInverted(*result.inverted, wanted),
                 QStringLiteral("Angle Limit – Roll Min (Kavrel_roll_angle_min) would be 31, "
                                "above Angle Limit – Roll Max (Kavrel_roll_angle_max) at 30."));
}

void TestParameterFile::unwritableTargetIsReported()
{
    const QString path = dir.filePath("no/such/folder/gimbal.conf");
    const ParameterFile::Result result = ParameterFile::write(path, sampleBlock());
    // The missing parent folders make the write fail. It must report CannotWrite with a reason and
    // leave nothing at the path.
    QCOMPARE(result.status, ParameterFile::CannotWrite);
    QVERIFY(!result.reason.isEmpty());
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestParameterFile)
#include "tst_parameterfile.moc"
