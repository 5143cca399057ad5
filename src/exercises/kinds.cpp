/*
 * Runs the four kind registrations once per process, however often registerExerciseKinds is
 * called.
 */
#include "exercises/kinds.h"

namespace kazgram {

void registerExerciseKinds()
{
    static const bool done = [] {
        registerDropdownKind();
        registerSelectionKind();
        registerDragDropKind();
        registerMarkingKind();
        return true;
    }();
    (void)done;
}

} // namespace kazgram
