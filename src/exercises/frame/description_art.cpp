/*
 * Reads the background entry of a page description into d.background and turns each of its "art"
 * entries into an ArtOp. An art entry must carry exactly one shape key. The shared style keys
 * (font, colour, fill, width, radius, wrap, rotate, align, dash, rect, at) are read first, and the
 * shape key then sets the type and its geometry. Errors are reported through the node without
 * stopping; the op built so far is still returned and appended.
 */
#include "exercises/frame/descriptionparser.h"

#include "exercises/frame/drawings.h"

// The background sheet of a page description and its art.

namespace kazgram::detail {

void Parser::parseBackground(const json::Node &n)
{
    // allowOnly reports any key outside this list.
    n.allowOnly({"name", "refresh", "instruction", "translation", "instructionTop", "art"});
    d.background.name = n.field(QStringLiteral("name")).toString();
    // The background's name is added to reserved.
    reserved.insert(d.background.name);
    // refresh defaults to "move". The value is only checked against its three choices when the key
    // is present, so leaving it out is never an error.
    d.background.refresh = n.optional(QStringLiteral("refresh"))
                               .toString(QStringLiteral("move"));
    if (n.has(QStringLiteral("refresh")))
        n.field(QStringLiteral("refresh")).toChoice({QStringLiteral("move"), QStringLiteral("leave"), QStringLiteral("none")});
    d.background.instruction = n.optional(QStringLiteral("instruction")).toString(QString());
    d.background.translation = n.optional(QStringLiteral("translation")).toString(QString());
    // Without instructionTop the instruction's top is 18.
    d.background.instructionTop = n.optional(QStringLiteral("instructionTop")).toInt(18);
    // A missing "art" key yields no elements, so the background has no art at all.
    for (const json::Node &op : n.optional(QStringLiteral("art")).elementsOrEmpty())
        d.background.art.append(parseArt(op));
}

ArtOp Parser::parseArt(const json::Node &n)
{
    ArtOp op;
    n.allowOnly({"text", "line", "box", "ellipse", "polygon", "emoji", "drawing", "at", "rect", "font",
                 "colour", "fill", "width", "radius", "dash", "align", "wrap", "rotate"});
    int shapes = 0;
    for (const char *k : {"text", "line", "box", "ellipse", "polygon", "emoji", "drawing"})
        shapes += n.has(QString::fromLatin1(k)) ? 1 : 0;
    // Zero shape keys, or two or more, are an error; the default-built op is returned and still
    // ends up in the background's art.
    if (shapes != 1) {
        n.error(QStringLiteral("an art item is exactly one of text, line, box, ellipse, polygon, emoji, drawing"));
        return op;
    }
    FontSpec artFont;
    artFont.family = QStringLiteral("Times New Roman");
    artFont.pixelSize = 18;
    // A given font is parsed over the Times New Roman 18 px default, so parts it leaves out keep
    // the default values.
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
        // Only the horizontal part is kept and the top is forced. Example: "center" gives
        // AlignHCenter | AlignVCenter, which becomes AlignHCenter | AlignTop.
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
    // hasRect is set only by "rect", "box" or "ellipse", so this check matters for emoji and
    // drawing, which take no geometry of their own.
    auto needsRect = [&](const char *what) {
        if (!op.hasRect)
            n.error(QStringLiteral("%1 needs \"rect\"").arg(QString::fromLatin1(what)));
    };
    if (n.has(QStringLiteral("text"))) {
        op.type = ArtOp::Type::Text;
        op.text = n.field(QStringLiteral("text")).toString();
        // Text can be placed by a point or by a rectangle; with neither, an error is reported.
        if (!op.hasRect && !n.has(QStringLiteral("at")))
            n.error(QStringLiteral("text needs \"at\" or \"rect\""));
    } else if (n.has(QStringLiteral("line"))) {
        op.type = ArtOp::Type::Line;
        const QList<int> v = n.field(QStringLiteral("line")).toIntList();
        // A line needs exactly four numbers; otherwise its points stay empty.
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
        // Too few or an odd count is reported, yet the pairing below still runs. Example: seven
        // values give three points, and the seventh is dropped.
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
        // The drawing's name must be one that hasDrawing knows.
        if (!hasDrawing(op.text))
            n.field(QStringLiteral("drawing")).error(QStringLiteral("no drawing named \"%1\"").arg(op.text));
        needsRect("drawing");
    }
    return op;
}

} // namespace kazgram::detail
