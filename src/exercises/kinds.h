#pragma once

namespace kazgram {

// Registers the four exercise kinds (and their background drawings) once.
void registerExerciseKinds();

void registerDropdownKind();
void registerSelectionKind();
void registerDragDropKind();
void registerMarkingKind();

} // namespace kazgram
