#ifndef FIRMWAREIMAGE_H
#define FIRMWAREIMAGE_H

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// What is known about a firmware file before any port is touched: whether the flash loader
// would take it (a 4-byte header word, then an image whose length is a non-zero multiple of 16),
// and how long it takes on the line. The one check of a firmware file, run by the upgrade page,
// kavrel-cli and the flash loader alike before they open the port. Knows no widgets.
class FirmwareImage
{
    Q_DECLARE_TR_FUNCTIONS(FirmwareImage)

public:
    enum class Problem {
        None,
        Missing,      // no file of that name
        NotAFile,     // a folder or a device
        Unreadable,   // the system refused to open it
        NoHeader,     // shorter than the header word
        EmptyImage,   // the header word and nothing after it
        NotBlockSize, // the image length is not a multiple of 16
        TooLarge,     // more than the bootloader's length field holds
    };

    struct Check
    {
        Problem problem = Problem::None;
        qint64 fileSize = 0;
        qint64 imageLength = 0;
        QString reason; // the system's text for Unreadable
        bool ok() const { return problem == Problem::None; }
        // No file could be read at all, as opposed to a file whose contents are wrong.
        bool fileUnusable() const
        {
            return problem == Problem::Missing || problem == Problem::NotAFile ||
                   problem == Problem::Unreadable;
        }
    };

    static Check inspect(const QString &path);
    // The user's sentence for a failed check, naming the file.
    static QString describe(const Check &check, const QString &path);

    // Milliseconds the bytes of a whole run take on the line (8N1 at the link's speed): every
    // block's command frame and its reply, plus the commands around the data stage. The
    // controller's own handling time comes on top.
    static qint64 lineTimeMs(qint64 imageLength);
};

#endif
