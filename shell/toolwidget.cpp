/*
 * Builds a 100-pixel tool bar with three parts: an icon list of pages on the left, a Run/Stop
 * column, and a port column with the port box, a refresh button, Write Flash and Connect. Clicks
 * are passed on as signals. The bar keeps three pieces of state: isConnected (the intent shown on
 * the Connect button), m_listed (whether a port list has arrived before) and an optional
 * disconnect check. showConnectionWanted and setUpgradeRunning both decide whether the port box is
 * enabled, each reading what the other set, so either a wanted link or a running upgrade locks it.
 * showPorts rebuilds the port box from each new list and emits portChosen only when the chosen
 * name really changes.
 */
#include "toolwidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Characters the port box shows at the least; where the bar has room it grows.
constexpr int portNameLength = 12;

// These hover, press and focus rules are appended to each button style below, so all the buttons
// share them.
const char hoverAndPressed[] =
    "QPushButton:hover{border: 1px solid #222222; border-radius: 4px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 #ffffff, stop: 0.4 #eeeeee,"
    " stop: 0.5 #dddddd, stop: 1.0 #cccccc);}"
    "QPushButton:pressed{border: 2px solid #000000; border-radius: 4px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 #aaaaaa, stop: 0.4 #dddddd,"
    " stop: 0.5 #eeeeee, stop: 1.0 #ffffff);}"
    // Where Tab has arrived, in the colour the title bar buttons use for it.
    "QPushButton:focus{border: 2px solid #ff8c00;}";

// The blue style is used for the command buttons, and its disabled rule greys them while an
// upgrade runs.
QString blueButtonStyle()
{
    return QStringLiteral(
               "QPushButton{border: 1px solid #222222; border-radius: 4px;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 #b9ccdd,"
               " stop: 0.08 #87cee2, stop: 0.16 #7bbbdf, stop: 0.24 #44afdb, stop: 0.32 #229ed1,"
               " stop: 0.4 #0f95ca, stop: 0.48 #018dc8, stop: 0.56 #0086c2, stop: 0.64 #007dba,"
               " stop: 0.72 #0175b2, stop: 0.8 #0272b1, stop: 0.88 #0b75b3, stop: 1 #0b75b3);"
               " min-width: 80px; color: rgb(0,0,0);}"
               // Greyed while a firmware upgrade holds the port.
               "QPushButton:disabled{background: #7a8a96; color: #c8d0d6;}") +
           QLatin1String(hoverAndPressed);
}

// Write Flash while changes wait for the flash.
QString highlightedButtonStyle()
{
    return QStringLiteral("QPushButton{border: 2px solid #222222; border-radius: 4px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 #ffd27f,"
                          " stop: 0.5 #ffa726, stop: 1 #f57c00); min-width: 80px;"
                          " color: rgb(0,0,0); font-weight: bold;}") +
           QLatin1String(hoverAndPressed);
}

// The grey style is used for the icon-only refresh button, with a 24-pixel minimum width to suit
// its fixed 24x24 size.
QString greyButtonStyle()
{
    return QStringLiteral("QPushButton{border: 1px solid #222222; border-radius: 5px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 #ffffff,"
                          " stop: 0.4 #eeeeee, stop: 0.5 #dddddd, stop: 1.0 #aaaaaa);"
                          " min-width: 24px; color: rgb(0,0,0);}") +
           QLatin1String(hoverAndPressed);
}

// The focus border uses the same orange as the buttons, so Tab shows where it is on the port box
// too.
const char comboBoxStyle[] =
    "QComboBox{border: 1px solid gray; border-radius: 4px; padding: 1px 18px 1px 3px;"
    " min-width: 6em;}"
    "QComboBox:editable{background: white;}"
    "QComboBox:!editable, QComboBox::drop-down:editable{background: qlineargradient(x1: 0,"
    " y1: 0, x2: 0, y2: 1, stop: 0 #E1E1E1, stop: 0.4 #DDDDDD, stop: 0.5 #D8D8D8,"
    " stop: 1.0 #D3D3D3);}"
    "QComboBox:!editable:on, QComboBox::drop-down:editable:on{background: qlineargradient(x1: 0,"
    " y1: 0, x2: 0, y2: 1, stop: 0 #D3D3D3, stop: 0.4 #D8D8D8, stop: 0.5 #DDDDDD,"
    " stop: 1.0 #E1E1E1);}"
    "QComboBox:on{padding-top: 3px; padding-left: 4px;}"
    "QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: top right;"
    " width: 15px; border-left-width: 1px; border-left-color: darkgray;"
    " border-left-style: solid; border-top-right-radius: 3px;"
    " border-bottom-right-radius: 3px;}"
    "QComboBox::down-arrow{image: url(:/images/1downarrow.png);}"
    "QComboBox::down-arrow:on{top: 1px; left: 1px;}"
    "QComboBox:focus{border: 2px solid #ff8c00;}";

