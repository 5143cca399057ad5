/*
 * Draws the command buttons and the stored-answer tick. A button paints a rounded gradient face,
 * its word and a small vector icon picked by role, with lighter or darker colours while hovered or
 * pressed. paintEvent renders that picture into a pixmap keyed by role, hover, pressed state, size
 * and device pixel ratio and keeps it in QPixmapCache, so identical buttons on different pages
 * share one rendering. enterEvent and leaveEvent flip the hover flag and repaint.
 * storedMarkPicture caches a green tick per size in the same way.
 */
#include "exercises/frame/commandbutton.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace kazgram {

namespace {
const QColor kGreen(46, 139, 87);
const QColor kInk(33, 53, 85);

// A block arrow filling r: the point at the middle of one side, the head's back edge on the centre
// line, and a shaft reaching 0.45 of the half-height above and below the middle.
void arrow(QPainter &p, const QRectF &r, bool right)
{
    QPainterPath path;
    const qreal cx = r.center().x(), cy = r.center().y();
    const qreal w = r.width() / 2, h = r.height() / 2;
    // The sign flips every x offset, so one path serves both directions.
    const qreal dir = right ? 1 : -1;
    path.moveTo(cx + dir * w, cy);
    path.lineTo(cx, cy - h);
    path.lineTo(cx, cy - h * 0.45);
    path.lineTo(cx - dir * w, cy - h * 0.45);
    path.lineTo(cx - dir * w, cy + h * 0.45);
    path.lineTo(cx, cy + h * 0.45);
    path.lineTo(cx, cy + h);
    path.closeSubpath();
    p.setPen(QPen(kGreen.darker(130), 1));
    p.setBrush(kGreen);
    p.drawPath(path);
}

// Three points as fractions of r: a short stroke down to 40% across and 85% down, then a long one
// up toward the top right.
void tick(QPainter &p, const QRectF &r, const QColor &c, qreal width)
{
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.40, r.top() + r.height() * 0.85);
    path.lineTo(r.left() + r.width() * 0.90, r.top() + r.height() * 0.15);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void circlingArrows(QPainter &p, const QRectF &r)
{
    const QColor c(30, 110, 190);
    p.setPen(QPen(c, r.width() * 0.13, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring = r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.15);
    // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock; arcs over
    // 30 to 170 and 210 to 350 degrees leave 40 degree gaps at left and right.
    p.drawArc(ring, 30 * 16, 140 * 16);
    p.drawArc(ring, 210 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    auto head = [&](qreal angleDeg, qreal turn) {
        const qreal a = qDegreesToRadians(angleDeg);
        // The tip sits on the ring at the given angle; sin is subtracted because screen y grows
        // downward.
        const QPointF tip(ring.center().x() + ring.width() / 2 * std::cos(a), ring.center().y() - ring.height() / 2 * std::sin(a));
        const qreal s = r.width() * 0.2;
        QPolygonF tri;
        const qreal t = qDegreesToRadians(angleDeg + turn);
        // The triangle points turn degrees off the radius, along the ring, with its two back
        // corners 2.2 radians either side at 0.8 of the size.
        tri << tip + QPointF(std::cos(t) * s, -std::sin(t) * s)
            << tip + QPointF(std::cos(t + 2.2) * s * 0.8, -std::sin(t + 2.2) * s * 0.8)
            << tip + QPointF(std::cos(t - 2.2) * s * 0.8, -std::sin(t - 2.2) * s * 0.8);
        p.drawPolygon(tri);
    };
    // One head at the end of each arc, 170 and 350 degrees.
    head(170, 90);
    head(350, 90);
}

void pencil(QPainter &p, const QRectF &r)
{
    // The pencil is drawn about the icon's centre, turned 45 degrees; save and restore keep that
    // transform off later drawing.
    p.save();
    p.translate(r.center());
    p.rotate(-45);
    const qreal len = r.width() * 0.95, th = r.height() * 0.26;
    // Body over 72% of the length from the back end; the eraser sits behind it and the wooden tip
    // fills the rest up to the far end.
    const QRectF body(-len / 2, -th / 2, len * 0.72, th);
    p.setPen(QPen(QColor(120, 80, 20), 1));
    p.setBrush(QColor(250, 190, 40));
    p.drawRect(body);
    p.setBrush(QColor(235, 120, 120));
    p.drawRect(QRectF(-len / 2 - th * 0.6, -th / 2, th * 0.6, th));
    QPolygonF tipPoly;
    tipPoly << QPointF(body.right(), -th / 2) << QPointF(len / 2, 0) << QPointF(body.right(), th / 2);
    p.setBrush(QColor(245, 222, 179));
    p.drawPolygon(tipPoly);
    p.setBrush(QColor(60, 60, 60));
    QPolygonF lead;
    lead << QPointF(len / 2 - th * 0.35, -th * 0.16) << QPointF(len / 2, 0) << QPointF(len / 2 - th * 0.35, th * 0.16);
    p.drawPolygon(lead);
    p.restore();
}
} // namespace

CommandButton::CommandButton(Role role, QWidget *parent)
    : QAbstractButton(parent)
    , m_role(role)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // A screen reader reads the word the picture shows.
    setAccessibleName(wordFor(role).replace(u'\n', u' '));
}

QString CommandButton::wordFor(Role role)
{
    switch (role) {
    // Two-word captions are split over two lines; the accessible name joins them with a space.
    case Role::Previous: return QStringLiteral("АЛДАҒЫ\nӨТКЕН");
    case Role::Check: return QStringLiteral("ТЕКСЕРУ");
    case Role::Reset: return QStringLiteral("ҚАЙТАЛАУ");
    case Role::Fifth: return QStringLiteral("ҚАТЕНІ\nТҮЗЕУ");
    case Role::Next: return QStringLiteral("КЕЛЕСІ");
    }
    return QString();
}

QSize CommandButton::sizeHint() const
{
    // Previous and Next are narrower, 100 px against 110, all 38 px high.
    return m_role == Role::Previous || m_role == Role::Next ? QSize(100, 38) : QSize(110, 38);
}

void CommandButton::paintPicture(QPainter &p, const QRectF &r, Role role, bool hover, bool down)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by a pixel so the 1 px border pen stays inside the widget.
    const QRectF face = r.adjusted(1, 1, -1, -1);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    // Pressed colours take precedence over hover colours.
    const QColor top = down ? QColor(214, 230, 214) : hover ? QColor(255, 255, 255) : QColor(250, 250, 246);
    const QColor bottom = down ? QColor(196, 216, 196) : hover ? QColor(226, 240, 226) : QColor(232, 236, 228);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(hover ? kGreen : QColor(176, 184, 170), 1));
    p.setBrush(g);
    p.drawRoundedRect(face, 7, 7);

    // Icon side is 62% of the height: 23.56 px on a 38 px button.
    const qreal icon = r.height() * 0.62;
    const QString word = wordFor(role);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // A two-line caption gets the smaller 10 px font so both lines fit.
    f.setPixelSize(word.contains(u'\n') ? 10 : 11);
    p.setFont(f);
    p.setPen(kInk);

    // Only Next has its icon on the right, after the word; every other role puts it on the left.
    const bool iconRight = role == Role::Next;
    // The icon is square, 6 px in from its edge and vertically centred; the text takes the width
    // left between icon and face.
    const QRectF iconRect(iconRight ? face.right() - icon - 6 : face.left() + 6, face.center().y() - icon / 2, icon, icon);
    const QRectF textRect = iconRight ? QRectF(face.left() + 4, face.top(), iconRect.left() - face.left() - 6, face.height())
                                      : QRectF(iconRect.right() + 3, face.top(), face.right() - iconRect.right() - 6, face.height());
    p.drawText(textRect, Qt::AlignCenter, word);

    switch (role) {
    // The arrows are shrunk by 3 px top and bottom.
    case Role::Previous: arrow(p, iconRect.adjusted(0, 3, 0, -3), false); break;
    case Role::Next: arrow(p, iconRect.adjusted(0, 3, 0, -3), true); break;
    case Role::Check: tick(p, iconRect, kGreen, icon * 0.17); break;
    case Role::Reset: circlingArrows(p, iconRect); break;
    case Role::Fifth: pencil(p, iconRect); break;
    }
}

