/*
 * Paints the background drawings of the marking pages with QPainter and registers them by name.
 * Each drawing receives a painter and a target rectangle and sizes every shape from that
 * rectangle, mostly through a unit u: one twentieth of its width, or one tenth of the frame's
 * width in the portrait. The picture therefore stretches with the control. Shapes are drawn back
 * to front, so later fills cover earlier ones. All drawings but the portrait start from the
 * bordered card that paper draws. The two legends share one routine that pairs a letter judged
 * right (green, with a tick) with the letter judged wrong (with a cross).
 */
#include "exercises/marking/markingdrawings.h"

#include "common/colours.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kazgram {

namespace {

// The pixel size is rounded and kept at least 1, so even a tiny rectangle gets a valid font.
QFont letterFont(qreal px, bool underline = false)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(qMax(1, qRound(px)));
    f.setUnderline(underline);
    return f;
}

// Draws a check mark inside r: from the left edge at 55% of its height down to the bottom at 38%
// of its width, then up to the top-right corner. The pen is a seventh of the box width but at
// least 2, so a 21-pixel box gets a 3-pixel pen.
void tick(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.38, r.bottom());
    path.lineTo(r.right(), r.top());
    p.setPen(QPen(colours::clGreen, qMax(2.0, r.width() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Draws an X from corner to corner of r, with the same pen width rule as tick.
void cross(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(colours::clRed, qMax(2.0, r.width() / 7), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// One legend line: a letter in its judged look, then a tick or a cross.
void legendLine(QPainter &p, const QRectF &r, const QString &letter, const QColor &colour, bool underline,
                bool slashed, bool right)
{
    // The letter's pixel size is 80% of the row height: a 40-pixel row gives a 32-pixel letter.
    p.setFont(letterFont(r.height() * 0.8, underline));
    p.setPen(colour);
    // The letter takes the left 45% of the row and the mark starts at 55%, leaving a tenth of the
    // width as a gap.
    const QRectF letterBox(r.left(), r.top(), r.width() * 0.45, r.height());
    p.drawText(letterBox, Qt::AlignCenter, letter);
    if (slashed) {
        // Across the letter's own box, as on the letter labels.
        const QRectF ink = p.boundingRect(letterBox, Qt::AlignCenter, letter);
        paintLetterSlash(p, ink);
    }
    // The mark is a square of 55% of the row height, centred on the row: in a 40-pixel row it is
    // 22 pixels, from 9 to 31 below the row top.
    const qreal s = r.height() * 0.55;
    const QRectF markBox(r.left() + r.width() * 0.55, r.center().y() - s / 2, s, s);
    right ? tick(p, markBox) : cross(p, markBox);
}

// Draws the bordered card behind a drawing; the half-pixel inset puts the one-pixel border on
// whole pixels inside r.
void paper(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(150, 170, 200), 1));
    p.setBrush(QColor(255, 253, 245));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// A legend of the letter pages: the letter judged right (green, with a tick)
// over the letter judged wrong (in `wrongColour`, slashed where the page
// slashes wrong letters, with a cross).
void legend(QPainter &p, const QRectF &r, qreal margin, const QString &letter, const QColor &wrongColour,
            bool underline, bool slashWrong)
{
    // The area inside the margin is split into two rows of equal height: the right line on top,
    // the wrong line below it.
    paper(p, r);
    const QRectF inner = r.adjusted(margin, margin, -margin, -margin);
    const qreal h = inner.height() / 2;
    legendLine(p, QRectF(inner.left(), inner.top(), inner.width(), h), letter, colours::clGreen, underline, false, true);
    legendLine(p, QRectF(inner.left(), inner.top() + h, inner.width(), h), letter, wrongColour, underline, slashWrong,
               false);
}

// A friendly poet: head and shoulders in a frame, a moustache, a signature below.
void portrait(QPainter &p, const QRectF &r)
{
    // The frame is inset 4 pixels and takes 78% of the height; the strip below it holds the
    // signature. u is a tenth of the frame width, and the features are placed from the frame
    // centre cx in multiples of u.
    const QRectF frame(r.left() + 4, r.top() + 4, r.width() - 8, r.height() * 0.78);
    p.setPen(QPen(QColor(120, 90, 50), 4));
    p.setBrush(QColor(238, 228, 205));
    p.drawRect(frame);
    const qreal cx = frame.center().x();
    const qreal u = frame.width() / 10;
    // Coat and shirt.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 95));
    QPainterPath coat;
    coat.moveTo(frame.left() + u * 0.5, frame.bottom() - 2);
    // The coat's two curves rise from the frame's bottom corners to a neckline 4.3u above the
    // bottom at cx; the shirt triangle hangs from that neckline down to 1.5u above the bottom.
    coat.cubicTo(frame.left() + u, frame.bottom() - u * 4, cx - u * 2, frame.bottom() - u * 4.5, cx, frame.bottom() - u * 4.3);
    coat.cubicTo(cx + u * 2, frame.bottom() - u * 4.5, frame.right() - u, frame.bottom() - u * 4, frame.right() - u * 0.5,
                 frame.bottom() - 2);
    coat.closeSubpath();
    p.drawPath(coat);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{QPointF(cx - u, frame.bottom() - u * 4.3), QPointF(cx + u, frame.bottom() - u * 4.3),
                            QPointF(cx, frame.bottom() - u * 1.5)});
    // Face, ears and hair.
    const QRectF face(cx - u * 2.2, frame.top() + u * 2.2, u * 4.4, u * 5.4);
    p.setBrush(QColor(236, 196, 160));
    // The ears are drawn before the face, so the face ellipse covers their inner halves.
    p.drawEllipse(QRectF(face.left() - u * 0.5, face.center().y() - u * 0.6, u, u * 1.3));
    p.drawEllipse(QRectF(face.right() - u * 0.5, face.center().y() - u * 0.6, u, u * 1.3));
    p.drawEllipse(face);
    p.setBrush(QColor(40, 35, 35));
    QPainterPath hair;
    hair.moveTo(face.left() + u * 0.1, face.top() + u * 2);
    // The hair is a cap between two curves that both start and end 2u below the face top: one
    // arches above the head, the other is pulled towards 0.8u below the face top.
    hair.cubicTo(face.left() - u * 0.2, face.top() - u * 0.8, face.right() + u * 0.2, face.top() - u * 0.8,
                 face.right() - u * 0.1, face.top() + u * 2);
    hair.cubicTo(face.right() - u, face.top() + u * 0.8, face.left() + u, face.top() + u * 0.8, face.left() + u * 0.1,
                 face.top() + u * 2);
    p.drawPath(hair);
    // Eyes, brows, moustache, smile.
    p.setBrush(QColor(40, 35, 35));
    p.drawEllipse(QPointF(cx - u * 0.9, face.top() + u * 2.6), u * 0.22, u * 0.22);
    p.drawEllipse(QPointF(cx + u * 0.9, face.top() + u * 2.6), u * 0.22, u * 0.22);
    // The brows use a pen scaled with u but at least 1.5 pixels wide.
    p.setPen(QPen(QColor(40, 35, 35), qMax(1.5, u * 0.2), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - u * 1.4, face.top() + u * 2.1), QPointF(cx - u * 0.5, face.top() + u * 2.0));
    p.drawLine(QPointF(cx + u * 0.5, face.top() + u * 2.0), QPointF(cx + u * 1.4, face.top() + u * 2.1));
    p.setPen(Qt::NoPen);
    QPainterPath moustache;
    moustache.moveTo(cx, face.top() + u * 3.9);
    // The moustache is one closed path of four curves, mirrored about cx, with its tips 4.4u below
    // the face top.
    moustache.cubicTo(cx - u * 0.8, face.top() + u * 3.6, cx - u * 1.5, face.top() + u * 4.1, cx - u * 1.4, face.top() + u * 4.4);
    moustache.cubicTo(cx - u * 0.8, face.top() + u * 4.1, cx - u * 0.3, face.top() + u * 4.2, cx, face.top() + u * 4.1);
    moustache.cubicTo(cx + u * 0.3, face.top() + u * 4.2, cx + u * 0.8, face.top() + u * 4.1, cx + u * 1.4, face.top() + u * 4.4);
    moustache.cubicTo(cx + u * 1.5, face.top() + u * 4.1, cx + u * 0.8, face.top() + u * 3.6, cx, face.top() + u * 3.9);
    p.drawPath(moustache);
    p.setPen(QPen(QColor(150, 70, 60), qMax(1.0, u * 0.15), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock:
    // starting at 200 degrees and sweeping 140 draws the lower part of the ellipse, a smile.
    p.drawArc(QRectF(cx - u * 0.7, face.top() + u * 4.0, u * 1.4, u * 0.8), 200 * 16, 140 * 16);
    // Signature: a pen flourish under the frame.
    QPainterPath sig;
    // The signature sits 55% of the way from the frame bottom to the bottom of r. Its curves swing
    // by fixed pixel amounts rather than by u, and the underline is drawn just below them.
    const qreal y = frame.bottom() + (r.bottom() - frame.bottom()) * 0.55;
    sig.moveTo(r.left() + r.width() * 0.15, y + 4);
    sig.cubicTo(r.left() + r.width() * 0.25, y - 14, r.left() + r.width() * 0.3, y + 12, r.left() + r.width() * 0.38, y - 4);
    sig.cubicTo(r.left() + r.width() * 0.45, y - 16, r.left() + r.width() * 0.5, y + 10, r.left() + r.width() * 0.6, y - 2);
    sig.cubicTo(r.left() + r.width() * 0.7, y - 10, r.left() + r.width() * 0.75, y + 8, r.left() + r.width() * 0.88, y - 6);
    p.setPen(QPen(colours::clNavy, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sig);
    p.drawLine(QPointF(r.left() + r.width() * 0.2, y + 10), QPointF(r.left() + r.width() * 0.85, y + 8));
}

// A girl taking a book from a bookshelf.
void reader(QPainter &p, const QRectF &r)
{
    paper(p, r);
    // u is a twentieth of the width; the shelf spans 9u to 18.5u from the left and the girl stands
    // at 5u.
    const qreal u = r.width() / 20;
    const QRectF shelf(r.left() + u * 9, r.top() + u * 1.5, u * 9.5, r.height() - u * 3);
    p.setPen(QPen(QColor(110, 70, 40), 2));
    p.setBrush(QColor(170, 120, 75));
    p.drawRect(shelf);
    const QList<QColor> spines{QColor(200, 60, 60), QColor(60, 110, 190), QColor(70, 150, 80), QColor(230, 180, 50),
                               QColor(140, 80, 160)};
    // Three shelf rows of seven books. The last book spans 8u to 9.05u from the shelf's left,
    // inside its 9.5u width. On each row the colours start two places further along the
    // five-colour list, and the heights cycle through 62%, 70% and 78% of the row, so neighbouring
    // rows do not repeat.
    for (int row = 0; row < 3; ++row) {
        const qreal y = shelf.top() + row * shelf.height() / 3;
        p.setPen(QPen(QColor(110, 70, 40), 2));
        // The board is the row's lower edge, and each book is drawn upward from it.
        p.drawLine(QPointF(shelf.left(), y + shelf.height() / 3), QPointF(shelf.right(), y + shelf.height() / 3));
        p.setPen(Qt::NoPen);
        for (int b = 0; b < 7; ++b) {
            p.setBrush(spines.at((b + row * 2) % spines.size()));
            const qreal h = shelf.height() / 3 * (0.62 + 0.08 * ((b + row) % 3));
            p.drawRect(QRectF(shelf.left() + u * 0.5 + b * u * 1.25, y + shelf.height() / 3 - h, u * 1.05, h));
        }
    }
    // The girl.
    const qreal cx = r.left() + u * 5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 80, 120));
    // A trapezoid body from 45% of the height down to u above the bottom, then the head, a hair
    // cap (the upper half of a chord) and a ponytail ellipse at the left.
    p.drawPolygon(QPolygonF{QPointF(cx - u * 3, r.bottom() - u), QPointF(cx + u * 3, r.bottom() - u),
                            QPointF(cx + u * 1.3, r.top() + r.height() * 0.45), QPointF(cx - u * 1.3, r.top() + r.height() * 0.45)});
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(cx, r.top() + r.height() * 0.33), u * 1.8, u * 1.9);
    p.setBrush(QColor(50, 35, 30));
    p.drawChord(QRectF(cx - u * 2, r.top() + r.height() * 0.33 - u * 2.2, u * 4, u * 3.4), 0, 180 * 16);
    p.drawEllipse(QPointF(cx - u * 2, r.top() + r.height() * 0.4), u * 0.7, u * 1.6);
    p.setPen(QPen(QColor(236, 196, 160), u * 0.7, Qt::SolidLine, Qt::RoundCap));
    // The arm is a thick skin-coloured line reaching the shelf; the blue book drawn last sits at
    // the shelf's left edge, over the hand.
    p.drawLine(QPointF(cx + u, r.top() + r.height() * 0.5), QPointF(shelf.left() + u * 0.4, r.top() + r.height() * 0.42));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 190));
    p.drawRect(QRectF(shelf.left() - u * 0.4, r.top() + r.height() * 0.36, u * 1.2, u * 2.2));
}

// A footballer kicking a ball on a pitch.
void footballer(QPainter &p, const QRectF &r)
{
    paper(p, r);
    const qreal u = r.width() / 20;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 90));
    // The pitch covers the lower 38% and the sky the top 60%, leaving a thin band of paper between
    // them.
    p.drawRoundedRect(QRectF(r.left() + 2, r.top() + r.height() * 0.62, r.width() - 4, r.height() * 0.38 - 2), 5, 5);
    p.setBrush(QColor(190, 225, 245));
    p.drawRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.6));
    // Goal.
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    // The goal is 6u wide with its right edge u in from the paper's right; five net lines, one
    // every u, are drawn in half-transparent white.
    p.drawRect(QRectF(r.right() - u * 7, r.top() + r.height() * 0.3, u * 6, r.height() * 0.34));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    for (int k = 1; k < 6; ++k)
        p.drawLine(QPointF(r.right() - u * 7 + k * u, r.top() + r.height() * 0.3), QPointF(r.right() - u * 7 + k * u, r.top() + r.height() * 0.64));
    // Player.
    const qreal cx = r.left() + u * 6;
    // The player is built from the hip line at 62% of the height, where the pitch starts: a
    // standing leg, a leg kicking 2.5u forward, then shirt, shorts, head and hair over them.
    const qreal hip = r.top() + r.height() * 0.62;
    p.setPen(QPen(QColor(236, 196, 160), u * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, hip), QPointF(cx - u * 1.5, r.bottom() - u * 1.5));
    p.drawLine(QPointF(cx, hip), QPointF(cx + u * 2.5, hip + u * 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(cx - u * 1.6, hip - r.height() * 0.3, u * 3.2, r.height() * 0.32), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(cx - u * 1.6, hip - u * 0.4, u * 3.2, u * 1.6));
    p.setBrush(QColor(236, 196, 160));
    p.drawEllipse(QPointF(cx, hip - r.height() * 0.38), u * 1.6, u * 1.7);
    p.setBrush(QColor(50, 35, 30));
    p.drawChord(QRectF(cx - u * 1.7, hip - r.height() * 0.38 - u * 1.9, u * 3.4, u * 2.6), 0, 180 * 16);
    // Ball.
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    // The ball sits just beyond the kicking foot: the foot ends at cx + 2.5u and the ball's left
    // edge is at cx + 3.1u.
    const QPointF ball(cx + u * 4.2, hip + u * 3.2);
    p.drawEllipse(ball, u * 1.1, u * 1.1);
    p.setBrush(Qt::black);
    p.drawEllipse(ball, u * 0.35, u * 0.35);
}

