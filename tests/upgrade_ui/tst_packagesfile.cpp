/*
 * Checks that PackagesFile::installedVersion reads a version out of a package list file on disk.
 * Each data row is written into a fresh temporary directory as Packages.xml, and the returned
 * optional is compared with the expected text; a null expected string means no value may come
 * back. A separate case passes a path under which no file was ever created.
 */
#include "packagesfile.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPackagesFile : public QObject
{
    Q_OBJECT
private slots:
    void installedVersion_data();
    void installedVersion();
    void missingFile();
};

void TestPackagesFile::installedVersion_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("version"); // null: no version

    QTest::newRow("one package")
        << QByteArray("<Packages><Package><Name>Kavrel IV</Name><Version>1.2.0</Version>"
                      "</Package></Packages>")
        << "1.2.0";
    // Across packages 1.0 is replaced by 2.1 and then by 2.2, and a Package with no Version leaves
    // the value found so far alone.
    QTest::newRow("last version of any package wins")
        << QByteArray("<?xml version=\"1.0\"?>\n<Packages>\n"
                      "  <Package><Version>1.0</Version></Package>\n"
                      "  <Package><Name>x</Name></Package>\n"
                      "  <Package><Version> 2.1 </Version><Version>2.2</Version></Package>\n"
                      "</Packages>\n")
        << "2.2";
    // The Package element is never closed, so the document is not well-formed and no version may
    // come back, even though a complete Version element comes first.
    QTest::newRow("not well-formed")
        << QByteArray("<Packages><Package><Version>1.0</Version></Packages>") << QString();
    QTest::newRow("not a package list")
        << QByteArray("<Other><Package><Version>1.0</Version></Package></Other>") << QString();
    QTest::newRow("no version") << QByteArray("<Packages><Package/></Packages>") << QString();
    QTest::newRow("empty file") << QByteArray() << QString();
}

void TestPackagesFile::installedVersion()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, version);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("Packages.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    const auto found = PackagesFile::installedVersion(file.fileName());
    // QString() is null while an empty string is not, which is how the data rows mark that no
    // version is expected.
    if (version.isNull())
        QVERIFY(!found);
    else
        QCOMPARE(found.value_or(QString()), version);
}

void TestPackagesFile::missingFile()
{
    QTemporaryDir dir;
    // The temporary directory exists, but nothing was ever written into it.
    QVERIFY(!PackagesFile::installedVersion(dir.filePath("Packages.xml")));
}

QTEST_GUILESS_MAIN(TestPackagesFile)
#include "tst_packagesfile.moc"
