#pragma once

namespace kazgram {

// Registers the pictures of the word selection sheets ("z24-way-home", ...).
void registerSelectionDrawings();

} // namespace kazgram
