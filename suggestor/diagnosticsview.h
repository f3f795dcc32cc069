#ifndef DIAGNOSTICSVIEW_H
#define DIAGNOSTICSVIEW_H

#include <QDialog>

namespace Ui {
class DiagnosticsView;
}

// Shows the diagnostic information as it will be sent, read-only.
class DiagnosticsView : public QDialog
{
    Q_OBJECT
public:
    DiagnosticsView(const QString &text, QWidget *parent = nullptr);
    ~DiagnosticsView() override;

    QString text() const;

private:
    Ui::DiagnosticsView *m_ui;
};

#endif
