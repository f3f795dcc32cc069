/*
 * Saves and loads the gimbal parameter block as INI text, one key per byte. A table of keys, byte
 * offsets into GimbalParam and signedness drives both directions. write prints each byte as a
 * number under its key in table order. read checks the keys in the same order and stops at the
 * first missing or bad one. It fills a copy and hands it back only when every key has passed, so a
 * failed read leaves the caller's block as it was.
 */
#include "parameterfile.h"

#include <QFile>
#include <QSaveFile>
#include <QSettings>

#include <cstddef>
#include <vector>

namespace {

struct Field
{
    QString key;
    size_t offset;
    bool isSigned;
};

// The fields in file order, which differs from storage order: the motor torques follow the
// initial angles here.
const std::vector<Field> &fields()
{
    // Built once on first use; the prefix goes in front of every name.
    static const std::vector<Field> list = [] {
        const QString prefix = QStringLiteral("Kavrel_");
        std::vector<Field> f;
        auto add = [&](const char *name, size_t offset, bool isSigned) {
            f.push_back({prefix + QLatin1String(name), offset, isSigned});
        };
// The key is the member's own name, so renaming a GimbalParam member changes its file key.
#define KAVREL_FIELD(name, isSigned) add(#name, offsetof(GimbalParam, name), isSigned)
        KAVREL_FIELD(receiver_type, false);
        KAVREL_FIELD(default_gbmode, false);
        KAVREL_FIELD(roll_ar_mode, false);
        KAVREL_FIELD(pitch_ar_mode, false);
        KAVREL_FIELD(roll_max_rate, false);
        KAVREL_FIELD(pitch_max_rate, false);
        KAVREL_FIELD(heading_max_rate, false);
        KAVREL_FIELD(roll_angle_max, true);
        KAVREL_FIELD(roll_angle_min, true);
        KAVREL_FIELD(pitch_angle_max, true);
        KAVREL_FIELD(pitch_angle_min, true);
        KAVREL_FIELD(heading_angle_max, true);
        KAVREL_FIELD(heading_angle_min, true);
        KAVREL_FIELD(roll_angle_zero, true);
        KAVREL_FIELD(pitch_angle_zero, true);
        KAVREL_FIELD(heading_angle_zero, true);
        KAVREL_FIELD(motor_torque_roll, false);
        KAVREL_FIELD(motor_torque_tilt, false);
        KAVREL_FIELD(motor_torque_pan, false);
#undef KAVREL_FIELD
        // The dir and index arrays give eight keys each: dir0..dir7 signed, index0..index7
        // unsigned, one byte apart from the start of their array.
        for (int i = 0; i < 8; ++i)
            f.push_back({prefix + QStringLiteral("dir%1").arg(i),
                         offsetof(GimbalParam, dir) + size_t(i), true});
        for (int i = 0; i < 8; ++i)
            f.push_back({prefix + QStringLiteral("index%1").arg(i),
                         offsetof(GimbalParam, index) + size_t(i), false});
        return f;
    }();
    return list;
}

int fieldValue(const GimbalParam &param, const Field &field)
{
    // Reads the raw byte at the field's offset; byte 0xFF gives -1 for a signed field and 255 for
    // an unsigned one.
    const quint8 byte = reinterpret_cast<const quint8 *>(&param)[field.offset];
    return field.isSigned ? int(qint8(byte)) : int(byte);
}

ParameterFile::Result failure(ParameterFile::Status status, const QString &reason = QString())
{
    ParameterFile::Result result;
    result.status = status;
    result.reason = reason;
    return result;
}

} // namespace

QStringList ParameterFile::keys()
{
    QStringList list;
    for (const Field &field : fields())
        list << field.key;
    return list;
}

QString ParameterFile::withSuffix(const QString &fileName)
{
    const QString suffix = QStringLiteral(".conf");
    // The suffix test ignores case: name.CONF is kept, name.txt becomes name.txt.conf.
    if (fileName.right(suffix.size()).toLower() == suffix)
        return fileName;
    return fileName + suffix;
}

ParameterFile::Result ParameterFile::write(const QString &fileName, const GimbalParam &param)
{
    // Written in INI form by hand rather than through QSettings, which would sort the keys and
    // hide the reason of a failed write.
    QByteArray text = "[General]\n";
    for (const Field &field : fields())
        text += field.key.toLatin1() + '=' + QByteArray::number(fieldValue(param, field)) + '\n';

    QSaveFile file(fileName);
    // QSaveFile replaces the target only on commit, so a short write or a failed commit leaves an
    // existing file unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return failure(CannotWrite, file.errorString());
    return Result();
}

ParameterFile::Result ParameterFile::read(const QString &fileName, GimbalParam *param)
{
    // Opened first so that an unreadable file reports the system's reason, which QSettings would
    // not give.
    QFile probe(fileName);
    if (!probe.open(QIODevice::ReadOnly))
        return failure(CannotRead, probe.errorString());
    probe.close();

    QSettings settings(fileName, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return failure(NotIniText);

    // Starts from the caller's block, so a read that stops midway changes nothing.
    GimbalParam loaded = *param;
    auto *bytes = reinterpret_cast<quint8 *>(&loaded);
    for (const Field &field : fields()) {
        Result result;
        result.key = field.key;
        if (!settings.contains(field.key)) {
            result.status = MissingKey;
            return result;
        }
        const QVariant stored = settings.value(field.key);
        // A value with commas comes back as a list, which is no number either.
        result.value = stored.typeId() == QMetaType::QString
                           ? stored.toString()
                           : stored.toStringList().join(QLatin1Char(','));
        // The range goes back with the key so that a caller can show it, for example -128..127 for
        // roll_angle_max.
        result.minimum = field.isSigned ? -128 : 0;
        result.maximum = field.isSigned ? 127 : 255;
        bool isNumber = false;
        // Base 10 after trimming: " 12 " reads as 12, while "0x1A", or "300" for an unsigned
        // field, ends as BadValue.
        const int value = result.value.trimmed().toInt(&isNumber, 10);
        if (stored.typeId() != QMetaType::QString || !isNumber || value < result.minimum ||
            value > result.maximum) {
            result.status = BadValue;
            return result;
        }
        // Stores the two's-complement byte: -1 becomes 0xFF, which fieldValue turns back into -1.
        bytes[field.offset] = quint8(value);
    }
    *param = loaded;
    return Result();
}
