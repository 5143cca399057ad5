// Pictures of the gap-filling and word-bank pages that no emoji shows: the
// dombra, the steering wheel and the waiter of Z8's story, the singer of Z18
// and the snowed-in road of Z97. The dombra also stands for the player of a
// күй on Z64.
#include "exercises/dragdrop/drawings.h"

#include "exercises/frame/drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace kazgram::dragdrop {

namespace {

const QColor kSkin(240, 200, 160);
const QColor kSkinShade(205, 160, 120);
const QColor kInk(60, 45, 35);

// A dombra lying from the bottom left to the top right: a pear-shaped body of
// glued staves, a long fretted neck, a head with two pegs and two strings.
void paintDombra(QPainter &p, const QRectF &r)
{
    const qreal s = std::min(r.width(), r.height());
    p.translate(r.center());
    p.rotate(-40);
    const qreal len = s * 1.25; // from the bottom of the body to the top of the head
    const qreal bodyW = len * 0.30, bodyH = len * 0.36;
    const qreal bottom = len / 2;
    const QColor wood(196, 128, 62), woodDark(120, 70, 30), neckWood(160, 98, 45);

    // Body: a teardrop, widest near its bottom.
    QPainterPath body;
    body.moveTo(0, bottom);
    body.cubicTo(bodyW * 0.75, bottom, bodyW * 0.62, bottom - bodyH * 0.9, 0, bottom - bodyH * 1.05);
    body.cubicTo(-bodyW * 0.62, bottom - bodyH * 0.9, -bodyW * 0.75, bottom, 0, bottom);
    p.setPen(QPen(woodDark, std::max<qreal>(1, s * 0.025)));
    p.setBrush(wood);
    p.drawPath(body);
    // Staves of the body.
    p.setPen(QPen(woodDark.lighter(130), std::max<qreal>(0.6, s * 0.012)));
    for (qreal k : {-0.22, 0.0, 0.22}) {
        QPainterPath stave;
        stave.moveTo(bodyW * k * 0.4, bottom - bodyH * 1.0);
        stave.quadTo(bodyW * k * 1.6, bottom - bodyH * 0.45, bodyW * k, bottom - 1);
        p.drawPath(stave);
    }
    // Sound hole and bridge.
    p.setPen(Qt::NoPen);
    p.setBrush(woodDark);
    p.drawEllipse(QPointF(0, bottom - bodyH * 0.62), bodyW * 0.06, bodyW * 0.06);
    p.setBrush(QColor(240, 225, 190));
    p.drawRect(QRectF(-bodyW * 0.16, bottom - bodyH * 0.28, bodyW * 0.32, s * 0.03));

    // Neck with frets, then the head.
    const qreal neckTop = -len / 2 + len * 0.12;
    const qreal neckW = bodyW * 0.16;
    p.setPen(QPen(woodDark, std::max<qreal>(1, s * 0.02)));
    p.setBrush(neckWood);
    p.drawRect(QRectF(-neckW / 2, neckTop, neckW, bottom - bodyH * 0.95 - neckTop));
    p.setPen(QPen(QColor(230, 220, 200), std::max<qreal>(0.6, s * 0.012)));
    for (int i = 1; i <= 8; ++i) {
        const qreal y = neckTop + (bottom - bodyH - neckTop) * i / 9.0;
        p.drawLine(QPointF(-neckW / 2, y), QPointF(neckW / 2, y));
    }
    QPainterPath head;
    head.moveTo(-neckW / 2, neckTop);
    head.lineTo(-neckW * 0.75, -len / 2);
    head.lineTo(neckW * 0.75, -len / 2);
    head.lineTo(neckW / 2, neckTop);
    head.closeSubpath();
    p.setPen(QPen(woodDark, std::max<qreal>(1, s * 0.02)));
    p.setBrush(woodDark.lighter(115));
    p.drawPath(head);
    p.setBrush(QColor(240, 225, 190));
    const qreal peg = neckW * 0.45;
    p.drawEllipse(QPointF(-neckW * 0.95, -len / 2 + len * 0.045), peg, peg * 0.7);
    p.drawEllipse(QPointF(neckW * 0.95, -len / 2 + len * 0.08), peg, peg * 0.7);

    // Two strings from the head to the bottom of the body.
    p.setPen(QPen(QColor(250, 245, 235), std::max<qreal>(0.6, s * 0.01)));
    p.drawLine(QPointF(-neckW * 0.18, neckTop), QPointF(-neckW * 0.18, bottom - bodyH * 0.2));
    p.drawLine(QPointF(neckW * 0.18, neckTop), QPointF(neckW * 0.18, bottom - bodyH * 0.2));
}

// A steering wheel: a thick rim, three spokes and the hub with the horn.
void paintSteeringWheel(QPainter &p, const QRectF &r)
{
    const qreal s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    const qreal rim = s * 0.42;
    const QColor dark(55, 60, 70), grip(35, 38, 45);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grip, s * 0.11));
    p.drawEllipse(c, rim, rim);
    p.setPen(QPen(QColor(110, 115, 125), s * 0.025));
    p.drawEllipse(c, rim - s * 0.035, rim - s * 0.035);
    // Spokes to the left, to the right and down.
    p.setPen(QPen(dark, s * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(-rim, s * 0.04));
    p.drawLine(c, c + QPointF(rim, s * 0.04));
    p.drawLine(c, c + QPointF(0, rim));
    p.setPen(QPen(grip, s * 0.02));
    p.setBrush(QColor(90, 95, 105));
    p.drawEllipse(c + QPointF(0, s * 0.03), s * 0.15, s * 0.13);
    p.setBrush(QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c + QPointF(0, s * 0.03), s * 0.05, s * 0.05);
}

