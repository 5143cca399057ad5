/*
 * Reads JSON page descriptions and reports errors that point at file:line:column. Source parses
 * the text once with QJsonDocument. Line starts and a byte offset for every value path are worked
 * out lazily, on the first location query, by Indexer walking the already-valid text. Node pairs a
 * value with its path, such as "controls[2].rect", and an error sink. Its typed readers report
 * mismatches to the sink and return neutral defaults, so one pass collects every error instead of
 * stopping at the first.
 */
#include "exercises/frame/jsonreader.h"

#include "common/colours.h"
#include "content/contenttable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace kazgram::json {

namespace {

// Walks valid JSON text and records the byte offset of every value by path.
class Indexer
{
public:
    // The walker checks no syntax, because it trusts the text to be valid JSON: it is only run
    // after QJsonDocument has accepted that text.
    Indexer(const QByteArray &text, QHash<QString, int> &offsets)
        : t(text)
        , out(offsets)
    {
    }

    void run()
    {
        skipSpace();
        value(QString());
    }

private:
    void skipSpace()
    {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t'))
            ++i;
    }

    QString string()
    {
        // at the opening quote
        QByteArray raw;
        ++i;
        while (i < t.size() && t[i] != '"') {
            // A backslash is copied together with the character after it, so an escaped quote does
            // not end the string early.
            if (t[i] == '\\' && i + 1 < t.size()) {
                raw.append(t[i]);
                ++i;
            }
            raw.append(t[i]);
            ++i;
        }
        ++i;
        // Keys of the page format are plain ASCII; decode escapes through Qt for safety.
        const QJsonDocument d = QJsonDocument::fromJson("[\"" + raw + "\"]");
        return d.array().at(0).toString();
    }

    void value(const QString &path)
    {
        // Each value's offset is that of its first character. The root gets the empty path, and
        // children get paths like "a", "a.b" and "a[0]".
        out.insert(path, int(i));
        if (i >= t.size())
            return;
        const char c = t[i];
        if (c == '{') {
            ++i;
            skipSpace();
            while (i < t.size() && t[i] != '}') {
                const int keyAt = int(i);
                const QString key = string();
                skipSpace();
                // The colon is skipped without being looked at, which valid input makes correct.
                ++i; // ':'
                skipSpace();
                const QString child = path.isEmpty() ? key : path + u'.' + key;
                value(child);
                // The "#key" entry keeps where the key's opening quote is, so allowOnly can point
                // at an unknown field's name rather than at its value.
                out.insert(child + QStringLiteral("#key"), keyAt);
                skipSpace();
                if (i < t.size() && t[i] == ',') {
                    ++i;
                    skipSpace();
                }
            }
            ++i;
        } else if (c == '[') {
            ++i;
            skipSpace();
            int n = 0;
            while (i < t.size() && t[i] != ']') {
                // Element paths count from 0, so the second element of "rows" is "rows[1]".
                value(path + QStringLiteral("[%1]").arg(n++));
                skipSpace();
                if (i < t.size() && t[i] == ',') {
                    ++i;
                    skipSpace();
                }
            }
            ++i;
        } else if (c == '"') {
            string();
        } else {
            // Numbers, true, false and null run until a delimiter or whitespace.
            while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && t[i] != ' '
                   && t[i] != '\n' && t[i] != '\r' && t[i] != '\t')
                ++i;
        }
    }

    const QByteArray &t;
    QHash<QString, int> &out;
    qsizetype i = 0;
};

QString describe(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: return QStringLiteral("nothing");
    }
    return QString();
}

} // namespace

Source::Source(QString fileName, QByteArray text)
    : m_fileName(std::move(fileName))
    , m_text(std::move(text))
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(m_text, &err);
    if (err.error != QJsonParseError::NoError) {
        // On a parse error, only the empty path is indexed, at the error offset. Every location()
        // lookup then walks up to it and so points at the parse error, while the root holds Qt's
        // message.
        m_offsets.insert(QString(), err.offset);
        m_root = QJsonValue(err.errorString());
        return;
    }
    m_root = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    m_valid = true;
}

