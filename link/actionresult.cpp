/*
 * Turns the controller's action byte and the link's status codes into an action with an outcome,
 * and turns them back into a status code. A reply byte holds the action in its bits outside
 * ActionFailed, which is set when the action failed. Unconfirmed actions are coded as an offset
 * above StatusActionUnconfirmed.
 */
#include "actionresult.h"

#include "linkcodes.h"

namespace {

// The controller knows the actions 1..6; the program never sends 6, but it may be reported.
bool known(int action)
{
    // Action 0 and any number above 6 fall outside this range.
    return action >= Run && action <= 6;
}

} // namespace

ActionResult ActionResult::fromReply(quint8 result)
{
    if (result == NoAction)
        return {};
    // The failure flag is masked off, so a failed action keeps its number.
    const quint8 action = result & ~ActionFailed;
    return {action, (result & ActionFailed) ? Outcome::Failed : Outcome::Done};
}

ActionResult ActionResult::fromStatus(quint16 code)
{
    // The check comes before the subtraction, so a lower code never gives a negative action. E.g.
    // StatusActionUnconfirmed + 3 gives action 3, unconfirmed.
    if (code >= StatusActionUnconfirmed && known(code - StatusActionUnconfirmed))
        return {quint8(code - StatusActionUnconfirmed), Outcome::Unconfirmed};
    // The link's own codes 0xFB..0xFF read as failures of actions nobody knows.
    const ActionResult result = code <= 0xFF ? fromReply(quint8(code)) : ActionResult();
    return known(result.action()) ? result : ActionResult();
}

bool ActionResult::reported() const
{
    switch (m_outcome) {
    case Outcome::None:
        return false;
    case Outcome::Done:
        // Run and Stop are not reported when they succeed; other known actions are.
        return known(m_action) && m_action != Run && m_action != Stop;
    case Outcome::Failed:
        return known(m_action);
    case Outcome::Unconfirmed:
        return true;
    }
    return false;
}

quint16 ActionResult::statusCode() const
{
    switch (m_outcome) {
    case Outcome::None:
        break;
    case Outcome::Done:
        return m_action;
    case Outcome::Failed:
        return m_action | ActionFailed;
    case Outcome::Unconfirmed:
        // The reverse of fromStatus, so action 3 unconfirmed gives StatusActionUnconfirmed + 3
        // again.
        return StatusActionUnconfirmed + m_action;
    }
    return 0;
}
