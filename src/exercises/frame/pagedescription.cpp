#include "exercises/frame/pagedescription.h"

#include "content/contenttable.h"
#include "exercises/frame/catalogue.h"
#include "exercises/frame/drawings.h"
#include "exercises/kinds.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace kazgram {

namespace {

QList<EngineKind> &kinds()
{
    static QList<EngineKind> k;
    return k;
}

const QStringList kClasses{QStringLiteral("label"), QStringLiteral("edit"), QStringLiteral("combo"),
                           QStringLiteral("listbox"), QStringLiteral("panel"), QStringLiteral("picture"),
                           QStringLiteral("mark"), QStringLiteral("shape")};
const QStringList kCursors{QStringLiteral("crDefault"), QStringLiteral("crArrow"), QStringLiteral("crHandPoint"),
                           QStringLiteral("crNo")};

// Fields a control (or a style, row cell or series) may carry.
const QStringList kControlFields{
    QStringLiteral("name"), QStringLiteral("class"), QStringLiteral("style"), QStringLiteral("parent"),
    QStringLiteral("rect"), QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("width"),
    QStringLiteral("height"), QStringLiteral("size"), QStringLiteral("font"), QStringLiteral("fontColour"),
    QStringLiteral("colour"), QStringLiteral("transparent"), QStringLiteral("cursor"), QStringLiteral("align"),
    QStringLiteral("wordWrap"), QStringLiteral("autoSize"), QStringLiteral("visible"), QStringLiteral("enabled"),
    QStringLiteral("border"), QStringLiteral("bevel"), QStringLiteral("hint"), QStringLiteral("text"),
    QStringLiteral("feed"), QStringLiteral("items"), QStringLiteral("itemHeight"), QStringLiteral("shape"),
    QStringLiteral("pen"), QStringLiteral("penWidth"), QStringLiteral("names"), QStringLiteral("lefts"),
    QStringLiteral("tops"), QStringLiteral("pad"), QStringLiteral("drawing"), QStringLiteral("editable")};

Qt::Alignment parseAlign(const json::Node &n)
{
    const QString a = n.toChoice({QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right"),
                                  QStringLiteral("top-left"), QStringLiteral("top-center"), QStringLiteral("top-right")});
    Qt::Alignment h = Qt::AlignLeft;
    if (a.endsWith(QLatin1String("center")))
        h = Qt::AlignHCenter;
    else if (a.endsWith(QLatin1String("right")))
        h = Qt::AlignRight;
    return h | (a.startsWith(QLatin1String("top")) ? Qt::AlignTop : Qt::AlignVCenter);
}

// Expands "Image58..Image66" into the names in between.
QStringList expandNames(const json::Node &n)
{
    if (n.isArray())
        return n.toStringList();
    const QString s = n.toString();
    static const QRegularExpression range(QStringLiteral("^([A-Za-z]+)(\\d+)\\.\\.([A-Za-z]+)(\\d+)$"));
    const auto m = range.match(s);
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
    static const QRegularExpression re(QStringLiteral("^([A-Za-z]+)(\\d+)$"));
    const auto m = re.match(first);
    if (!m.hasMatch())
        return QString();
    return m.captured(1) + QString::number(m.captured(2).toInt() + offset);
}

class Parser
{
public:
    Parser(const json::Source &source, json::Errors &errors, PageDescription &desc)
        : src(source)
        , errs(errors)
        , d(desc)
    {
    }

    void run()
    {
        const json::Node root(&src, src.root(), QString(), &errs);
        root.allowOnly({"version", "page", "background", "frame", "styles", "controls", "rows", "engines"});
        const json::Node version = root.field(QStringLiteral("version"));
        d.version = version.toInt();
        if (!version.isMissing() && d.version != 1)
            version.error(QStringLiteral("unsupported version %1 (this program reads version 1)").arg(d.version));
        const json::Node page = root.field(QStringLiteral("page"));
        d.page = page.toString();
        if (!d.page.isNull() && !Catalogue::instance().entry(d.page))
            page.error(QStringLiteral("\"%1\" is no exercise page of the catalogue").arg(d.page));
        const QString expectedFile = d.page + QStringLiteral(".json");
        static const QRegularExpression pageFile(QStringLiteral("^Z\\d+\\.json$"));
        const QString base = QFileInfo(src.fileName()).fileName();
        if (!d.page.isEmpty() && pageFile.match(base).hasMatch() && base != expectedFile)
            page.error(QStringLiteral("the description of %1 belongs in %2").arg(d.page, expectedFile));

        styles = root.optional(QStringLiteral("styles"));
        for (const QString &key : styles.keys()) {
            const json::Node s = styles.field(key);
            s.allowOnly(kControlFields);
        }

        parseBackground(root.field(QStringLiteral("background")));
        for (const json::Node &c : root.optional(QStringLiteral("controls")).elementsOrEmpty())
            parseControlEntry(c);
        for (const json::Node &r : root.optional(QStringLiteral("rows")).elementsOrEmpty())
            parseRow(r);
        parseFrame(root.field(QStringLiteral("frame")));
        checkParents();
        for (const json::Node &e : root.optional(QStringLiteral("engines")).elementsOrEmpty())
            parseEngine(e);
    }

private:
    // A control's fields with its style's fields underneath.
    json::Node withStyle(const json::Node &n)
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

