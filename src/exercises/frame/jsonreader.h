#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QJsonValue>
#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace kazgram::json {

// One JSON file: its text parsed by Qt's JSON parser, plus an index from each
// field path ("controls[3].font.px") to its line and column, so that errors
// can point at the place in the file.
class Source
{
public:
    Source(QString fileName, QByteArray text);

    bool isValid() const { return m_valid; }
    const QString &fileName() const { return m_fileName; }
    QJsonValue root() const { return m_root; }
    // "file:line:column" of the value at `path`, or of its nearest parent.
    QString location(const QString &path) const;

private:
    // The index is built on first use: only a description with an error needs it.
    void ensureIndex() const;

    QString m_fileName;
    QByteArray m_text;
    QJsonValue m_root;
    bool m_valid = false;
    mutable bool m_indexed = false;
    mutable QHash<QString, int> m_offsets;
    mutable QList<int> m_lineStarts;
};

// Collected error messages of one load.
class Errors
{
public:
    void add(const QString &message) { m_messages.append(message); }
    bool isEmpty() const { return m_messages.isEmpty(); }
    const QStringList &messages() const { return m_messages; }
    QString text() const { return m_messages.join(u'\n'); }

private:
    QStringList m_messages;
};

// A value inside a Source, with its path. Every accessor checks the type and
// records a precise error ("Z7.json:12:5: controls[3].font.px: expected a
// whole number") instead of inventing a default.
class Node
{
public:
    Node() = default;
    Node(const Source *source, QJsonValue value, QString path, Errors *errors);

    bool isMissing() const { return m_value.isUndefined(); }
    bool isNull() const { return m_value.isNull(); }
    bool isObject() const { return m_value.isObject(); }
    bool isArray() const { return m_value.isArray(); }
    bool isString() const { return m_value.isString(); }
    bool isNumber() const { return m_value.isDouble(); }
    const QString &path() const { return m_path; }
    QJsonValue value() const { return m_value; }
    Errors *errors() const { return m_errors; }

    // Objects. field() requires the key; optional() may be missing.
    Node field(const QString &key) const;
    Node optional(const QString &key) const;
    bool has(const QString &key) const;
    QStringList keys() const;
    // Reports every key of the object that is not in `allowed`.
    bool allowOnly(std::initializer_list<const char *> allowed) const;
    bool allowOnly(const QStringList &allowed) const;

    // Arrays.
    QList<Node> elements() const;
    // Elements of an array, or none when the field is absent.
    QList<Node> elementsOrEmpty() const { return isMissing() ? QList<Node>() : elements(); }
    int size() const;

    // Scalars.
    QString toString() const;
    int toInt() const;
    double toDouble() const;
    bool toBool() const;
    // Typed accessors with a fallback for optional fields: the fallback is used
    // only when the field is absent, never when it has the wrong type.
    QString toString(const QString &fallback) const;
    int toInt(int fallback) const;
    bool toBool(bool fallback) const;
    QStringList toStringList() const;
    QList<int> toIntList() const;

    // [x, y, width, height]
    QRect toRect() const;
    // [x, y]
    QPoint toPoint() const;
    // A colour name of the course ("clInfoBk") or "#rrggbb".
    QColor toColour() const;
    // The name of a content string (checked against the table of 996 names).
    QString toContentName() const;
    // One of `choices`.
    QString toChoice(const QStringList &choices) const;

    // Records an error at this node.
    void error(const QString &message) const;

private:
    bool expect(bool ok, const char *what) const;

    const Source *m_source = nullptr;
    QJsonValue m_value = QJsonValue(QJsonValue::Undefined);
    QString m_path;
    Errors *m_errors = nullptr;
};

} // namespace kazgram::json
