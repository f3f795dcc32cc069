/*
 * Builds the history dialog from two list models and a diff view, filled from the recorder's
 * store. The recorder's signals reload the lists, and the link's signals redraw the differences.
 * Every reload of the backups ends in showDifferences, which compares the selected backup with the
 * controller's current block. Each action returns the recorder's problem text, empty on success,
 * and tellIfFailed turns it into a warning and a false result.
 */
#include "historywindow.h"
#include "ui_historywindow.h"

#include "backuplistmodel.h"
#include "changelistmodel.h"
#include "commrt.h"
#include "firmwareversion.h"
#include "historyrecorder.h"
#include "parameterdiffdialog.h"
#include "parameterfile.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>

HistoryWindow::HistoryWindow(HistoryRecorder *recorder, QWidget *parent)
    : QDialog(parent), m_ui(new Ui::HistoryWindow), m_recorder(recorder),
      m_backups(new BackupListModel(this)), m_changes(new ChangeListModel(this))
{
    m_ui->setupUi(this);
    m_ui->tableBackups->setModel(m_backups);
    m_ui->tableChanges->setModel(m_changes);
    m_ui->tableBackups->horizontalHeader()->setSectionResizeMode(BackupListModel::ReasonColumn,
                                                                 QHeaderView::Stretch);
    m_ui->tableChanges->horizontalHeader()->setSectionResizeMode(ChangeListModel::FieldColumn,
                                                                 QHeaderView::Stretch);
    // Fixed widths: fitting the columns to their contents would read every row of a long journal.
    const int timeWidth = fontMetrics().horizontalAdvance(QLocale().toString(
                              QDateTime::currentDateTime(), QLocale::ShortFormat)) +
                          16;
    // Column 0 gets the width of a short local date and time plus 16 pixels of margin.
    for (QTableView *table : {m_ui->tableBackups, m_ui->tableChanges}) {
        table->setWordWrap(false);
        table->setColumnWidth(0, timeWidth);
    }

    // selectedBackup reads the current index, so the diff follows the current row rather than the
    // selection.
    connect(m_ui->tableBackups->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &HistoryWindow::onSelectionChanged);
    connect(m_ui->pushButtonRestore, &QPushButton::clicked, this, &HistoryWindow::restoreSelected);
    connect(m_ui->pushButtonExport, &QPushButton::clicked, this, &HistoryWindow::onExport);
    connect(m_ui->pushButtonSaveBackup, &QPushButton::clicked, this,
            &HistoryWindow::onSaveBackupNow);
    connect(m_ui->pushButtonUndo, &QPushButton::clicked, this, &HistoryWindow::undoLastChange);
    connect(m_ui->pushButtonClose, &QPushButton::clicked, this, &QDialog::close);
    // A new backup reloads the whole list; newly added changes only prepend the newer rows.
    connect(recorder, &HistoryRecorder::backupsChanged, this, &HistoryWindow::refreshBackups);
    connect(recorder, &HistoryRecorder::changesAdded, this, &HistoryWindow::addNewChanges);
    connect(recorder, &HistoryRecorder::changesUpdated, this, &HistoryWindow::refreshChanges);
    // A new read may come from another controller: the marks in the list follow it.
    connect(recorder->link(), &Commrt::parametersChanged, this, &HistoryWindow::refreshBackups);
    // After an upload the controller's block is different, so the diff is drawn again.
    connect(recorder->link(), &Commrt::parametersUploaded, this, &HistoryWindow::showDifferences);
    refresh();
}

HistoryWindow::~HistoryWindow()
{
    delete m_ui;
}

void HistoryWindow::refresh()
{
    refreshBackups();
    refreshChanges();
}

void HistoryWindow::refreshBackups()
{
    // The selection is kept by id, since reloading the list can move or remove rows; 0 when
    // nothing is selected.
    const qint64 selected = selectedBackup() ? selectedBackup()->id : 0;
    HistoryStore *store = m_recorder->store();
    const bool read = m_recorder->link()->parametersRead();
    // Without read parameters, -1 goes to the model for both device type and firmware instead of
    // the link's values.
    m_backups->setBackups(store ? store->backups() : QList<BackupRecord>(),
                          read ? m_recorder->link()->deviceType() : -1,
                          read ? m_recorder->link()->gimbalTelemetry().firmwareVersion : -1);
    // The row whose id matches is selected again; when that backup is gone, no row gets selected.
    for (int row = 0; row < m_backups->rowCount(); ++row) {
        if (m_backups->backupAt(row)->id == selected)
            m_ui->tableBackups->selectRow(row);
    }
    // The selection may have changed, so the differences are recomputed.
    showDifferences();
}

void HistoryWindow::refreshChanges()
{
    HistoryStore *store = m_recorder->store();
    // Without a store the journal is shown empty.
    m_changes->setChanges(store ? store->changes() : QList<ChangeRecord>());
    // The store switches itself off after a failed open or statement.
    if (!store || !store->isAvailable())
        m_ui->labelState->setText(tr("The parameter history is off for this run."));
}