    void addControl(ControlSpec c, const json::Node &at)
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

    void fillControl(ControlSpec &c, const json::Node &n)
    {
        n.allowOnly(kControlFields);
        if (n.has(QStringLiteral("class")))
            c.cls = n.field(QStringLiteral("class")).toChoice(kClasses);
        if (c.cls.isEmpty())
            n.error(QStringLiteral("missing field \"class\""));
        if (n.has(QStringLiteral("parent")))
            c.parent = n.field(QStringLiteral("parent")).toString();
        if (n.has(QStringLiteral("rect")))
            c.rect = n.field(QStringLiteral("rect")).toRect();
        if (n.has(QStringLiteral("left")))
            c.rect.moveLeft(n.field(QStringLiteral("left")).toInt());
        if (n.has(QStringLiteral("top")))
            c.rect.moveTop(n.field(QStringLiteral("top")).toInt());
        if (n.has(QStringLiteral("size"))) {
            const QPoint s = n.field(QStringLiteral("size")).toPoint();
            c.rect.setSize(QSize(s.x(), s.y()));
        }
        if (n.has(QStringLiteral("width")) && n.field(QStringLiteral("width")).isNumber())
            c.rect.setWidth(n.field(QStringLiteral("width")).toInt());
        if (n.has(QStringLiteral("height")))
            c.rect.setHeight(n.field(QStringLiteral("height")).toInt());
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
        if (c.cls == QLatin1String("mark") && !n.has(QStringLiteral("visible")))
            c.visible = false;
    }

    void parseControlEntry(const json::Node &raw)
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
            if (n.has(QStringLiteral("lefts")) && lefts.size() != names.size())
                n.field(QStringLiteral("lefts")).error(QStringLiteral("expected %1 values, one per name").arg(names.size()));
            if (n.has(QStringLiteral("tops")) && tops.size() != names.size())
                n.field(QStringLiteral("tops")).error(QStringLiteral("expected %1 values, one per name").arg(names.size()));
            if (n.has(QStringLiteral("name")))
                n.field(QStringLiteral("name")).error(QStringLiteral("a series takes \"names\", not \"name\""));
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
        c.name = n.field(QStringLiteral("name")).toString();
        fillControl(c, n);
        addControl(c, n);
    }

