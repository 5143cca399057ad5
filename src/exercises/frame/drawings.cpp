/*
 * Keeps one process-wide table of named drawing functions for pages to paint from; paintDrawing
 * does nothing for an unknown name and wraps each call in save and restore.
 */
#include "exercises/frame/drawings.h"

#include <QHash>
#include <QPainter>

namespace kazgram {

namespace {
QHash<QString, Drawing> &registry()
{
    static QHash<QString, Drawing> r;
    return r;
}
} // namespace

void registerDrawing(const QString &name, Drawing drawing)
{
    // Registering a name a second time replaces the drawing stored under it.
    registry().insert(name, std::move(drawing));
}

bool hasDrawing(const QString &name)
{
    return registry().contains(name);
}

void paintDrawing(QPainter &p, const QString &name, const QRectF &r)
{
    const auto it = registry().constFind(name);
    if (it == registry().constEnd())
        return;
    p.save();
    it.value()(p, r);
    p.restore();
}

} // namespace kazgram
