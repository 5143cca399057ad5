#pragma once

namespace kazgram::dragdrop {

// The pictures of the drag-and-drop pages' sheets.
void registerDrawings();

} // namespace kazgram::dragdrop
