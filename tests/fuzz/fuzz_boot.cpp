// Feeds arbitrary bytes to the bootloader reply parser, and checks that what the parser accepts
// agrees with the reply decoder and that every frame the PC builds parses back.
#include "bootflasherlib.h"
#include "bootprotocol.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const qint32 count = qint32(qMin<size_t>(size, 1 << 20));
    quint8 destination[257];
    const bool valid = BootFlasherLib::recvDataProc(count, data, destination);

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), count);
    quint8 code = 0;
    quint32 value = 0;
    // A decoded reply is a valid frame the parser must have seen too.
    if (BootProtocol::decodeReply(bytes, &code, &value) && !valid)
        abort();

    // Any payload up to 255 bytes makes a frame that parses back to itself.
    const quint8 payloadSize = quint8(qMin<size_t>(size, 255));
    const QByteArray frame = BootProtocol::frame(data, payloadSize);
    if (!BootFlasherLib::recvDataProc(qint32(frame.size()),
                                      reinterpret_cast<const quint8 *>(frame.constData()),
                                      destination) ||
        memcmp(destination, data, payloadSize) != 0)
        abort();
    return 0;
}
