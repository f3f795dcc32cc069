/*
 * Defines the six logging categories the header declares; each lets messages from Info up through
 * by default.
 */
#include "logcategories.h"

Q_LOGGING_CATEGORY(lcApp, "kavrel.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLink, "kavrel.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUpgrade, "kavrel.upgrade", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFeedback, "kavrel.feedback", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "kavrel.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHistory, "kavrel.history", QtInfoMsg)
