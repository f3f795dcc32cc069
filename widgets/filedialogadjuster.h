#ifndef FILEDIALOGADJUSTER_H
#define FILEDIALOGADJUSTER_H

#include <QObject>

class QFileDialog;

// Adjusts every one of Qt's own file dialogs the program opens, however it is opened (the
// static QFileDialog functions included), as it is shown: its list speaks the program's
// language (FileDialogModel), and it opens large enough, with columns wide enough, that no
// date or type is cut off. A native dialog is left as it is. Watches the application from
// construction to destruction.
class FileDialogAdjuster : public QObject
{
    Q_OBJECT
public:
    explicit FileDialogAdjuster(QObject *parent = nullptr);
    ~FileDialogAdjuster() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void adjust(QFileDialog *dialog);
};

#endif