// A waiter in a black waistcoat and bow tie, a towel over one arm, holding up
// a tray with a teapot and a cup.
void paintWaiter(QPainter &p, const QRectF &r)
{
    const qreal s = std::min(r.width(), r.height());
    const qreal x = r.center().x() - s * 0.08, top = r.top() + s * 0.22;
    const qreal lw = std::max<qreal>(1, s * 0.02);

    // Body: white shirt, black waistcoat.
    QPainterPath shirt;
    shirt.moveTo(x - s * 0.2, r.bottom());
    shirt.lineTo(x - s * 0.2, top + s * 0.42);
    shirt.quadTo(x - s * 0.2, top + s * 0.3, x - s * 0.08, top + s * 0.3);
    shirt.lineTo(x + s * 0.08, top + s * 0.3);
    shirt.quadTo(x + s * 0.2, top + s * 0.3, x + s * 0.2, top + s * 0.42);
    shirt.lineTo(x + s * 0.2, r.bottom());
    shirt.closeSubpath();
    p.setPen(QPen(kInk, lw));
    p.setBrush(Qt::white);
    p.drawPath(shirt);
    QPainterPath vest;
    vest.moveTo(x - s * 0.18, r.bottom());
    vest.lineTo(x - s * 0.18, top + s * 0.4);
    vest.lineTo(x - s * 0.03, top + s * 0.36);
    vest.lineTo(x, top + s * 0.55);
    vest.lineTo(x + s * 0.03, top + s * 0.36);
    vest.lineTo(x + s * 0.18, top + s * 0.4);
    vest.lineTo(x + s * 0.18, r.bottom());
    vest.closeSubpath();
    p.setBrush(QColor(30, 30, 35));
    p.drawPath(vest);
    // Bow tie.
    p.setBrush(QColor(170, 20, 30));
    p.setPen(Qt::NoPen);
    QPolygonF bow;
    bow << QPointF(x, top + s * 0.33) << QPointF(x - s * 0.07, top + s * 0.3) << QPointF(x - s * 0.07, top + s * 0.37)
        << QPointF(x, top + s * 0.33) << QPointF(x + s * 0.07, top + s * 0.3) << QPointF(x + s * 0.07, top + s * 0.37);
    p.drawPolygon(bow);
    // Head with black hair.
    p.setPen(QPen(kSkinShade, lw));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(x, top + s * 0.16), s * 0.11, s * 0.13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 25));
    QPainterPath hair;
    hair.moveTo(x - s * 0.115, top + s * 0.15);
    hair.quadTo(x - s * 0.11, top + s * 0.01, x, top + s * 0.02);
    hair.quadTo(x + s * 0.11, top + s * 0.01, x + s * 0.115, top + s * 0.15);
    hair.quadTo(x + s * 0.05, top + s * 0.07, x - s * 0.115, top + s * 0.15);
    p.drawPath(hair);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(x - s * 0.04, top + s * 0.17), s * 0.012, s * 0.015);
    p.drawEllipse(QPointF(x + s * 0.04, top + s * 0.17), s * 0.012, s * 0.015);

    // Right arm raised to the tray.
    const QPointF shoulder(x + s * 0.19, top + s * 0.44), hand(x + s * 0.36, top + s * 0.12);
    p.setPen(QPen(QColor(30, 30, 35), s * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, QPointF(x + s * 0.36, top + s * 0.36));
    p.drawLine(QPointF(x + s * 0.36, top + s * 0.36), hand);
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    p.drawEllipse(hand, s * 0.045, s * 0.045);
    // Tray, teapot and cup.
    const qreal trayY = hand.y() - s * 0.04;
    p.setBrush(QColor(190, 190, 200));
    p.setPen(QPen(QColor(120, 120, 130), lw));
    p.drawRoundedRect(QRectF(hand.x() - s * 0.2, trayY - s * 0.03, s * 0.4, s * 0.045), s * 0.02, s * 0.02);
    p.setBrush(QColor(60, 120, 190));
    p.drawEllipse(QRectF(hand.x() - s * 0.17, trayY - s * 0.17, s * 0.16, s * 0.14));
    p.drawLine(QPointF(hand.x() - s * 0.17, trayY - s * 0.12), QPointF(hand.x() - s * 0.23, trayY - s * 0.16));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(hand.x() + s * 0.04, trayY - s * 0.1, s * 0.09, s * 0.07));
    // Left arm down with a towel over it.
    p.setPen(QPen(QColor(30, 30, 35), s * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - s * 0.19, top + s * 0.44), QPointF(x - s * 0.27, top + s * 0.68));
    p.setPen(QPen(QColor(200, 200, 200), lw));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x - s * 0.32, top + s * 0.6, s * 0.1, s * 0.16));
}