void CommandButton::paintEvent(QPaintEvent *)
{
    // Every page shows the same few pictures: each is drawn once per look and
    // screen density, then copied.
    const qreal dpr = devicePixelRatioF();
    // Everything paintPicture depends on is in the key; a 110x38 button at ratio 2 gets its own
    // 220x76 pixmap, separate from the one at ratio 1.
    const QString key = QStringLiteral("kazgram-command-%1-%2-%3-%4x%5@%6")
                            .arg(int(m_role))
                            .arg(m_hover)
                            .arg(isDown())
                            .arg(width())
                            .arg(height())
                            .arg(dpr);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // The pixmap is sized in device pixels, and its ratio lets paintPicture work in widget
        // coordinates.
        picture = QPixmap(size() * dpr);
        picture.setDevicePixelRatio(dpr);
        // Transparent fill so the rounded corners show whatever lies behind the button.
        picture.fill(Qt::transparent);
        QPainter pp(&picture);
        paintPicture(pp, QRectF(QPointF(0, 0), QSizeF(size())), m_role, m_hover, isDown());
        pp.end();
        QPixmapCache::insert(key, picture);
    }
    QPainter p(this);
    // Because of the pixmap's ratio, drawing at the origin covers exactly the widget.
    p.drawPixmap(0, 0, picture);
}

void CommandButton::enterEvent(QEnterEvent *e)
{
    // The hover state lives in m_hover because it is part of the cache key; update() repaints with
    // the matching picture.
    m_hover = true;
    update();
    QAbstractButton::enterEvent(e);
}

void CommandButton::leaveEvent(QEvent *e)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(e);
}

QPixmap storedMarkPicture(const QSize &size)
{
    // Every mark of a size starts with the same picture: drawn once, shared.
    const QSize s = size.isValid() ? size : QSize(24, 24);
    // An invalid size falls back to 24x24 before the key is built, so all such calls share one
    // picture.
    const QString key = QStringLiteral("kazgram-stored-mark-%1x%2").arg(s.width()).arg(s.height());
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    pm = QPixmap(s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The tick is inset 2 px with a pen 16% of the width: 3.84 px on a 24 px mark.
    tick(p, QRectF(pm.rect()).adjusted(2, 2, -2, -2), QColor(0, 150, 0), pm.width() * 0.16);
    p.end();
    QPixmapCache::insert(key, pm);
    // QPixmap is implicitly shared, so a caller gets a handle onto the cached picture and keeps it
    // until it paints on its copy.
    return pm;
}

} // namespace kazgram
