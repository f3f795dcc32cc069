#ifndef ACTIONRESULT_H
#define ACTIONRESULT_H

#include <QtGlobal>

// What the controller's answer to an action means. The one reading of reply byte 2 and of the
// status codes the link reports for actions: the link, the windows and the CLI all go through it.
class ActionResult
{
public:
    enum class Outcome : quint8 {
        None,        // nothing is answered
        Done,        // the controller carried the action out
        Failed,      // the controller answered with the action's code plus ActionFailed
        Unconfirmed, // nothing answered it before the link stopped sending it
    };

    constexpr ActionResult() = default;
    constexpr ActionResult(quint8 action, Outcome outcome) : m_action(action), m_outcome(outcome) {}

    // Byte 2 of a reply: any value but NoAction answers an action, known to the controller or
    // not.
    static ActionResult fromReply(quint8 result);
    // A code of Commrt::statusChangedText; None for the codes that are not about an action the
    // controller knows.
    static ActionResult fromStatus(quint16 code);

    quint8 action() const { return m_action; }
    Outcome outcome() const { return m_outcome; }
    // Whether the link reports it as a status: of the answers to actions the controller knows,
    // every failure and every success but Run's and Stop's, which show as the gimbal's state;
    // and every action left unconfirmed.
    bool reported() const;
    // The code of Commrt::statusChangedText that reports it.
    quint16 statusCode() const;

    bool operator==(const ActionResult &other) const
    {
        return m_action == other.m_action && m_outcome == other.m_outcome;
    }

private:
    quint8 m_action = 0;
    Outcome m_outcome = Outcome::None;
};

#endif
