#pragma once

class QAbstractScrollArea;

namespace kazgram {

// The toolkit gives scroll bars a menu of its own, in English ("Scroll here",
// "Top", "Bottom", ...). No control of the trainer shows it: a right click on
// the scroll bars of `area` opens nothing.
void withoutScrollBarMenus(QAbstractScrollArea *area);

} // namespace kazgram
