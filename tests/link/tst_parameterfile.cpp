#include "parameterfile.h"
#include "parametertable.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

// A block in which neighbouring fields differ and the range ends of both kinds of field occur,
// every value one the settings page can produce.
GimbalParam sampleBlock()
{
    GimbalParam p;
    int i = 0;
    for (const ParameterField &field : ParameterTable::fields()) {
        const int span = field.maximum - field.minimum + 1;
        field.store(p, field.minimum + (7 * i++ + 3) % span);
    }
    p.receiver_type = 1;
    p.default_gbmode = 0;
    p.roll_angle_max = 127;
    p.roll_angle_min = -128;
    p.pitch_angle_min = -1;
    p.pitch_angle_max = 80;
    p.heading_angle_min = -125;
    p.heading_angle_max = 125;
    for (int i = 0; i < 8; ++i) {
        p.dir[i] = (i % 2) ? -1 : 1;
        p.index[i] = quint8(10 + i);
    }
    return p;
}

bool sameBlock(const GimbalParam &a, const GimbalParam &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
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
    void unwritableTargetIsReported();

private:
    QTemporaryDir dir;
};

void TestParameterFile::roundTripRestoresEveryField()
{
    const GimbalParam saved = sampleBlock();
    const QString path = dir.filePath("roundtrip.conf");
    QCOMPARE(ParameterFile::write(path, saved).status, ParameterFile::Ok);

    GimbalParam loaded;
    std::memset(&loaded, 0, sizeof loaded);
    QCOMPARE(ParameterFile::read(path, &loaded).status, ParameterFile::Ok);
    QVERIFY(sameBlock(loaded, saved));

    // Signed fields are written as signed numbers, the keys in file order.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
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
        QSettings source(ordered, QSettings::IniFormat);
        QSettings settings(sorted, QSettings::IniFormat);
        for (const QString &key : ParameterFile::keys())
            settings.setValue(key, source.value(key).toString());
    }
    GimbalParam loaded;
    std::memset(&loaded, 0, sizeof loaded);
    QCOMPARE(ParameterFile::read(sorted, &loaded).status, ParameterFile::Ok);
    QVERIFY(sameBlock(loaded, expected));
}