// A garden bed of flowers in many colours.
void garden(QPainter &p, const QRectF &r)
{
    paper(p, r);
    const qreal u = r.width() / 20;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 235, 250));
    // Sky over the top 55%, a sun near the top-right corner, then soil from 72% of the height
    // down.
    p.drawRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.55));
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(r.right() - u * 3, r.top() + u * 3), u * 1.6, u * 1.6);
    p.setBrush(QColor(140, 100, 60));
    p.drawRoundedRect(QRectF(r.left() + 2, r.top() + r.height() * 0.72, r.width() - 4, r.height() * 0.28 - 2), 5, 5);
    const QList<QColor> petals{QColor(230, 60, 80), QColor(250, 170, 40), QColor(170, 90, 200), QColor(240, 120, 170),
                               QColor(255, 230, 60)};
    // Seven flowers spaced 2.6u apart from 2u, the last at 17.6u. Flower tops step through 32%,
    // 40% and 48% of the height by k % 3, and petal colours cycle through the five-colour list.
    for (int k = 0; k < 7; ++k) {
        const qreal x = r.left() + u * (2 + k * 2.6);
        const qreal top = r.top() + r.height() * (0.32 + 0.08 * (k % 3));
        p.setPen(QPen(QColor(60, 140, 60), u * 0.35));
        p.drawLine(QPointF(x, top), QPointF(x, r.top() + r.height() * 0.76));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 160, 70));
        p.drawEllipse(QPointF(x + u * 0.6, r.top() + r.height() * 0.6), u * 0.8, u * 0.35);
        p.setBrush(petals.at(k % petals.size()));
        // Six petals at 60-degree steps, 0.8u from the flower centre; the yellow centre is drawn
        // after them and covers their inner edges.
        for (int a = 0; a < 6; ++a) {
            const qreal ang = a * M_PI / 3;
            p.drawEllipse(QPointF(x + std::cos(ang) * u * 0.8, top + std::sin(ang) * u * 0.8), u * 0.6, u * 0.6);
        }
        p.setBrush(QColor(255, 240, 120));
        p.drawEllipse(QPointF(x, top), u * 0.5, u * 0.5);
    }
}


