#ifndef HISTORYWINDOW_H
#define HISTORYWINDOW_H

#include <QDialog>

class BackupListModel;
class ChangeListModel;
class HistoryRecorder;
struct BackupRecord;

namespace Ui {
class HistoryWindow;
}

// The parameter history: the backups, with the selected one's differences from the controller,
// and the journal of changes. The buttons act through the recorder, so every upload goes the
// link's one write path and is journaled.
class HistoryWindow : public QDialog
{
    Q_OBJECT
public:
    HistoryWindow(HistoryRecorder *recorder, QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // What the buttons do once the user has answered; false after a "Notice" said why not.
    bool selectBackup(int row);
    // Shows the differences once more and uploads the backup when the user agrees.
    bool restoreSelected();
    bool exportSelected(const QString &fileName);
    bool saveBackupNow(const QString &name);
    bool undoLastChange();

public slots:
    // Reads the store again.
    void refresh();

private:
    void refreshBackups();
    void refreshChanges();
    // Only the rows stored since: a long journal is not read again for each upload.
    void addNewChanges();
    void onSelectionChanged();
    void onExport();
    void onSaveBackupNow();
    void showDifferences();
    const BackupRecord *selectedBackup() const;
    bool tellIfFailed(const QString &problem);

    Ui::HistoryWindow *m_ui;
    HistoryRecorder *m_recorder;
    BackupListModel *m_backups;
    ChangeListModel *m_changes;
};

#endif
