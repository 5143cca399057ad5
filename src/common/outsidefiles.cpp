/*
 * Opens files for reading only when they are regular files, and reads a device up to a byte limit.
 * On Unix the file is opened once, and fstat checks that same descriptor, so the check and the
 * read concern one file. Elsewhere QFileInfo checks the path before QFile opens it.
 */
#include "common/outsidefiles.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kazgram {

namespace {
QString notRegularReason()
{
    return QStringLiteral("Not a regular file");
}
} // namespace

bool openRegularFile(QFile &file, const QString &path, QString *reason)
{
    QString why;
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a pipe with no writer returns at once instead of
    // waiting for one; the descriptor is looked at before anything is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        struct stat st{};
        if (::fstat(fd, &st) != 0)
            why = QString::fromLocal8Bit(std::strerror(errno));
        else if (S_ISDIR(st.st_mode))
            why = QString::fromLocal8Bit(std::strerror(EISDIR));
        else if (!S_ISREG(st.st_mode))
            why = notRegularReason();
        if (why.isEmpty()) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
                why = file.errorString();
        }
        // Only a successful QFile open takes the descriptor (AutoCloseHandle). On every failure it
        // is closed here.
        if (!why.isEmpty() && !file.isOpen())
            ::close(fd);
    }
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        why = notRegularReason();
    } else {
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            why = file.errorString();
    }
#endif
    if (why.isEmpty())
        return true;
    if (reason)
        *reason = why;
    return false;
}

QByteArray readAtMost(QIODevice &device, qint64 maxBytes)
{
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray bytes;
    // For a random-access device the buffer is reserved for the bytes left, capped at maxBytes: 10
    // bytes left and a limit of 4096 reserve 10.
    if (!device.isSequential())
        bytes.reserve(qBound<qint64>(0, device.size() - device.pos(), maxBytes));
    while (bytes.size() < maxBytes) {
        const qint64 want = qMin(kChunk, maxBytes - bytes.size());
        const qsizetype before = bytes.size();
        bytes.resize(before + want);
        const qint64 got = device.read(bytes.data() + before, want);
        // A read error (-1) or the end of the data (0) trims the unused tail and ends the loop; a
        // short positive read goes on reading.
        bytes.resize(before + qMax<qint64>(got, 0));
        if (got <= 0)
            break;
    }
    return bytes;
}

} // namespace kazgram
