#include "bundleentry.h"

#include <QMovie>
#include <QtTest>

// The feedback client's bundle: every picture its form and status page name, at the size their
// layout leaves for it, reachable under both spellings of its path.
class TestSuggestorResources : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void waitingAnimationPlays();
    void carriesOnlyItsOwnEntries();
};

void TestSuggestorResources::entries_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("animated");

    const struct
    {
        const char *path;
        QSize size;
        bool animated;
    } rows[] = {
        {":/images/images/cry.png", {125, 125}, false},
        {":/images/images/smile.png", {125, 125}, false},
        {":/images/images/delete_gray.png", {14, 14}, false},
        {":/images/images/delete_red.png", {14, 14}, false},
        {":/images/images/loading.gif", {48, 48}, true},
        {":/images/images/tubiao1.png", {15, 16}, false},
        {":/images/images/tubiao2.png", {16, 15}, false},
        {":/images/images/tubiao3.png", {24, 24}, false},
    };
    for (const auto &row : rows)
        QTest::newRow(row.path) << QString::fromLatin1(row.path) << row.size << row.animated;
}

void TestSuggestorResources::entries()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, animated);

    verifyBundleEntry(path, {size}, animated);
}

void TestSuggestorResources::waitingAnimationPlays()
{
    QMovie movie(":/images/images/loading.gif");
    QVERIFY(movie.isValid());
    QVERIFY(movie.frameCount() > 1);
    QVERIFY(movie.jumpToFrame(0));
    QVERIFY(movie.nextFrameDelay() > 0);
    QCOMPARE(movie.currentImage().size(), QSize(48, 48));
    QVERIFY(movie.jumpToNextFrame());
    QCOMPARE(movie.currentImage().size(), QSize(48, 48));
}

void TestSuggestorResources::carriesOnlyItsOwnEntries()
{
    // The main program's pictures and style sheet belong to the main program alone.
    QVERIFY(!QFile::exists(":/Kavrel.qss"));
    QVERIFY(!QFile::exists(":/images/sysButton/sys_button_close.png"));
    QVERIFY(!QFile::exists(":/images/frame.png"));
}

QTEST_MAIN(TestSuggestorResources)
#include "tst_suggestorresources.moc"
