#pragma once

namespace kazgram::dragdrop {

// The pictures of the drag-and-drop pages' sheets.
void registerDrawings();
// The pictures of the gap-filling and word-bank pages.
void registerGapDrawings();

} // namespace kazgram::dragdrop
