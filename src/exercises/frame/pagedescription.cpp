/*
 * Reads a page description from JSON into a PageDescription and checks it. loadPageDescription
 * parses the text, rejects invalid JSON or a non-object top level, and otherwise runs
 * detail::Parser. Parser::run reads in a fixed order: version and page, styles, background,
 * controls, rows, sentences, a first sentence layout, frame, parent check, engines, then a second
 * layout. Every problem goes into one Errors list as "file:line:column: path: message", and any
 * error makes the load return nullptr. The file also reads font fields and turns a FontSpec into a
 * QFont that is cached and shared.
 */
#include "exercises/frame/pagedescription.h"

#include <QHash>

#include "exercises/frame/catalogue.h"
#include "exercises/frame/descriptionparser.h"
#include "exercises/kinds.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>

namespace kazgram {

namespace detail {

// The parser keeps references to the source, the error list and the description, so all three must
// outlive run().
Parser::Parser(const json::Source &source, json::Errors &errors, PageDescription &desc)
    : src(source)
    , errs(errors)
    , d(desc)
{
}

Parser::~Parser() = default;

void Parser::run()
{
    const json::Node root(&src, src.root(), QString(), &errs);
    // Unknown top-level keys are reported but reading goes on, so one load lists as many errors as
    // it can.
    root.allowOnly({"version", "page", "background", "frame", "styles", "controls", "rows", "sentences", "engines"});
    const json::Node version = root.field(QStringLiteral("version"));
    d.version = version.toInt();
    // Only a present version other than 1 gets this message; a missing one is left to field()'s
    // own check.
    if (!version.isMissing() && d.version != 1)
        version.error(QStringLiteral("unsupported version %1 (this program reads version 1)").arg(d.version));
    const json::Node page = root.field(QStringLiteral("page"));
    d.page = page.toString();
    if (!d.page.isNull() && !Catalogue::instance().entry(d.page))
        page.error(QStringLiteral("\"%1\" is no exercise page of the catalogue").arg(d.page));
    // Only file names of the form Z<digits>.json must match the page: page "Z7" in "Z8.json" is
    // reported as belonging in "Z7.json", while in "draft.json" it is not checked.
    const QString expectedFile = d.page + QStringLiteral(".json");
    static const QRegularExpression pageFile(QStringLiteral("^Z\\d+\\.json$"));
    const QString base = QFileInfo(src.fileName()).fileName();
    if (!d.page.isEmpty() && pageFile.match(base).hasMatch() && base != expectedFile)
        page.error(QStringLiteral("the description of %1 belongs in %2").arg(d.page, expectedFile));

    // Each style may hold only control fields; the styles node is kept for withStyle.
    styles = root.optional(QStringLiteral("styles"));
    for (const QString &key : styles.keys()) {
        const json::Node s = styles.field(key);
        s.allowOnly(controlFields());
    }

    // Controls are added before rows and sentences, the parent check needs all controls, and
    // engines come last so their control references can be resolved.
    parseBackground(root.field(QStringLiteral("background")));
    for (const json::Node &c : root.optional(QStringLiteral("controls")).elementsOrEmpty())
        parseControlEntry(c);
    for (const json::Node &r : root.optional(QStringLiteral("rows")).elementsOrEmpty())
        parseRow(r);
    for (const json::Node &s : root.optional(QStringLiteral("sentences")).elementsOrEmpty())
        parseSentences(s);
    // Sentence lines are laid out twice: first from what the page itself says,
    // so that engines see their controls in place, then with the answers the
    // engines can write.
    layOutSentences(false);
    parseFrame(root.field(QStringLiteral("frame")));
    checkParents();
    for (const json::Node &e : root.optional(QStringLiteral("engines")).elementsOrEmpty())
        parseEngine(e);
    layOutSentences(true);
}

// A named style lies under the node's own fields: the node's keys win and "style" is dropped.
// Style "gap" = {"cls":"edit","rect":[…]} with {"style":"gap","name":"a1"} gives
// {"cls":"edit","rect":[…],"name":"a1"}. The merged node keeps the node's path, so an error in a
// value from the style points at the control. A non-object node or an unknown style (which is
// reported) returns the node unchanged.
json::Node Parser::withStyle(const json::Node &n)
{
    if (!n.isObject())
        return n;
    const json::Node styleName = n.optional(QStringLiteral("style"));
    if (styleName.isMissing())
        return n;
    const QString s = styleName.toString();
    if (!styles.has(s)) {
        styleName.error(QStringLiteral("no style \"%1\" in \"styles\"").arg(s));
        return n;
    }
    QJsonObject merged = styles.field(s).value().toObject();
    const QJsonObject own = n.value().toObject();
    for (auto it = own.begin(); it != own.end(); ++it)
        merged.insert(it.key(), it.value());
    merged.remove(QStringLiteral("style"));
    return json::Node(&src, merged, n.path(), n.errors());
}

json::Node Parser::nodeAt(const QJsonObject &object, const json::Node &at) const
{
    return json::Node(&src, object, at.path(), at.errors());
}

// Empty names and names already used or reserved are reported and dropped, so the first control
// with a name wins. The new index equals the list size before the append.
void Parser::addControl(ControlSpec c, const json::Node &at)
{
    if (c.name.isEmpty()) {
        at.error(QStringLiteral("a control needs a name"));
        return;
    }
    if (d.controlIndex.contains(c.name) || reserved.contains(c.name)) {
        at.error(QStringLiteral("duplicate control name \"%1\"").arg(c.name));
        return;
    }
    c.path = at.path();
    d.controlIndex.insert(c.name, int(d.controls.size()));
    d.controls.append(c);
}

// For messages with no node at hand; location() falls back to the nearest parent of the path.
void Parser::errorAt(const QString &path, const QString &message) const
{
    errs.add(QStringLiteral("%1: %2: %3").arg(src.location(path), path, message));
}

} // namespace detail

// Starts from `base`. Both "px" and "pt" set the pixel size, with points taken at 96/72, so 12 pt
// gives 16 px; when both are given "pt" wins, because it is read second, and an error is recorded.
FontSpec parseFont(const json::Node &n, const FontSpec &base)
{
    FontSpec f = base;
    n.allowOnly({"family", "px", "pt", "style"});
    if (n.has(QStringLiteral("family")))
        f.family = n.field(QStringLiteral("family")).toString();
    if (n.has(QStringLiteral("px")))
        f.pixelSize = n.field(QStringLiteral("px")).toInt();
    if (n.has(QStringLiteral("pt")))
        f.pixelSize = qRound(n.field(QStringLiteral("pt")).toDouble() * 96.0 / 72.0);
    if (n.has(QStringLiteral("px")) && n.has(QStringLiteral("pt")))
        n.error(QStringLiteral("give \"px\" or \"pt\", not both"));
    if (n.has(QStringLiteral("style")))
        parseFontStyle(n.field(QStringLiteral("style")), f);
    return f;
}

void parseFontStyle(const json::Node &list, FontSpec &font)
{
    // The style list replaces the base style: every bit is cleared first, so [] gives a plain
    // font, and a repeated entry does no harm.
    font.bold = font.italic = font.underline = font.strikeOut = false;
    for (const json::Node &s : list.elements()) {
        const QString v = s.toChoice({QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("underline"),
                                      QStringLiteral("strikeOut")});
        font.bold |= v == QLatin1String("bold");
        font.italic |= v == QLatin1String("italic");
        font.underline |= v == QLatin1String("underline");
        font.strikeOut |= v == QLatin1String("strikeOut");
    }
}

QFont toQFont(const FontSpec &font)
{
    // The course uses a few dozen fonts. Each is resolved once and then
    // shared: a copy finds its font engine (glyphs, metrics) at once, where a
    // new QFont looks it up in the font database again on every use.
    static QHash<QString, QFont> fonts;
    // An empty family becomes Times New Roman and a size of 0 or less becomes 16; the key
    // "Arial/14/1000" means bold only.
    const QString family = font.family.isEmpty() ? QStringLiteral("Times New Roman") : font.family;
    const int size = font.pixelSize > 0 ? font.pixelSize : 16;
    const QString key = QStringLiteral("%1/%2/%3%4%5%6")
                            .arg(family)
                            .arg(size)
                            .arg(int(font.bold))
                            .arg(int(font.italic))
                            .arg(int(font.underline))
                            .arg(int(font.strikeOut));
    const auto it = fonts.constFind(key);
    if (it != fonts.constEnd())
        return it.value();
    QFont f(family);
    f.setPixelSize(size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    fonts.insert(key, f);
    return f;
}

std::shared_ptr<const PageDescription> loadPageDescription(const QString &fileName, const QByteArray &text,
                                                           QStringList *errors)
{
    // Engine kinds are registered before parsing so the engine blocks can find their kinds.
    registerExerciseKinds();
    auto desc = std::make_shared<PageDescription>();
    json::Source src(fileName, text);
    json::Errors errs;
    if (!src.isValid()) {
        // The source's root string is used as the parse error message.
        errs.add(QStringLiteral("%1: %2").arg(src.location(QString()), src.root().toString()));
    } else if (!src.root().isObject()) {
        errs.add(QStringLiteral("%1: (top): expected an object").arg(src.location(QString())));
    } else {
        detail::Parser(src, errs, *desc).run();
    }
    // The list is filled even on success, when it is empty.
    if (errors)
        *errors = errs.messages();
    if (!errs.isEmpty())
        return nullptr;
    return desc;
}

std::shared_ptr<const PageDescription> loadPageResource(const QString &page, QStringList *errors)
{
    QFile f(QStringLiteral(":/pages/%1.json").arg(page));
    if (!f.open(QIODevice::ReadOnly)) {
        if (errors)
            *errors = QStringList{QStringLiteral("%1.json: no description of page %1").arg(page)};
        return nullptr;
    }
    // Messages and the Z-file name check see the bare "<page>.json", not the resource path.
    return loadPageDescription(page + QStringLiteral(".json"), f.readAll(), errors);
}

} // namespace kazgram
