#include "crc16.h"
#include "portnaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QFileDevice::Permissions privateMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
}

class TestCommon : public QObject
{
    Q_OBJECT
private slots:
    void crcCheckValue();
    void crcContinues();
    void portNames_data();
    void portNames();
    void virtualPortAnnouncement();
    void foreignFilesInAnnouncementFolder();
    void announcementsNeedPrivateRuntimeFolder_data();
    void announcementsNeedPrivateRuntimeFolder();
};

void TestCommon::crcCheckValue()
{
    QCOMPARE(crc16Xmodem("123456789", 9), quint16(0x31C3));
    QCOMPARE(crc16Xmodem("", 0), quint16(0));
}

void TestCommon::crcContinues()
{
    const QByteArray data("123456789");
    const quint16 head = crc16Xmodem(data.constData(), 4);
    QCOMPARE(crc16Xmodem(data.constData() + 4, 5, head), quint16(0x31C3));
}

void TestCommon::portNames_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("bootloader");
    QTest::addColumn<int>("number");

    const QString p = QStringLiteral("\\\\.\\");
    QTest::newRow("COM1") << true << "COM1"
                          << "COM1" << p + "COM1" << 1;
    QTest::newRow("COM9") << true << "COM9"
                          << "COM9" << p + "COM9" << 9;
    QTest::newRow("COM10") << true << "COM10" << p + "COM10" << p + "COM10" << 10;
    QTest::newRow("COM256") << true << "COM256" << p + "COM256" << p + "COM256" << 256;
    QTest::newRow("lower case") << true << "com3"
                                << ""
                                << "" << 0;
    QTest::newRow("LPT1") << true << "LPT1"
                          << ""
                          << "" << 0;
    QTest::newRow("no number") << true << "COM"
                               << ""
                               << "" << 0;
    QTest::newRow("COM0") << true << "COM0"
                          << ""
                          << "" << 0;
    QTest::newRow("trailing text") << true << "COM3 (USB)"
                                   << ""
                                   << "" << 0;
    QTest::newRow("empty, windows") << true << ""
                                    << ""
                                    << "" << 0;
    QTest::newRow("posix name on windows") << true << "ttyUSB0"
                                           << ""
                                           << "" << 0;

    QTest::newRow("ttyUSB0") << false << "ttyUSB0"
                             << "/dev/ttyUSB0"
                             << "/dev/ttyUSB0" << 0;
    QTest::newRow("ttyACM1") << false << "ttyACM1"
                             << "/dev/ttyACM1"
                             << "/dev/ttyACM1" << 1;
    QTest::newRow("ttyS12") << false << "ttyS12"
                            << "/dev/ttyS12"
                            << "/dev/ttyS12" << 12;
    QTest::newRow("pty path") << false << "/dev/pts/3"
                              << "/dev/pts/3"
                              << "/dev/pts/3" << 3;
    QTest::newRow("symlink path") << false << "/tmp/gimbal"
                                  << "/tmp/gimbal"
                                  << "/tmp/gimbal" << 0;
    QTest::newRow("COM on posix") << false << "COM3"
                                  << ""
                                  << "" << 0;
    QTest::newRow("relative path") << false << "dev/ttyS0"
                                   << ""
                                   << "" << 0;
    QTest::newRow("root only") << false << "/"
                               << ""
                               << "" << 0;
    QTest::newRow("empty, posix") << false << ""
                                  << ""
                                  << "" << 0;
}

void TestCommon::portNames()
{
    QFETCH(bool, windows);
    QFETCH(QString, name);
    QFETCH(QString, link);
    QFETCH(QString, bootloader);
    QFETCH(int, number);
    const auto rules = windows ? PortNaming::Rules::Windows : PortNaming::Rules::Posix;
    QCOMPARE(PortNaming::isPortName(name, rules), !link.isEmpty());
    QCOMPARE(PortNaming::linkDevicePath(name, rules), link);
    QCOMPARE(PortNaming::bootloaderDevicePath(name, rules), bootloader);
    QCOMPARE(PortNaming::portNumber(name, rules), number);
}

