/*
 * Runs the feedback form. The add buttons open a file dialog and pass the chosen path through
 * attachPicture or attachFile, then notify turns any refusal into a tool tip or a message box.
 * Accepted paths go into picList or fileList, with their sizes in parallel lists. attachedBytes
 * keeps the sum of both, so the total limit is checked across pictures and files together. The
 * refresh methods redraw the three fixed slots of each kind after every change. The diagnostics
 * check box writes a report and attaches it as an ordinary file, and Submit hands everything to
 * the uploader and emits startUpload.
 */
#include "glsuggestorclient.h"
#include "ui_glsuggestorclient.h"

#include "diagnosticsreport.h"
#include "diagnosticsview.h"
#include "glftpobject.h"
#include "logcategories.h"
#include "recentfolders.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QToolTip>

namespace {
const char deleteStyle[] = "QPushButton{color: white;font: bold 1pt;border:none;border-radius:0px;"
                           "border-image:url(:/images/images/delete_gray.png);}"
                           "QPushButton:hover{border-image:url(:/images/images/delete_red.png);}"
                           "QPushButton:focus{border: 1px solid #ff8c00;}";

// Where the limit tool tips appear: above and left of the button that was clicked.
const QPoint toolTipOffset(-50, -40);

// Returns the part after the last slash. A path with no slash comes back whole, because
// lastIndexOf gives -1 and mid(0) is the full string.
QString fileName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}
} // namespace

GLSuggestorClient::GLSuggestorClient(QWidget *parent)
    : QWidget(parent), ui(new Ui::GLSuggestorClient), uploadSession(nullptr)
{
    ui->setupUi(this);
    uploadSession = new GLFtpObject(this);

    // These lists are filled after setupUi, so the widget pointers exist by then. Index k of each
    // list belongs to the k-th picture or file slot, which the refresh methods rely on when they
    // show list entry k in slot k.
    picBoxes = {ui->groupBoxPic1, ui->groupBoxPic2, ui->groupBoxPic3};
    picLabels = {ui->labelPic1, ui->labelPic2, ui->labelPic3};
    picDeleteButtons = {ui->pushButtonDeletePic1, ui->pushButtonDeletePic2,
                        ui->pushButtonDeletePic3};
    fileLabels = {ui->labelFileName1, ui->labelFileName2, ui->labelFileName3};
    fileDeleteButtons = {ui->pushButtonDelete1, ui->pushButtonDelete2, ui->pushButtonDelete3};
    // Only a cross on them: said in words for the pointer, the screen reader and Tab.
    for (QPushButton *button : std::as_const(picDeleteButtons)) {
        button->setToolTip(tr("Remove this picture"));
        button->setAccessibleName(button->toolTip());
        button->setFocusPolicy(Qt::TabFocus);
    }
    for (QPushButton *button : std::as_const(fileDeleteButtons)) {
        button->setToolTip(tr("Remove this file"));
        button->setAccessibleName(button->toolTip());
        button->setFocusPolicy(Qt::TabFocus);
    }

    connect(ui->pushButtonSubmit, &QPushButton::clicked, this, &GLSuggestorClient::submitFeedback);
    connect(ui->pushButtonAddFile, &QPushButton::clicked, this, &GLSuggestorClient::addFiles);
    connect(ui->pushButtonAddPic, &QPushButton::clicked, this, &GLSuggestorClient::addPics);
    connect(ui->pushButtonDelete1, &QPushButton::clicked, this, &GLSuggestorClient::deleteFile1);
    connect(ui->pushButtonDelete2, &QPushButton::clicked, this, &GLSuggestorClient::deleteFile2);
    connect(ui->pushButtonDelete3, &QPushButton::clicked, this, &GLSuggestorClient::deleteFile3);
    connect(ui->pushButtonDeletePic1, &QPushButton::clicked, this, &GLSuggestorClient::deletePic1);
    connect(ui->pushButtonDeletePic2, &QPushButton::clicked, this, &GLSuggestorClient::deletePic2);
    connect(ui->pushButtonDeletePic3, &QPushButton::clicked, this, &GLSuggestorClient::deletePic3);
    // The uploader's outcome is passed on as this widget's own signals, connected signal to
    // signal.
    connect(uploadSession, &GLFtpObject::uploadError, this, &GLSuggestorClient::uploadError);
    connect(uploadSession, &GLFtpObject::uploadFinished, this, &GLSuggestorClient::uploadFinished);
    // Toggling the box writes and attaches the diagnostic file, or removes it. When
    // showDiagnosticsAttached sets the box itself, it blocks this signal so the change does not
    // loop back here.
    connect(ui->checkBoxDiagnostics, &QCheckBox::toggled, this,
            &GLSuggestorClient::attachDiagnostics);
    connect(ui->pushButtonViewDiagnostics, &QPushButton::clicked, this,
            &GLSuggestorClient::viewDiagnostics);
    connect(ui->textEdit, &QTextEdit::textChanged, this, &GLSuggestorClient::textEditChanged);
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &GLSuggestorClient::lineEditChanged);

    for (QPushButton *button : picDeleteButtons + fileDeleteButtons)
        button->setStyleSheet(QLatin1String(deleteStyle));
    // With empty lists, both refreshes hide every slot and the files group. Submit starts disabled
    // because the message and the contact are both empty.
    refreshFiles();
    refreshPictures();
    ui->pushButtonSubmit->setEnabled(false);
}

