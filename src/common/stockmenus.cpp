/*
 * Turns off the toolkit's context menu on both scroll bars of a scroll area.
 */
#include "common/stockmenus.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace kazgram {

void withoutScrollBarMenus(QAbstractScrollArea *area)
{
    area->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    area->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace kazgram
