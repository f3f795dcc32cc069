#ifndef PARAMETERUPLOAD_H
#define PARAMETERUPLOAD_H

#include "gimbalrecords.h"

#include <QMetaType>

// What asked for a parameter upload; the change history keeps it with each change.
enum class ParameterSource : quint8 {
    Edit,    // a control of the settings page
    Import,  // a parameter file
    Restore, // a backup
    Undo,    // the history's undo
};

// One upload as it ended: acknowledged by the controller, or cut off by a link loss, a
// disconnect or a firmware upgrade.
struct ParameterUpload
{
    GimbalParam before = {}; // the controller's block as last read or acknowledged
    GimbalParam after = {};  // the block the last upload frame carried
    ExtParam ext = {};
    ParameterSource source = ParameterSource::Edit;
    bool confirmed = false;
};

Q_DECLARE_METATYPE(ParameterUpload)

#endif