// One leafless tree: a trunk that forks into ever thinner branches.
void bareBranch(QPainter &p, const QPointF &from, qreal angle, qreal length, qreal width, int depth)
{
    // Screen y grows downward, so the end point subtracts the sine: an angle of pi/2 points
    // straight up.
    const QPointF to(from.x() + std::cos(angle) * length, from.y() - std::sin(angle) * length);
    p.setPen(QPen(QColor(95, 70, 50), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    if (depth == 0)
        return;
    // A fork spreads 0.42 radians at even depths and 0.48 at odd ones; the right branch turns 0.9
    // of that and grows a little longer. Above depth 2 a short third branch continues almost
    // straight at two depths less, so a tree draws 1, 3, 7, 18, 44 or 107 segments for depths 0 to
    // 5.
    const qreal spread = 0.42 + 0.06 * (depth % 2);
    bareBranch(p, to, angle + spread, length * 0.72, width * 0.66, depth - 1);
    bareBranch(p, to, angle - spread * 0.9, length * 0.76, width * 0.66, depth - 1);
    if (depth > 2)
        bareBranch(p, to, angle + 0.05, length * 0.5, width * 0.5, depth - 2);
}

// Two bare trees in late autumn, a few fallen leaves on the ground under them.
void bareTrees(QPainter &p, const QRectF &r)
{
    paper(p, r);
    const qreal u = r.width() / 20;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 224, 234));
    // Sky over the top 70%, ground below it; the trees root at 78% of the height, inside the
    // ground.
    p.drawRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.7));
    p.setBrush(QColor(176, 150, 110));
    p.drawRoundedRect(QRectF(r.left() + 2, r.top() + r.height() * 0.7, r.width() - 4, r.height() * 0.3 - 2), 5, 5);
    // Pale clouds.
    p.setBrush(QColor(245, 247, 250));
    for (const QPointF &c : {QPointF(r.left() + u * 4, r.top() + u * 2.4), QPointF(r.left() + u * 14, r.top() + u * 1.8)}) {
        p.drawEllipse(c, u * 2.2, u * 0.9);
        p.drawEllipse(c + QPointF(u * 1.4, -u * 0.5), u * 1.4, u * 0.9);
    }
    const qreal ground = r.top() + r.height() * 0.78;
    // The clip keeps the branches inside the card; save and restore remove it before the leaves
    // are drawn.
    p.save();
    p.setClipRect(r.adjusted(2, 2, -2, -2));
    // Two trees of depth 5 from trunks pointing up. The right one is shorter, thinner and set a
    // little lower, and it leans slightly left by 0.06 radians.
    bareBranch(p, QPointF(r.left() + u * 6, ground), M_PI / 2, r.height() * 0.2, u * 0.9, 5);
    bareBranch(p, QPointF(r.left() + u * 14.5, ground + u * 0.4), M_PI / 2 + 0.06, r.height() * 0.17, u * 0.8, 5);
    p.restore();
    // Fallen leaves.
    const QList<QColor> leaves{QColor(214, 120, 40), QColor(200, 80, 40), QColor(230, 170, 50)};
    for (int k = 0; k < 9; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(leaves.at(k % leaves.size()));
        // Leaves are spaced 2.05u apart from 2u. Since 7 is one more than a multiple of 3, (k * 7)
        // % 3 equals k % 3, so their heights step through 85%, 90% and 95%.
        const QPointF c(r.left() + u * (2 + k * 2.05), r.top() + r.height() * (0.85 + 0.05 * ((k * 7) % 3)));
        // Each leaf is drawn at the origin of a translated painter, turned 47 degrees more than
        // the one before; save and restore undo the transform for each leaf.
        p.save();
        p.translate(c);
        p.rotate(k * 47);
        p.drawEllipse(QPointF(0, 0), u * 0.55, u * 0.28);
        p.restore();
    }
}

