#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace kazgram {

// Named vector drawings that page backgrounds place with {"drawing": name,
// "rect": [...]}: pictures of the exercise sheets drawn in code, so that they
// stay crisp at any scale. Each kind registers the drawings its pages use.
using Drawing = std::function<void(QPainter &p, const QRectF &r)>;
void registerDrawing(const QString &name, Drawing drawing);
bool hasDrawing(const QString &name);
void paintDrawing(QPainter &p, const QString &name, const QRectF &r);

} // namespace kazgram
