#pragma once

#include <QString>

namespace kazgram {

// The program's version, as the project declares it (CMakeLists.txt).
QString programVersion();

} // namespace kazgram
