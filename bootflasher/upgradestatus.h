#ifndef UPGRADESTATUS_H
#define UPGRADESTATUS_H

#include <QtGlobal>

// Status codes an upgrade run reports through UpgradeEvent::code().
enum UpgradeStatus : qint32 {
    UpgradeRunEnded = 1,        // always the last event of a run
    UpgradeUnexpectedReply = 2, // run ended
    UpgradePortOpened = 3,      // port() is valid
    UpgradePortOpenFailed = 4,  // port() is valid; run ended
    UpgradeWaitingForBootloader = 5,
    UpgradeVersionAccepted = 6,   // expectedVersion() and deviceVersion() are valid
    UpgradeVersionMismatch = 7,   // expectedVersion() and deviceVersion() are valid; run ended
    UpgradeDeviceCrcError = 8,    // frame resent; posted only in the Go to app stage
    UpgradeReplyInvalid = 9,      // frame resent; posted only in the Go to app stage
    UpgradeReplyTimeout = 10,     // frame resent; never posted
    UpgradeProgress = 11,         // progress() is valid (0..100)
    UpgradeImageLengthError = 12, // empty image or length not a multiple of 16; run ended
    UpgradeFileOpened = 13,
    UpgradeFileOpenFailed = 14, // run ended
    UpgradeFileInfo = 15,       // imageLength() and headerWord() are valid
    UpgradeWaitingForErase = 16,
    UpgradeFlashErased = 17,
    UpgradeEraseFailed = 18,       // run ended
    UpgradeImageTooLarge = 19,     // run ended
    UpgradePacketLengthError = 20, // run ended
    UpgradeDownloadBegins = 21,
    UpgradeImageWritten = 22,
    UpgradePacketAddressError = 23, // run ended
    UpgradeFlashProgramError = 24,  // run ended
    UpgradeAppHeadWritten = 25,
    UpgradeAppHeadError = 26, // run ended
    UpgradeAppStarting = 27,  // run ended successfully
    UpgradeGoToAppError = 28, // run ended
    UpgradeCheckingFile = 29,
    UpgradeFileFits = 30,
    UpgradeFileDoesNotFit = 31,   // run ended
    UpgradeWrongDeviceState = 32, // run ended
    // The port hung up or vanished under the run (device unplugged or switched off); run ended.
    // Nothing is known about what the device took last: a new run starts over from Enter.
    UpgradePortLost = 33
};

#endif
