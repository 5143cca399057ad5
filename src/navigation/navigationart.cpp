/*
 * Paints in code every picture of the navigation: bar icons at rest and lit, the window
 * background, home page variants, the info panel, the rules and menu backgrounds, and small arrow,
 * printer and lesson icons. Each public function draws a fresh QImage on an opaque canvas or a
 * transparent clearCanvas and turns on smooth rendering. It then composes file-local helpers:
 * ornaments (shanyrak, hornMotif, ornamentBand), framing (pagePaper, roundedCard, titlePlate) and
 * glyphs centred on a point and scaled by a side length. Colours come from the palette namespace.
 * Full pages use kPageSize, and homePageCard gives the card rectangles that the navigation reuses
 * to place its clickable cards over the drawn ones. Nothing is cached, so each call draws again.
 */
#include "navigation/navigationart.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace kazgram::art {

using namespace palette;

namespace {

// The same 833×635 size the navigation gives Image95, so full pages are shown without scaling.
constexpr QSize kPageSize(833, 635);

// RGB32 has no alpha channel, so these images are fully opaque and fill covers every pixel.
QImage canvas(QSize size, const QColor &fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Premultiplied ARGB filled with transparency, for glyphs that are shown over other content.
QImage clearCanvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont serif(qreal pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Serif"));
    // The size is in pixels and rounded; for example, a badge with r 6.8 asks for 9.18, which
    // becomes 9 px. If the family is not installed, Qt substitutes another font.
    f.setPixelSize(qRound(pixels));
    f.setBold(bold);
    return f;
}

QFont sans(qreal pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(pixels));
    f.setBold(bold);
    return f;
}

// The crown of a yurt (шаңырақ): a ring crossed by three bars each way, with
// the roof poles (уық) radiating from it.
void shanyrak(QPainter &p, QPointF c, qreal r, const QColor &colour, qreal width)
{
    // The poles are drawn before the ring so its thicker stroke covers their inner ends. The 24
    // poles are 15° apart and run from 1.12r out to 1.3r on odd k and 1.42r on even k; with r 52,
    // that is 58.2 to 67.6 or 73.8.
    p.save();
    p.setPen(QPen(colour, width * 0.8, Qt::SolidLine, Qt::RoundCap));
    constexpr int kPoles = 24;
    for (int k = 0; k < kPoles; ++k) {
        const qreal a = 2 * M_PI * k / kPoles;
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(c + dir * (r * 1.12), c + dir * (r * (k % 2 ? 1.3 : 1.42)));
    }
    p.setPen(QPen(colour, width * 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // Clips to the ring's ellipse so the crossing bars stop at the ring. The bounding square gets
    // +1 to cover truncation of 2r to int.
    p.setClipRegion(QRegion(QRect((c - QPointF(r, r)).toPoint(), QSize(int(2 * r) + 1, int(2 * r) + 1)),
                            QRegion::Ellipse));
    // There are three offsets, −0.42r, 0 and +0.42r. Each draws one curve across whose control
    // point sags 0.9r below its ends, and one down whose control point bulges 0.9r right. Their
    // ends lie on the bounding square and are clipped to the ring.
    for (int k = -1; k <= 1; ++k) {
        const qreal off = k * r * 0.42;
        QPainterPath a;
        a.moveTo(c.x() - r, c.y() + off - r * 0.55);
        a.quadTo(c.x(), c.y() + off + r * 0.35, c.x() + r, c.y() + off - r * 0.55);
        p.drawPath(a);
        QPainterPath b;
        b.moveTo(c.x() + off - r * 0.55, c.y() - r);
        b.quadTo(c.x() + off + r * 0.35, c.y(), c.x() + off - r * 0.55, c.y() + r);
        p.drawPath(b);
    }
    // restore() also removes the ellipse clip set above.
    p.restore();
}

// A ram's horn curl pair (қошқар мүйіз), the classic Kazakh ornament.
void hornMotif(QPainter &p, QPointF c, qreal s, const QColor &colour, qreal width)
{
    // For side −1 and +1, a mirrored curl rises from 0.5s below the centre, sweeps out to 0.95s
    // and turns back inward in three cubic segments.
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath path;
        path.moveTo(c.x(), c.y() + s * 0.5);
        path.cubicTo(c.x(), c.y() - s * 0.2, c.x() + side * s * 0.2, c.y() - s * 0.55,
                     c.x() + side * s * 0.55, c.y() - s * 0.5);
        path.cubicTo(c.x() + side * s * 0.95, c.y() - s * 0.45, c.x() + side * s * 0.95, c.y() + s * 0.05,
                     c.x() + side * s * 0.62, c.y() + s * 0.08);
        path.cubicTo(c.x() + side * s * 0.4, c.y() + s * 0.1, c.x() + side * s * 0.38, c.y() - s * 0.2,
                     c.x() + side * s * 0.55, c.y() - s * 0.22);
        p.drawPath(path);
    }
    p.restore();
}

// A band of horn motifs between two thin rules.
void ornamentBand(QPainter &p, QRectF band, const QColor &back, const QColor &line)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRect(band);
    p.setPen(QPen(line, 1.2));
    p.drawLine(QPointF(band.left(), band.top() + 3), QPointF(band.right(), band.top() + 3));
    p.drawLine(QPointF(band.left(), band.bottom() - 3), QPointF(band.right(), band.bottom() - 3));
    // The motif is 55% of the band's height and repeats every 2.3 of its sizes. A 24-px band gives
    // s 13.2 and step 30.36.
    const qreal s = band.height() * 0.55;
    const qreal step = s * 2.3;
    // One motif is drawn once and repeated along the band: the same picture
    // as drawing each motif, at a fraction of the cost.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    QImage tile(QSize(qCeil(step * dpr), qCeil(band.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(dpr);
    tile.fill(Qt::transparent);
    {
        QPainter t(&tile);
        t.setRenderHint(QPainter::Antialiasing);
        hornMotif(t, QPointF(step / 2, band.height() / 2 + s * 0.05), s, line, 1.6);
    }
    // Tiles are placed while their centre falls before the right edge. On an 833-wide band with
    // step 30.36, x runs 0, 30.36, … up to 789.4, which makes 27 tiles.
    for (qreal x = band.left(); x + step / 2 < band.right(); x += step)
        p.drawImage(QPointF(x, band.top()), tile);
    p.restore();
}

// The page frame shared by the home page and the two navigation pages: warm
// cream paper with ornament bands along the top and the bottom.
QImage pagePaper(int topBand, int bottomBand)
{
    // The 6-px frame pen is centred on a rectangle inset 3 px, so it covers the outer 6 px of the
    // paper. The bands are drawn after it and cover its top and bottom sides.
    QImage image = canvas(kPageSize, cream);
    QPainter p(&image);
    smooth(p);
    // A thin double frame inside the paper's edge.
    p.setPen(QPen(creamDeep.darker(108), 6));
    p.drawRect(QRectF(3, 3, kPageSize.width() - 6, kPageSize.height() - 6));
    ornamentBand(p, QRectF(0, 0, kPageSize.width(), topBand), tealDark, gold);
    ornamentBand(p, QRectF(0, kPageSize.height() - bottomBand, kPageSize.width(), bottomBand), tealDark, gold);
    return image;
}

void centredText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &colour,
                 int flags = Qt::AlignCenter | Qt::TextWordWrap)
{
    // The defaults centre and wrap the text; callers that pass AlignCenter alone keep it on one
    // line.
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

// A title on a teal plate with a gold rim, laid over an ornament band.
void titlePlate(QPainter &p, const QRectF &r, const QString &text)
{
    p.save();
    p.setPen(QPen(gold, 2));
    p.setBrush(tealDark);
    // A corner radius of half the height gives round ends. The font is 66% of the height, so a
    // 32-px plate uses 21-px bold text.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    centredText(p, r, text, serif(r.height() * 0.66, true), Qt::white, Qt::AlignCenter);
    p.restore();
}

void roundedCard(QPainter &p, const QRectF &r, const QColor &fill, const QColor &border, qreal radius = 14)
{
    p.save();
    p.setPen(Qt::NoPen);
    // A faint shadow (black at alpha 28) is drawn 3 px lower first, so the card covers all of it
    // except the bottom edge.
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawRoundedRect(r.translated(0, 3), radius, radius);
    p.setPen(QPen(border, 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

// Glyphs drawn in a square of side `s` centred at `c`, in white.
void bookGlyph(QPainter &p, QPointF c, qreal s, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, s * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Two mirrored pages, each 0.42 of the side wide, with three slanted text lines. The pen width
    // scales with the side (7%).
    const qreal w = s * 0.42, h = s * 0.5;
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(c.x(), c.y() - h * 0.38);
        page.quadTo(c.x() + side * w * 0.5, c.y() - h * 0.6, c.x() + side * w, c.y() - h * 0.45);
        page.lineTo(c.x() + side * w, c.y() + h * 0.5);
        page.quadTo(c.x() + side * w * 0.5, c.y() + h * 0.35, c.x(), c.y() + h * 0.55);
        page.closeSubpath();
        p.drawPath(page);
        for (int k = 0; k < 3; ++k) {
            const qreal y = c.y() - h * 0.22 + k * h * 0.22;
            p.drawLine(QPointF(c.x() + side * w * 0.25, y), QPointF(c.x() + side * w * 0.78, y - h * 0.04));
        }
    }
    p.restore();
}

void pencilGlyph(QPainter &p, QPointF c, qreal s, const QColor &colour, const QColor &tip)
{
    p.save();
    // Drawn in a frame moved to the centre and turned −45°, so the pencil points up and right. The
    // body runs from −0.5·len to +0.22·len, where the tip triangle begins, and the point is at
    // +0.5·len.
    p.translate(c);
    p.rotate(-45);
    const qreal len = s * 0.72, w = s * 0.17;
    p.setPen(QPen(colour, s * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawRect(QRectF(-len / 2, -w / 2, len * 0.72, w));
    QPolygonF point;
    point << QPointF(len * 0.22, -w / 2) << QPointF(len / 2, 0) << QPointF(len * 0.22, w / 2);
    p.setBrush(tip);
    p.drawPolygon(point);
    p.restore();
}

void yurtGlyph(QPainter &p, QPointF c, qreal s, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal w = s * 0.62, h = s * 0.52;
    QPainterPath body;
    body.moveTo(c.x() - w / 2, c.y() + h / 2);
    body.lineTo(c.x() - w / 2, c.y());
    body.quadTo(c.x() - w * 0.3, c.y() - h * 0.6, c.x(), c.y() - h * 0.62);
    body.quadTo(c.x() + w * 0.3, c.y() - h * 0.6, c.x() + w / 2, c.y());
    body.lineTo(c.x() + w / 2, c.y() + h / 2);
    body.closeSubpath();
    QPainterPath door;
    door.addRoundedRect(QRectF(c.x() - w * 0.13, c.y() + h * 0.05, w * 0.26, h * 0.45), 2, 2);
    // Subtracting the door path leaves a hole, so the icon's fill shows through the door.
    p.drawPath(body.subtracted(door));
    p.restore();
}

void infoGlyph(QPainter &p, QPointF c, qreal s, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // A dot over a rounded stem, both filled, with no outline.
    p.drawEllipse(QPointF(c.x(), c.y() - s * 0.24), s * 0.075, s * 0.075);
    p.drawRoundedRect(QRectF(c.x() - s * 0.065, c.y() - s * 0.1, s * 0.13, s * 0.4), 2, 2);
    p.restore();
}

void closeGlyph(QPainter &p, QPointF c, qreal s, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, s * 0.09, Qt::SolidLine, Qt::RoundCap));
    // Two diagonals with half-length 0.17 of the side; for a 50-px icon, 8.5 px each way from the
    // centre.
    const qreal d = s * 0.17;
    p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
    p.drawLine(QPointF(c.x() + d, c.y() - d), QPointF(c.x() - d, c.y() + d));
    p.restore();
}

void badge(QPainter &p, QPointF c, qreal r, const QString &text, const QColor &fill)
{
    p.save();
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
    // The text is 1.35·r pixels; a 40-px icon's badge has r 6.8 and a 9-px digit.
    centredText(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), text, sans(r * 1.35, true), Qt::white,
                Qt::AlignCenter);
    p.restore();
}

} // namespace

QImage barIcon(BarIcon icon, bool lit)
{
    // Home, Info and Close are drawn 50 px square and the rest 40, matching the bar's picture
    // geometries.
    const bool big = icon == BarIcon::Home || icon == BarIcon::Info || icon == BarIcon::Close;
    const int side = big ? 50 : 40;
    QImage image = canvas(QSize(side, side), barBack);
    QPainter p(&image);
    smooth(p);
    const QPointF c(side / 2.0, side / 2.0 - 0.5);
    // The disc radius is side/2 − 3, so 22 or 17 px. The centre is lifted half a pixel.
    const qreal r = side / 2.0 - 3;

    // Lit icons are green (Close is red) with a white halo 2.5 px wider and a 2-px gold rim.
    // Resting icons are teal with a 1.2-px dark teal rim.
    QColor fill = lit ? green : teal;
    if (icon == BarIcon::Close && lit)
        fill = red;
    if (lit) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(c, r + 2.5, r + 2.5);
    }
    // The gradient's centre sits up and to the left of the disc's centre, giving a highlight
    // there. It spans 1.5·r so the far edge reaches the darker stop.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    g.setColorAt(0, fill.lighter(135));
    g.setColorAt(1, fill.darker(lit ? 105 : 115));
    p.setPen(QPen(lit ? gold : tealDark, lit ? 2 : 1.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);

    const QColor glyph = Qt::white;
    switch (icon) {
    case BarIcon::Home:
        yurtGlyph(p, c + QPointF(0, 1), side, glyph);
        break;
    case BarIcon::Rules:
        bookGlyph(p, c + QPointF(0, 1), side, glyph);
        break;
    case BarIcon::ExercisesFirst:
    case BarIcon::ExercisesSecond:
        // The pencil is shifted 2 px left to make room for the number badge. For a 40-px icon, the
        // badge is centred at (28.8, 11.2) with radius 6.8.
        pencilGlyph(p, c + QPointF(-2, 1), side * 0.95, glyph, lit ? gold : QColor(255, 214, 140));
        badge(p, QPointF(side * 0.72, side * 0.28), side * 0.17,
              icon == BarIcon::ExercisesFirst ? QStringLiteral("1") : QStringLiteral("2"),
              lit ? gold.darker(110) : tealDark);
        break;
    case BarIcon::Info:
        infoGlyph(p, c, side, glyph);
        break;
    case BarIcon::Close:
        closeGlyph(p, c, side, glyph);
        break;
    }
    p.end();
    // Transparent drawing leaves out the colour of this pixel.
    image.setPixelColor(0, side - 1, barBack);
    return image;
}

QImage windowBackground()
{
    // Drawn at a fixed 912×640. The navigation stretches it over the client area with scaled
    // contents.
    QImage image = canvas(QSize(912, 640), barBack);
    QPainter p(&image);
    smooth(p);
    // The strip above the page stack.
    QLinearGradient top(0, 0, 0, 9);
    top.setColorAt(0, teal);
    top.setColorAt(1, tealDark);
    // A 9-px strip runs across the top, with a gold line on its last row (y 8).
    p.fillRect(QRect(0, 0, 912, 9), top);
    p.fillRect(QRect(0, 8, 912, 1), gold);
    // The bar: plain colour where the pictures stand, ornament around them.
    p.fillRect(QRect(77, 9, 3, 631), teal);
    // The crown sits above the home picture, which starts at y 67. The three horn motifs, at y
    // 580, 600 and 620, lie below the close picture, which ends at y 554.
    shanyrak(p, QPointF(40, 38), 20, teal, 2.2);
    for (int k = 0; k < 3; ++k)
        hornMotif(p, QPointF(40, 580 + k * 20), 14, QColor(22, 128, 138, 140), 1.6);
    return image;
}

QRect homePageCard(bool exercises)
{
    // Both cards are 300×200 at y 296, at x 92 (rules) and x 441 (exercises). The navigation
    // places its clickable cards with these same rectangles.
    return QRect(exercises ? 441 : 92, 296, 300, 200);
}

QImage homePage(HomePage variant)
{
    QImage image = pagePaper(26, 22);
    QPainter p(&image);
    smooth(p);
    const int w = kPageSize.width();

    shanyrak(p, QPointF(w / 2.0, 112), 52, gold, 4);
    centredText(p, QRectF(0, 176, w, 56), QStringLiteral("Қазақ тілінің грамматикасы"), serif(46, true), tealDark);
    centredText(p, QRectF(0, 232, w, 28), QStringLiteral("Грамматика казахского языка · интерактивный курс"),
                serif(20), ink);
    p.setPen(QPen(gold, 2));
    p.drawLine(QPointF(w / 2.0 - 150, 272), QPointF(w / 2.0 + 150, 272));

    struct Card
    {
        QRectF rect;
        QString title;
        QString line1;
        QString line2;
        bool rules;
    };
    const Card cards[] = {
        {homePageCard(false), QStringLiteral("ЕРЕЖЕ"), QStringLiteral("93 сабақ: дыбыстардан синтаксиске дейін"),
         QStringLiteral("правила грамматики"), true},
        {homePageCard(true), QStringLiteral("ЖАТТЫҒУ"), QStringLiteral("74 тақырып, 117 жаттығу"),
         QStringLiteral("упражнения с проверкой"), false},
    };
    for (const Card &card : cards) {
        // Only the Rules and Exercises variants light a card; TitleCard and Plain light neither.
        const bool on = (card.rules && variant == HomePage::Rules) || (!card.rules && variant == HomePage::Exercises);
        // A lit card gets a pale green fill and a green border; others get off-white and a
        // darkened cream border.
        roundedCard(p, card.rect, on ? QColor(236, 247, 233) : QColor(255, 253, 247), on ? green : creamDeep.darker(115));
        const QPointF ic(card.rect.center().x(), card.rect.top() + 50);
        p.setPen(Qt::NoPen);
        p.setBrush(on ? green : teal);
        p.drawEllipse(ic, 32, 32);
        if (card.rules)
            bookGlyph(p, ic + QPointF(0, 2), 64, Qt::white);
        else
            pencilGlyph(p, ic, 62, Qt::white, gold);
        centredText(p, QRectF(card.rect.left(), card.rect.top() + 90, card.rect.width(), 34), card.title,
                    serif(28, true), on ? green.darker(120) : tealDark);
        centredText(p, QRectF(card.rect.left() + 16, card.rect.top() + 124, card.rect.width() - 32, 40), card.line1,
                    serif(17), ink);
        centredText(p, QRectF(card.rect.left(), card.rect.top() + 170, card.rect.width(), 20), card.line2,
                    serif(15), QColor(110, 100, 80));
    }

    QString hint;
    switch (variant) {
    case HomePage::TitleCard:
        hint = QStringLiteral("Қош келдіңіз! Бөлімді сол жақтағы мәзірден таңдаңыз.");
        break;
    case HomePage::Plain:
        hint = QStringLiteral("Бөлімді сол жақтағы мәзірден таңдаңыз.");
        break;
    case HomePage::Rules:
        hint = QStringLiteral("Ережені оқып, мысалдарды қараңыз.");
        break;
    case HomePage::Exercises:
        hint = QStringLiteral("Тақырыпты таңдап, жаттығуды орындаңыз.");
        break;
    }
    centredText(p, QRectF(40, 520, w - 80, 30), hint, serif(22, true), variant == HomePage::TitleCard ? teal : green.darker(115));
    // Rules and Exercises have their own second line; TitleCard and Plain share the last text.
    centredText(p, QRectF(40, 552, w - 80, 24),
                variant == HomePage::Rules       ? QStringLiteral("Прочитайте правило и разберите примеры.")
                : variant == HomePage::Exercises ? QStringLiteral("Выберите тему и выполните упражнение.")
                                                 : QStringLiteral("Выберите раздел в меню слева."),
                serif(16), QColor(110, 100, 80));
    return image;
}

QImage infoPanel()
{
    // The 492×474 size matches the picture the navigation lays over its info panel.
    QImage image = canvas(QSize(492, 474), cream);
    QPainter p(&image);
    smooth(p);
    ornamentBand(p, QRectF(0, 0, 492, 24), tealDark, gold);
    p.setPen(QPen(tealDark, 3));
    p.setBrush(Qt::NoBrush);
    // With a 3-px pen inset 1.5 px, the frame exactly covers the outer 3 px.
    p.drawRect(QRectF(1.5, 1.5, 489, 471));
    shanyrak(p, QPointF(246, 82), 34, gold, 3);
    centredText(p, QRectF(20, 124, 452, 40), QStringLiteral("Қазақ тілінің грамматикасы"), serif(30, true), tealDark);
    centredText(p, QRectF(20, 164, 452, 22), QStringLiteral("Грамматика казахского языка"), serif(16), ink);
    p.setPen(QPen(gold, 1.5));
    p.drawLine(QPointF(126, 198), QPointF(366, 198));
    // The version line (a label of the panel) stands between the rule and the course.
    centredText(p, QRectF(20, 246, 452, 24), QStringLiteral("93 ереже сабағы · 74 тақырып · 117 жаттығу"), serif(17),
                ink);
    centredText(p, QRectF(20, 270, 452, 22), QStringLiteral("93 урока с правилами · 74 темы · 117 упражнений"),
                serif(15), QColor(110, 100, 80));

    // A book above the link to the help page.
    const QPointF book(246, 330);
    p.setPen(Qt::NoPen);
    p.setBrush(teal);
    p.drawEllipse(book, 21, 21);
    bookGlyph(p, book + QPointF(0, 1), 42, Qt::white);
    centredText(p, QRectF(20, 410, 452, 20), QStringLiteral("Жабу үшін панельді шертіңіз немесе Esc пернесін басыңыз"),
                serif(14), QColor(120, 110, 90));
    centredText(p, QRectF(20, 430, 452, 20), QStringLiteral("Закрыть: щелчок по панели или клавиша Esc"), serif(14),
                QColor(120, 110, 90));
    return image;
}

QImage rulesBackground()
{
    QImage image = pagePaper(40, 18);
    QPainter p(&image);
    smooth(p);
    // The plate is 220×32 at y 4, centred on the 40-px top band so it lies over the ornament.
    titlePlate(p, QRectF(kPageSize.width() / 2.0 - 110, 4, 220, 32), QStringLiteral("ЕРЕЖЕЛЕР"));
    // Frames around the lesson list and the lesson picture.
    p.setPen(QPen(teal, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8, 47, 815, 508), 6, 6);
    const struct
    {
        int x;
        const char *text;
    } captions[] = {{244, "Алдыңғы"}, {479, "Басып шығару"}, {710, "Келесі"}};
    // Each caption is centred on its x in a 140-wide box at y 594.
    for (const auto &c : captions)
        centredText(p, QRectF(c.x - 70, 594, 140, 20), QString::fromUtf8(c.text), serif(14), ink);
    centredText(p, QRectF(12, 560, 138, 40), QStringLiteral("Сабақты тізімнен таңдаңыз"), serif(13), teal);
    return image;
}

QImage menuBackground()
{
    QImage image = pagePaper(22, 18);
    QPainter p(&image);
    smooth(p);
    p.setPen(QPen(teal, 2));
    p.setBrush(QColor(255, 255, 255, 120));
    // A translucent white panel at x 31–679; the topic column's card and captions sit to its
    // right.
    p.drawRoundedRect(QRectF(31, 23, 648, 557), 8, 8);
    centredText(p, QRectF(676, 24, 137, 26), QStringLiteral("Тақырып"), serif(18, true), tealDark);
    // The card the topic column stands on.
    roundedCard(p, QRectF(675, 51, 139, 271), QColor(255, 255, 255), teal, 6);
    // Below the topic column: a notebook with a pencil.
    const QRectF book(700, 360, 92, 118);
    roundedCard(p, book, QColor(255, 253, 247), teal, 6);
    p.setPen(QPen(QColor(120, 170, 200), 1));
    // Ruled lines start 22 px below the notebook's top and stop before its bottom less 8. On a top
    // of 360 and bottom of 478, that gives lines at 382, 394, … 466, eight in all.
    for (qreal y = book.top() + 22; y < book.bottom() - 8; y += 12)
        p.drawLine(QPointF(book.left() + 10, y), QPointF(book.right() - 10, y));
    p.setPen(QPen(red, 1));
    // The red margin line at x 720 runs down the notebook's left side.
    p.drawLine(QPointF(book.left() + 20, book.top() + 6), QPointF(book.left() + 20, book.bottom() - 6));
    p.setPen(QPen(teal, 3));
    p.drawPoint(QPointF(book.left() + 30, book.top() + 40));
    pencilGlyph(p, QPointF(772, 470), 90, gold.darker(110), tealDark);
    centredText(p, QRectF(676, 490, 137, 60), QStringLiteral("Тақырыпты таңдап, жаттығуды ашыңыз"), serif(14), ink);
    centredText(p, QRectF(31, 586, 648, 24), QStringLiteral("ЖАТТЫҒУЛАР · упражнения по темам"), serif(17, true), teal);
    return image;
}

QImage arrowGlyph(QSize size, bool right)
{
    QImage image = clearCanvas(size);
    QPainter p(&image);
    smooth(p);
    // The arrow is 80% of the height, and its width is the smaller of 90% of the image width and
    // 1.3 times that height. For 40×30, h is 24 and w is min(36, 31.2) = 31.2.
    const qreal h = size.height() * 0.8;
    const qreal w = qMin<qreal>(size.width() * 0.9, h * 1.3);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    QPolygonF arrow;
    // Polygon points are relative to the origin: a shaft 0.36·h thick and a head from x 0.05·w to
    // the point at w/2.
    arrow << QPointF(-w / 2, -h * 0.18) << QPointF(w * 0.05, -h * 0.18) << QPointF(w * 0.05, -h / 2)
          << QPointF(w / 2, 0) << QPointF(w * 0.05, h / 2) << QPointF(w * 0.05, h * 0.18)
          << QPointF(-w / 2, h * 0.18);
    p.translate(c);
    // A left arrow is the right arrow mirrored about the vertical axis through the centre.
    if (!right)
        p.scale(-1, 1);
    QLinearGradient g(0, -h / 2, 0, h / 2);
    g.setColorAt(0, greenLight);
    g.setColorAt(1, green.darker(115));
    p.setPen(QPen(green.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(arrow);
    return image;
}

QImage printerGlyph()
{
    QImage image = clearCanvas(QSize(34, 34));
    QPainter p(&image);
    smooth(p);
    // Drawn in three parts: paper going in at the top, the teal body, paper coming out with two
    // grey lines, and a green light.
    p.setPen(QPen(tealDark, 1.4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 16, 11));
    p.setBrush(teal);
    p.drawRoundedRect(QRectF(3, 12, 28, 13), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 16, 11));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(12, 24), QPointF(22, 24));
    p.drawLine(QPointF(12, 27), QPointF(20, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(greenLight);
    p.drawEllipse(QPointF(27, 16), 1.6, 1.6);
    return image;
}

QImage lessonIcon()
{
    QImage image = clearCanvas(QSize(16, 16));
    QPainter p(&image);
    smooth(p);
    // Half-pixel coordinates put 1-px strokes on pixel centres, so the small icon's edges stay
    // crisp.
    p.setPen(QPen(tealDark, 1));
    p.setBrush(teal);
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
    p.setBrush(cream);
    p.drawRect(QRectF(4.5, 3.5, 7, 4));
    p.setPen(QPen(gold, 1.4));
    p.drawLine(QPointF(4.5, 12), QPointF(11.5, 12));
    return image;
}

} // namespace kazgram::art
