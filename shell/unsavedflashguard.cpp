/*
 * Asks the user, when the recorder reports unsaved changes, whether to write them to the
 * controller's flash, discard them or stay, and returns whether the caller may go on. Saving goes
 * through saveToFlash, which sends SaveFlash and waits in a local event loop for the answer, a
 * disconnect or the timeout.
 */
#include "unsavedflashguard.h"

#include "actionresult.h"
#include "commrt.h"
#include "historyrecorder.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

UnsavedFlashGuard::UnsavedFlashGuard(Commrt *link, HistoryRecorder *recorder, QWidget *window)
    : QObject(window), m_link(link), m_recorder(recorder), m_window(window)
{
}

bool UnsavedFlashGuard::settle(const QString &question)
{
    // With nothing unsaved, no question is asked and the caller goes on.
    if (!m_recorder->hasUnsavedChanges())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Changes not saved to flash"),
                    question + QStringLiteral("\n\n") +
                        tr("The controller holds changes that are not saved to its flash; they "
                           "are lost when it is switched off."),
                    QMessageBox::NoButton, m_window);
    QPushButton *save = box.addButton(tr("Save to flash"), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveButton"));
    QPushButton *discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discardButton"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // Cancel, Escape or closing the box match neither discard nor save, so the result is false.
    if (box.clickedButton() == discard) {
        m_recorder->discardUnsavedChanges();
        return true;
    }
    return box.clickedButton() == save && saveToFlash();
}

bool UnsavedFlashGuard::saveToFlash()
{
    if (!m_link->isConnected()) {
        QMessageBox::warning(m_window, tr("Notice"),
                             tr("Not connected to the controller: the changes cannot be saved "
                                "to its flash."));
        return false;
    }
    QEventLoop loop;
    bool saved = false;
    const auto connection =
        connect(m_link, &Commrt::statusChangedText, &loop, [&loop, &saved](quint16 code) {
            const ActionResult result = ActionResult::fromStatus(code);
            if (result.action() == SaveFlash)
                saved = result.outcome() == ActionResult::Outcome::Done;
            else if (code != StatusDisconnected)
                return;
            loop.quit();
        });
    QTimer::singleShot(FlashTimeoutMs, &loop, &QEventLoop::quit);
    // The request is sent only after the listener and timer exist, so an answer that comes during
    // setAction is still caught.
    m_link->setAction(SaveFlash);
    loop.exec();
    // Cut before the warning box runs its own event loop, so later statuses no longer reach the
    // lambda's stack references.
    disconnect(connection);
    if (!saved)
        QMessageBox::warning(m_window, tr("Notice"),
                             tr("Writing the flash failed: the changes are still not saved."));
    return saved;
}