GLSuggestorClient::~GLSuggestorClient()
{
    delete ui;
}

// The thresholds are binary. For example, 1572864 bytes is 1572864 / 1048576 = 1.5 and gives
// "(1.50 MB)", while 1023 bytes stays "(1023 B)".
QString GLSuggestorClient::sizeText(qint64 bytes)
{
    if (bytes >= 1048576)
        return QLatin1Char('(') + QString::number(double(bytes) / 1048576, 'f', 2) +
               QLatin1String(" MB)");
    if (bytes >= 1024)
        return QLatin1Char('(') + QString::number(double(bytes) / 1024, 'f', 2) +
               QLatin1String("KB)");
    return QLatin1Char('(') + QStringLiteral("%1 B)").arg(bytes);
}

// The first line is the combo box category, ": " and the contact; a CRLF follows, then the
// message. For example, category Bug and contact abc give "Bug: abc" as the first line.
QString GLSuggestorClient::composedText() const
{
    return ui->comboBox->currentText() + QLatin1String(": ") + ui->lineEdit->text() +
           QLatin1String("\r\n") + ui->textEdit->toPlainText();
}

void GLSuggestorClient::addPics()
{
    // The count is checked before the dialog opens, so the user is not asked for a file that would
    // be refused. attachPicture checks the count again for callers that skip the dialog.
    if (picList.size() >= maxPictures) {
        notify(Refusal::TooManyPictures, ui->pushButtonAddPic);
        return;
    }
    QFileDialog dialog(this, tr("Open Image"),
                       RecentFolders::folder(RecentFolders::Kind::Attachments));
    dialog.setNameFilter(tr("Image Files(*.jpg *.png *.gif *.bmp)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancel, or an accepted dialog with no selection, leaves everything as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // The folder is remembered before the attach result is known, so a refused file still sets
    // where the next dialog opens.
    RecentFolders::remember(RecentFolders::Kind::Attachments, path);
    if (!path.isEmpty())
        notify(attachPicture(path), ui->pushButtonAddPic);
}

// Follows the same flow as addPics, but with no name filter, so any file type may be chosen.
void GLSuggestorClient::addFiles()
{
    if (fileList.size() >= maxFiles) {
        notify(Refusal::TooManyFiles, ui->pushButtonAddFile);
        return;
    }
    QFileDialog dialog(nullptr, tr("Open File"),
                       RecentFolders::folder(RecentFolders::Kind::Attachments));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    RecentFolders::remember(RecentFolders::Kind::Attachments, path);
    if (!path.isEmpty())
        notify(attachFile(path), ui->pushButtonAddFile);
}

// Nothing changes on a refusal. The checks run in order: count, the single-picture size, then the
// total and duplicates. Example: with 4718592 bytes attached, a 838860-byte picture passes the
// 1048576 check, but the sum of 5557452 exceeds 5242880, so the result is TotalTooLarge.
GLSuggestorClient::Refusal GLSuggestorClient::attachPicture(const QString &path)
{
    if (picList.size() >= maxPictures)
        return Refusal::TooManyPictures;
    // A file that cannot be read counts as empty.
    const qint64 size = QFileInfo(path).size();
    // The single-picture limit is checked first: it is the more useful thing to tell.
    if (size > maxPictureBytes)
        return Refusal::PictureTooLarge;
    // A duplicate is only reported when the total still fits, because checkAttachment tests the
    // total first.
    const Refusal refusal = checkAttachment(path, size);
    if (refusal != Refusal::None)
        return refusal;
    // Path, size and total change together, so picList and picSizes keep matching indexes.
    picList << path;
    picSizes << size;
    attachedBytes += size;
    refreshPictures();
    return Refusal::None;
}

// Ordinary files have no size limit of their own, only the count, the shared total and the
// duplicate test.
GLSuggestorClient::Refusal GLSuggestorClient::attachFile(const QString &path)
{
    if (fileList.size() >= maxFiles)
        return Refusal::TooManyFiles;
    const qint64 size = QFileInfo(path).size();
    const Refusal refusal = checkAttachment(path, size);
    if (refusal != Refusal::None)
        return refusal;
    fileList << path;
    fileSizes << size;
    attachedBytes += size;
    refreshFiles();
    return Refusal::None;
}

// The total covers pictures and files together. The duplicate test compares path strings exactly,
// in both lists, so one path cannot be both a picture and a file.
GLSuggestorClient::Refusal GLSuggestorClient::checkAttachment(const QString &path,
                                                              qint64 size) const
{
    if (attachedBytes + size > maxTotalBytes)
        return Refusal::TotalTooLarge;
    if (picList.contains(path) || fileList.contains(path))
        return Refusal::AlreadyAdded;
    return Refusal::None;
}

// Count refusals appear as a tool tip near the clicked button and return early. Size and duplicate
// refusals fall through to a single message box. None shows nothing, so callers can pass any
// result straight in.
void GLSuggestorClient::notify(Refusal refusal, QPushButton *button)
{
    QString notice;
    switch (refusal) {
    case Refusal::None:
        return;
    case Refusal::TooManyPictures:
        QToolTip::showText(button->mapToGlobal(toolTipOffset),
                           tr("Only support uploading 3 pictures!"));
        return;
    case Refusal::TooManyFiles:
        QToolTip::showText(button->mapToGlobal(toolTipOffset),
                           tr("Only support uploading 3 attachments!"));
        return;
    case Refusal::PictureTooLarge:
        notice = tr("Each picture size must less than 1M bytes!");
        break;
    case Refusal::TotalTooLarge:
        notice = tr("File size must less than 5M bytes!");
        break;
    case Refusal::AlreadyAdded:
        notice = tr("This file has been added!");
        break;
    }
    QMessageBox::information(this, tr("Notice"), notice);
}

QString GLSuggestorClient::diagnosticsPath() const
{
    // Uses a fixed name inside the member temporary directory, which QTemporaryDir removes with
    // its contents when this widget is destroyed.
    return m_diagnosticsDir.filePath(QStringLiteral("diagnostics.txt"));
}

void GLSuggestorClient::attachDiagnostics(bool attach)
{
    const QString path = diagnosticsPath();
    if (!attach) {
        // indexOf gives -1 when the path is not listed, and removeFile ignores that.
        removeFile(int(fileList.indexOf(path)));
        return;
    }
    // Written when asked for, so that what the user can look at is what is sent.
    const QByteArray text =
        DiagnosticsReport::compose(m_snapshotPath, DiagnosticsReport::mainLogPath()).toUtf8();
    // QSaveFile replaces diagnostics.txt only on commit, so a failed write leaves any earlier
    // report as it was. A short write counts as a failure too.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        // Unchecks the box without re-entering this slot, since showDiagnosticsAttached blocks its
        // signals.
        showDiagnosticsAttached(false);
        QMessageBox::warning(
            this, tr("Notice"),
            tr("The diagnostic information could not be written: %1").arg(file.errorString()));
        return;
    }
    // The report goes through attachFile, so it takes one of the three file slots and counts
    // toward the total. A refusal unchecks the box and is shown as it would be for the add button.
    const Refusal refusal = attachFile(path);
    showDiagnosticsAttached(refusal == Refusal::None);
    if (refusal != Refusal::None) {
        notify(refusal, ui->pushButtonAddFile);
        return;
    }
    qCInfo(lcFeedback) << "diagnostic information attached," << text.size() << "bytes";
}

void GLSuggestorClient::viewDiagnostics()
{
    QFile file(diagnosticsPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Reads the file written at attach time rather than composing a new report, so the view
    // matches what is sent. If the file cannot be opened, nothing is shown. The view deletes
    // itself on close.
    auto *view = new DiagnosticsView(QString::fromUtf8(file.readAll()), this);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->open();
}

void GLSuggestorClient::showDiagnosticsAttached(bool attached)
{
    // Blocks toggled so that setting the box here does not run attachDiagnostics again. Signals
    // come back when the blocker goes out of scope.
    const QSignalBlocker blocker(ui->checkBoxDiagnostics);
    ui->checkBoxDiagnostics->setChecked(attached);
    ui->pushButtonViewDiagnostics->setEnabled(attached);
}

// Indexes out of range, including -1 from a failed indexOf, do nothing. Removing the diagnostic
// file through its cross also unchecks the box. The stored size is taken back, so the total
// returns exactly to its value before the add.
void GLSuggestorClient::removeFile(int index)
{
    if (index < 0 || index >= fileList.size())
        return;
    if (fileList.at(index) == diagnosticsPath())
        showDiagnosticsAttached(false);
    fileList.removeAt(index);
    attachedBytes -= fileSizes.takeAt(index);
    refreshFiles();
}

void GLSuggestorClient::removePicture(int index)
{
    // An index at or past the list size changes nothing.
    if (index >= picList.size())
        return;
    picList.removeAt(index);
    attachedBytes -= picSizes.takeAt(index);
    refreshPictures();
}

// Slot k shows picList[k] scaled to its label with the aspect ratio kept. Slots past the list are
// hidden and cleared. A picture that fails to load leaves its slot visible with an empty label.
void GLSuggestorClient::refreshPictures()
{
    for (int k = 0; k < maxPictures; ++k) {
        const bool used = k < picList.size();
        picBoxes[k]->setVisible(used);
        picLabels[k]->setVisible(used);
        picDeleteButtons[k]->setVisible(used);
        QLabel *label = picLabels[k];
        const QPixmap picture = used ? QPixmap(picList[k]) : QPixmap();
        if (picture.isNull())
            label->clear();
        else
            label->setPixmap(
                picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void GLSuggestorClient::refreshFiles()
{
    ui->groupBoxFiles->setVisible(!fileList.isEmpty());
    const QFontMetrics metrics(font());
    for (int k = 0; k < maxFiles; ++k) {
        const bool used = k < fileList.size();
        QLabel *label = fileLabels[k];
        label->setVisible(used);
        fileDeleteButtons[k]->setVisible(used);
        if (!used)
            continue;
        // The size shown is read from disk at each refresh, not taken from fileSizes.
        const QString size = sizeText(QFileInfo(fileList[k]).size());
        const QString name = fileName(fileList[k]);
        // The size is never cut: the name gives way.
        const int space = label->width() - metrics.horizontalAdvance(size);
        // Example: a 200 px label and a 60 px size text leave 140 px. A name 180 px wide is cut
        // with an ellipsis to fit 140 px, then the size is appended.
        if (metrics.horizontalAdvance(name) >= space)
            label->setText(metrics.elidedText(name, Qt::ElideRight, space) + size);
        else
            label->setText(name + size);
        // The tool tip carries the full name, which elision may have cut.
        label->setToolTip(name);
    }
}

void GLSuggestorClient::textEditChanged()
{
    // Both edits lead to enableSubmit with the current contact. Here the contact is read from the
    // line edit; lineEditChanged receives it from the signal.
    enableSubmit(ui->lineEdit->text());
}

void GLSuggestorClient::lineEditChanged(QString contact)
{
    enableSubmit(contact);
}

void GLSuggestorClient::enableSubmit(const QString &contact)
{
    // Submit needs both a message and a contact. Whitespace alone counts, since only isEmpty is
    // tested.
    ui->pushButtonSubmit->setEnabled(!ui->textEdit->toPlainText().isEmpty() && !contact.isEmpty());
}

void GLSuggestorClient::submitFeedback()
{
    uploadSession->setAdviceText(composedText());
    // Files come before pictures in the upload list.
    uploadSession->setUploadList(fileList + picList);
    uploadSession->beginUpload();
    // Emitted after beginUpload is called. The outcome arrives later through uploadError or
    // uploadFinished.
    emit startUpload();
}
