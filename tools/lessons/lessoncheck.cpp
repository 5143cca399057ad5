/*
 * Checks one lesson source and turns it into a laid-out page. checkSource decodes the bytes as
 * UTF-8 and rewrites named entities as numeric references. It then wraps the text in a <lesson>
 * root and walks it with QXmlStreamReader, matching tags, attributes and classes against fixed
 * sets and the style's classes. It hands back the text only when no fault was found. layOut puts
 * that text, with keepSuffixesWhole's word joiners, into a QTextDocument at the page width;
 * brokenWords then reads that document's line breaks, so it must run after layOut.
 */
#include "lessoncheck.h"

#include <QHash>
#include <QRegularExpression>
#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QXmlStreamReader>

namespace lessons {

namespace {

// The tags of Qt's rich text that lessons use.
const QSet<QString> &knownTags()
{
    static const QSet<QString> tags{
        QStringLiteral("p"),     QStringLiteral("h1"),     QStringLiteral("h2"),    QStringLiteral("h3"),
        QStringLiteral("span"),  QStringLiteral("b"),      QStringLiteral("i"),     QStringLiteral("u"),
        QStringLiteral("em"),    QStringLiteral("strong"), QStringLiteral("small"), QStringLiteral("sub"),
        QStringLiteral("sup"),   QStringLiteral("br"),     QStringLiteral("table"), QStringLiteral("tr"),
        QStringLiteral("td"),    QStringLiteral("th"),     QStringLiteral("ul"),    QStringLiteral("ol"),
        QStringLiteral("li"),    QStringLiteral("div")};
    return tags;
}

const QSet<QString> &knownAttributes()
{
    static const QSet<QString> names{
        QStringLiteral("class"),       QStringLiteral("width"),   QStringLiteral("border"),
        QStringLiteral("cellpadding"), QStringLiteral("cellspacing"), QStringLiteral("colspan"),
        QStringLiteral("rowspan"),     QStringLiteral("align"),   QStringLiteral("valign")};
    return names;
}

// Named entities a lesson may use, as the numbers the XML reader understands.
const QHash<QString, int> &knownEntities()
{
    // Values are Unicode code points; checkSource writes them as decimal references, so "mdash"
    // becomes "&#8212;". amp, lt, gt and quot are absent because checkSource passes them through
    // for the reader to resolve.
    static const QHash<QString, int> entities{
        {QStringLiteral("nbsp"), 0xA0},   {QStringLiteral("mdash"), 0x2014}, {QStringLiteral("ndash"), 0x2013},
        {QStringLiteral("laquo"), 0xAB},  {QStringLiteral("raquo"), 0xBB},   {QStringLiteral("rarr"), 0x2192},
        {QStringLiteral("larr"), 0x2190}, {QStringLiteral("middot"), 0xB7},  {QStringLiteral("times"), 0xD7},
        {QStringLiteral("hellip"), 0x2026}};
    return entities;
}

int lineOf(const QString &text, qsizetype position)
{
    return int(text.left(position).count(QLatin1Char('\n'))) + 1;
}

} // namespace

Range Range::parse(const QString &text)
{
    // Accepts "46" or "46-69" after trimming. Anything else keeps the defaults 0 and -1, which
    // isValid rejects; "69-46" parses but fails isValid because first > last.
    static const QRegularExpression form(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    Range range;
    if (m.hasMatch()) {
        range.first = m.captured(1).toInt();
        // Group 2 is empty for a single number, so "46" gives 46..46.
        range.last = m.capturedLength(2) ? m.captured(2).toInt() : range.first;
    }
    return range;
}

QString Range::text() const
{
    // The inverse of parse: {46,46} gives "46", {46,69} gives "46-69".
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

bool Range::anyContains(const QList<Range> &ranges, int number)
{
    for (const Range &range : ranges) {
        if (range.contains(number))
            return true;
    }
    return false;
}

QString sourceName(int number)
{
    // The field width 2 is a minimum: 7 gives lesson07.html, 123 gives lesson123.html.
    return QStringLiteral("lesson%1.html").arg(number, 2, 10, QLatin1Char('0'));
}

QSet<QString> styleClasses(const QString &css)
{
    // Non-greedy, so two comments do not swallow the rules between them; a class named only inside
    // a comment is not counted.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression declarations(QStringLiteral("\\{[^}]*\\}"));
    static const QRegularExpression className(QStringLiteral("\\.([A-Za-z][A-Za-z0-9_-]*)"));
    QString selectors = css;
    // Declaration blocks go first, so a value such as url(a.png) does not yield a class "png"; the
    // space keeps neighbouring selectors apart.
    selectors.remove(comment).replace(declarations, QStringLiteral(" "));
    QSet<QString> classes;
    for (QRegularExpressionMatchIterator it = className.globalMatch(selectors); it.hasNext();)
        classes.insert(it.next().captured(1));
    return classes;
}

QStringList strayFiles(const QDir &dir, int count)
{
    QSet<QString> names;
    for (int number = 1; number <= count; ++number)
        names.insert(sourceName(number));
    QStringList faults;
    // Only .html and .htm files directly in the folder are checked, so lesson.css is never
    // reported; names are compared case by case.
    const QStringList found = dir.entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files);
    for (const QString &name : found) {
        if (!names.contains(name))
            faults << QStringLiteral("%1: not a lesson source; lesson sources are named %2 … %3")
                          .arg(dir.filePath(name), sourceName(1), sourceName(count));
    }
    return faults;
}

QStringList checkSource(const QString &path, int number, const QByteArray &bytes,
                        const QSet<QString> &classes, QString *html)
{
    QStringList faults;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // Bad bytes end the check with one fault, since line numbers and tags of a misdecoded text
    // mean nothing.
    if (decoder.hasError())
        return {QStringLiteral("%1: not UTF-8 text").arg(path)};

    // Named entities become numbers for the XML reader; unknown ones are faults.
    static const QRegularExpression entity(QStringLiteral("&([A-Za-z][A-Za-z0-9]*);"));
    QString xml;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        QString replacement = m.captured(0);
        if (knownEntities().contains(name))
            replacement = QStringLiteral("&#%1;").arg(knownEntities().value(name));
        else if (name != QLatin1String("amp") && name != QLatin1String("lt") && name != QLatin1String("gt")
                 && name != QLatin1String("quot")) {
            replacement.clear(); // reported once here, not again by the reader
            // The line is taken from the original text; the replacements hold no newlines, so
            // lines agree with the reader's.
            faults << QStringLiteral("%1:%2: unknown entity &%3;").arg(path).arg(lineOf(text, m.capturedStart())).arg(name);
        }
        xml += text.mid(from, m.capturedStart() - from) + replacement;
        from = m.capturedEnd();
    }
    xml += text.mid(from);

    // The root element stands on the first line, so the reader's lines are the file's.
    QXmlStreamReader reader(QStringLiteral("<lesson>") + xml + QStringLiteral("</lesson>"));
    // depth 1 is the <lesson> wrapper; inNumberLine collects the text of the first element inside
    // it.
    int titles = 0;
    int depth = 0;
    bool firstElement = true;
    bool inNumberLine = false;
    QString numberLine;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const auto where = [&] { return QStringLiteral("%1:%2").arg(path).arg(reader.lineNumber()); };
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QString tag = reader.name().toString();
            if (depth == 1)
                continue; // the root
            if (!knownTags().contains(tag))
                faults << QStringLiteral("%1: unknown tag <%2>").arg(where(), tag);
            if (tag == QLatin1String("h1"))
                ++titles;
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes) {
                const QString name = attribute.name().toString();
                if (!knownAttributes().contains(name))
                    faults << QStringLiteral("%1: unknown attribute %2 on <%3>").arg(where(), name, tag);
                if (name != QLatin1String("class"))
                    continue;
                // Classes are split on single spaces with empty parts skipped, so "rule  note"
                // checks "rule" and "note".
                const QStringList used = attribute.value().toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (const QString &cls : used) {
                    if (!classes.contains(cls))
                        faults << QStringLiteral("%1: class \"%2\" is not in the lesson style").arg(where(), cls);
                }
            }
            // Only the first element below the root is tested, so a missing number line gives one
            // fault, not one per element.
            if (firstElement) {
                firstElement = false;
                inNumberLine = tag == QLatin1String("p") && attributes.value(QStringLiteral("class")) == QLatin1String("num");
                if (!inNumberLine)
                    faults << QStringLiteral("%1: a lesson starts with its number line <p class=\"num\">").arg(where());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            // Closing the number line brings depth back to 1; closing a <b> inside it leaves depth
            // at 2 or more, so nested text keeps accumulating.
            if (inNumberLine && depth == 1) {
                inNumberLine = false;
                // For lesson 7 this reads "7-сабақ · Урок 7"; simplified() lets the source wrap or
                // pad the line freely.
                const QString expected = QStringLiteral("%1-сабақ · Урок %1").arg(number);
                if (numberLine.simplified() != expected)
                    faults << QStringLiteral("%1: the number line reads \"%2\"; lesson %3 reads \"%4\"")
                                  .arg(where(), numberLine.simplified()).arg(number).arg(expected);
            }
        } else if (token == QXmlStreamReader::Characters && inNumberLine) {
            numberLine += reader.text();
        }
    }
    // Titles are only counted when the whole file parsed, since a reader stopped early would
    // miscount.
    if (reader.hasError()) {
        faults << QStringLiteral("%1:%2:%3: not well-formed: %4")
                      .arg(path).arg(reader.lineNumber()).arg(reader.columnNumber()).arg(reader.errorString());
    } else if (titles != 1) {
        faults << QStringLiteral("%1: a lesson has one title <h1>, this one has %2").arg(path).arg(titles);
    }
    // The caller's html is written only on success; it must point to a string whenever the check
    // can pass.
    if (faults.isEmpty())
        *html = text;
    return faults;
}

