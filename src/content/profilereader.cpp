/*
 * Parses one section of an initialisation file into a hash from lower-cased key to cleaned value.
 * fromFile opens only a regular file and reads at most kMaxFileBytes. fromBytes then decodes the
 * bytes, splits them into lines, tracks whether it is before, inside or past the wanted section,
 * and stores each kept key once. value() and contains() lower the requested key in the same way,
 * so lookups ignore letter case.
 */
#include "content/profilereader.h"

#include "common/outsidefiles.h"

#include <QFile>

namespace kazgram {

namespace {

bool isBlank(QChar c)
{
    // Line ends are not blanks here, because fromBytes has already split the lines at them.
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

QStringView trimBlanks(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.sliced(begin, end - begin);
}

QString cleanValue(QStringView raw)
{
    QStringView v = raw;
    // The order matters. Cutting at NUL comes first, so a quote after a NUL is never seen.
    // Trimming comes before unquoting, so `  "a b"  ` gives a b, while `'a b"` keeps both quotes
    // because they differ. The length cap comes last and counts the characters of the unquoted
    // value.
    const qsizetype nul = v.indexOf(QChar(0));
    if (nul >= 0)
        v = v.first(nul);
    v = trimBlanks(v);
    if (v.size() >= 2) {
        const QChar first = v.front();
        if ((first == u'"' || first == u'\'') && v.back() == first)
            v = v.sliced(1, v.size() - 2);
    }
    if (v.size() > ProfileSection::kMaxValueLength)
        v = v.first(ProfileSection::kMaxValueLength);
    return v.toString();
}

// Writes the lower-case form of `key` into `out`, reusing its storage: keys are
// lowered once per line of the file, so the common all-ASCII case allocates nothing.
void lowerKey(QStringView key, QString &out)
{
    for (const QChar c : key) {
        // Any non-ASCII character switches the whole key to full Unicode lowering.
        if (c.unicode() >= 0x80) {
            out = key.toString().toLower();
            return;
        }
    }
    // Resizing reuses the buffer when `out` is already big enough. Only A to Z change, by adding
    // 32.
    out.resize(key.size());
    QChar *d = out.data();
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        d[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
}

} // namespace

QString ProfileSection::decode(const QByteArray &bytes)
{
    // Example: the bytes FF FE 41 00 42 00 give units = 2 and the text "AB". With only a fifth
    // byte after the mark, (5 - 2) / 2 = 1 unit, so the text is "A".
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE) {
        // UTF-16 LE; an odd trailing byte (truncated file) is dropped.
        const qsizetype units = (bytes.size() - 2) / 2;
        QString text(units, Qt::Uninitialized);
        const uchar *p = reinterpret_cast<const uchar *>(bytes.constData()) + 2;
        QChar *out = text.data();
        for (qsizetype i = 0; i < units; ++i)
            out[i] = QChar(char16_t(p[2 * i] | (p[2 * i + 1] << 8)));
        return text;
    }
    QByteArrayView view(bytes);
    if (view.size() >= 3 && uchar(view[0]) == 0xEF && uchar(view[1]) == 0xBB && uchar(view[2]) == 0xBF)
        view = view.sliced(3);
    // Invalid byte sequences become U+FFFD; they never stop the read.
    return QString::fromUtf8(view);
}

ProfileSection ProfileSection::fromFile(const QString &path, QStringView section, const QSet<QString> *keep)
{
    QFile file;
    // A path that cannot be opened gives an empty section, so every value() returns its fallback.
    if (!openRegularFile(file, path))
        return {};
    return fromBytes(readAtMost(file, kMaxFileBytes), section, keep);
}

ProfileSection ProfileSection::fromBytes(const QByteArray &bytes, QStringView section, const QSet<QString> *keep)
{
    ProfileSection result;
    const QString text = decode(bytes);
    const QStringView all(text);

    QString lowered;
    enum class State { Before, Inside, After } state = State::Before;
    qsizetype pos = 0;
    const qsizetype n = all.size();
    while (pos < n && state != State::After) {
        qsizetype end = pos;
        // A line ends at \n or \r. A \r\n pair yields an empty line in between, which is neither a
        // heading nor a key and is skipped.
        while (end < n && all[end] != u'\n' && all[end] != u'\r')
            ++end;
        const QStringView line = trimBlanks(all.sliced(pos, end - pos));
        pos = end + 1;

        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            if (close < 0)
                continue; // not a heading; not a key either
            const QStringView name = trimBlanks(line.sliced(1, close - 1));
            const bool matches = name.compare(section, Qt::CaseInsensitive) == 0;
            // Once inside, any heading moves the state to After and the loop ends, so a later
            // section of the same name never adds keys.
            if (state == State::Inside)
                state = State::After; // only the first section of a name is read
            else if (matches)
                state = State::Inside;
            continue;
        }
        if (state != State::Inside)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        // The key is the text before the first '=', so "a=b=c" stores b=c under a, and "=x" has an
        // empty key and is skipped.
        QStringView key = trimBlanks(line.first(eq));
        const qsizetype keyNul = key.indexOf(QChar(0));
        if (keyNul >= 0)
            key = key.first(keyNul);
        if (key.isEmpty())
            continue;
        lowerKey(key, lowered);
        // The filter runs before the duplicate test, on the lowered key, so keys that are not kept
        // never enter the hash.
        if (keep && !keep->contains(lowered))
            continue;
        if (result.m_values.contains(lowered))
            continue; // the first occurrence wins
        result.m_values.insert(lowered, cleanValue(line.sliced(eq + 1)));
    }
    return result;
}

QString ProfileSection::value(QStringView key, const QString &fallback) const
{
    QString lowered;
    lowerKey(key, lowered);
    const auto it = m_values.constFind(lowered);
    return it == m_values.constEnd() ? fallback : it.value();
}

bool ProfileSection::contains(QStringView key) const
{
    QString lowered;
    lowerKey(key, lowered);
    return m_values.contains(lowered);
}

} // namespace kazgram
