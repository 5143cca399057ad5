#include "support/solvers.h"

namespace testsupport {

void registerSelectionSolver()
{
}

} // namespace testsupport
