#include "firmwareversion.h"

QString FirmwareVersion::text(int tenths)
{
    // Two places, as the upgrade page has always shown it.
    return QString::number(tenths / 10.0, 'f', 2);
}