// A singer in a long red dress on a stage, a microphone in her hand, notes
// rising around her.
void paintSinger(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
    const qreal x = r.left() + w * 0.48;
    const QColor red(200, 30, 45), redDark(140, 15, 30);

    // Spotlight and stage floor.
    QRadialGradient light(QPointF(x, r.top() + h * 0.45), w * 0.6);
    light.setColorAt(0, QColor(255, 246, 200, 200));
    light.setColorAt(1, QColor(255, 246, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(x, r.top() + h * 0.45), w * 0.6, h * 0.5);
    p.setBrush(QColor(150, 100, 60));
    p.drawRoundedRect(QRectF(r.left() + w * 0.05, r.bottom() - h * 0.08, w * 0.9, h * 0.06), 4, 4);

    // Dress: bodice and a long skirt flaring to the floor.
    const qreal waist = r.top() + h * 0.42, shoulders = r.top() + h * 0.24, hem = r.bottom() - h * 0.08;
    QPainterPath dress;
    dress.moveTo(x - w * 0.11, shoulders);
    dress.lineTo(x + w * 0.11, shoulders);
    dress.quadTo(x + w * 0.09, waist - h * 0.06, x + w * 0.07, waist);
    dress.cubicTo(x + w * 0.12, waist + h * 0.2, x + w * 0.3, hem - h * 0.1, x + w * 0.34, hem);
    dress.quadTo(x, hem + h * 0.02, x - w * 0.34, hem);
    dress.cubicTo(x - w * 0.3, hem - h * 0.1, x - w * 0.12, waist + h * 0.2, x - w * 0.07, waist);
    dress.quadTo(x - w * 0.09, waist - h * 0.06, x - w * 0.11, shoulders);
    p.setPen(QPen(redDark, 1.5));
    p.setBrush(red);
    p.drawPath(dress);
    p.setPen(QPen(redDark, 1));
    for (qreal k : {-0.16, 0.0, 0.16}) {
        QPainterPath fold;
        fold.moveTo(x + w * k * 0.3, waist + h * 0.05);
        fold.quadTo(x + w * k * 1.1, waist + h * 0.3, x + w * k * 1.5, hem - 2);
        p.drawPath(fold);
    }
    p.setPen(QPen(QColor(250, 210, 90), 2));
    p.drawLine(QPointF(x - w * 0.075, waist), QPointF(x + w * 0.075, waist));

    // Neck, head and long black hair.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 20));
    QPainterPath hair;
    hair.moveTo(x - w * 0.1, r.top() + h * 0.1);
    hair.quadTo(x - w * 0.13, r.top() + h * 0.26, x - w * 0.1, r.top() + h * 0.3);
    hair.lineTo(x + w * 0.1, r.top() + h * 0.3);
    hair.quadTo(x + w * 0.13, r.top() + h * 0.26, x + w * 0.1, r.top() + h * 0.1);
    hair.quadTo(x, r.top() + h * 0.0, x - w * 0.1, r.top() + h * 0.1);
    p.drawPath(hair);
    p.setBrush(kSkin);
    p.drawRect(QRectF(x - w * 0.025, r.top() + h * 0.19, w * 0.05, h * 0.06));
    p.setPen(QPen(kSkinShade, 1));
    p.drawEllipse(QPointF(x, r.top() + h * 0.145), w * 0.075, h * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 20));
    QPainterPath fringe;
    fringe.moveTo(x - w * 0.08, r.top() + h * 0.14);
    fringe.quadTo(x - w * 0.06, r.top() + h * 0.08, x + w * 0.01, r.top() + h * 0.085);
    fringe.quadTo(x + w * 0.07, r.top() + h * 0.09, x + w * 0.08, r.top() + h * 0.14);
    fringe.quadTo(x + w * 0.02, r.top() + h * 0.1, x - w * 0.08, r.top() + h * 0.14);
    p.drawPath(fringe);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(x - w * 0.028, r.top() + h * 0.148), 1.6, 2);
    p.drawEllipse(QPointF(x + w * 0.028, r.top() + h * 0.148), 1.6, 2);
    p.setPen(QPen(QColor(190, 40, 60), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(x - w * 0.02, r.top() + h * 0.16, w * 0.04, h * 0.02), 200 * 16, 140 * 16);

    // Arms: the right one holds the microphone up to the mouth, the left one is open.
    p.setPen(QPen(kSkin, w * 0.04, Qt::SolidLine, Qt::RoundCap));
    const QPointF hand(x + w * 0.06, r.top() + h * 0.2);
    p.drawLine(QPointF(x + w * 0.1, shoulders + 2), QPointF(x + w * 0.17, r.top() + h * 0.33));
    p.drawLine(QPointF(x + w * 0.17, r.top() + h * 0.33), hand);
    p.drawLine(QPointF(x - w * 0.1, shoulders + 2), QPointF(x - w * 0.26, r.top() + h * 0.3));
    p.drawLine(QPointF(x - w * 0.26, r.top() + h * 0.3), QPointF(x - w * 0.36, r.top() + h * 0.22));
    p.setPen(QPen(QColor(50, 50, 55), w * 0.022, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hand + QPointF(w * 0.01, h * 0.02), hand + QPointF(-w * 0.02, -h * 0.025));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 130));
    p.drawEllipse(hand + QPointF(-w * 0.025, -h * 0.03), w * 0.022, w * 0.022);

    // Notes.
    const auto note = [&p](QPointF at, qreal size, const QColor &c) {
        p.setPen(QPen(c, std::max<qreal>(1.2, size * 0.12)));
        p.setBrush(c);
        p.drawEllipse(at, size * 0.32, size * 0.24);
        p.drawLine(at + QPointF(size * 0.3, 0), at + QPointF(size * 0.3, -size));
        p.drawLine(at + QPointF(size * 0.3, -size), at + QPointF(size * 0.62, -size * 0.72));
    };
    note(QPointF(r.left() + w * 0.75, r.top() + h * 0.12), w * 0.1, QColor(60, 90, 170));
    note(QPointF(r.left() + w * 0.86, r.top() + h * 0.26), w * 0.08, QColor(140, 60, 150));
    note(QPointF(r.left() + w * 0.14, r.top() + h * 0.1), w * 0.08, QColor(60, 130, 90));
}


