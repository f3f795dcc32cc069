// Reads arbitrary bytes as a parameter file and checks what must always hold: a refused file
// leaves the block untouched; an accepted one holds only values the settings page can produce,
// no minimum above its maximum, and saves and reads back to the same block.
#include "parameterfile.h"
#include "parametertable.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

bool sameBlock(const GimbalParam &a, const GimbalParam &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = (qInstallMessageHandler(silence), true);
    Q_UNUSED(quiet);
    // Settings files are cached by name; a fresh name per input keeps inputs apart.
    static quint64 counter = 0;
    const QString path =
        QDir::tempPath() +
        QStringLiteral("/fuzz_parameterfile_%1_%2.conf").arg(getpid()).arg(counter++);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    GimbalParam before;
    std::memset(&before, 0x5A, sizeof before);
    GimbalParam block = before;
    const ParameterFile::Result result = ParameterFile::read(path, &block);
    QFile::remove(path);
    if (result.status != ParameterFile::Ok) {
        if (!sameBlock(block, before))
            abort();
        return 0;
    }
    for (const ParameterField &field : ParameterTable::fields()) {
        if (!field.allows(field.value(block)))
            abort();
    }
    if (ParameterTable::invertedLimits(before, block))
        abort();
    GimbalParam again = before;
    if (ParameterFile::write(path, block).status != ParameterFile::Ok ||
        ParameterFile::read(path, &again).status != ParameterFile::Ok || !sameBlock(again, block))
        abort();
    QFile::remove(path);
    return 0;
}
