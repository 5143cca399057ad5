/*
 * Registers the drag-and-drop kind by calling its kind registration and both drawing registrations
 * in turn.
 */
#include "exercises/dragdrop/dragdropengine.h"
#include "exercises/dragdrop/drawings.h"
#include "exercises/kinds.h"

namespace kazgram {

void registerDragDropKind()
{
    dragdrop::registerKind();
    dragdrop::registerDrawings();
    dragdrop::registerGapDrawings();
}

} // namespace kazgram
