#ifndef LINKCODES_H
#define LINKCODES_H

#include <QtGlobal>

// Action codes carried in byte 2 of a request; the controller answers with the same code when
// done and the code plus 0x80 when it failed.
enum GimbalAction : quint8 {
    NoAction = 0,
    Run = 1,
    Stop = 2,
    SaveFlash = 3,
    CalibAngles = 4,
    CalibSensors = 5,
};

// The gimbal's state, byte 3 of every reply. A controller may report other values; they are
// passed on as they are.
enum class GimbalState : quint8 {
    Stop = 0,
    Pause = 1,
    Run = 2,
    UnusualStop = 3,
};

// Added to an action code in a result: the action failed.
constexpr quint8 ActionFailed = 0x80;

// Request codes carried in byte 12 of a request; a reply repeats the code it answers.
enum LinkRequest : quint8 {
    NoRequest = 0,
    WriteParams = 1,
    WriteExtParams = 2,
    ReadParams = 0x11,
    ReadExtParams = 0x12,
    Telemetry = 0x21,
    TelemetryExtra = 0x22,
};

// Codes of Commrt::statusChangedText besides the action results 3..6 and 0x81..0x86, which
// ActionResult reads.
enum LinkStatus : quint16 {
    StatusParametersUploading = 0xFB,
    StatusParametersUploaded = 0xFC,
    StatusConnected = 0xFD,
    StatusUnconnected = 0xFE, // shown by the window when the port is handed to the bootloader
    StatusDisconnected = 0xFF,
    // Plus an action code: nothing answered the action in LinkSession::ActionTimeoutFrames
    // frames, and it is no longer sent.
    StatusActionUnconfirmed = 0x100,
};

#endif
