// What the lesson tool checks in a lesson source before it renders it, and
// how it keeps a suffix such as "-дар/-дер" on one line.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace lessons {

// A run of lesson numbers, "46-69" (or one number, "46").
struct Range {
    int first = 0;
    int last = -1;
    static Range parse(const QString &text);
    bool isValid() const { return first >= 1 && first <= last; }
    bool contains(int number) const { return number >= first && number <= last; }
    QString text() const;
    static bool anyContains(const QList<Range> &ranges, int number);
};

// "lesson07.html" for lesson 7.
QString sourceName(int number);

// The class names the style sheet defines (".rule" gives "rule").
QSet<QString> styleClasses(const QString &css);

// Lesson sources in `dir` that are not named lesson01.html … lesson<count>.html.
QStringList strayFiles(const QDir &dir, int count);

// Checks the source of lesson `number` read from `path`: UTF-8 text; tags
// well-formed and closed (<br/> for a line break), only the tags, attributes
// and entities a lesson uses; every class defined by the style; the first
// paragraph "N-сабақ · Урок N" with the lesson's own number; one <h1> title.
// Returns the faults, each naming the file and line; on success `html` is the
// text to render.
QStringList checkSource(const QString &path, int number, const QByteArray &bytes,
                        const QSet<QString> &classes, QString *html);

// Width of every lesson picture, in pixels.
constexpr int kPageWidth = 650;

// Lays the lesson text out in `doc` as the picture shows it: the lesson font,
// the style sheet, the margins and the picture's width, suffixes kept whole.
void layOut(QTextDocument *doc, const QString &html, const QString &style);

// The places where the laid-out lesson breaks a word or a suffix across two
// lines (a table too wide for the page squeezes its columns that way), each
// shown as "end of line|start of next line".
QStringList brokenWords(const QTextDocument &doc);

// The text with a word joiner after the hyphen that starts a suffix and after
// the slash between two suffixes, so that "-дар/-дер" never breaks across lines.
QString keepSuffixesWhole(const QString &html);

} // namespace lessons
