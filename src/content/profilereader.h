#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

namespace kazgram {

// Reads one section of an initialisation ("profile string") file the way the
// classic Windows reader does:
//  - section and key names are matched without regard to letter case;
//  - the value is the text after the first '=', with blanks around it dropped
//    and one pair of enclosing single or double quotes removed;
//  - a value is cut after its 2,047th character (and at a NUL character);
//  - the first occurrence of a key wins, and only the first section of a name is read;
//  - the file is UTF-16 little endian when it starts with FF FE, otherwise
//    8-bit text in the system code page (UTF-8 here; a UTF-8 byte-order mark is accepted).
// An absent or unreadable file reads as empty, and so does anything that is
// not a regular file (a pipe, a device, a directory). Nothing here ever fails.
class ProfileSection
{
public:
    static constexpr int kMaxValueLength = 2047;
    // Files are read up to this many bytes; anything past it is ignored, as
    // the characters of a value past its 2,047th are. A content file is tens of
    // kilobytes; even every value at its longest, in UTF-16, stays below this.
    static constexpr qint64 kMaxFileBytes = qint64(8) * 1024 * 1024;

    ProfileSection() = default;

    // `keep`, when given, holds the lower-case keys to keep; every other key
    // of the file is skipped while reading and costs no memory.
    static ProfileSection fromFile(const QString &path, QStringView section, const QSet<QString> *keep = nullptr);
    static ProfileSection fromBytes(const QByteArray &bytes, QStringView section, const QSet<QString> *keep = nullptr);

    // The value of `key`, or `fallback` when the key is absent.
    QString value(QStringView key, const QString &fallback = QString()) const;
    bool contains(QStringView key) const;
    int size() const { return int(m_values.size()); }
    // Every key read (in lower case) with its value.
    const QHash<QString, QString> &values() const { return m_values; }

    static QString decode(const QByteArray &bytes);

private:
    QHash<QString, QString> m_values; // lower-case key -> value
};

} // namespace kazgram
