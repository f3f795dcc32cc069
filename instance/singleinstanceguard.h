#ifndef SINGLEINSTANCEGUARD_H
#define SINGLEINSTANCEGUARD_H

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

class QWidget;

// Keeps a program to one running instance per user and installation. The instance holds a lock
// file for its whole run (the lock of one that crashed is taken over) and listens on a local
// socket of the same name, which lets a later start confirm that the lock's holder is alive.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstanceGuard(const QString &key, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when this process is now the one instance, false when another one runs (which is
    // then told through anotherStart()).
    bool claim();

    // The key of the running program: one instance per user and program file.
    static QString defaultKey(const QString &program = QStringLiteral("KavrelIV"));
    static QString keyFor(const QString &program, const QString &programFile);
    // Shows a window on top of the others, also when it was minimised: what a later start
    // asks of the running instance.
    static void bringToFront(QWidget *window);
    static QString lockFilePath(const QString &key);

signals:
    // A later start found this instance running.
    void anotherStart();

private:
    bool holderAnswers() const;

    QString key;
    QLockFile lock;
    QLocalServer server;
};

#endif