void TestCommon::virtualPortAnnouncement()
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QVERIFY(QFile::setPermissions(runtime.path(), privateMode));
    QTemporaryDir devices;
    const QString present = devices.path() + "/present";
    QVERIFY(QFile(present).open(QIODevice::WriteOnly));

    const QString live = PortNaming::announceVirtualPort(present);
    const QString stale = PortNaming::announceVirtualPort(devices.path() + "/gone");
    QVERIFY(!live.isEmpty());
    QVERIFY(!stale.isEmpty());
    QVERIFY(live.startsWith(runtime.path() + '/'));

    QCOMPARE(PortNaming::announcedVirtualPorts(), QStringList{present});
    QVERIFY2(!QFile::exists(stale), "a port that is gone loses its announcement");

    PortNaming::withdrawVirtualPort(live);
    QVERIFY(!QFile::exists(live));
    QVERIFY(PortNaming::announcedVirtualPorts().isEmpty());

    // The device's name given to another device since (a dead simulator's pseudo-terminal
    // number taken by a new one): the device is newer than its announcement.
    const QString reused = PortNaming::announceVirtualPort(present);
    QFile announcement(reused);
    QVERIFY(announcement.open(QIODevice::ReadWrite));
    QVERIFY(announcement.setFileTime(QDateTime::currentDateTime().addSecs(-5),
                                     QFileDevice::FileModificationTime));
    announcement.close();
    QVERIFY(PortNaming::announcedVirtualPorts().isEmpty());
    QVERIFY2(!QFile::exists(reused), "a reused name loses its announcement");

    PortNaming::announceVirtualPort(present);
    QCOMPARE(PortNaming::announcedVirtualPorts(), QStringList{present});
    PortNaming::withdrawVirtualPort(live);
    QVERIFY(!QFile::exists(live));
    QVERIFY(PortNaming::announcedVirtualPorts().isEmpty());
}

void TestCommon::foreignFilesInAnnouncementFolder()
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QVERIFY(QFile::setPermissions(runtime.path(), privateMode));
    QTemporaryDir elsewhere;
    const QString device = elsewhere.path() + "/device";
    QVERIFY(QFile(device).open(QIODevice::WriteOnly));

    // An announcement of ours, kept elsewhere, reached through a link; a file of someone
    // else's that names a device that is gone; one with our name but other contents.
    const QString real = PortNaming::announceVirtualPort(device);
    QVERIFY(!real.isEmpty());
    const QString folder = QFileInfo(real).absolutePath();
    const QString target = elsewhere.path() + '/' + QFileInfo(real).fileName();
    QVERIFY(QFile::rename(real, target));
    const QString link = folder + "/vport_elsewhere_link";
    QVERIFY(QFile::link(target, link));
    const QString foreign = folder + "/notes.txt";
    const QString lookalike = folder + "/vport_dev_gone";
    for (const QString &path : {foreign, lookalike}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("/dev/gone\n");
    }

    QVERIFY(PortNaming::announcedVirtualPorts().isEmpty());
    PortNaming::withdrawVirtualPort(link);
    PortNaming::withdrawVirtualPort(lookalike);
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFile::exists(target));
    QVERIFY(QFile::exists(foreign));
    QVERIFY(QFile::exists(lookalike));

    // Announcing through a link planted under the name of ours writes nowhere.
    QFile::remove(link);
    const QString planted = folder + '/' + QFileInfo(target).fileName();
    QVERIFY(QFile::link(elsewhere.path() + "/victim", planted));
    QVERIFY(PortNaming::announceVirtualPort(device).isEmpty());
    QVERIFY(!QFile::exists(elsewhere.path() + "/victim"));
}

void TestCommon::announcementsNeedPrivateRuntimeFolder_data()
{
    QTest::addColumn<QString>("runtime"); // "unset", "shared", "link"
    QTest::newRow("no runtime folder") << "unset";
    QTest::newRow("others may enter") << "shared";
    QTest::newRow("link to a private folder") << "link";
}

void TestCommon::announcementsNeedPrivateRuntimeFolder()
{
    QFETCH(QString, runtime);
    QTemporaryDir tmp;
    QVERIFY(QFile::setPermissions(tmp.path(), privateMode));
    const QString privateDir = tmp.path() + "/private";
    QVERIFY(QDir().mkdir(privateDir));
    QVERIFY(QFile::setPermissions(privateDir, privateMode));
    const auto restore = qScopeGuard([] { qunsetenv("XDG_RUNTIME_DIR"); });
    if (runtime == "unset") {
        qunsetenv("XDG_RUNTIME_DIR");
    } else if (runtime == "shared") {
        QVERIFY(QFile::setPermissions(privateDir, privateMode | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
        qputenv("XDG_RUNTIME_DIR", privateDir.toLocal8Bit());
    } else {
        QVERIFY(QFile::link(privateDir, tmp.path() + "/link"));
        qputenv("XDG_RUNTIME_DIR", QString(tmp.path() + "/link").toLocal8Bit());
    }
    const QString device = tmp.path() + "/device";
    QVERIFY(QFile(device).open(QIODevice::WriteOnly));

    QCOMPARE(PortNaming::announcementFolder(), QString());
    QCOMPARE(PortNaming::announceVirtualPort(device), QString());
    QVERIFY(PortNaming::announcedVirtualPorts().isEmpty());
    QCOMPARE(QDir(privateDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