void HistoryWindow::addNewChanges()
{
    // Only changes newer than the newest shown are read; they go on top because the list is newest
    // first.
    if (HistoryStore *store = m_recorder->store())
        m_changes->prependChanges(store->changes(m_changes->newestId()));
}

const BackupRecord *HistoryWindow::selectedBackup() const
{
    const QModelIndex current = m_ui->tableBackups->selectionModel()->currentIndex();
    return current.isValid() ? m_backups->backupAt(current.row()) : nullptr;
}

bool HistoryWindow::selectBackup(int row)
{
    if (!m_backups->backupAt(row))
        return false;
    m_ui->tableBackups->selectRow(row);
    return true;
}

void HistoryWindow::onSelectionChanged()
{
    showDifferences();
}

void HistoryWindow::showDifferences()
{
    const BackupRecord *backup = selectedBackup();
    const bool read = m_recorder->link()->parametersRead();
    // The pointer converts to bool: both buttons work only with a backup selected.
    m_ui->pushButtonRestore->setEnabled(backup);
    m_ui->pushButtonExport->setEnabled(backup);
    if (!backup)
        m_ui->diffView->clear(tr("Choose a backup to see how it differs from the controller."));
    else if (!read)
        m_ui->diffView->clear(
            tr("Connect to the controller to see how this backup differs from it."));
    else
        m_ui->diffView->setBlocks(m_recorder->link()->gimbalParam(), backup->params,
                                  tr("Controller"), tr("Backup"));
}

bool HistoryWindow::tellIfFailed(const QString &problem)
{
    // An empty problem means success.
    if (problem.isEmpty())
        return true;
    QMessageBox::warning(this, tr("Notice"), problem);
    return false;
}

bool HistoryWindow::restoreSelected()
{
    const BackupRecord *chosen = selectedBackup();
    if (!chosen)
        return false;
    // Copied because the dialog's event loop and the upload can reload the list that `chosen`
    // points into.
    const BackupRecord backup = *chosen;
    // Refused through the write path itself, which says why.
    if (!m_recorder->link()->parametersRead())
        return tellIfFailed(m_recorder->restore(backup));
    const QString origin = tr("device type %1, firmware %2")
                               .arg(backup.deviceType)
                               .arg(FirmwareVersion::text(backup.firmwareVersion));
    // The question warns when the recorder finds that the backup comes from another controller or
    // firmware.
    const QString question =
        m_recorder->fromOtherController(backup)
            ? tr("This backup comes from another controller or firmware (%1); the controller is "
                 "%2. Its values may not suit it. Send this backup to the controller all the "
                 "same?")
                  .arg(origin, tr("device type %1, firmware %2")
                                   .arg(m_recorder->link()->deviceType())
                                   .arg(FirmwareVersion::text(
                                       m_recorder->link()->gimbalTelemetry().firmwareVersion)))
            : tr("Send this backup (%1) to the controller?").arg(origin);
    // The dialog shows what the upload would change: the controller's values against the backup's.
    ParameterDiffDialog dialog(this, question, m_recorder->link()->gimbalParam(), backup.params,
                               tr("Controller"), tr("Backup"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return tellIfFailed(m_recorder->restore(backup));
}

void HistoryWindow::onExport()
{
    // Filtered to .conf files; setDefaultSuffix adds the suffix when the user types none.
    QFileDialog dialog(this, tr("Save Config File"), QString(), tr("ConfigFile(*.conf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("conf"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        exportSelected(dialog.selectedFiles().constFirst());
}

bool HistoryWindow::exportSelected(const QString &fileName)
{
    const BackupRecord *backup = selectedBackup();
    if (!backup)
        return false;
    // The suffix is settled first, so a failure message names the file that was actually tried.
    const QString target = ParameterFile::withSuffix(fileName);
    const ParameterFile::Result result = ParameterFile::write(target, backup->params);
    if (result.status == ParameterFile::Ok)
        return true;
    return tellIfFailed(tr("The backup could not be saved to %1: %2")
                            .arg(QDir::toNativeSeparators(target), result.reason));
}

void HistoryWindow::onSaveBackupNow()
{
    bool ok = false;
    const QString name = QInputDialog::getText(
        this, tr("Save backup now"), tr("Name of the backup:"), QLineEdit::Normal, QString(), &ok);
    // ok is false when cancelled; a name that is empty after trimming is still passed on.
    if (ok)
        saveBackupNow(name.trimmed());
}

bool HistoryWindow::saveBackupNow(const QString &name)
{
    return tellIfFailed(m_recorder->saveBackupNow(name));
}

bool HistoryWindow::undoLastChange()
{
    return tellIfFailed(m_recorder->undoLastChange());
}