    // A row of controls laid out from one left edge: word boxes whose widths
    // fit their words, or the letters of a line of text, one label each.
    void parseRow(const json::Node &raw)
    {
        const json::Node n = withStyle(raw);
        QStringList allowed = kControlFields;
        allowed << QStringLiteral("cells") << QStringLiteral("letters") << QStringLiteral("first")
                << QStringLiteral("gap") << QStringLiteral("overrides") << QStringLiteral("feeds");
        n.allowOnly(allowed);
        // Everything but the row's own layout fields is the look of each cell.
        QJsonObject look = n.value().toObject();
        for (const char *k : {"cells", "letters", "first", "gap", "overrides", "feeds", "pad", "left", "name"})
            look.remove(QString::fromLatin1(k));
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
            for (const QChar ch : line) {
                const int advance = fm.horizontalAdvance(ch);
                if (ch.isSpace()) {
                    x += advance + gap;
                    continue;
                }
                ControlSpec c = base;
                c.name = nthName(first, index);
                c.text = QString(ch);
                c.rect = QRect(x, base.rect.top(), advance, base.rect.height() > 0 ? base.rect.height() : fm.height());
                if (feeds.has(QString(ch)))
                    c.feed = feeds.field(QString(ch)).toContentName();
                const QString key = QString::number(index);
                if (overrides.has(key))
                    fillControl(c, overrides.field(key));
                addControl(c, n);
                x += advance + gap;
                ++index;
            }
            for (const QString &k : overrides.keys()) {
                bool ok = false;
                const int i = k.toInt(&ok);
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
            if (cell.isString()) {
                c.text = cell.toString();
            } else {
                cell = withStyle(cellRaw);
                fillControl(c, cell);
                if (cell.has(QStringLiteral("name")))
                    c.name = cell.field(QStringLiteral("name")).toString();
                if (cell.has(QStringLiteral("left")))
                    x = cell.field(QStringLiteral("left")).toInt();
            }
            if (c.name.isEmpty() && !first.isEmpty())
                c.name = nthName(first, index);
            const QFontMetrics cm(toQFont(c.font.value_or(FontSpec{})));
            const bool fixedWidth = cell.isObject() && cell.has(QStringLiteral("width"));
            const int width = fixedWidth ? c.rect.width() : cm.horizontalAdvance(c.text) + 2 * pad;
            c.rect = QRect(x, c.rect.top(), width, c.rect.height());
            addControl(c, cell);
            x += width + gap;
            ++index;
        }
    }

    void parseBackground(const json::Node &n)
    {
        n.allowOnly({"name", "refresh", "instruction", "translation", "instructionTop", "art"});
        d.background.name = n.field(QStringLiteral("name")).toString();
        reserved.insert(d.background.name);
        d.background.refresh = n.optional(QStringLiteral("refresh"))
                                   .toString(QStringLiteral("move"));
        if (n.has(QStringLiteral("refresh")))
            n.field(QStringLiteral("refresh")).toChoice({QStringLiteral("move"), QStringLiteral("leave"), QStringLiteral("none")});
        d.background.instruction = n.optional(QStringLiteral("instruction")).toString(QString());
        d.background.translation = n.optional(QStringLiteral("translation")).toString(QString());
        d.background.instructionTop = n.optional(QStringLiteral("instructionTop")).toInt(18);
        for (const json::Node &op : n.optional(QStringLiteral("art")).elementsOrEmpty())
            d.background.art.append(parseArt(op));
    }

