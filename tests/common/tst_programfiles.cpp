#include "programfiles.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestProgramFiles : public QObject
{
    Q_OBJECT
private slots:
    void filesPerLanguage_data();
    void filesPerLanguage();
    void languageSetting_data();
    void languageSetting();
    void siblings();
};

void TestProgramFiles::filesPerLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("kavrel");
    QTest::addColumn<QString>("suggestor");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("manual");

    QTest::newRow("English") << 0 << "language/Kavrel_en.qm"
                             << "language/kavsuggestor_en.qm"
                             << "doc/en_US/"
                             << "Manual/Kavrel-IV-en.pdf";
    QTest::newRow("Chinese") << 1 << "language/Kavrel_zh.qm"
                             << "language/kavsuggestor_zh.qm"
                             << "doc/zh_CN/"
                             << "Manual/Kavrel-IV-cn.pdf";
    for (int other : {2, 255, -1, 257})
        QTest::addRow("other value %d", other) << other << ""
                                               << ""
                                               << ""
                                               << "";
}

void TestProgramFiles::filesPerLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, kavrel);
    QFETCH(QString, suggestor);
    QFETCH(QString, help);
    QFETCH(QString, manual);
    const QString dir = QStringLiteral("/opt/suite");
    const auto inDir = [&](const QString &file) {
        return file.isEmpty() ? QString() : dir + '/' + file;
    };
    QCOMPARE(ProgramFiles::translationFile(ProgramFiles::Program::Kavrel, language, dir),
             inDir(kavrel));
    QCOMPARE(ProgramFiles::translationFile(ProgramFiles::Program::Suggestor, language, dir),
             inDir(suggestor));
    QCOMPARE(ProgramFiles::helpFolder(language, dir), inDir(help));
    QCOMPARE(ProgramFiles::manual(language, dir), inDir(manual));
    // Qt's own texts: only Chinese needs a translation, from where the system's Qt keeps them.
    const QString qt = ProgramFiles::qtTranslationFile(language);
    if (language == ProgramFiles::Chinese)
        QCOMPARE(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm");
    else
        QCOMPARE(qt, QString());
    QCOMPARE(int(ProgramFiles::language(language)),
             kavrel.isEmpty() ? int(ProgramFiles::Untranslated) : language);
}

void TestProgramFiles::languageSetting_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("language");
    const int untranslated = ProgramFiles::Untranslated;
    QTest::newRow("no file") << QByteArray() << 0;
    QTest::newRow("no key") << QByteArray("[System]\nPort=COM3\n") << 0;
    QTest::newRow("English") << QByteArray("[System]\nlang=0\n") << 0;
    QTest::newRow("Chinese") << QByteArray("[System]\nlang=1\nPort=COM3\n") << 1;
    QTest::newRow("other") << QByteArray("[System]\nlang=2\n") << untranslated;
    // Values that a narrower type would have wrapped onto 0 or 1.
    QTest::newRow("256") << QByteArray("[System]\nlang=256\n") << untranslated;
    QTest::newRow("257") << QByteArray("[System]\nlang=257\n") << untranslated;
    QTest::newRow("negative") << QByteArray("[System]\nlang=-255\n") << untranslated;
    QTest::newRow("not a number") << QByteArray("[System]\nlang=zh\n") << 0;
}

void TestProgramFiles::languageSetting()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, language);
    QTemporaryDir dir;
    const QString path = dir.filePath("sys.ini");
    if (!ini.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    QCOMPARE(int(ProgramFiles::readLanguage(path)), language);
}

void TestProgramFiles::siblings()
{
#ifdef Q_OS_WIN
    const QString suffix = QStringLiteral(".exe");
#else
    const QString suffix;
#endif
    QCOMPARE(ProgramFiles::sibling("Suggestor", "/opt/suite"), "/opt/suite/Suggestor" + suffix);
    QCOMPARE(ProgramFiles::sibling("Updater"),
             QCoreApplication::applicationDirPath() + "/Updater" + suffix);
}

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
