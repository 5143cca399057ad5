#include "exercises/dragdrop/drawings.h"

#include "exercises/frame/drawings.h"

#include <QPainter>
#include <QPainterPath>

namespace kazgram::dragdrop {

namespace {

// A dress on a hanger, hanging from the rail at `top`, centred on `x`.
void paintDress(QPainter &p, qreal x, qreal top, qreal w, qreal h, const QColor &colour)
{
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(x, top + 8);
    hook.cubicTo(x, top - 4, x + 8, top - 4, x + 6, top + 2);
    p.drawPath(hook);
    p.drawLine(QPointF(x - w * 0.35, top + 16), QPointF(x, top + 8));
    p.drawLine(QPointF(x + w * 0.35, top + 16), QPointF(x, top + 8));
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
    p.setPen(QPen(colour.darker(160), 2));
    p.drawLine(QPointF(x - w * 0.17, top + h * 0.42), QPointF(x + w * 0.17, top + h * 0.42));
}

// An open wardrobe with three dresses on the rail: "Көйлектер шкафта ілулі тұр".
void paintWardrobe(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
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
    const qreal mx0 = r.left() + w * 0.06, mx1 = body.left() - w * 0.03;
    mirror << QPointF(mx1, body.top() + h * 0.1) << QPointF(mx0, body.top() + h * 0.14)
           << QPointF(mx0, body.bottom() - h * 0.14) << QPointF(mx1, body.bottom() - h * 0.12);
    p.drawPolygon(mirror);
    p.setBrush(QColor(230, 200, 120));
    p.drawEllipse(QPointF(body.left() - w * 0.02, body.center().y()), 4, 4);
    p.drawEllipse(QPointF(body.right() + w * 0.02, body.center().y()), 4, 4);
}

} // namespace

void registerDrawings()
{
    registerDrawing(QStringLiteral("z11-wardrobe"), paintWardrobe);
}

} // namespace kazgram::dragdrop
