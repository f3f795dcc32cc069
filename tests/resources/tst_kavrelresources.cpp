/*
 * Checks the main program's resource bundle from three sides. Every listed entry is read under
 * both path spellings, with its picture sizes, through verifyBundleEntry. The style sheet is
 * checked to be ASCII, to name only entries that exist and to style each named widget visibly. The
 * test also checks that the feedback client's entries are absent.
 */
#include "bundleentry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

// The main program's bundle: every entry a window, bar or page names, at the size the program
// relies on, under both spellings of its path; and the page style sheet.
class TestKavrelResources : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void styleSheetNamesOnlyEntriesOfTheBundle();
    void styleSheetStylesNamedWidgets_data();
    void styleSheetStylesNamedWidgets();
    void carriesOnlyItsOwnEntries();
};

// Reads the sheet through the doubled-slash spelling. It gives an empty string when the entry
// cannot be opened, which the caller's isEmpty check then catches.
static QString styleSheet()
{
    QFile file("://Kavrel.qss");
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

void TestKavrelResources::entries_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<bool>("animated");

    // Rows that share one of these constants must all hold pictures of exactly that size. Changing
    // one picture's size needs its own row value instead.
    const QSize strip(132, 22);
    const QSize pageIcon(48, 48);
    const QSize groove(191, 16);
    const struct
    {
        const char *path;
        QList<QSize> sizes;
    } rows[] = {
        {":/Kavrel.qss", {}},
        {":/images/frame.png", {{850, 600}}},
        {":/images/bg.png", {{850, 438}}},
        {":/images/bi.png", {{74, 66}}},
        {":/images/Kvr.png", {{138, 150}}},
        {":/images/refresh.ico", {{256, 256}, {24, 24}}},
        {":/images/sysButton/sys_button_close.png", {{188, 22}}},
        {":/images/sysButton/sys_button_min.png", {strip}},
        {":/images/sysButton/title_bar_feedback.png", {strip}},
        {":/images/sysButton/title_bar_help.png", {strip}},
        {":/images/sysButton/title_bar_menu.png", {strip}},
        {":/images/tool_view.png", {pageIcon}},
        {":/images/tool_tools.png", {pageIcon}},
        {":/images/tool_info.png", {pageIcon}},
        {":/images/1downarrow.png", {{10, 10}}},
        {":/images/arrow_down.png", {{9, 5}}},
        {":/images/arrow_up.png", {{9, 5}}},
        {":/images/checkbox/checkbox_checked.png", {{16, 16}}},
        {":/images/checkbox/checkbox_unchecked.png", {{16, 16}}},
        {":/images/groove.png", {groove}},
        {":/images/mode.png", {groove}},
        {":/images/pvc.png", {groove}},
        {":/images/handle.png", {{11, 16}}},
    };
    // The path doubles as the row tag, and every row here expects a still picture, so animated is
    // always false.
    for (const auto &row : rows)
        QTest::newRow(row.path) << QString::fromLatin1(row.path) << row.sizes << false;
}

void TestKavrelResources::entries()
{
    QFETCH(QString, path);
    QFETCH(QList<QSize>, sizes);
    QFETCH(bool, animated);
    verifyBundleEntry(path, sizes, animated);
}

void TestKavrelResources::styleSheetNamesOnlyEntriesOfTheBundle()
{
    QFile file("://Kavrel.qss");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The page container reads the sheet up to the first zero byte as 8-bit text.
    for (const char c : bytes)
        QVERIFY2(c > 0, "the style sheet must be plain ASCII");

    // Captures the text between the parentheses of each url(...), for example
    // ":/images/handle.png", and checks it against the bundle with QFile::exists.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int urls = 0;
    for (const QRegularExpressionMatch &m : url.globalMatch(QString::fromLatin1(bytes))) {
        ++urls;
        QVERIFY2(QFile::exists(m.captured(1)), qPrintable(m.captured(1)));
    }
    // Without at least one match the loop above would pass on a sheet that names nothing at all.
    QVERIFY(urls > 0);
}

