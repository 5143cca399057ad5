#include "exercises/selection/selectiondrawings.h"

#include "exercises/frame/drawings.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <utility>
#include <QPainter>
#include <QPainterPath>

namespace kazgram {

namespace {

// Draws in a fixed 240 × 200 design space scaled into `r`.
void toDesignSpace(QPainter &p, const QRectF &r)
{
    p.translate(r.topLeft());
    p.scale(r.width() / 240.0, r.height() / 200.0);
}

void fillPath(QPainter &p, const QPainterPath &path, const QBrush &brush, const QColor &pen = QColor(), qreal width = 1.0)
{
    p.setPen(pen.isValid() ? QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(brush);
    p.drawPath(path);
}

// Starts a picture with rounded corners in the 240 × 200 design space: clipped
// to its frame, with a sky from `top` to `bottom` colour down to `horizon`.
void beginFramedPicture(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, qreal horizon)
{
    p.setRenderHint(QPainter::Antialiasing);
    toDesignSpace(p, r);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 0, 240, 200), 12, 12);
    p.setClipPath(frame);
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, 240, 200), sky);
}

// Ends it with the frame's outline over everything.
void endFramedPicture(QPainter &p)
{
    p.setClipping(false);
    p.setPen(QPen(QColor(150, 130, 100), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.75, 0.75, 238.5, 198.5), 12, 12);
}

// A hill from the left edge (at height `left`) to the right edge (at `right`), filled to the bottom.
void hill(QPainter &p, qreal left, const QPointF &c1, const QPointF &c2, qreal right, const QColor &colour)
{
    QPainterPath h;
    h.moveTo(0, left);
    h.cubicTo(c1, c2, QPointF(240, right));
    h.lineTo(240, 200);
    h.lineTo(0, 200);
    h.closeSubpath();
    fillPath(p, h, colour);
}