void layOut(QTextDocument *doc, const QString &html, const QString &style)
{
    QFont font(QStringLiteral("Liberation Serif"));
    // A pixel size, not a point size, so the type size does not depend on the screen's resolution.
    font.setPixelSize(17);
    doc->setDefaultFont(font);
    doc->setDefaultStyleSheet(style);
    doc->setDocumentMargin(26);
    doc->setHtml(keepSuffixesWhole(html));
    // The width is the picture's, so lines wrap exactly where the rendered page will.
    doc->setTextWidth(kPageWidth);
}

QStringList brokenWords(const QTextDocument &doc)
{
    // U+2060, the word joiner keepSuffixesWhole inserts; it is removed from both sides so the
    // tests see only visible characters.
    static const QChar joiner(0x2060);
    QStringList broken;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QString text = block.text();
        // Each line but the last: end is where the next line starts. A one-line block, or a block
        // without a layout, is skipped.
        for (int i = 0; layout && i + 1 < layout->lineCount(); ++i) {
            const int end = layout->lineAt(i + 1).textStart();
            QString before = text.left(end);
            before.remove(joiner);
            QString after = text.mid(end);
            after.remove(joiner);
            // A break after a space is ordinary wrapping.
            if (before.isEmpty() || after.isEmpty() || before.back().isSpace())
                continue;
            const QChar last = before.back();
            const QChar previous = before.size() > 1 ? before.at(before.size() - 2) : QChar();
            // Cases: "кітап|тар" splits a word; "-|дар" splits a suffix from its hyphen when no
            // letter precedes the hyphen; "/|-дер" splits two suffixes.
            const bool inWord = last.isLetterOrNumber() && after.front().isLetterOrNumber();
            const bool inSuffix = (last == QLatin1Char('-') && !previous.isLetterOrNumber())
                || (last == QLatin1Char('/') && after.front() == QLatin1Char('-'));
            if (inWord || inSuffix)
                broken << before.right(12).trimmed() + QLatin1Char('|') + after.left(12).trimmed();
        }
    }
    return broken;
}

