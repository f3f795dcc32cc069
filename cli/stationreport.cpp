#include "stationreport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

StationReport::~StationReport()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool StationReport::open(const QString &path)
{
    m_path = path;
    m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC,
                  0644);
    if (m_fd >= 0)
        return true;
    m_error = tr("%1 cannot be opened for appending: %2")
                  .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(strerror(errno)));
    return false;
}

bool StationReport::append(const QJsonObject &object)
{
    const QByteArray text = line(object) + '\n';
    // One write: with O_APPEND the line lands whole at the end, even beside another writer.
    ssize_t written = -1;
    do {
        written = ::write(m_fd, text.constData(), size_t(text.size()));
    } while (written < 0 && errno == EINTR);
    if (written == ssize_t(text.size()) && ::fsync(m_fd) == 0)
        return true;
    const int error = written < 0 || written == ssize_t(text.size()) ? errno : ENOSPC;
    // A partial line would spoil the next one: take it back, unless another writer has
    // appended behind it since.
    if (written > 0 && written < ssize_t(text.size())) {
        const off_t after = ::lseek(m_fd, 0, SEEK_CUR);
        if (after >= written && ::lseek(m_fd, 0, SEEK_END) == after) {
            [[maybe_unused]] const int cut = ::ftruncate(m_fd, after - written);
        }
    }
    m_error = tr("A line could not be added to %1: %2")
                  .arg(QDir::toNativeSeparators(m_path), QString::fromLocal8Bit(strerror(error)));
    return false;
}

QByteArray StationReport::line(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