    ArtOp parseArt(const json::Node &n)
    {
        ArtOp op;
        n.allowOnly({"text", "line", "box", "ellipse", "polygon", "emoji", "drawing", "at", "rect", "font",
                     "colour", "fill", "width", "radius", "dash", "align", "wrap", "rotate"});
        int shapes = 0;
        for (const char *k : {"text", "line", "box", "ellipse", "polygon", "emoji", "drawing"})
            shapes += n.has(QString::fromLatin1(k)) ? 1 : 0;
        if (shapes != 1) {
            n.error(QStringLiteral("an art item is exactly one of text, line, box, ellipse, polygon, emoji, drawing"));
            return op;
        }
        FontSpec artFont;
        artFont.family = QStringLiteral("Times New Roman");
        artFont.pixelSize = 18;
        op.font = n.has(QStringLiteral("font")) ? parseFont(n.field(QStringLiteral("font")), artFont) : artFont;
        op.colour = n.has(QStringLiteral("colour")) ? n.field(QStringLiteral("colour")).toColour() : QColor(Qt::black);
        if (n.has(QStringLiteral("fill")))
            op.fill = n.field(QStringLiteral("fill")).toColour();
        op.width = n.optional(QStringLiteral("width")).toInt(1);
        op.radius = n.optional(QStringLiteral("radius")).toInt(0);
        op.wrap = n.optional(QStringLiteral("wrap")).toBool(false);
        op.rotate = n.has(QStringLiteral("rotate")) ? n.field(QStringLiteral("rotate")).toDouble() : 0.0;
        if (n.has(QStringLiteral("align"))) {
            const Qt::Alignment a = parseAlign(n.field(QStringLiteral("align")));
            op.align = (a & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        }
        if (n.has(QStringLiteral("dash"))) {
            const QString dash = n.field(QStringLiteral("dash")).toChoice({QStringLiteral("solid"), QStringLiteral("dot"), QStringLiteral("dash")});
            op.dash = dash == QLatin1String("dot") ? Qt::DotLine : dash == QLatin1String("dash") ? Qt::DashLine : Qt::SolidLine;
        }
        if (n.has(QStringLiteral("rect"))) {
            op.rect = n.field(QStringLiteral("rect")).toRect();
            op.hasRect = true;
        }
        if (n.has(QStringLiteral("at")))
            op.at = n.field(QStringLiteral("at")).toPoint();
        auto needsRect = [&](const char *what) {
            if (!op.hasRect)
                n.error(QStringLiteral("%1 needs \"rect\"").arg(QString::fromLatin1(what)));
        };
        if (n.has(QStringLiteral("text"))) {
            op.type = ArtOp::Type::Text;
            op.text = n.field(QStringLiteral("text")).toString();
            if (!op.hasRect && !n.has(QStringLiteral("at")))
                n.error(QStringLiteral("text needs \"at\" or \"rect\""));
        } else if (n.has(QStringLiteral("line"))) {
            op.type = ArtOp::Type::Line;
            const QList<int> v = n.field(QStringLiteral("line")).toIntList();
            if (v.size() != 4)
                n.field(QStringLiteral("line")).error(QStringLiteral("expected [x1, y1, x2, y2]"));
            else
                op.points = {QPoint(v[0], v[1]), QPoint(v[2], v[3])};
        } else if (n.has(QStringLiteral("box"))) {
            op.type = ArtOp::Type::Box;
            op.rect = n.field(QStringLiteral("box")).toRect();
            op.hasRect = true;
        } else if (n.has(QStringLiteral("ellipse"))) {
            op.type = ArtOp::Type::Ellipse;
            op.rect = n.field(QStringLiteral("ellipse")).toRect();
            op.hasRect = true;
        } else if (n.has(QStringLiteral("polygon"))) {
            op.type = ArtOp::Type::Polygon;
            const QList<int> v = n.field(QStringLiteral("polygon")).toIntList();
            if (v.size() < 6 || v.size() % 2)
                n.field(QStringLiteral("polygon")).error(QStringLiteral("expected [x1, y1, x2, y2, x3, y3, ...]"));
            for (int k = 0; k + 1 < v.size(); k += 2)
                op.points.append(QPoint(v[k], v[k + 1]));
        } else if (n.has(QStringLiteral("emoji"))) {
            op.type = ArtOp::Type::Emoji;
            op.text = n.field(QStringLiteral("emoji")).toString();
            needsRect("emoji");
        } else if (n.has(QStringLiteral("drawing"))) {
            op.type = ArtOp::Type::Drawing;
            op.text = n.field(QStringLiteral("drawing")).toString();
            if (!hasDrawing(op.text))
                n.field(QStringLiteral("drawing")).error(QStringLiteral("no drawing named \"%1\"").arg(op.text));
            needsRect("drawing");
        }
        return op;
    }

    void parseFrame(const json::Node &n)
    {
        n.allowOnly({"previous", "check", "reset", "fifth", "next", "ruleLink", "top", "previousLeft", "checkLeft",
                     "resetLeft", "fifthLeft", "nextLeft", "hints", "pointing"});
        FrameSpec &f = d.frame;
        auto name = [&](const char *key, QString &out) {
            const json::Node v = n.field(QString::fromLatin1(key));
            out = v.toString();
            if (out.isEmpty())
                return;
            if (d.controlIndex.contains(out) || reserved.contains(out))
                v.error(QStringLiteral("duplicate control name \"%1\"").arg(out));
            reserved.insert(out);
        };
        name("previous", f.previous);
        name("check", f.check);
        name("reset", f.reset);
        name("next", f.next);
        name("ruleLink", f.ruleLink);
        const CatalogueEntry *entry = Catalogue::instance().entry(d.page);
        const bool fifth = entry && entry->fifth;
        if (n.has(QStringLiteral("fifth"))) {
            name("fifth", f.fifth);
            if (entry && !fifth)
                n.field(QStringLiteral("fifth")).error(QStringLiteral("%1 has no fifth button in the catalogue").arg(d.page));
        } else if (fifth) {
            n.error(QStringLiteral("%1 has the fifth button in the catalogue: missing field \"fifth\"").arg(d.page));
        }
        f.top = n.optional(QStringLiteral("top")).toInt(577);
        f.previousLeft = n.optional(QStringLiteral("previousLeft")).toInt(68);
        f.checkLeft = n.optional(QStringLiteral("checkLeft")).toInt(fifth ? 236 : 290);
        f.resetLeft = n.optional(QStringLiteral("resetLeft")).toInt(fifth ? 360 : 430);
        f.fifthLeft = n.optional(QStringLiteral("fifthLeft")).toInt(484);
        f.nextLeft = n.optional(QStringLiteral("nextLeft")).toInt(662);
        f.hints = n.optional(QStringLiteral("hints")).toBool(true);
        f.pointing = n.optional(QStringLiteral("pointing")).toBool(true);
    }

    void checkParents()
    {
        for (const ControlSpec &c : std::as_const(d.controls)) {
            if (c.parent.isEmpty())
                continue;
            const ControlSpec *p = d.control(c.parent);
            if (!p || p->cls != QLatin1String("panel"))
                errs.add(QStringLiteral("%1: %2.parent: \"%3\" is no panel of this page")
                             .arg(src.location(c.path), c.path, c.parent));
            else if (d.controlIndex.value(c.parent) > d.controlIndex.value(c.name))
                errs.add(QStringLiteral("%1: %2.parent: panel \"%3\" must be declared before its controls")
                             .arg(src.location(c.path), c.path, c.parent));
        }
    }

    void parseEngine(const json::Node &n)
    {
        const json::Node kindNode = n.field(QStringLiteral("kind"));
        const QString kind = kindNode.toString();
        const EngineKind *k = engineKind(kind);
        if (!k) {
            if (!kind.isNull())
                kindNode.error(QStringLiteral("unknown exercise kind \"%1\" (known: %2)")
                                   .arg(kind, engineKindNames().join(QStringLiteral(", "))));
            return;
        }
        EngineBlock block;
        block.kind = kind;
        block.config = k->parse(n, d);
        d.engines.append(block);
    }

    const json::Source &src;
    json::Errors &errs;
    PageDescription &d;
    json::Node styles;
    QSet<QString> reserved;
};

} // namespace

