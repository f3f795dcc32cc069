/*
 * Exercises FirmwareImage::inspect, describe and lineTimeMs on files in one temporary folder.
 * inspect sorts a path into a Problem and, on success, reports the file size and the image length
 * after the 4-byte header. describe turns a failed Check into text that names the native path, and
 * gives an empty string for a good one. The rows show that an image must be non-empty and a whole
 * multiple of 16 bytes.
 */
#include "firmwareimage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Problem = FirmwareImage::Problem;

class TestFirmwareImage : public QObject
{
    Q_OBJECT
private slots:
    void inspect_data();
    void inspect();
    void unreadableFile();
    void lineTime();

private:
    QTemporaryDir m_dir;
};

void TestFirmwareImage::inspect_data()
{
    QTest::addColumn<int>("fileSize"); // -1: no file
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("says");

    QTest::newRow("missing") << -1 << Problem::Missing << "does not exist";
    QTest::newRow("empty file") << 0 << Problem::NoHeader << "too short (0 bytes)";
    QTest::newRow("part of a header") << 3 << Problem::NoHeader << "too short (3 bytes)";
    QTest::newRow("header only") << 4 << Problem::EmptyImage << "no firmware";
    QTest::newRow("image of 15") << 4 + 15 << Problem::NotBlockSize << "image of 15 bytes";
    // 136 = 128 + 8, a whole block plus a tail that is not a multiple of 16.
    QTest::newRow("image of 136") << 4 + 136 << Problem::NotBlockSize << "image of 136 bytes";
    QTest::newRow("image of 16") << 4 + 16 << Problem::None << "";
    // 40 full 128-byte blocks and a 48-byte tail, which is a multiple of 16.
    QTest::newRow("image of 5168") << 4 + 40 * 128 + 48 << Problem::None << "";
}

void TestFirmwareImage::inspect()
{
    QFETCH(int, fileSize);
    QFETCH(Problem, problem);
    QFETCH(QString, says);

    // The data tag names the file, so each row has its own; the missing row writes nothing.
    const QString path = m_dir.filePath(QTest::currentDataTag());
    if (fileSize >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(fileSize, '\x5a'));
    }
    const FirmwareImage::Check check = FirmwareImage::inspect(path);
    QCOMPARE(check.problem, problem);
    QCOMPARE(check.ok(), problem == Problem::None);
    const QString text = FirmwareImage::describe(check, path);
    if (check.ok()) {
        QVERIFY(text.isEmpty());
        QCOMPARE(check.fileSize, qint64(fileSize));
        // The image is everything after the 4-byte header.
        QCOMPARE(check.imageLength, qint64(fileSize - 4));
    } else {
        QVERIFY2(text.contains(says) && text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(text));
    }
}

void TestFirmwareImage::unreadableFile()
{
    // A folder and an empty choice are refused by name, before anything is opened.
    QCOMPARE(FirmwareImage::inspect(m_dir.path()).problem, Problem::NotAFile);
    const FirmwareImage::Check none = FirmwareImage::inspect(QString());
    QCOMPARE(none.problem, Problem::Missing);
    QVERIFY(FirmwareImage::describe(none, QString()).contains("Open Firmware"));

    const QString path = m_dir.filePath("locked.syaf2");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4 + 64, '\0'));
    file.close();
    // Leaves only write permission, so opening the file for reading should fail.
    QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    QFile probe(path);
    // Some users, such as an administrator, can still open it; then the case cannot be produced.
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions say");
    const FirmwareImage::Check check = FirmwareImage::inspect(path);
    QCOMPARE(check.problem, Problem::Unreadable);
    QVERIFY(!check.reason.isEmpty());
    QVERIFY(FirmwareImage::describe(check, path).contains(check.reason));
}

void TestFirmwareImage::lineTime()
{
    // One block: command frame of 4 + 1 + 4 + 128 + 2 bytes and an 11-byte reply, at ten bits a
    // byte and 115,200 baud; 1024 of them are the bulk of a 128 KiB image.
    const qint64 perBlockBits = (139 + 11) * 10;
    const qint64 whole = FirmwareImage::lineTimeMs(128 * 1024);
    // Lower bound 1024 × 1500 × 1000 / 115200 = 13333 ms; the estimate must also stay under 14000
    // ms.
    QVERIFY2(whole >= 1024 * perBlockBits * 1000 / 115200 && whole < 14000,
             qPrintable(QString::number(whole)));
    // A tail block costs less than a whole one, and more than none.
    const qint64 tail = FirmwareImage::lineTimeMs(128 * 1024 + 16);
    QVERIFY(tail > whole);
    // One whole block is 1500 × 1000 / 115200 = 13 ms in integer arithmetic.
    QVERIFY(tail - whole < perBlockBits * 1000 / 115200);
}

QTEST_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