// A man walking up a winding path to a house on a green hill.
void wayHome(QPainter &p, const QRectF &r)
{
    beginFramedPicture(p, r, QColor(160, 208, 245), QColor(228, 243, 252), 120);
    const QColor ink(70, 52, 40);

    // The sun.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 90));
    p.drawEllipse(QPointF(36, 34), 17, 17);
    p.setPen(QPen(QColor(255, 214, 90), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(36, 34);
        p.rotate(i * 45);
        p.drawLine(QPointF(22, 0), QPointF(29, 0));
        p.restore();
    }
    // A cloud.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    for (const QRectF &c : {QRectF(92, 22, 30, 20), QRectF(108, 14, 32, 28), QRectF(128, 22, 30, 20)})
        p.drawEllipse(c);

    // Hills.
    hill(p, 112, QPointF(60, 84), QPointF(120, 96), 78, QColor(150, 200, 120));
    hill(p, 132, QPointF(70, 110), QPointF(150, 124), 110, QColor(118, 178, 92));

    // The path from the front of the picture up to the door.
    QPainterPath path;
    path.moveTo(40, 200);
    path.cubicTo(70, 170, 150, 168, 150, 146);
    path.cubicTo(150, 136, 170, 130, 176, 122);
    path.lineTo(186, 122);
    path.cubicTo(182, 134, 168, 142, 172, 152);
    path.cubicTo(178, 176, 120, 184, 100, 200);
    path.closeSubpath();
    fillPath(p, path, QColor(222, 196, 150), QColor(190, 160, 116), 1.2);

    // A tree beside the house.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 84, 54));
    p.drawRect(QRectF(214, 92, 6, 26));
    p.setBrush(QColor(70, 140, 70));
    p.drawEllipse(QRectF(200, 62, 34, 40));
    p.setBrush(QColor(90, 160, 80));
    p.drawEllipse(QRectF(206, 66, 20, 22));

    // The house.
    QPainterPath walls;
    walls.addRect(QRectF(150, 84, 62, 40));
    fillPath(p, walls, QColor(246, 230, 196), ink, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 72, 56));
    p.drawRect(QRectF(194, 52, 9, 20)); // chimney
    QPainterPath roof;
    roof.moveTo(142, 86);
    roof.lineTo(181, 56);
    roof.lineTo(220, 86);
    roof.closeSubpath();
    fillPath(p, roof, QColor(196, 78, 58), ink, 1.4);
    // Door and window.
    QPainterPath door;
    door.addRoundedRect(QRectF(174, 100, 15, 24), 2, 2);
    fillPath(p, door, QColor(140, 92, 56), ink, 1.2);
    p.setBrush(QColor(250, 220, 120));
    p.drawEllipse(QPointF(185, 113), 1.3, 1.3);
    QPainterPath window;
    window.addRect(QRectF(156, 94, 13, 13));
    fillPath(p, window, QColor(255, 236, 150), ink, 1.2);
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(162.5, 94), QPointF(162.5, 107));
    p.drawLine(QPointF(156, 100.5), QPointF(169, 100.5));
    p.drawLine(QPointF(195, 94), QPointF(207, 94));
    QPainterPath window2;
    window2.addRect(QRectF(195, 94, 12, 13));
    fillPath(p, window2, QColor(255, 236, 150), ink, 1.2);
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(201, 94), QPointF(201, 107));

    // The man, seen from the side, striding towards the house.
    p.save();
    p.translate(134, 147);
    p.scale(1.25, 1.25);
    const QPen limb(QColor(52, 58, 84), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen arm(QColor(56, 96, 150), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Back leg, then back arm, behind the body.
    p.setPen(limb);
    p.drawPolyline(QPolygonF{QPointF(0, 0), QPointF(-6, 12), QPointF(-13, 21)});
    p.setPen(arm);
    p.drawPolyline(QPolygonF{QPointF(1, -24), QPointF(-5, -14), QPointF(-8, -6)});
    // Shoes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 24));
    p.drawEllipse(QRectF(-17, 19, 9, 5));
    // Body: a blue coat.
    QPainterPath coat;
    coat.moveTo(-4, -28);
    coat.cubicTo(4, -30, 8, -26, 7, -16);
    coat.lineTo(6, 2);
    coat.lineTo(-6, 2);
    coat.lineTo(-6, -22);
    coat.closeSubpath();
    fillPath(p, coat, QColor(64, 112, 170), ink, 1);
    // Front leg.
    p.setPen(limb);
    p.drawPolyline(QPolygonF{QPointF(1, 0), QPointF(8, 10), QPointF(12, 21)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 24));
    p.drawEllipse(QRectF(10, 19, 10, 5));
    // Front arm swinging forward, carrying a small bag.
    p.setPen(arm);
    p.drawPolyline(QPolygonF{QPointF(2, -24), QPointF(9, -15), QPointF(14, -10)});
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(150, 100, 60));
    p.drawRoundedRect(QRectF(12, -10, 9, 8), 1.5, 1.5);
    // Head with a cap.
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(2, -35), 6.5, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    QPainterPath cap;
    cap.moveTo(-5, -37);
    cap.cubicTo(-4, -45, 8, -45, 9, -38);
    cap.lineTo(12, -37);
    cap.lineTo(-5, -36);
    cap.closeSubpath();
    p.drawPath(cap);
    p.setBrush(ink);
    p.drawEllipse(QPointF(6, -34), 0.9, 0.9);
    p.restore();

    // Grass tufts in the foreground.
    p.setPen(QPen(QColor(80, 140, 64), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF &g : {QPointF(16, 176), QPointF(28, 188), QPointF(206, 170), QPointF(222, 186), QPointF(190, 190)}) {
        p.drawLine(g, g + QPointF(-3, -7));
        p.drawLine(g, g + QPointF(0, -9));
        p.drawLine(g, g + QPointF(3, -7));
    }

    endFramedPicture(p);
}


// Draws in a `w` × `h` design space scaled evenly into the middle of `r`.
void toFittedSpace(QPainter &p, const QRectF &r, qreal w, qreal h)
{
    const qreal s = qMin(r.width() / w, r.height() / h);
    p.translate(r.center().x() - w * s / 2, r.center().y() - h * s / 2);
    p.scale(s, s);
}

// Three ripe apricots on a twig with two leaves (design space 210 × 90).
void apricots(QPainter &p, const QRectF &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    toFittedSpace(p, r, 210, 90);
    const QColor ink(150, 84, 30);
    // The twig and its leaves behind the fruit.
    p.setPen(QPen(QColor(110, 78, 50), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 14), QPointF(170, 10));
    for (const auto &[base, tip] : {std::pair{QPointF(92, 12), QPointF(122, -2)}, std::pair{QPointF(130, 11), QPointF(160, 30)}}) {
        QPainterPath leaf;
        const QPointF mid = (base + tip) / 2;
        const QPointF n(-(tip.y() - base.y()) * 0.35, (tip.x() - base.x()) * 0.35);
        leaf.moveTo(base);
        leaf.quadTo(mid + n, tip);
        leaf.quadTo(mid - n, base);
        fillPath(p, leaf, QColor(96, 160, 70), QColor(60, 110, 50), 1.2);
        p.setPen(QPen(QColor(60, 110, 50), 1));
        p.drawLine(base, tip);
    }
    // The fruit: orange, with a blush and the groove down one side.
    for (const QPointF &c : {QPointF(52, 54), QPointF(105, 58), QPointF(158, 54)}) {
        QRadialGradient g(c + QPointF(-9, -10), 40);
        g.setColorAt(0, QColor(255, 214, 120));
        g.setColorAt(0.6, QColor(246, 160, 50));
        g.setColorAt(1, QColor(222, 112, 30));
        QPainterPath fruit;
        fruit.addEllipse(c, 27, 29);
        fillPath(p, fruit, g, ink, 1.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(226, 80, 40, 90));
        p.drawEllipse(c + QPointF(10, 6), 12, 12);
        p.setPen(QPen(QColor(190, 100, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath groove;
        groove.moveTo(c + QPointF(2, -27));
        groove.cubicTo(c + QPointF(-8, -12), c + QPointF(-8, 12), c + QPointF(0, 26));
        p.drawPath(groove);
        p.setPen(QPen(QColor(110, 78, 50), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(2, -27), c + QPointF(4, -40));
    }
}

// An apple with a bite taken out of it (design space 100 × 100).
void bittenApple(QPainter &p, const QRectF &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    toFittedSpace(p, r, 100, 100);
    QPainterPath apple;
    apple.moveTo(50, 26);
    apple.cubicTo(66, 14, 94, 22, 92, 54);
    apple.cubicTo(90, 80, 70, 96, 56, 92);
    apple.cubicTo(52, 91, 48, 91, 44, 92);
    apple.cubicTo(30, 96, 8, 80, 8, 54);
    apple.cubicTo(8, 22, 34, 14, 50, 26);
    // The bite: two tooth marks out of the right side, rimmed with the pale flesh.
    QPainterPath bite;
    bite.addEllipse(QPointF(94, 50), 14, 13);
    bite.addEllipse(QPointF(90, 70), 12, 12);
    QPainterPath rim;
    rim.addEllipse(QPointF(94, 50), 18, 17);
    rim.addEllipse(QPointF(90, 70), 16, 16);
    QRadialGradient g(QPointF(34, 40), 60);
    g.setColorAt(0, QColor(255, 120, 110));
    g.setColorAt(0.5, QColor(214, 40, 40));
    g.setColorAt(1, QColor(150, 20, 24));
    fillPath(p, apple.subtracted(rim), g);
    fillPath(p, apple.intersected(rim).subtracted(bite), QColor(250, 238, 196));
    p.setPen(QPen(QColor(110, 20, 20), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(apple.subtracted(bite));
    // Stem and leaf.
    p.setPen(QPen(QColor(100, 70, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 27), QPointF(46, 10));
    QPainterPath leaf;
    leaf.moveTo(50, 16);
    leaf.quadTo(60, 2, 76, 8);
    leaf.quadTo(64, 22, 50, 16);
    fillPath(p, leaf, QColor(100, 170, 70), QColor(60, 110, 50), 1.2);
    // A shine.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(22, 38, 10, 18));
}

// A bus seen from its side in a street, its door open: a long city bus
// with a folding door by the front, or a minibus with its sliding door slid
// back (design space 240 × 200).
void busWithOpenDoor(QPainter &p, const QRectF &r, bool minibus)
{
    beginFramedPicture(p, r, QColor(170, 210, 240), QColor(232, 244, 252), 150);
    const QColor ink(50, 50, 60);
    // Houses in the distance, the pavement and the road.
    p.setPen(Qt::NoPen);
    const std::pair<QRectF, QColor> houses[] = {{QRectF(6, 40, 52, 100), QColor(214, 206, 190)},
                                                {QRectF(66, 24, 60, 116), QColor(200, 214, 222)},
                                                {QRectF(134, 52, 44, 88), QColor(226, 212, 196)},
                                                {QRectF(186, 34, 54, 106), QColor(204, 196, 214)}};
    for (const auto &[house, colour] : houses) {
        p.setBrush(colour);
        p.drawRect(house);
    }
    p.setBrush(QColor(255, 255, 255, 150));
    for (int col = 0; col < 12; ++col)
        for (int row = 0; row < 5; ++row)
            p.drawRect(QRectF(12 + col * 19, 46 + row * 18, 8, 9));
    p.setBrush(QColor(190, 186, 178));
    p.drawRect(QRectF(0, 140, 240, 16));
    p.setBrush(QColor(96, 100, 108));
    p.drawRect(QRectF(0, 156, 240, 44));
    p.setPen(QPen(QColor(240, 240, 240), 3, Qt::DashLine));
    p.drawLine(QPointF(0, 186), QPointF(240, 186));

    const QColor paint = minibus ? QColor(240, 240, 236) : QColor(214, 60, 50);
    const QColor stripe = minibus ? QColor(46, 110, 180) : QColor(250, 220, 90);
    const QColor glass(120, 170, 210);
    const qreal left = minibus ? 40 : 10, right = minibus ? 214 : 230;
    const qreal top = minibus ? 70 : 62, bottom = 164;

    // Body, with a slanted windscreen at the front (right).
    QPainterPath body;
    body.moveTo(left + 8, top);
    body.lineTo(right - (minibus ? 30 : 10), top);
    body.quadTo(right - (minibus ? 8 : 2), top + (minibus ? 10 : 2), right, top + (minibus ? 40 : 20));
    body.lineTo(right, bottom - 8);
    body.quadTo(right, bottom, right - 8, bottom);
    body.lineTo(left + 8, bottom);
    body.quadTo(left, bottom, left, bottom - 8);
    body.lineTo(left, top + 8);
    body.quadTo(left, top, left + 8, top);
    fillPath(p, body, paint, ink, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    p.drawRect(QRectF(left + 1, bottom - 34, right - left - 2, 8));

    // Windows along the side and the windscreen.
    const qreal winTop = top + 8, winBottom = top + (minibus ? 40 : 44);
    const qreal doorLeft = minibus ? 112 : 176, doorRight = minibus ? 150 : 204;
    p.setBrush(glass);
    p.setPen(QPen(ink, 1.2));
    for (qreal x = left + 8; x + 24 <= doorLeft - 4; x += 30)
        p.drawRoundedRect(QRectF(x, winTop, 26, winBottom - winTop), 3, 3);
    if (minibus) {
        p.drawRoundedRect(QRectF(doorRight + 6, winTop, 28, winBottom - winTop), 3, 3);
        QPainterPath screen;
        screen.moveTo(right - 26, winTop);
        screen.quadTo(right - 8, winTop + 6, right - 3, winBottom);
        screen.lineTo(right - 26, winBottom);
        screen.closeSubpath();
        fillPath(p, screen, glass, ink, 1.2);
    } else {
        p.drawRoundedRect(QRectF(right - 22, winTop - 2, 19, winBottom - winTop + 6), 3, 3);
    }

    // The open door: the dark doorway with a step and a handrail, and the
    // door leaves folded back (city bus) or slid back over the body (minibus).
    QPainterPath doorway;
    doorway.addRoundedRect(QRectF(doorLeft, winTop - 2, doorRight - doorLeft, bottom - winTop), 3, 3);
    fillPath(p, doorway, QColor(58, 52, 50), ink, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 110, 100));
    p.drawRect(QRectF(doorLeft + 2, bottom - 14, doorRight - doorLeft - 4, 6));
    p.setPen(QPen(QColor(250, 200, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(doorLeft + 7, winTop + 6), QPointF(doorLeft + 7, bottom - 16));
    p.setPen(QPen(ink, 1.2));
    p.setBrush(paint.darker(108));
    if (minibus) {
        // The sliding door stands out a little from the body, behind the doorway.
        p.drawRoundedRect(QRectF(doorLeft - 42, winTop - 4, doorRight - doorLeft, bottom - winTop + 2), 3, 3);
        p.setBrush(glass);
        p.drawRoundedRect(QRectF(doorLeft - 38, winTop, doorRight - doorLeft - 8, winBottom - winTop - 2), 3, 3);
    } else {
        p.drawRect(QRectF(doorLeft - 1, winTop - 2, 5, bottom - winTop));
        p.drawRect(QRectF(doorRight - 4, winTop - 2, 5, bottom - winTop));
    }

    // Headlight, wheels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    p.drawEllipse(QPointF(right - 4, bottom - 20), 3, 4);
    const qreal wheels[2][2] = {{48, 150}, {72, 186}};
    for (const qreal x : wheels[minibus ? 1 : 0]) {
        p.setBrush(QColor(34, 34, 38));
        p.drawEllipse(QPointF(x, bottom + 2), 15, 15);
        p.setBrush(QColor(170, 170, 176));
        p.drawEllipse(QPointF(x, bottom + 2), 6, 6);
    }

    endFramedPicture(p);
}

// A green watering can pouring water over a row of flowers in a bed.
void watering(QPainter &p, const QRectF &r)
{
    beginFramedPicture(p, r, QColor(214, 234, 250), QColor(244, 250, 254), 150);
    const QColor ink(60, 70, 60);

    // The flower bed.
    QPainterPath bed;
    bed.moveTo(0, 168);
    bed.cubicTo(60, 156, 180, 156, 240, 166);
    bed.lineTo(240, 200);
    bed.lineTo(0, 200);
    bed.closeSubpath();
    fillPath(p, bed, QColor(150, 110, 76));

    // Flowers: stem, two leaves, petals around a centre.
    struct Flower
    {
        qreal x, top;
        QColor petal;
    };
    for (const Flower &f : {Flower{92, 110, QColor(230, 70, 90)}, Flower{136, 98, QColor(250, 200, 50)},
                            Flower{180, 114, QColor(170, 90, 200)}, Flower{218, 104, QColor(240, 120, 60)}}) {
        p.setPen(QPen(QColor(70, 140, 60), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(f.x, f.top), QPointF(f.x, 164));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 160, 70));
        p.save();
        p.translate(f.x, 146);
        p.rotate(-35);
        p.drawEllipse(QRectF(0, -4, 16, 8));
        p.rotate(70);
        p.drawEllipse(QRectF(-16, -4, 16, 8));
        p.restore();
        p.setBrush(f.petal);
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(f.x, f.top);
            p.rotate(i * 60);
            p.drawEllipse(QRectF(3, -5, 13, 10));
            p.restore();
        }
        p.setBrush(QColor(120, 80, 30));
        p.drawEllipse(QPointF(f.x, f.top), 5, 5);
    }

    // Drops falling from the spout onto the flowers.
    p.setPen(QPen(QColor(80, 150, 230), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        const qreal x = 96 + (i % 3) * 9 + (i / 3) * 5;
        const qreal y = 62 + (i / 3) * 14 + (i % 3) * 4;
        p.drawLine(QPointF(x, y), QPointF(x + 2, y + 7));
    }

    // The watering can, tipped forward.
    p.save();
    p.translate(52, 52);
    p.rotate(18);
    QPainterPath body;
    body.moveTo(-30, -18);
    body.lineTo(22, -18);
    body.lineTo(26, 22);
    body.lineTo(-34, 22);
    body.closeSubpath();
    fillPath(p, body, QColor(70, 150, 110), ink, 1.4);
    QPainterPath spout;
    spout.moveTo(20, 8);
    spout.lineTo(54, -16);
    spout.lineTo(58, -10);
    spout.lineTo(24, 16);
    spout.closeSubpath();
    fillPath(p, spout, QColor(70, 150, 110), ink, 1.2);
    QPainterPath rose;
    rose.addEllipse(QRectF(52, -22, 12, 16));
    fillPath(p, rose, QColor(60, 130, 96), ink, 1.2);
    p.setPen(QPen(ink, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-44, -22, 28, 34), 90 * 16, 180 * 16);
    p.drawArc(QRectF(-18, -34, 32, 30), 0, 180 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 120), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-22, -10), QPointF(-24, 14));
    p.restore();

    endFramedPicture(p);
}


// An empty wooden cradle on its rockers, a folded blanket inside, the arch
// over it and a small pillow: nobody lies in it.
void emptyCradle(QPainter &p, const QRectF &r)
{
    beginFramedPicture(p, r, QColor(250, 238, 214), QColor(244, 226, 196), 200);
    const QColor wood(176, 112, 60);
    const QColor ink(104, 62, 30);
    // Floor and a rug.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 184, 140));
    p.drawRect(QRectF(0, 160, 240, 40));
    p.setBrush(QColor(190, 60, 60));
    p.drawEllipse(QRectF(40, 166, 160, 24));
    p.setBrush(QColor(230, 190, 90));
    p.drawEllipse(QRectF(70, 171, 100, 14));

    // Rockers.
    p.setPen(QPen(ink, 1.4));
    p.setBrush(wood);
    QPainterPath rocker;
    rocker.moveTo(36, 150);
    rocker.quadTo(120, 182, 204, 150);
    rocker.lineTo(204, 158);
    rocker.quadTo(120, 192, 36, 158);
    rocker.closeSubpath();
    p.drawPath(rocker);
    // Legs from the rockers to the basket.
    p.drawRect(QRectF(64, 128, 8, 32));
    p.drawRect(QRectF(168, 128, 8, 32));
    // The basket, its rim and the blanket.
    QPainterPath basket;
    basket.moveTo(48, 96);
    basket.lineTo(192, 96);
    basket.lineTo(182, 136);
    basket.lineTo(58, 136);
    basket.closeSubpath();
    fillPath(p, basket, wood, ink, 1.4);
    p.setPen(QPen(QColor(140, 86, 44), 1.2));
    for (qreal x = 70; x < 180; x += 16)
        p.drawLine(QPointF(x, 100), QPointF(x - 2, 132));
    QPainterPath blanket;
    blanket.moveTo(52, 98);
    blanket.cubicTo(90, 86, 150, 86, 188, 98);
    blanket.lineTo(186, 104);
    blanket.cubicTo(150, 94, 90, 94, 54, 104);
    blanket.closeSubpath();
    fillPath(p, blanket, QColor(90, 150, 210), ink, 1);
    QPainterPath pillow;
    pillow.addRoundedRect(QRectF(152, 82, 30, 14), 6, 6);
    fillPath(p, pillow, QColor(250, 250, 250), ink, 1);
    // The arch over the cradle with the bar a blanket hangs from.
    p.setPen(QPen(wood.darker(115), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(56, 96), QPointF(70, 40));
    p.drawLine(QPointF(184, 96), QPointF(170, 40));
    p.drawLine(QPointF(70, 40), QPointF(170, 40));
    // Ornament on the side.
    p.setPen(QPen(QColor(240, 210, 120), 2));
    for (qreal x = 80; x < 170; x += 26)
        p.drawArc(QRectF(x, 112, 16, 14), 0, 180 * 16);
    endFramedPicture(p);
}


// A city bus seen from the side, driving off to the right with its doors
// shut, motion lines behind it (a 200 × 100 design space fitted into `r`).
void busDrivingOff(QPainter &p, const QRectF &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    toFittedSpace(p, r, 200, 100);
    const QColor ink(50, 50, 60);
    // Motion lines behind the bus.
    p.setPen(QPen(QColor(120, 130, 140), 3, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {34.0, 50.0, 66.0})
        p.drawLine(QPointF(4, y), QPointF(24 - (y == 50.0 ? 0 : 6), y));
    // Body, roof stripe, windows and the shut doors.
    QPainterPath body;
    body.addRoundedRect(QRectF(30, 14, 166, 66), 10, 10);
    fillPath(p, body, QColor(46, 150, 96), ink, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 240, 220));
    p.drawRect(QRectF(32, 60, 162, 6));
    p.setBrush(QColor(190, 224, 244));
    for (qreal x = 40; x < 150; x += 26)
        p.drawRoundedRect(QRectF(x, 22, 20, 24), 3, 3);
    p.drawRoundedRect(QRectF(176, 22, 16, 30), 3, 3); // windscreen
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(160, 200, 220));
    p.drawRect(QRectF(152, 22, 18, 52)); // the door, shut
    p.drawLine(QPointF(161, 22), QPointF(161, 74));
    // Wheels.
    p.setBrush(QColor(40, 40, 44));
    p.drawEllipse(QPointF(62, 82), 11, 11);
    p.drawEllipse(QPointF(164, 82), 11, 11);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QPointF(62, 82), 4, 4);
    p.drawEllipse(QPointF(164, 82), 4, 4);
    // Head light.
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QPointF(192, 66), 3, 3);
}

} // namespace

void registerSelectionDrawings()
{
    registerDrawing(QStringLiteral("z9-apricots"), apricots);
    registerDrawing(QStringLiteral("z19-bus"), [](QPainter &p, const QRectF &r) { busWithOpenDoor(p, r, false); });
    registerDrawing(QStringLiteral("z24-way-home"), wayHome);
    registerDrawing(QStringLiteral("z26-bitten-apple"), bittenApple);
    registerDrawing(QStringLiteral("z29-minibus"), [](QPainter &p, const QRectF &r) { busWithOpenDoor(p, r, true); });
    registerDrawing(QStringLiteral("z58-watering"), watering);
    registerDrawing(QStringLiteral("z70-bus-driving-off"), busDrivingOff);
    registerDrawing(QStringLiteral("z74-empty-cradle"), emptyCradle);
}

} // namespace kazgram