// The list is transparent with white text, and the current page gets a cyan text colour and a
// border image.
const char pageListStyle[] =
    "QListWidget{border: none; background: transparent; color: white; padding: 0px;"
    " margin: 0px;}"
    "QListWidget::item{border: none; background: transparent; color: white; padding: 0px;"
    " margin: 0px;}"
    "QListWidget::item:selected{color: #00cccc; border-image: url(://images/bi.png);}"
    "QListWidget:focus{border: 2px solid #ff8c00; border-radius: 4px;}";

// Each command button gets a 25-pixel minimum height and the blue style; the minimum width is 40
// for the command buttons and 60 for Connect.
QPushButton *commandButton(const QString &text, int minWidth, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFont(QFont(QStringLiteral("Arial")));
    button->setMinimumSize(minWidth, 25);
    button->setStyleSheet(blueButtonStyle());
    return button;
}

} // namespace

toolWidget::toolWidget(QWidget *parent) : QWidget(parent)
{
    // The page list's maximum height of 90 fits inside this fixed 100-pixel bar.
    setFixedHeight(100);

    runButton = commandButton(tr("Run Gimbal"), 40, this);
    stopButton = commandButton(tr("Stop Gimbal"), 40, this);
    writeFlashButton = commandButton(tr("Write Flash"), 40, this);
    connectButton = commandButton(tr("Connect"), 60, this);

    // The button shows only an icon, so the tool tip and accessible name carry its meaning.
    refreshButton = new QPushButton(this);
    refreshButton->setIcon(QIcon(QStringLiteral(":/images/refresh.ico")));
    refreshButton->setFixedSize(24, 24);
    refreshButton->setStyleSheet(greyButtonStyle());
    refreshButton->setToolTip(tr("Look for serial ports again"));
    refreshButton->setAccessibleName(tr("Refresh port list"));

    portComboBox = new QComboBox(this);
    portComboBox->setFont(QFont(QStringLiteral("Arial")));
    portComboBox->setMinimumSize(60, 20);
    // A width of its own rather than the first list's: the list arrives after the window is
    // shown, and the bar should not shift as devices come and go. It takes the room the bar
    // has; the open list is as wide as its longest entry.
    portComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box shows at least portNameLength characters, however short the current entries are.
    portComboBox->setMinimumContentsLength(portNameLength);
    // Expanding takes spare width from the bar, while the height stays fixed.
    portComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    portComboBox->setStyleSheet(QLatin1String(comboBoxStyle));
    portComboBox->setAccessibleName(tr("Serial port"));

    pageList = new QListWidget(this);
    // Icon mode with static movement and no drag-and-drop lays the pages out in a row that cannot
    // be rearranged.
    pageList->setViewMode(QListView::IconMode);
    pageList->setIconSize(QSize(50, 50));
    pageList->setMovement(QListView::Static);
    pageList->setMaximumWidth(600);
    pageList->setMaximumHeight(90);
    pageList->setSpacing(10);
    // A Tab stop of its own: the arrow keys then choose the page.
    pageList->setFocusPolicy(Qt::StrongFocus);
    pageList->setAccessibleName(tr("Pages"));
    pageList->setDragDropMode(QAbstractItemView::NoDragDrop);
    pageList->setStyleSheet(QLatin1String(pageListStyle));
    // The order in this table is the row order, so Basic is row 0, Tool row 1 and Info row 2.
    const struct
    {
        QString text;
        const char *icon;
    } pages[] = {{tr("Basic"), "://images/tool_view.png"},
                 {tr("Tool"), "://images/tool_tools.png"},
                 {tr("Info"), "://images/tool_info.png"}};
    for (const auto &page : pages) {
        auto *item =
            new QListWidgetItem(QIcon(QString::fromLatin1(page.icon)), page.text, pageList);
        item->setTextAlignment(Qt::AlignHCenter);
        item->setFont(QFont(QStringLiteral("Arial"), -1, QFont::Bold));
        // Only selectable and enabled are set, so items can be neither edited nor dragged.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // Row 0 is current before anyone listens, so the start does not count as a page change.
    pageList->setCurrentRow(0);
    // Tab goes through the bar as it reads, left to right and top to bottom.
    QWidget *order[] = {pageList,      runButton,        stopButton,   portComboBox,
                        refreshButton, writeFlashButton, connectButton};
    // Chains the order pairwise: seven widgets give six setTabOrder calls, each putting order[i]
    // after order[i-1].
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(connectButton, &QPushButton::clicked, this, &toolWidget::connectPort);
    connect(refreshButton, &QPushButton::clicked, this, &toolWidget::refreshDevices);
    // The lambda sends the item's stored port name, not its index. It fires on user choice and
    // through selectPort, but not inside showPorts, which blocks it.
    connect(portComboBox, &QComboBox::currentIndexChanged, this,
            [this] { emit portChosen(currentPortName()); });
    connect(writeFlashButton, &QPushButton::clicked, this, &toolWidget::writeFlash);
    connect(runButton, &QPushButton::clicked, this, &toolWidget::runGimbal);
    connect(stopButton, &QPushButton::clicked, this, &toolWidget::stopGimbal);

    auto *runStop = new QVBoxLayout;
    runStop->addSpacing(20);
    runStop->addWidget(runButton);
    runStop->addWidget(stopButton);
    runStop->addSpacing(20);

    auto *portRow = new QHBoxLayout;
    portRow->addWidget(portComboBox);
    portRow->addWidget(refreshButton);
    auto *flashConnectRow = new QHBoxLayout;
    flashConnectRow->addWidget(writeFlashButton);
    flashConnectRow->addWidget(connectButton);
    auto *portBox = new QVBoxLayout;
    portBox->addSpacing(20);
    portBox->addLayout(portRow);
    portBox->addLayout(flashConnectRow);
    portBox->addSpacing(20);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(pageList);
    layout->addLayout(runStop);
    layout->addSpacing(10);
    layout->addLayout(portBox);
    layout->addSpacing(5);
}

void toolWidget::connectPort()
{
    // The check runs only when disconnecting. Without a check, Disconnect goes ahead; a false
    // result returns with nothing emitted and the button unchanged.
    if (isConnected && m_disconnectCheck && !m_disconnectCheck())
        return;
    if (isConnected)
        emit serialDisconnect();
    else
        emit serialConnect();
    // The shown intent flips after the signal. For example, when not connected, this emits
    // serialConnect, then shows Disconnect and locks the port box.
    showConnectionWanted(!isConnected);
}

void toolWidget::showConnectionWanted(bool wanted)
{
    connectButton->setText(wanted ? tr("Disconnect") : tr("Connect"));
    isConnected = wanted;
    // Stays disabled while an upgrade holds the port.
    portComboBox->setEnabled(!wanted && connectButton->isEnabled());
}

void toolWidget::setUpgradeRunning(bool running)
{
    // All five buttons follow the upgrade flag. The port box also needs no connection to be
    // wanted, so an upgrade ending while connected leaves it disabled.
    for (QWidget *control : {connectButton, refreshButton, runButton, stopButton, writeFlashButton})
        control->setEnabled(!running);
    portComboBox->setEnabled(!running && !isConnected);
}

void toolWidget::refreshDevices()
{
    emit askCommrtThreadUpdateDevices();
}

void toolWidget::showPorts(const QList<PortEntry> &ports)
{
    // The choice and the old names are read before clear(), which would erase the item data they
    // come from.
    const QString chosen = currentPortName();
    QStringList before;
    for (int i = 0; i < portComboBox->count(); ++i)
        before << portComboBox->itemData(i).toString();
    QStringList added;
    {
        // The blocker keeps clear(), addItem() and setCurrentIndex() from emitting portChosen for
        // in-between states; a single emit follows at the end.
        const QSignalBlocker quiet(portComboBox);
        portComboBox->clear();
        for (const PortEntry &port : ports) {
            // The label is displayed, and the plain name is stored as item data, which is what
            // currentPortName() returns.
            portComboBox->addItem(port.label(), port.name);
            if (!before.contains(port.name))
                added << port.name;
        }
        // findData gives -1 when the old choice is not in the new list.
        int index = portComboBox->findData(chosen);
        if (index < 0 && isConnected && !chosen.isEmpty()) {
            // The connected device is away for now: its port stays chosen while it is waited for.
            portComboBox->addItem(chosen, chosen);
            index = portComboBox->count() - 1;
        }
        // After the first list, one new port while not connected overrides the kept choice. For
        // example, with COM3 listed before, a new list of COM3 and COM5 selects COM5; if two new
        // ports appear, neither is chosen. On the first list every port counts as new, so m_listed
        // stops this rule from applying then.
        if (m_listed && !isConnected && added.size() == 1)
            index = portComboBox->findData(added.first());
        // When neither the old choice nor a new port was found, the first row is chosen.
        portComboBox->setCurrentIndex(index >= 0 ? index : 0);
    }
    // The open list is widened to its longest label plus both frame edges, while the closed box
    // keeps its own width.
    portComboBox->view()->setMinimumWidth(portComboBox->view()->sizeHintForColumn(0) +
                                          portComboBox->view()->frameWidth() * 2);
    m_listed = true;
    // For example, if COM3 was chosen, disappears while not connected, and row 0 becomes COM1,
    // then COM1 is emitted once.
    if (currentPortName() != chosen)
        emit portChosen(currentPortName());
}

void toolWidget::selectPort(const QString &portName)
{
    // An unknown name is ignored. A known one emits portChosen through currentIndexChanged only if
    // the index actually changes.
    const int index = portComboBox->findData(portName);
    if (index >= 0)
        portComboBox->setCurrentIndex(index);
}

QString toolWidget::currentPortName() const
{
    return portComboBox->currentData().toString();
}

void toolWidget::setWriteFlashHighlighted(bool highlighted)
{
    // The whole style sheet is swapped; going back to the blue style also restores its disabled
    // rule.
    writeFlashButton->setStyleSheet(highlighted ? highlightedButtonStyle() : blueButtonStyle());
    writeFlashButton->setProperty("highlighted", highlighted);
}
