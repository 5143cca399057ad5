/*
 * Reads control entries, series of controls and rows of a page description into ControlSpec values
 * and passes each to addControl. checkParents later confirms that each named parent is a panel
 * declared earlier. fillControl is the common reader: a field changes the spec only when present,
 * so it can be laid over a prefilled spec, such as a series base, a row base, a row cell or a
 * per-letter override. Entries are merged with their style through withStyle first. Series and
 * rows draw their names from a list, a numbered range, or a first name whose number is counted up.
 */
#include "exercises/frame/descriptionparser.h"

#include "exercises/frame/drawings.h"

#include <QFontMetrics>
#include <QJsonObject>
#include <QRegularExpression>

// Controls, series of controls and rows of a page description.

namespace kazgram::detail {

namespace {

// The values "class" may take; toChoice reports any other value.
const QStringList kClasses{QStringLiteral("label"), QStringLiteral("edit"), QStringLiteral("combo"),
                           QStringLiteral("listbox"), QStringLiteral("panel"), QStringLiteral("picture"),
                           QStringLiteral("mark"), QStringLiteral("shape")};
const QStringList kCursors{QStringLiteral("crDefault"), QStringLiteral("crArrow"), QStringLiteral("crHandPoint"),
                           QStringLiteral("crNo")};

} // namespace

// Rows extend this same list with their own layout keys, so any control field is also valid on a
// row.
const QStringList &controlFields()
{
    static const QStringList fields{
        QStringLiteral("name"), QStringLiteral("class"), QStringLiteral("style"), QStringLiteral("parent"),
        QStringLiteral("rect"), QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("width"),
        QStringLiteral("height"), QStringLiteral("size"), QStringLiteral("font"), QStringLiteral("fontColour"),
        QStringLiteral("colour"), QStringLiteral("transparent"), QStringLiteral("cursor"), QStringLiteral("align"),
        QStringLiteral("wordWrap"), QStringLiteral("autoSize"), QStringLiteral("visible"), QStringLiteral("enabled"),
        QStringLiteral("border"), QStringLiteral("bevel"), QStringLiteral("hint"), QStringLiteral("text"),
        QStringLiteral("feed"), QStringLiteral("items"), QStringLiteral("itemHeight"), QStringLiteral("shape"),
        QStringLiteral("pen"), QStringLiteral("penWidth"), QStringLiteral("names"), QStringLiteral("lefts"),
        QStringLiteral("tops"), QStringLiteral("pad"), QStringLiteral("drawing"), QStringLiteral("editable")};
    return fields;
}

Qt::Alignment parseAlign(const json::Node &n)
{
    const QString a = n.toChoice({QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right"),
                                  QStringLiteral("top-left"), QStringLiteral("top-center"), QStringLiteral("top-right")});
    Qt::Alignment h = Qt::AlignLeft;
    if (a.endsWith(QLatin1String("center")))
        h = Qt::AlignHCenter;
    else if (a.endsWith(QLatin1String("right")))
        h = Qt::AlignRight;
    // Example: "top-right" gives AlignRight | AlignTop, while "left" gives AlignLeft |
    // AlignVCenter.
    return h | (a.startsWith(QLatin1String("top")) ? Qt::AlignTop : Qt::AlignVCenter);
}

// Expands "Image58..Image66" into the names in between.
QStringList expandNames(const json::Node &n)
{
    // An array is taken as the names, as they stand.
    if (n.isArray())
        return n.toStringList();
    const QString s = n.toString();
    static const QRegularExpression range(QStringLiteral("^([A-Za-z]+)(\\d+)\\.\\.([A-Za-z]+)(\\d+)$"));
    const auto m = range.match(s);
    // The prefixes must match and the start may not exceed the end. "Image58..Image66" gives nine
    // names; equal numbers give one. toInt drops leading zeros, so "Img05..Img07" gives Img5,
    // Img6, Img7.
    if (!m.hasMatch() || m.captured(1) != m.captured(3) || m.captured(2).toInt() > m.captured(4).toInt()) {
        n.error(QStringLiteral("expected a list of names or a range such as \"Image58..Image66\""));
        return {};
    }
    QStringList out;
    for (int k = m.captured(2).toInt(); k <= m.captured(4).toInt(); ++k)
        out.append(m.captured(1) + QString::number(k));
    return out;
}

QString nthName(const QString &first, int offset)
{
    // Example: ("Label3", 2) gives "Label5". A name without trailing digits gives an empty string,
    // which callers test as an error.
    static const QRegularExpression re(QStringLiteral("^([A-Za-z]+)(\\d+)$"));
    const auto m = re.match(first);
    if (!m.hasMatch())
        return QString();
    return m.captured(1) + QString::number(m.captured(2).toInt() + offset);
}

void Parser::fillControl(ControlSpec &c, const json::Node &n)
{
    n.allowOnly(controlFields());
    if (n.has(QStringLiteral("class")))
        c.cls = n.field(QStringLiteral("class")).toChoice(kClasses);
    // The class may also come from a style or a prefilled spec; with none at all, an error is
    // reported.
    if (c.cls.isEmpty())
        n.error(QStringLiteral("missing field \"class\""));
    if (n.has(QStringLiteral("parent")))
        c.parent = n.field(QStringLiteral("parent")).toString();
    if (n.has(QStringLiteral("rect")))
        c.rect = n.field(QStringLiteral("rect")).toRect();
    // left and top move the rectangle and keep its size. Example: rect [10, 20, 100, 30] with left
    // 50 → x 50, width still 100.
    if (n.has(QStringLiteral("left")))
        c.rect.moveLeft(n.field(QStringLiteral("left")).toInt());
    if (n.has(QStringLiteral("top")))
        c.rect.moveTop(n.field(QStringLiteral("top")).toInt());
    if (n.has(QStringLiteral("size"))) {
        const QPoint s = n.field(QStringLiteral("size")).toPoint();
        c.rect.setSize(QSize(s.x(), s.y()));
    }
    // Only a numeric width resizes the rectangle.
    if (n.has(QStringLiteral("width")) && n.field(QStringLiteral("width")).isNumber())
        c.rect.setWidth(n.field(QStringLiteral("width")).toInt());
    if (n.has(QStringLiteral("height")))
        c.rect.setHeight(n.field(QStringLiteral("height")).toInt());
    // A font is parsed over the spec's current font, so an override changes only the parts it
    // names.
    if (n.has(QStringLiteral("font")))
        c.font = parseFont(n.field(QStringLiteral("font")), c.font.value_or(FontSpec{}));
    if (n.has(QStringLiteral("fontColour")))
        c.fontColour = n.field(QStringLiteral("fontColour")).toColour();
    if (n.has(QStringLiteral("colour")))
        c.colour = n.field(QStringLiteral("colour")).toColour();
    if (n.has(QStringLiteral("transparent")))
        c.transparent = n.field(QStringLiteral("transparent")).toBool();
    if (n.has(QStringLiteral("cursor")))
        c.cursor = n.field(QStringLiteral("cursor")).toChoice(kCursors);
    if (n.has(QStringLiteral("align")))
        c.align = parseAlign(n.field(QStringLiteral("align")));
    // Each optional flag defaults to its current value, so a missing key keeps what a base or
    // style already set.
    c.wordWrap = n.optional(QStringLiteral("wordWrap")).toBool(c.wordWrap);
    c.autoSize = n.optional(QStringLiteral("autoSize")).toBool(c.autoSize);
    c.visible = n.optional(QStringLiteral("visible")).toBool(c.visible);
    c.enabled = n.optional(QStringLiteral("enabled")).toBool(c.enabled);
    c.border = n.optional(QStringLiteral("border")).toBool(c.border);
    c.bevel = n.optional(QStringLiteral("bevel")).toBool(c.bevel);
    c.hint = n.optional(QStringLiteral("hint")).toBool(c.hint);
    c.editable = n.optional(QStringLiteral("editable")).toBool(c.editable);
    if (n.has(QStringLiteral("text")))
        c.text = n.field(QStringLiteral("text")).toString();
    if (n.has(QStringLiteral("feed")))
        c.feed = n.field(QStringLiteral("feed")).toContentName();
    if (n.has(QStringLiteral("items")))
        c.items = n.field(QStringLiteral("items")).toStringList();
    c.itemHeight = n.optional(QStringLiteral("itemHeight")).toInt(c.itemHeight);
    if (n.has(QStringLiteral("shape")))
        c.shape = n.field(QStringLiteral("shape")).toChoice(
            {QStringLiteral("rectangle"), QStringLiteral("roundrect"), QStringLiteral("ellipse")});
    if (n.has(QStringLiteral("pen")))
        c.pen = n.field(QStringLiteral("pen")).toColour();
    c.penWidth = n.optional(QStringLiteral("penWidth")).toInt(c.penWidth);
    if (n.has(QStringLiteral("drawing"))) {
        c.drawing = n.field(QStringLiteral("drawing")).toString();
        if (!hasDrawing(c.drawing))
            n.field(QStringLiteral("drawing")).error(QStringLiteral("no drawing named \"%1\"").arg(c.drawing));
    }
    // A mark starts hidden unless the entry says otherwise.
    if (c.cls == QLatin1String("mark") && !n.has(QStringLiteral("visible")))
        c.visible = false;
}

void Parser::parseControlEntry(const json::Node &raw)
{
    const json::Node n = withStyle(raw);
    if (!n.isObject()) {
        n.error(QStringLiteral("expected an object"));
        return;
    }
    if (n.has(QStringLiteral("names"))) {
        // A series: same look, names from a list or range, positions from lists.
        const QStringList names = expandNames(n.field(QStringLiteral("names")));
        const QList<int> lefts = n.has(QStringLiteral("lefts")) ? n.field(QStringLiteral("lefts")).toIntList() : QList<int>();
        const QList<int> tops = n.has(QStringLiteral("tops")) ? n.field(QStringLiteral("tops")).toIntList() : QList<int>();
        // A count mismatch is reported, but the loop below still uses the values it has: names
        // beyond the list keep the base position.
        if (n.has(QStringLiteral("lefts")) && lefts.size() != names.size())
            n.field(QStringLiteral("lefts")).error(QStringLiteral("expected %1 values, one per name").arg(names.size()));
        if (n.has(QStringLiteral("tops")) && tops.size() != names.size())
            n.field(QStringLiteral("tops")).error(QStringLiteral("expected %1 values, one per name").arg(names.size()));
        if (n.has(QStringLiteral("name")))
            n.field(QStringLiteral("name")).error(QStringLiteral("a series takes \"names\", not \"name\""));
        // The shared look is read once, then copied for each name.
        ControlSpec base;
        fillControl(base, n);
        for (int k = 0; k < names.size(); ++k) {
            ControlSpec c = base;
            c.name = names.at(k);
            if (k < lefts.size())
                c.rect.moveLeft(lefts.at(k));
            if (k < tops.size())
                c.rect.moveTop(tops.at(k));
            addControl(c, n);
        }
        return;
    }
    ControlSpec c;
    // A single control needs "name"; field reports a missing one.
    c.name = n.field(QStringLiteral("name")).toString();
    fillControl(c, n);
    addControl(c, n);
}

// A row of controls laid out from one left edge: word boxes whose widths
// fit their words, or the letters of a line of text, one label each.
void Parser::parseRow(const json::Node &raw)
{
    const json::Node n = withStyle(raw);
    QStringList allowed = controlFields();
    allowed << QStringLiteral("cells") << QStringLiteral("letters") << QStringLiteral("first")
            << QStringLiteral("gap") << QStringLiteral("overrides") << QStringLiteral("feeds");
    n.allowOnly(allowed);
    // Everything but the row's own layout fields is the look of each cell.
    QJsonObject look = n.value().toObject();
    // These keys are layout, not look. Removing them keeps "left" from moving the base rectangle
    // and "name" from naming every cell.
    for (const char *k : {"cells", "letters", "first", "gap", "overrides", "feeds", "pad", "left", "name"})
        look.remove(QString::fromLatin1(k));
    // The look node keeps the row's path and error list, so its errors point at the row.
    const json::Node lookNode(&src, look, n.path(), n.errors());
    ControlSpec base;
    fillControl(base, lookNode);
    const int gap = n.optional(QStringLiteral("gap")).toInt(0);
    const int pad = n.optional(QStringLiteral("pad")).toInt(0);
    int x = n.field(QStringLiteral("left")).toInt();
    const QFont font = toQFont(base.font.value_or(FontSpec{}));
    const QFontMetrics fm(font);

    if (n.has(QStringLiteral("letters"))) {
        const QString line = n.field(QStringLiteral("letters")).toString();
        const QString first = n.field(QStringLiteral("first")).toString();
        if (nthName(first, 0).isEmpty())
            n.field(QStringLiteral("first")).error(QStringLiteral("expected a name ending in a number"));
        const json::Node overrides = n.optional(QStringLiteral("overrides"));
        const json::Node feeds = n.optional(QStringLiteral("feeds"));
        int index = 0;
        // Spaces only move x on; they create no control and use no index. Example: "ab c" with
        // first "L1" gives L1 a, L2 b, L3 c.
        for (const QChar ch : line) {
            const int advance = fm.horizontalAdvance(ch);
            if (ch.isSpace()) {
                x += advance + gap;
                continue;
            }
            ControlSpec c = base;
            c.name = nthName(first, index);
            c.text = QString(ch);
            // Each letter is exactly as wide as its advance; the height comes from the base, or
            // from the font when the base gives none.
            c.rect = QRect(x, base.rect.top(), advance, base.rect.height() > 0 ? base.rect.height() : fm.height());
            // feeds are keyed by the letter itself, so every copy of that letter in the line gets
            // the same feed.
            if (feeds.has(QString(ch)))
                c.feed = feeds.field(QString(ch)).toContentName();
            const QString key = QString::number(index);
            // overrides are keyed by letter index (spaces not counted) and applied last, so they
            // can also change the rectangle.
            if (overrides.has(key))
                fillControl(c, overrides.field(key));
            addControl(c, n);
            x += advance + gap;
            ++index;
        }
        for (const QString &k : overrides.keys()) {
            bool ok = false;
            const int i = k.toInt(&ok);
            // A key that is not a number, or points past the last letter, is reported.
            if (!ok || i < 0 || i >= index)
                overrides.field(k).error(QStringLiteral("no letter %1 in this row").arg(k));
        }
        return;
    }

    const QList<json::Node> cells = n.field(QStringLiteral("cells")).elements();
    const QString first = n.optional(QStringLiteral("first")).toString(QString());
    int index = 0;
    for (const json::Node &cellRaw : cells) {
        ControlSpec c = base;
        json::Node cell = cellRaw;
        // A plain string cell only sets the text; the cell otherwise keeps the base look.
        if (cell.isString()) {
            c.text = cell.toString();
        } else {
            cell = withStyle(cellRaw);
            fillControl(c, cell);
            if (cell.has(QStringLiteral("name")))
                c.name = cell.field(QStringLiteral("name")).toString();
            // A cell's own left resets x for itself and for every cell after it.
            if (cell.has(QStringLiteral("left")))
                x = cell.field(QStringLiteral("left")).toInt();
        }
        if (c.name.isEmpty() && !first.isEmpty())
            c.name = nthName(first, index);
        const QFontMetrics cm(toQFont(c.font.value_or(FontSpec{})));
        const bool fixedWidth = cell.isObject() && cell.has(QStringLiteral("width"));
        // Example: text advance 30, pad 4 → width 38, and the next cell starts at x + 38 + gap. An
        // explicit width is kept instead.
        const int width = fixedWidth ? c.rect.width() : cm.horizontalAdvance(c.text) + 2 * pad;
        c.rect = QRect(x, c.rect.top(), width, c.rect.height());
        // The cell node is passed so its errors point at the cell, not the row.
        addControl(c, cell);
        x += width + gap;
        ++index;
    }
}

void Parser::checkParents()
{
    for (const ControlSpec &c : std::as_const(d.controls)) {
        if (c.parent.isEmpty())
            continue;
        const ControlSpec *p = d.control(c.parent);
        // The parent must exist and be a panel; controlIndex then requires it to come earlier than
        // the child in declaration order.
        if (!p || p->cls != QLatin1String("panel"))
            errs.add(QStringLiteral("%1: %2.parent: \"%3\" is no panel of this page")
                         .arg(src.location(c.path), c.path, c.parent));
        else if (d.controlIndex.value(c.parent) > d.controlIndex.value(c.name))
            errs.add(QStringLiteral("%1: %2.parent: panel \"%3\" must be declared before its controls")
                         .arg(src.location(c.path), c.path, c.parent));
    }
}

} // namespace kazgram::detail
