#ifndef PRIVATETEXT_H
#define PRIVATETEXT_H

#include <QString>

// Takes what names the user or opens an account out of a text before it goes to a log, an
// output or a report.
class PrivateText
{
public:
    // Every URL in text (scheme://user:password@host/...) without its user information: its
    // user name and password go, the rest stays. Text that holds no URL comes back unchanged.
    static QString withoutUserInfo(const QString &text);
    // withoutUserInfo(), and the user's home folder shown as "~" wherever a path starts with it.
    static QString forReport(const QString &text);
};

#endif