void TestKavrelResources::styleSheetStylesNamedWidgets_data()
{
    QTest::addColumn<QString>("objectName");
    const char *names[] = {
        "labelRollArMode",
        "labelPitchArMode",
        "labelRcSensitivityRoll",
        "labelRcSensitivityPitch",
        "labelRcSensitivityHeading",
        "labelInitAngleRoll",
        "labelInitAnglePitch",
        "labelInitAngleHeading",
        "labelMin",
        "labelMax",
        "labelAngleLimitRoll",
        "labelAngleLimitPitch",
        "labelAngleLimitHeading",
        "labelChannelRoll",
        "labelChannelTilt",
        "labelChannelPan",
        "labelChannelMode",
        "labelChannelPVC",
        "labelChannelAux1",
        "labelChannelAux2",
        "labelMotorTorqueRoll",
        "labelMotorTorqueTilt",
        "labelMotorTorquePan",
        "horizontalSliderMode",
        "horizontalSliderPVC",
        "horizontalSliderRoll",
        "horizontalSliderTilt",
        "horizontalSliderPan",
        "horizontalSliderAUX1",
        "horizontalSliderAUX2",
    };
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A widget with one of the names the sheet singles out looks different from the same widget
// under another name; a misspelt selector or a sheet Qt cannot parse shows up here.
void TestKavrelResources::styleSheetStylesNamedWidgets()
{
    QFETCH(QString, objectName);
    // Any warning mentioning a style sheet, such as a parse complaint, fails the row instead of
    // being printed and ignored.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Ss]tyle ?[Ss]heet")));

    QWidget page;
    page.setStyleSheet(styleSheet());
    QVERIFY(!page.styleSheet().isEmpty());
    auto *layout = new QVBoxLayout(&page);
    // The widget kind follows the fetched objectName, not the name argument. The "other" widget is
    // therefore always the same kind as the styled one, and only its name differs.
    auto make = [&](const QString &name) -> QWidget * {
        QWidget *w = nullptr;
        if (objectName.startsWith(QLatin1String("label"))) {
            w = new QLabel(QStringLiteral("Tilt"), &page);
        } else {
            auto *slider = new QSlider(Qt::Horizontal, &page);
            slider->setRange(-100, 100);
            slider->setValue(40);
            slider->setEnabled(false);
            w = slider;
        }
        w->setObjectName(name);
        // Both widgets get the same fixed size, so their grabs differ only when the sheet draws
        // them differently.
        w->setFixedSize(191, 20);
        layout->addWidget(w);
        return w;
    };
    QWidget *styled = make(objectName);
    QWidget *plain = make(QStringLiteral("other"));
    // The other kinds of widget on the pages take the sheet as well.
    layout->addWidget(new QGroupBox(QStringLiteral("Angle Limit"), &page));
    layout->addWidget(new QComboBox(&page));
    layout->addWidget(new QSpinBox(&page));
    layout->addWidget(new QCheckBox(QStringLiteral("Rev."), &page));
    // Rendering the whole page once lays out and styles every child before the two widgets are
    // grabbed on their own.
    page.grab();

    QVERIFY(styled->grab().toImage() != plain->grab().toImage());
}

void TestKavrelResources::carriesOnlyItsOwnEntries()
{
    // Firmware is read from files on disk only, and the feedback client keeps its own pictures.
    QVERIFY(!QFile::exists(":/firmware/controller.smaf"));
    // These two paths are entries of the feedback client's bundle, which tst_suggestorresources
    // checks from the other side.
    QVERIFY(!QFile::exists(":/images/images/loading.gif"));
    QVERIFY(!QFile::exists(":/images/images/smile.png"));
}

QTEST_MAIN(TestKavrelResources)
#include "tst_kavrelresources.moc"