void TestParameterFile::suffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used");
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
    // The line of replaceKey in a valid file is replaced; "*" empties the file, "-" removes it.
    QTest::addColumn<QByteArray>("replaceKey");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("badKey");

    const int missing = ParameterFile::MissingKey;
    const int bad = ParameterFile::BadValue;
    QTest::newRow("first key missing")
        << QByteArray("Kavrel_receiver_type") << QByteArray() << missing << "Kavrel_receiver_type";
    QTest::newRow("unsent entry missing")
        << QByteArray("Kavrel_index6") << QByteArray() << missing << "Kavrel_index6";
    QTest::newRow("unsigned above range")
        << QByteArray("Kavrel_motor_torque_tilt") << QByteArray("Kavrel_motor_torque_tilt=300")
        << bad << "Kavrel_motor_torque_tilt";
    QTest::newRow("unsigned negative")
        << QByteArray("Kavrel_index0") << QByteArray("Kavrel_index0=-1") << bad << "Kavrel_index0";
    QTest::newRow("signed above range")
        << QByteArray("Kavrel_pitch_angle_max") << QByteArray("Kavrel_pitch_angle_max=128") << bad
        << "Kavrel_pitch_angle_max";
    QTest::newRow("signed below range")
        << QByteArray("Kavrel_dir7") << QByteArray("Kavrel_dir7=-129") << bad << "Kavrel_dir7";
    // Values a byte holds but no control of the settings page produces.
    QTest::newRow("receiver beyond its list")
        << QByteArray("Kavrel_receiver_type") << QByteArray("Kavrel_receiver_type=2") << bad
        << "Kavrel_receiver_type";
    QTest::newRow("channel beyond its list")
        << QByteArray("Kavrel_index1") << QByteArray("Kavrel_index1=19") << bad << "Kavrel_index1";
    QTest::newRow("torque above its maximum")
        << QByteArray("Kavrel_motor_torque_pan") << QByteArray("Kavrel_motor_torque_pan=201") << bad
        << "Kavrel_motor_torque_pan";
    QTest::newRow("angle beyond its box")
        << QByteArray("Kavrel_roll_angle_zero") << QByteArray("Kavrel_roll_angle_zero=-51") << bad
        << "Kavrel_roll_angle_zero";
    QTest::newRow("direction neither normal nor reversed")
        << QByteArray("Kavrel_dir2") << QByteArray("Kavrel_dir2=2") << bad << "Kavrel_dir2";
    QTest::newRow("pan limit beyond its box")
        << QByteArray("Kavrel_heading_angle_min") << QByteArray("Kavrel_heading_angle_min=126")
        << bad << "Kavrel_heading_angle_min";
    QTest::newRow("tilt minimum above maximum")
        << QByteArray("Kavrel_pitch_angle_max") << QByteArray("Kavrel_pitch_angle_max=-30")
        << int(ParameterFile::LimitsInverted) << "Kavrel_pitch_angle_min";
    QTest::newRow("not a number") << QByteArray("Kavrel_roll_max_rate")
                                  << QByteArray("Kavrel_roll_max_rate=fast") << bad
                                  << "Kavrel_roll_max_rate";
    QTest::newRow("fraction") << QByteArray("Kavrel_roll_max_rate")
                              << QByteArray("Kavrel_roll_max_rate=1.5") << bad
                              << "Kavrel_roll_max_rate";
    QTest::newRow("empty value") << QByteArray("Kavrel_pitch_ar_mode")
                                 << QByteArray("Kavrel_pitch_ar_mode=") << bad
                                 << "Kavrel_pitch_ar_mode";
    QTest::newRow("list") << QByteArray("Kavrel_index2") << QByteArray("Kavrel_index2=1,2") << bad
                          << "Kavrel_index2";
    QTest::newRow("empty file") << QByteArray("*") << QByteArray() << missing
                                << "Kavrel_receiver_type";
    QTest::newRow("no such file") << QByteArray("-") << QByteArray()
                                  << int(ParameterFile::CannotRead) << QString();
}

void TestParameterFile::badFileChangesNothing()
{
    QFETCH(QByteArray, replaceKey);
    QFETCH(QByteArray, replacement);
    QFETCH(int, status);
    QFETCH(QString, badKey);

    // Start from a valid file and spoil one line of it.
    const QString path = dir.filePath(QString("bad_%1.conf").arg(QTest::currentDataTag()));
    GimbalParam good = sampleBlock();
    good.motor_torque_pan = 99;
    QCOMPARE(ParameterFile::write(path, good).status, ParameterFile::Ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    for (QByteArray &line : lines) {
        if (line.startsWith(replaceKey + '='))
            line = replacement;
    }
    // A later bad key must not hide the first one.
    if (status == ParameterFile::BadValue && badKey != "Kavrel_index7")
        lines.replace(lines.indexOf(QByteArray("Kavrel_index7=17")), "Kavrel_index7=999");
    if (replaceKey == "*")
        lines.clear();
    writeText(path, lines.join('\n'));
    if (replaceKey == "-")
        QFile::remove(path);

    const GimbalParam before = sampleBlock();
    GimbalParam param = before;
    const ParameterFile::Result result = ParameterFile::read(path, &param);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.key, badKey);
    if (status == ParameterFile::LimitsInverted)
        QCOMPARE(result.otherKey, QStringLiteral("Kavrel_pitch_angle_max"));
    QVERIFY(sameBlock(param, before));
}

void TestParameterFile::unwritableTargetIsReported()
{
    const QString path = dir.filePath("no/such/folder/gimbal.conf");
    const ParameterFile::Result result = ParameterFile::write(path, sampleBlock());
    QCOMPARE(result.status, ParameterFile::CannotWrite);
    QVERIFY(!result.reason.isEmpty());
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestParameterFile)
#include "tst_parameterfile.moc"
