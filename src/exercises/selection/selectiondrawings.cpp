#include "exercises/selection/selectiondrawings.h"

#include "exercises/frame/drawings.h"

#include <QLinearGradient>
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

// Starts a picture in the 240 × 200 design space scaled into `r`: clipped to
// a rounded frame and filled with a sky that fades from `top` to `bottom`
// down to `fadeEnd`. finishPicture() draws the frame's edge.
void beginPicture(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, qreal fadeEnd)
{
    p.setRenderHint(QPainter::Antialiasing);
    toDesignSpace(p, r);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 0, 240, 200), 12, 12);
    p.setClipPath(frame);
    QLinearGradient sky(0, 0, 0, fadeEnd);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, 240, 200), sky);
}

void finishPicture(QPainter &p)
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
    beginPicture(p, r, QColor(160, 208, 245), QColor(228, 243, 252), 120);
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

    finishPicture(p);
}


// A green watering can pouring water over a row of flowers in a bed.
void watering(QPainter &p, const QRectF &r)
{
    beginPicture(p, r, QColor(214, 234, 250), QColor(244, 250, 254), 150);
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

    finishPicture(p);
}

} // namespace

void registerSelectionDrawings()
{
    registerDrawing(QStringLiteral("z24-way-home"), wayHome);
    registerDrawing(QStringLiteral("z58-watering"), watering);
}

} // namespace kazgram