void Source::ensureIndex() const
{
    if (m_indexed)
        return;
    // The flag is set first, so the index is built at most once per Source. Line starts hold the
    // offset of each line's first byte: "ab\ncd" gives {0, 3}.
    m_indexed = true;
    m_lineStarts.append(0);
    for (int k = 0; k < m_text.size(); ++k) {
        if (m_text[k] == '\n')
            m_lineStarts.append(k + 1);
    }
    // Text that failed to parse is not walked, since the walker relies on valid structure.
    if (m_valid)
        Indexer(m_text, m_offsets).run();
}

QString Source::location(const QString &path) const
{
    ensureIndex();
    QString p = path;
    int offset = -1;
    // An unindexed path falls back to its parent. For example, "controls[3].name" tries
    // "controls[3]", then "controls", then "", cutting at whichever of '.' or '[' comes last.
    while (true) {
        const auto it = m_offsets.constFind(p);
        if (it != m_offsets.constEnd()) {
            offset = it.value();
            break;
        }
        if (p.isEmpty())
            break;
        const qsizetype cut = std::max(p.lastIndexOf(u'.'), p.lastIndexOf(u'['));
        // A missing field points at its object; a missing element at its array.
        p = cut < 0 ? QString() : p.left(cut);
    }
    if (offset < 0)
        return m_fileName;
    const auto line = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset) - m_lineStarts.cbegin();
    const int column = offset - m_lineStarts.at(line - 1) + 1;
    return QStringLiteral("%1:%2:%3").arg(m_fileName).arg(line).arg(column);
}

Node::Node(const Source *source, QJsonValue value, QString path, Errors *errors)
    : m_source(source)
    , m_value(std::move(value))
    , m_path(std::move(path))
    , m_errors(errors)
{
}

void Node::error(const QString &message) const
{
    // A node without a sink reports nothing; this is how children of missing or wrongly typed
    // parents stay quiet.
    if (!m_errors)
        return;
    const QString where = m_source ? m_source->location(m_path) : QString();
    m_errors->add(QStringLiteral("%1: %2: %3").arg(where, m_path.isEmpty() ? QStringLiteral("(top)") : m_path, message));
}

bool Node::expect(bool ok, const char *what) const
{
    if (!ok)
        error(QStringLiteral("expected %1, found %2").arg(QString::fromLatin1(what), describe(m_value)));
    return ok;
}

Node Node::field(const QString &key) const
{
    Node n = optional(key);
    if (m_value.isObject() && n.isMissing()) {
        error(QStringLiteral("missing field \"%1\"").arg(key));
        // Without this, a later toString() on the missing field would add a second "found nothing"
        // error.
        n.m_errors = nullptr; // reported once: reading the missing value says nothing more
    }
    return n;
}

Node Node::optional(const QString &key) const
{
    const QString childPath = m_path.isEmpty() ? key : m_path + u'.' + key;
    // A parent that is itself missing adds no report; any other non-object parent reports once.
    // The child gets no sink either way.
    if (!m_value.isObject()) {
        if (!m_value.isUndefined())
            expect(false, "an object");
        return Node(m_source, QJsonValue(QJsonValue::Undefined), childPath, nullptr);
    }
    // A key the object lacks gives an Undefined value with the parent's sink, so only the caller's
    // reader reports it.
    return Node(m_source, m_value.toObject().value(key), childPath, m_errors);
}

bool Node::has(const QString &key) const
{
    return m_value.isObject() && m_value.toObject().contains(key);
}

QStringList Node::keys() const
{
    return m_value.isObject() ? m_value.toObject().keys() : QStringList();
}

bool Node::allowOnly(std::initializer_list<const char *> allowed) const
{
    QStringList l;
    for (const char *a : allowed)
        l.append(QString::fromLatin1(a));
    return allowOnly(l);
}

bool Node::allowOnly(const QStringList &allowed) const
{
    // A missing object passes, and any other non-object is reported as not an object.
    if (!m_value.isObject())
        return expect(m_value.isUndefined(), "an object");
    bool ok = true;
    for (const QString &k : m_value.toObject().keys()) {
        if (!allowed.contains(k)) {
            const QString childPath = m_path.isEmpty() ? k : m_path + u'.' + k;
            if (m_errors) {
                const QString where = m_source ? m_source->location(childPath + QStringLiteral("#key")) : QString();
                m_errors->add(QStringLiteral("%1: %2: unknown field \"%3\" (allowed: %4)")
                                  .arg(where, childPath, k, allowed.join(QStringLiteral(", "))));
            }
            ok = false;
        }
    }
    return ok;
}

