/*
 * Gives the version string the build defines as KAZGRAM_VERSION.
 */
#include "app/version.h"

namespace kazgram {

QString programVersion()
{
    return QStringLiteral(KAZGRAM_VERSION);
}

} // namespace kazgram
