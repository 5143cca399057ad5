#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kazgram {

// Files that come from outside the program (kaz.ini, picture files, lesson
// pictures) are read only when they are regular files. A named pipe, a device
// such as /dev/zero, a socket or a directory (or a link to one of them) is
// refused at once, as a file that cannot be read: opening it never blocks and
// reading it never runs without end.

// Opens `path` read-only when it names a regular file. On failure returns
// false and sets `reason` to the platform's text for the error ("No such file
// or directory", "Is a directory", "Not a regular file").
bool openRegularFile(QFile &file, const QString &path, QString *reason = nullptr);

// Reads an open file up to its end or `maxBytes`, whichever comes first. The
// buffer grows with what the file holds; the cap is never reserved up front.
QByteArray readAtMost(QIODevice &device, qint64 maxBytes);

} // namespace kazgram
