#include "support/solvers.h"

namespace testsupport {

void registerDragDropSolver()
{
}

} // namespace testsupport
