#include "support/solvers.h"

namespace testsupport {

void registerMarkingSolver()
{
}

} // namespace testsupport
