#include "exercises/kinds.h"

namespace kazgram {

void registerSelectionKind()
{
}

} // namespace kazgram