// A car seen from the side, facing right, with its headlights on.
void paintCar(QPainter &p, qreal x, qreal ground, qreal len, const QColor &colour)
{
    const qreal h = len * 0.38;
    QPainterPath body;
    body.moveTo(x, ground - h * 0.25);
    body.lineTo(x, ground - h * 0.55);
    body.quadTo(x + len * 0.05, ground - h * 0.62, x + len * 0.2, ground - h * 0.62);
    body.lineTo(x + len * 0.3, ground - h);
    body.lineTo(x + len * 0.68, ground - h);
    body.lineTo(x + len * 0.82, ground - h * 0.62);
    body.quadTo(x + len, ground - h * 0.6, x + len, ground - h * 0.4);
    body.lineTo(x + len, ground - h * 0.25);
    body.closeSubpath();
    p.setPen(QPen(colour.darker(160), 1.2));
    p.setBrush(colour);
    p.drawPath(body);
    // Windows and a cap of snow on the roof.
    p.setBrush(QColor(200, 220, 235));
    QPolygonF windows;
    windows << QPointF(x + len * 0.24, ground - h * 0.64) << QPointF(x + len * 0.32, ground - h * 0.92)
            << QPointF(x + len * 0.66, ground - h * 0.92) << QPointF(x + len * 0.77, ground - h * 0.64);
    p.drawPolygon(windows);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(x + len * 0.29, ground - h * 1.1, len * 0.41, h * 0.14), 3, 3);
    // Wheels half in the snow.
    p.setBrush(QColor(40, 40, 45));
    p.drawEllipse(QPointF(x + len * 0.2, ground - h * 0.2), h * 0.22, h * 0.22);
    p.drawEllipse(QPointF(x + len * 0.8, ground - h * 0.2), h * 0.22, h * 0.22);
    // Headlight beam.
    QLinearGradient beam(QPointF(x + len, 0), QPointF(x + len * 1.5, 0));
    beam.setColorAt(0, QColor(255, 240, 160, 200));
    beam.setColorAt(1, QColor(255, 240, 160, 0));
    p.setBrush(beam);
    QPolygonF cone;
    cone << QPointF(x + len, ground - h * 0.45) << QPointF(x + len * 1.5, ground - h * 0.75)
         << QPointF(x + len * 1.5, ground - h * 0.05);
    p.drawPolygon(cone);
}

