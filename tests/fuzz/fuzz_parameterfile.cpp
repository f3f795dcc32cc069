// Reads arbitrary bytes as a parameter file and checks what must always hold: a refused text
// leaves the block untouched; an accepted one gave every field exactly once with a value the
// field holds, saves and reads back to the same block, and the check against any held block
// never lets a newly inverted limit pair through. ParameterFile::read refuses files above 64 KiB
// unread; parse() takes any size here.
#include "parametercheck.h"
#include "parameterfile.h"
#include "parametertable.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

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
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));

    GimbalParam before;
    std::memset(&before, 0x5A, sizeof before);
    GimbalParam block = before;
    const ParameterFile::Result result = ParameterFile::parse(text, &block);
    if (result.status != ParameterFile::Ok) {
        if (!sameBlock(block, before) || ParameterFile::describeReadFailure(result, "f").isEmpty())
            abort();
        return 0;
    }
    // Every key given once: a text without any one of them, or with one twice, was refused.
    for (const ParameterField &field : ParameterTable::fields()) {
        if (!field.canHold(field.value(block)))
            abort();
    }
    for (const QString &unknown : result.unknownKeys) {
        for (const QString &key : ParameterFile::keys()) {
            if (unknown.startsWith(key + QLatin1String(" (")))
                abort();
        }
    }
    const ParameterCheck::Result check = ParameterCheck::check(before, block);
    if (!check.inverted) {
        for (const ParameterTable::LimitPair &pair : ParameterTable::limitPairs()) {
            const bool changed = pair.minimum.value(before) != pair.minimum.value(block) ||
                                 pair.maximum.value(before) != pair.maximum.value(block);
            if (changed && pair.minimum.value(block) > pair.maximum.value(block))
                abort();
        }
    }
    for (const ParameterField *field : check.outOfRange) {
        if (field->allows(field->value(block)) || !field->heldByController())
            abort();
    }

    // What Export writes of it reads back the same.
    QByteArray exported = "[General]\r\n";
    for (const ParameterField &field : ParameterTable::fields())
        exported += field.key().toLatin1() + '=' + QByteArray::number(field.value(block)) + "\r\n";
    GimbalParam again = before;
    if (ParameterFile::parse(exported, &again).status != ParameterFile::Ok ||
        !sameBlock(again, block))
        abort();
    return 0;
}
