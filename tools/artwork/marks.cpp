// The two result marks a check loads: a green tick and a red cross.
#include "artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QImage canvas()
{
    // White ground: the program draws the marks with the bottom-left pixel's colour left out.
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage tick()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(5, 17);
    path.lineTo(13, 26);
    path.lineTo(28, 6);
    p.setPen(QPen(QColor(0, 140, 60), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    return img;
}

QImage cross()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(215, 30, 30), 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 7), QPointF(25, 25));
    p.drawLine(QPointF(25, 7), QPointF(7, 25));
    return img;
}

const artwork::Register tickFile("galochka.bmp", tick);
const artwork::Register crossFile("krestik.bmp", cross);

} // namespace
