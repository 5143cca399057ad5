/*
 * Paints four scene pictures with QPainter (a wardrobe with dresses, a Kazakh chest, a city gate
 * and a piece of brick wall) and passes each painter to registerDrawing under a string key in
 * registerDrawings. Each painter takes a QPainter and a target rectangle and places every shape as
 * a fraction of that rectangle's width and height, plus a few fixed pixel offsets, so the picture
 * follows the rect's size. The painters set pen and brush before each group of shapes and leave
 * them changed. Later shapes cover earlier ones, so the order of the drawing calls decides what is
 * in front. paintDress is called only from paintWardrobe.
 */
#include "exercises/dragdrop/drawings.h"

#include "exercises/frame/drawings.h"

#include <QPainter>
#include <QPainterPath>

namespace kazgram::dragdrop {

namespace {

// A dress on a hanger, hanging from the rail at `top`, centred on `x`.
void paintDress(QPainter &p, qreal x, qreal top, qreal w, qreal h, const QColor &colour)
{
    // The hook and the hanger arms use no brush so the curve stays unfilled. The arms meet at (x,
    // top + 8), so the hanger's apex hangs 8 px below the rail.
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(x, top + 8);
    hook.cubicTo(x, top - 4, x + 8, top - 4, x + 6, top + 2);
    p.drawPath(hook);
    p.drawLine(QPointF(x - w * 0.35, top + 16), QPointF(x, top + 8));
    p.drawLine(QPointF(x + w * 0.35, top + 16), QPointF(x, top + 8));
    // The outline runs from shoulders at top + 14 to a waist at 0.42 h that narrows to ±0.16 w,
    // then flares to a hem of ±0.5 w. The hem bows down through a control point 8 px below top +
    // h. For w = 40 the shoulders span 17.6 px and the hem spans 40 px.
    QPainterPath dress;
    dress.moveTo(x - w * 0.22, top + 14);
    dress.lineTo(x + w * 0.22, top + 14);
    dress.quadTo(x + w * 0.18, top + h * 0.35, x + w * 0.16, top + h * 0.42);
    dress.lineTo(x + w * 0.5, top + h);
    dress.quadTo(x, top + h + 8, x - w * 0.5, top + h);
    dress.lineTo(x - w * 0.16, top + h * 0.42);
    dress.quadTo(x - w * 0.18, top + h * 0.35, x - w * 0.22, top + 14);
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(colour);
    p.drawPath(dress);
    // The belt is drawn after the fill so it lies on top of the dress.
    p.setPen(QPen(colour.darker(160), 2));
    p.drawLine(QPointF(x - w * 0.17, top + h * 0.42), QPointF(x + w * 0.17, top + h * 0.42));
}

// An open wardrobe with three dresses on the rail: "Көйлектер шкафта ілулі тұр".
void paintWardrobe(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
    // The body takes the middle 60% of the width, and the open doors later extend it to within 2%
    // of each side of r.
    const QRectF body(r.left() + w * 0.2, r.top() + h * 0.04, w * 0.6, h * 0.86);
    const QColor wood(176, 120, 70), woodDark(120, 78, 40), inside(246, 236, 220);

    // Floor shadow and legs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QRectF(r.left() + w * 0.08, body.bottom() + h * 0.04, w * 0.84, h * 0.06));
    p.setBrush(woodDark);
    p.drawRect(QRectF(body.left() + 8, body.bottom(), 10, h * 0.06));
    p.drawRect(QRectF(body.right() - 18, body.bottom(), 10, h * 0.06));

    // Body, cornice and the open inside.
    p.setPen(QPen(woodDark, 2));
    p.setBrush(wood);
    p.drawRect(body);
    p.drawRect(QRectF(body.left() - 6, body.top() - 8, body.width() + 12, 12));
    // The room is inset 8 px at the sides and 10 px at the top, and leaves 0.16 h at the bottom.
    // The drawer therefore gets h * 0.16 - 16 in height: 16 px when h = 200.
    const QRectF room = body.adjusted(8, 10, -8, -h * 0.16);
    p.setBrush(inside);
    p.drawRect(room);
    // Drawer under the hanging room.
    const QRectF drawer(room.left(), room.bottom() + 8, room.width(), body.bottom() - room.bottom() - 16);
    p.setBrush(wood.lighter(108));
    p.drawRect(drawer);
    p.setBrush(QColor(230, 200, 120));
    p.drawEllipse(QPointF(drawer.center()), 5, 5);

    // Rail and dresses.
    const qreal railY = room.top() + 16;
    p.setPen(QPen(QColor(150, 150, 150), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(room.left() + 4, railY), QPointF(room.right() - 4, railY));
    // The dresses are centred at 0.2, 0.5 and 0.8 of the room, 0.3 room widths apart, but each hem
    // is 1/3.2 ≈ 0.3125 room widths wide. Neighbouring hems overlap slightly, and each later dress
    // covers the one before it.
    const qreal dw = room.width() / 3.2, dh = room.height() * 0.72;
    paintDress(p, room.left() + room.width() * 0.2, railY, dw, dh, QColor(214, 60, 90));
    paintDress(p, room.left() + room.width() * 0.5, railY, dw, dh, QColor(70, 130, 210));
    paintDress(p, room.left() + room.width() * 0.8, railY, dw, dh, QColor(250, 190, 60));

    // The two open doors, seen at an angle.
    p.setPen(QPen(woodDark, 2));
    p.setBrush(wood.lighter(112));
    QPolygonF left;
    left << body.topLeft() << QPointF(r.left() + w * 0.02, body.top() + h * 0.06)
         << QPointF(r.left() + w * 0.02, body.bottom() - h * 0.06) << body.bottomLeft();
    p.drawPolygon(left);
    QPolygonF right;
    right << body.topRight() << QPointF(r.right() - w * 0.02, body.top() + h * 0.06)
          << QPointF(r.right() - w * 0.02, body.bottom() - h * 0.06) << body.bottomRight();
    p.drawPolygon(right);
    // A mirror on the left door, handles on both.
    p.setBrush(QColor(200, 225, 240));
    QPolygonF mirror;
    // The mirror lies between r.left + 0.06 w and body.left - 0.03 w, inside the left door, with
    // edges slanted the same way as the door.
    const qreal mx0 = r.left() + w * 0.06, mx1 = body.left() - w * 0.03;
    mirror << QPointF(mx1, body.top() + h * 0.1) << QPointF(mx0, body.top() + h * 0.14)
           << QPointF(mx0, body.bottom() - h * 0.14) << QPointF(mx1, body.bottom() - h * 0.12);
    p.drawPolygon(mirror);
    p.setBrush(QColor(230, 200, 120));
    p.drawEllipse(QPointF(body.left() - w * 0.02, body.center().y()), 4, 4);
    p.drawEllipse(QPointF(body.right() + w * 0.02, body.center().y()), 4, 4);
}


// A Kazakh chest (сандық): a wooden box with metal bands, a curled ornament
// on its front and a lock: "Бұл сандық әжемдікі".
void paintChest(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
    const QColor wood(168, 62, 44), woodDark(104, 34, 24), metal(222, 184, 92), metalDark(150, 112, 40);
    // The body fills the lower part from 0.34 h down. The lid strip from 0.12 h to 0.36 h overlaps
    // the body by 0.02 h and sticks out 0.02 w on each side.
    const QRectF body(r.left() + w * 0.06, r.top() + h * 0.34, w * 0.88, h * 0.56);
    const QRectF lid(body.left() - w * 0.02, r.top() + h * 0.12, body.width() + w * 0.04, h * 0.24);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QRectF(body.left() - 4, body.bottom() - 4, body.width() + 8, h * 0.1));

    p.setPen(QPen(woodDark, 2));
    p.setBrush(wood);
    p.drawRoundedRect(body, 3, 3);
    // The lid has straight sides up to 45% of its height, then a quadratic curve whose control
    // point sits 0.35 lid heights above the lid's top. The curve's peak lands halfway between the
    // ends and the control point: 0.5 × 0.45 + 0.5 × (−0.35) = 0.05 lid heights below the top.
    QPainterPath top;
    top.moveTo(lid.bottomLeft());
    top.lineTo(lid.left(), lid.top() + lid.height() * 0.45);
    top.quadTo(lid.center().x(), lid.top() - lid.height() * 0.35, lid.right(), lid.top() + lid.height() * 0.45);
    top.lineTo(lid.bottomRight());
    top.closeSubpath();
    p.setBrush(wood.lighter(112));
    p.drawPath(top);

    // Metal bands over lid and body, studded.
    p.setPen(QPen(metalDark, 1.2));
    p.setBrush(metal);
    // The bands sit at 16% and 84% of the body width. The brush switches to metalDark for the
    // studs and back to metal, so the second band and the cross strip stay metal-coloured. Studs
    // are spaced 14 px apart from body.top + 8 while y < body.bottom − 4. For a body 100 px tall
    // that gives offsets 8, 22, …, 92: seven studs.
    for (const qreal fx : {0.16, 0.84}) {
        const qreal x = body.left() + body.width() * fx;
        p.drawRect(QRectF(x - w * 0.03, lid.top() + lid.height() * 0.1, w * 0.06, body.bottom() - lid.top() - lid.height() * 0.1));
        p.setBrush(metalDark);
        for (qreal y = body.top() + 8; y < body.bottom() - 4; y += 14)
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        p.setBrush(metal);
    }
    p.drawRect(QRectF(body.left(), body.top() - 2, body.width(), 5));

    // A pair of ram's-horn curls on the front panel.
    p.setPen(QPen(metal, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF c(body.center().x(), body.top() + body.height() * 0.58);
    const qreal s = body.height() * 0.28;
    // side = −1 and 1 mirror the same curl about c. Each curl rises from below c, sweeps out to
    // 1.7 s and turns back in to 1.1 s.
    for (const int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(c.x(), c.y() + s * 0.6);
        horn.cubicTo(c.x(), c.y() - s * 0.4, c.x() + side * s * 1.6, c.y() - s * 0.9, c.x() + side * s * 1.7, c.y());
        horn.cubicTo(c.x() + side * s * 1.75, c.y() + s * 0.6, c.x() + side * s * 1.05, c.y() + s * 0.6, c.x() + side * s * 1.1, c.y() + s * 0.1);
        p.drawPath(horn);
    }
    // The lock.
    p.setPen(QPen(metalDark, 1.2));
    p.setBrush(metal);
    // The lock is centred and straddles the body's top edge, covering the middle of the cross
    // strip.
    const QRectF lock(body.center().x() - w * 0.05, body.top() - h * 0.02, w * 0.1, h * 0.14);
    p.drawRoundedRect(lock, 2, 2);
    p.setBrush(metalDark);
    p.drawEllipse(QPointF(lock.center().x(), lock.center().y() - 1), 1.8, 1.8);
    p.drawRect(QRectF(lock.center().x() - 0.8, lock.center().y(), 1.6, lock.height() * 0.3));
}

// A city gate: two towers with battlements and an arched passage between
// them, a flag on top: "Бәрі қала қақпасының алдына жиналды".
void paintCityGate(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
    const QColor stone(214, 190, 150), stoneDark(140, 112, 76), shade(120, 92, 60);
    const qreal ground = r.top() + h * 0.94;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 26));
    p.drawEllipse(QRectF(r.left() + w * 0.02, ground - h * 0.04, w * 0.96, h * 0.08));

    // The battlements are n merlons separated by n − 1 gaps of equal width, so step = width / (2n
    // − 1), and the last merlon ends exactly at the right edge. For width 100 and n = 5, step ≈
    // 11.1 and merlons start at 0, 22.2, …, 88.9.
    auto battlements = [&](const QRectF &top, int n) {
        const qreal step = top.width() / (2 * n - 1);
        for (int i = 0; i < n; ++i)
            p.drawRect(QRectF(top.left() + 2 * i * step, top.top(), step, top.height()));
    };
    p.setPen(QPen(stoneDark, 1.5));
    p.setBrush(stone);
    // Wall between the towers, with the arch cut into it.
    const QRectF wall(r.left() + w * 0.22, r.top() + h * 0.36, w * 0.56, ground - r.top() - h * 0.36);
    // The wall is filled with the arch subtracted so the passage reads as an opening. The arch is
    // then filled dark on its own, after the battlements.
    QPainterPath wallPath;
    wallPath.addRect(wall);
    QPainterPath arch;
    const QRectF passage(wall.center().x() - w * 0.13, wall.top() + wall.height() * 0.3, w * 0.26, ground - wall.top() - wall.height() * 0.3);
    arch.moveTo(passage.bottomLeft());
    arch.lineTo(passage.left(), passage.top() + passage.width() / 2);
    arch.arcTo(QRectF(passage.left(), passage.top(), passage.width(), passage.width()), 180, -180);
    arch.lineTo(passage.bottomRight());
    arch.closeSubpath();
    p.drawPath(wallPath.subtracted(arch));
    battlements(QRectF(wall.left(), wall.top() - h * 0.06, wall.width(), h * 0.06), 5);
    p.setBrush(QColor(70, 60, 50));
    p.drawPath(arch);
    // The open doors seen inside the passage.
    p.setBrush(QColor(150, 96, 52));
    // Each door leaf is 18% of the passage width, inset 2 px. It starts half a passage width below
    // the top, where the half-circle of the arch ends, so it sits under the curve.
    p.drawRect(QRectF(passage.left() + 2, passage.top() + passage.width() * 0.5, passage.width() * 0.18, passage.height() - passage.width() * 0.5));
    p.drawRect(QRectF(passage.right() - 2 - passage.width() * 0.18, passage.top() + passage.width() * 0.5, passage.width() * 0.18, passage.height() - passage.width() * 0.5));

    // Two towers.
    p.setBrush(stone.lighter(104));
    // The towers span 4–26% and 74–96%, overlapping the wall's ends (22–78%), and are drawn after
    // the wall so they cover them. The brush is reset each pass because the window in the tower
    // leaves it at shade.
    for (const qreal fx : {0.04, 0.74}) {
        const QRectF tower(r.left() + w * fx, r.top() + h * 0.2, w * 0.22, ground - r.top() - h * 0.2);
        p.setBrush(stone.lighter(104));
        p.drawRect(tower);
        battlements(QRectF(tower.left() - 2, tower.top() - h * 0.07, tower.width() + 4, h * 0.07), 3);
        p.setBrush(shade);
        p.drawRoundedRect(QRectF(tower.center().x() - w * 0.03, tower.top() + tower.height() * 0.22, w * 0.06, h * 0.12), 3, 3);
    }
    // Brick lines on the wall.
    p.setPen(QPen(stoneDark.lighter(130), 1));
    // Brick lines are drawn only above the top of the passage, so none cross the arch.
    for (qreal y = wall.top() + h * 0.08; y < passage.top(); y += h * 0.07)
        p.drawLine(QPointF(wall.left() + 2, y), QPointF(wall.right() - 2, y));
    // A flag over the gate.
    const QPointF pole(wall.center().x(), wall.top() - h * 0.06);
    p.setPen(QPen(QColor(90, 70, 50), 2));
    p.drawLine(pole, pole - QPointF(0, h * 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 170, 200));
    QPolygonF flag;
    flag << pole - QPointF(0, h * 0.2) << pole - QPointF(-w * 0.16, h * 0.16) << pole - QPointF(0, h * 0.12);
    p.drawPolygon(flag);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(pole - QPointF(-w * 0.05, h * 0.16), w * 0.015, w * 0.015);
}

// A piece of brick wall standing on the ground: "Қыз қабырғаның жанында тұр".
void paintBrickWall(QPainter &p, const QRectF &r)
{
    const QColor brick(190, 92, 62), mortar(232, 220, 200);
    p.setPen(Qt::NoPen);
    p.setBrush(mortar);
    p.drawRect(r);
    // Each brick is a third of r's width and a seventh of its height. Odd rows start half a brick
    // to the left, so they hold four bricks at x = −0.5, 0.5, 1.5 and 2.5 brick widths, where even
    // rows hold three. Each brick is inset 1 px to leave mortar lines, and is clipped to r so the
    // shifted bricks stay inside.
    const int rows = 7;
    const qreal bh = r.height() / rows, bw = r.width() / 3.0;
    p.setPen(QPen(brick.darker(130), 0.8));
    for (int row = 0; row < rows; ++row) {
        const qreal y = r.top() + row * bh;
        const qreal shift = (row % 2) ? -bw / 2 : 0;
        for (qreal x = r.left() + shift; x < r.right(); x += bw) {
            const QRectF b = QRectF(x + 1, y + 1, bw - 2, bh - 2).intersected(r.adjusted(1, 1, -1, -1));
            // The column index truncates toward zero, so in odd rows the first two bricks both get
            // index 0 (from −0.5 and 0.5). Every brick whose row plus column is divisible by 3 is
            // shaded darker.
            p.setBrush(((row + int((x - r.left()) / bw)) % 3 == 0) ? brick.darker(108) : brick);
            p.drawRect(b);
        }
    }
}

} // namespace

// Each key is paired with the painter that draws its picture.
void registerDrawings()
{
    registerDrawing(QStringLiteral("z11-wardrobe"), paintWardrobe);
    registerDrawing(QStringLiteral("z16-chest"), paintChest);
    registerDrawing(QStringLiteral("z59-city-gate"), paintCityGate);
    registerDrawing(QStringLiteral("z107-brick-wall"), paintBrickWall);
}

} // namespace kazgram::dragdrop
