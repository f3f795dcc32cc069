#ifndef FEEDBACKSNAPSHOT_H
#define FEEDBACKSNAPSHOT_H

#include <QString>

class Commrt;

// What the feedback client cannot see for itself: the controller as the link knows it, the
// link's counts and the controller's parameters. Written as text sections, which the client's
// diagnostic information takes over as they are, each time Kavrel IV starts the client.
class FeedbackSnapshot
{
public:
    static QString text(const Commrt &link);
    // Writes text(link) into the user's state folder; the file's path, empty when it could not
    // be written.
    static QString write(const Commrt &link);

private:
    static QString parametersText(const Commrt &link);
};

#endif