QString keepSuffixesWhole(const QString &html)
{
    static const QChar joiner(0x2060);
    QString result;
    // Room for roughly one joiner per 16 characters; this only reserves capacity.
    result.reserve(html.size() + html.size() / 16);
    bool inTag = false;
    QChar previous; // the last character of text, tags left out
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        result += c;
        // Everything up to '>' is copied untouched, so hyphens in attribute values get no joiner
        // and previous ignores tags: in "сөз<b>-дар" previous is 'з'.
        if (inTag) {
            inTag = c != QLatin1Char('>');
            continue;
        }
        if (c == QLatin1Char('<')) {
            inTag = true;
            continue;
        }
        const QChar next = i + 1 < html.size() ? html.at(i + 1) : QChar();
        // In " -дар/-дер" the first '-' follows a space and precedes 'д', '/' precedes '-', and
        // the second '-' follows '/': each gets a joiner after it. In "кітап-дәптер" the hyphen
        // follows a letter and gets none.
        const bool startsSuffix = c == QLatin1Char('-') && next.isLetter() && !previous.isLetterOrNumber();
        const bool joinsSuffixes = c == QLatin1Char('/') && next == QLatin1Char('-');
        if (startsSuffix || joinsSuffixes)
            result += joiner;
        previous = c;
    }
    return result;
}

} // namespace lessons
