#include "support/solvers.h"

namespace testsupport {

void registerDropdownSolver()
{
}

} // namespace testsupport
