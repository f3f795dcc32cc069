#ifndef LOGCATEGORIES_H
#define LOGCATEGORIES_H

#include <QLoggingCategory>

// The log's areas. Each logs from Info up by default; LogFile turns on their debug detail when
// asked for.
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // start-up, single instance, style and translations
Q_DECLARE_LOGGING_CATEGORY(lcLink)     // the serial link to the controller
Q_DECLARE_LOGGING_CATEGORY(lcUpgrade)  // firmware runs
Q_DECLARE_LOGGING_CATEGORY(lcFeedback) // feedback uploads
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // sys.ini and parameter files
Q_DECLARE_LOGGING_CATEGORY(lcHistory)  // the parameter history

#endif
