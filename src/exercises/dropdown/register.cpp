#include "exercises/kinds.h"

namespace kazgram {

void registerDropdownKind()
{
}

} // namespace kazgram