QList<Node> Node::elements() const
{
    QList<Node> out;
    // A non-array, including a missing one, is reported when the node has a sink, and yields no
    // elements.
    if (!expect(m_value.isArray(), "an array"))
        return out;
    const QJsonArray a = m_value.toArray();
    out.reserve(a.size());
    for (int k = 0; k < a.size(); ++k)
        out.append(Node(m_source, a.at(k), m_path + QStringLiteral("[%1]").arg(k), m_errors));
    return out;
}

int Node::size() const
{
    return m_value.isArray() ? int(m_value.toArray().size()) : 0;
}

QString Node::toString() const
{
    return expect(m_value.isString(), "a string") ? m_value.toString() : QString();
}

int Node::toInt() const
{
    // The whole numbers of a description are pixels, sizes and counts: one
    // past a million is a slip, and refusing it keeps every sum of them well
    // inside the range of int (and a number like 6e64 from being cast at all).
    constexpr double kLimit = 1000000;
    const double d = m_value.toDouble();
    // For example, 2.5 fails the trunc test, 1000000 passes and 1000001 fails. Each failure
    // returns 0.
    if (!expect(m_value.isDouble() && d >= -kLimit && d <= kLimit && d == std::trunc(d),
                "a whole number from -1000000 to 1000000"))
        return 0;
    return int(d);
}

double Node::toDouble() const
{
    return expect(m_value.isDouble(), "a number") ? m_value.toDouble() : 0.0;
}

bool Node::toBool() const
{
    return expect(m_value.isBool(), "true or false") ? m_value.toBool() : false;
}

QString Node::toString(const QString &fallback) const
{
    // Only a missing value takes the fallback; a value of the wrong type is still reported and
    // gives the neutral default.
    return isMissing() ? fallback : toString();
}

int Node::toInt(int fallback) const
{
    return isMissing() ? fallback : toInt();
}

bool Node::toBool(bool fallback) const
{
    return isMissing() ? fallback : toBool();
}

QStringList Node::toStringList() const
{
    QStringList out;
    for (const Node &e : elements())
        out.append(e.toString());
    return out;
}

QList<int> Node::toIntList() const
{
    QList<int> out;
    for (const Node &e : elements())
        out.append(e.toInt());
    return out;
}

QRect Node::toRect() const
{
    const QList<int> v = toIntList();
    if (v.size() != 4) {
        // A wrong element count is reported only for arrays, since elements() has already reported
        // a non-array.
        if (m_value.isArray())
            error(QStringLiteral("expected [left, top, width, height]"));
        return QRect();
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

QPoint Node::toPoint() const
{
    const QList<int> v = toIntList();
    if (v.size() != 2) {
        if (m_value.isArray())
            error(QStringLiteral("expected [left, top]"));
        return QPoint();
    }
    return QPoint(v[0], v[1]);
}

QColor Node::toColour() const
{
    const QString s = toString();
    // A failed toString() returns a null QString, which has already been reported, so this gives
    // an invalid colour without a second message.
    if (s.isNull())
        return QColor();
    if (s.startsWith(u'#')) {
        const QColor c = QColor::fromString(s);
        // Only #rrggbb and #aarrggbb lengths are accepted. A form like "#fff" parses, but it is
        // reported and its colour is still returned.
        if (!c.isValid() || (s.size() != 7 && s.size() != 9))
            error(QStringLiteral("\"%1\" is not a colour (use #rrggbb or a colour name)").arg(s));
        return c;
    }
    bool ok = false;
    const QColor c = namedColour(s, &ok);
    if (!ok)
        error(QStringLiteral("unknown colour \"%1\" (known: %2)").arg(s, colourNames().join(QStringLiteral(", "))));
    return c;
}

QString Node::toContentName() const
{
    const QString s = toString();
    // The string is returned even when it is reported, and null strings skip the check because
    // toString() has reported them.
    if (!s.isNull() && !ContentTable::isName(s))
        error(QStringLiteral("\"%1\" names no content string").arg(s));
    return s;
}

QString Node::toChoice(const QStringList &choices) const
{
    const QString s = toString();
    // The same applies to choices: the reported string is still returned to the caller.
    if (!s.isNull() && !choices.contains(s))
        error(QStringLiteral("\"%1\" is not one of: %2").arg(s, choices.join(QStringLiteral(", "))));
    return s;
}

} // namespace kazgram::json
