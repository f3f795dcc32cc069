#include "parameterfile.h"

#include "parametertable.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>

namespace {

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
    for (const ParameterField &field : ParameterTable::fields())
        list << field.key();
    return list;
}

QString ParameterFile::withSuffix(const QString &fileName)
{
    const QString suffix = QStringLiteral(".conf");
    if (fileName.right(suffix.size()).toLower() == suffix)
        return fileName;
    return fileName + suffix;
}

ParameterFile::Result ParameterFile::write(const QString &fileName, const GimbalParam &param)
{
    // Written in INI form by hand rather than through QSettings, which would sort the keys and
    // hide the reason of a failed write.
    QByteArray text = "[General]\n";
    for (const ParameterField &field : ParameterTable::fields())
        text += field.key().toLatin1() + '=' + QByteArray::number(field.value(param)) + '\n';

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return failure(CannotWrite, file.errorString());
    return Result();
}

ParameterFile::Result ParameterFile::read(const QString &fileName, GimbalParam *param)
{
    QFile probe(fileName);
    if (!probe.open(QIODevice::ReadOnly))
        return failure(CannotRead, probe.errorString());
    probe.close();

    QSettings settings(fileName, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return failure(NotIniText);

    GimbalParam loaded = *param;
    for (const ParameterField &field : ParameterTable::fields()) {
        Result result;
        result.key = field.key();
        if (!settings.contains(result.key)) {
            result.status = MissingKey;
            return result;
        }
        const QVariant stored = settings.value(result.key);
        // A value with commas comes back as a list, which is no number either.
        result.value = stored.typeId() == QMetaType::QString
                           ? stored.toString()
                           : stored.toStringList().join(QLatin1Char(','));
        result.minimum = field.minimum;
        result.maximum = field.maximum;
        bool isNumber = false;
        const int value = result.value.trimmed().toInt(&isNumber, 10);
        if (stored.typeId() != QMetaType::QString || !isNumber || !field.allows(value)) {
            result.status = BadValue;
            return result;
        }
        field.store(loaded, value);
    }
    if (const ParameterTable::LimitPair *inverted = ParameterTable::invertedLimits(*param, loaded)) {
        Result result;
        result.status = LimitsInverted;
        result.key = inverted->minimum.key();
        result.otherKey = inverted->maximum.key();
        return result;
    }
    *param = loaded;
    return Result();
}

QString ParameterFile::describeReadFailure(const Result &result, const QString &fileName)
{
    const QString file = QDir::toNativeSeparators(fileName);
    switch (result.status) {
    case CannotRead:
        return tr("The parameter file %1 cannot be read: %2").arg(file, result.reason);
    case NotIniText:
        return tr("The file %1 is not a parameter file.").arg(file);
    case MissingKey:
        return tr("The parameter file %1 lacks the key %2.").arg(file, result.key);
    case BadValue:
        return tr("In the parameter file %1 the key %2 holds \"%3\", which is not a whole number "
                  "from %4 to %5.")
            .arg(file, result.key, result.value)
            .arg(result.minimum)
            .arg(result.maximum);
    case LimitsInverted:
        return tr("In the parameter file %1 the minimum %2 lies above the maximum %3.")
            .arg(file, result.key, result.otherKey);
    case Ok:
    case CannotWrite:
        break;
    }
    return {};
}