void registerEngineKind(EngineKind kind)
{
    for (EngineKind &k : kinds()) {
        if (k.name == kind.name) {
            k = std::move(kind);
            return;
        }
    }
    kinds().append(std::move(kind));
}

const EngineKind *engineKind(const QString &name)
{
    for (const EngineKind &k : kinds()) {
        if (k.name == name)
            return &k;
    }
    return nullptr;
}

QStringList engineKindNames()
{
    QStringList names;
    for (const EngineKind &k : kinds())
        names.append(k.name);
    return names;
}

const ControlSpec *PageDescription::control(const QString &name) const
{
    const auto it = controlIndex.constFind(name);
    return it == controlIndex.constEnd() ? nullptr : &controls.at(it.value());
}

QString PageDescription::controlRef(const json::Node &node, const QStringList &classes) const
{
    const QString name = node.toString();
    if (name.isNull())
        return name;
    const ControlSpec *c = control(name);
    if (!c)
        node.error(QStringLiteral("no control \"%1\" on page %2").arg(name, page));
    else if (!classes.isEmpty() && !classes.contains(c->cls))
        node.error(QStringLiteral("\"%1\" is a %2, expected %3").arg(name, c->cls, classes.join(QStringLiteral(" or "))));
    return name;
}

QStringList PageDescription::controlRefs(const json::Node &node, const QStringList &classes) const
{
    QStringList out;
    if (node.isString()) {
        const QStringList names = expandNames(node);
        for (const QString &name : names)
            out.append(controlRef(json::Node(nullptr, name, node.path(), node.errors()), classes));
        return out;
    }
    for (const json::Node &e : node.elements())
        out.append(controlRef(e, classes));
    return out;
}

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
    QFont f(font.family.isEmpty() ? QStringLiteral("Times New Roman") : font.family);
    f.setPixelSize(font.pixelSize > 0 ? font.pixelSize : 16);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    return f;
}

std::shared_ptr<const PageDescription> loadPageDescription(const QString &fileName, const QByteArray &text,
                                                           QStringList *errors)
{
    registerExerciseKinds();
    auto desc = std::make_shared<PageDescription>();
    json::Source src(fileName, text);
    json::Errors errs;
    if (!src.isValid()) {
        errs.add(QStringLiteral("%1: %2").arg(src.location(QString()), src.root().toString()));
    } else if (!src.root().isObject()) {
        errs.add(QStringLiteral("%1: (top): expected an object").arg(src.location(QString())));
    } else {
        Parser(src, errs, *desc).run();
    }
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
    return loadPageDescription(page + QStringLiteral(".json"), f.readAll(), errors);
}

} // namespace kazgram
