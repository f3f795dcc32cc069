#ifndef APPSTARTUP_H
#define APPSTARTUP_H

#include <QString>

class QApplication;

// What the program does from its start to the end of its event loop.
class AppStartup
{
public:
    // Runs the program as the instance named by instanceKey; returns the exit code. A second
    // start tells the user, brings the running instance's window to the front and returns 0.
    static int run(QApplication &app, const QString &instanceKey);

    static const char *alreadyRunningText() { return "You have open a program!"; }
};

#endif
