#pragma once

namespace kazgram {

// The pictures of the word marking pages: the portrait and the legends of the
// letter marking pages, the three scenes above the sentences of page Z4, the
// bare trees of page Z10 and the boat at sunset of page Z35.
void registerMarkingDrawings();

} // namespace kazgram
