#include "exercises/kinds.h"

namespace kazgram {

void registerDragDropKind()
{
}

} // namespace kazgram
