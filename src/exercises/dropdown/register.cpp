/*
 * Registers the dropdown exercise kind: its drawings first, then an engine kind that pairs the
 * dropdown parser with a factory building a DropdownEngine from the parsed config.
 */
#include "exercises/dropdown/dropdownconfig.h"
#include "exercises/dropdown/dropdownengine.h"
#include "exercises/kinds.h"

namespace kazgram {

namespace dropdown {
void registerDrawings();
}

void registerDropdownKind()
{
    dropdown::registerDrawings();
    registerEngineKind(EngineKind{
        QStringLiteral("dropdown"), &dropdown::parseDropdown,
        [](ExercisePage &page, const EngineConfig &config) -> PageEngine * {
            return new dropdown::DropdownEngine(page, static_cast<const dropdown::DropdownConfig &>(config));
        }});
}

} // namespace kazgram