// Cars standing on a snowed-in road in a blizzard, the snow driven sideways.
void paintSnowstorm(QPainter &p, const QRectF &r)
{
    p.setClipRect(r);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(150, 165, 185));
    sky.setColorAt(1, QColor(205, 215, 228));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(r, 8, 8);
    const qreal ground = r.bottom() - r.height() * 0.2;
    // Snow on the ground, in drifts.
    QPainterPath snow;
    snow.moveTo(r.left(), ground);
    for (int i = 0; i <= 8; ++i) {
        const qreal x = r.left() + r.width() * i / 8.0;
        snow.quadTo(x - r.width() / 16.0, ground - r.height() * (i % 2 ? 0.08 : 0.02), x, ground);
    }
    snow.lineTo(r.right(), r.bottom());
    snow.lineTo(r.left(), r.bottom());
    snow.closeSubpath();
    p.setBrush(QColor(245, 248, 252));
    p.drawPath(snow);
    // Poles along the road.
    p.setPen(QPen(QColor(110, 110, 120), 2));
    for (qreal k : {0.08, 0.36, 0.64, 0.92})
        p.drawLine(QPointF(r.left() + r.width() * k, ground), QPointF(r.left() + r.width() * k, r.top() + r.height() * 0.2));
    const qreal len = r.height() * 1.1;
    paintCar(p, r.left() + r.width() * 0.12, ground + 4, len, QColor(190, 40, 40));
    paintCar(p, r.left() + r.width() * 0.42, ground + 4, len * 1.1, QColor(40, 90, 170));
    paintCar(p, r.left() + r.width() * 0.72, ground + 4, len, QColor(70, 140, 80));
    // Driven snow: short slanted streaks and flakes.
    p.setPen(QPen(QColor(255, 255, 255, 210), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 90; ++i) {
        const qreal fx = r.left() + std::fmod(i * 53.7, r.width());
        const qreal fy = r.top() + std::fmod(i * 31.3, r.height());
        if (i % 3 == 0)
            p.drawLine(QPointF(fx, fy), QPointF(fx + 9, fy + 4));
        else
            p.drawPoint(QPointF(fx, fy));
    }
}

} // namespace

void registerGapDrawings()
{
    registerDrawing(QStringLiteral("dombra"), paintDombra);
    registerDrawing(QStringLiteral("z8-steering-wheel"), paintSteeringWheel);
    registerDrawing(QStringLiteral("z8-waiter"), paintWaiter);
    registerDrawing(QStringLiteral("z18-singer"), paintSinger);
    registerDrawing(QStringLiteral("z97-snowstorm"), paintSnowstorm);
}

} // namespace kazgram::dragdrop