// A boat on a river at sunset: the sun half down behind the water, its path
// of light on the waves, a boat with an oarsman in dark outline.
void boatAtSunset(QPainter &p, const QRectF &r)
{
    paper(p, r);
    const qreal u = r.width() / 20;
    const QRectF inner = r.adjusted(2, 2, -2, -2);
    // The horizon sits at 58% of the inner height, and the sun, water, shore and boat are all
    // placed from it.
    const qreal horizon = inner.top() + inner.height() * 0.58;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QLinearGradient sky(inner.topLeft(), QPointF(inner.left(), horizon));
    sky.setColorAt(0, QColor(120, 90, 160));
    sky.setColorAt(0.55, QColor(240, 130, 90));
    sky.setColorAt(1, QColor(255, 205, 120));
    p.setBrush(sky);
    // The sky reaches 6 pixels below the horizon, so its rounded lower corners are hidden under
    // the water drawn next.
    p.drawRoundedRect(QRectF(inner.left(), inner.top(), inner.width(), horizon - inner.top() + 6), 5, 5);
    // The sun is centred on the horizon and drawn before the water, so the water covers its lower
    // half.
    const QPointF sun(inner.center().x() + u * 2, horizon);
    p.setBrush(QColor(255, 170, 60));
    p.drawEllipse(sun, u * 3, u * 3);
    QLinearGradient water(QPointF(inner.left(), horizon), inner.bottomLeft());
    water.setColorAt(0, QColor(200, 110, 90));
    water.setColorAt(1, QColor(60, 60, 110));
    p.setBrush(water);
    p.drawRoundedRect(QRectF(inner.left(), horizon, inner.width(), inner.bottom() - horizon), 5, 5);
    // The extra strip of height u squares off the water's rounded top corners.
    p.drawRect(QRectF(inner.left(), horizon, inner.width(), u));
    // The sun's path on the water.
    p.setPen(QPen(QColor(255, 200, 110), qMax(1.5, u * 0.3), Qt::SolidLine, Qt::RoundCap));
    // Six strokes of sunlight, 1.1u apart starting 0.8u below the horizon, narrowing from a
    // half-width of 2.6u to 1.1u.
    for (int k = 0; k < 6; ++k) {
        const qreal y = horizon + u * (0.8 + k * 1.1);
        const qreal half = u * (2.6 - k * 0.3);
        p.drawLine(QPointF(sun.x() - half, y), QPointF(sun.x() + half, y));
    }
    // A far shore.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 50, 80));
    QPainterPath shore;
    shore.moveTo(inner.left(), horizon);
    shore.cubicTo(inner.left() + u * 3, horizon - u * 2.2, inner.left() + u * 6, horizon - u * 1.2, inner.left() + u * 8, horizon);
    // closeSubpath runs back along the horizon, making the shore a hill between the inner left
    // edge and 8u.
    shore.closeSubpath();
    p.drawPath(shore);
    // The boat with its oarsman.
    const QPointF boat(inner.left() + u * 6.5, horizon + u * 4.6);
    p.setBrush(QColor(40, 30, 40));
    QPainterPath hull;
    hull.moveTo(boat.x() - u * 3.4, boat.y() - u * 0.7);
    hull.lineTo(boat.x() + u * 3.4, boat.y() - u * 0.7);
    hull.cubicTo(boat.x() + u * 2.6, boat.y() + u * 0.6, boat.x() + u * 1.6, boat.y() + u * 0.7, boat.x(), boat.y() + u * 0.7);
    hull.cubicTo(boat.x() - u * 1.6, boat.y() + u * 0.7, boat.x() - u * 2.6, boat.y() + u * 0.6, boat.x() - u * 3.4, boat.y() - u * 0.7);
    p.drawPath(hull);
    p.drawEllipse(QPointF(boat.x() - u * 0.2, boat.y() - u * 2.4), u * 0.55, u * 0.55);
    p.drawRoundedRect(QRectF(boat.x() - u * 0.75, boat.y() - u * 1.9, u * 1.1, u * 1.3), u * 0.3, u * 0.3);
    p.setPen(QPen(QColor(40, 30, 40), qMax(1.5, u * 0.22), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(boat.x() - u * 2.6, boat.y() + u * 1.2), QPointF(boat.x() + u * 1.4, boat.y() - u * 1.6));
}

} // namespace

// Registers each drawing under its name; the legends are lambdas that fix the margin, letter,
// wrong colour, underline and slash for each page.
void registerMarkingDrawings()
{
    registerDrawing(QStringLiteral("z3-portrait"), portrait);
    // An 8-pixel margin, a red wrong letter, underlined letters and no slash.
    registerDrawing(QStringLiteral("z3-legend"), [](QPainter &p, const QRectF &r) {
        legend(p, r, 8, QStringLiteral("т"), colours::clRed, true, false);
    });
    // A 5-pixel margin, a black wrong letter, no underline, and the wrong letter slashed.
    registerDrawing(QStringLiteral("z4-legend"), [](QPainter &p, const QRectF &r) {
        legend(p, r, 5, QStringLiteral("м"), colours::clBlack, false, true);
    });
    registerDrawing(QStringLiteral("z4-reader"), reader);
    registerDrawing(QStringLiteral("z4-footballer"), footballer);
    registerDrawing(QStringLiteral("z4-garden"), garden);
    registerDrawing(QStringLiteral("z10-bare-trees"), bareTrees);
    registerDrawing(QStringLiteral("z35-boat-at-sunset"), boatAtSunset);
}

} // namespace kazgram
