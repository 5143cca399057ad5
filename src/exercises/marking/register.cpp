#include "exercises/kinds.h"

namespace kazgram {

void registerMarkingKind()
{
}

} // namespace kazgram
