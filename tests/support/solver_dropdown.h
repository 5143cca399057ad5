#pragma once

#include <QPoint>
#include <QString>

class QComboBox;

namespace kazgram {
class ExercisePage;
}

namespace kazgram::dropdown {
class DropdownEngine;
struct Gap;
} // namespace kazgram::dropdown

namespace testsupport {

// Chooses entry `index` of a drop-down as a learner does: opens its list with
// a click on the list button and clicks the entry in the list.
void chooseByMouse(QComboBox *box, int index);
// Chooses entry `index` with the keyboard: a click into the drop-down (its
// edit field, or its list button where only that shows), the list opened,
// the arrow keys to the entry and Enter, every key through the window.
void chooseByKeyboard(QComboBox *box, int index);
// A click into the drop-down as a learner makes it, through the window: on its
// edit field where that shows (the drop-down takes the focus), else on its
// list button (which opens the list as well).
void clickInto(QComboBox *box);
// The point of the list button, in the drop-down's own coordinates.
QPoint listButtonPoint(const QComboBox *box);
// Answers item `index` of the engine right or wrong through its drop-downs.
void answerItem(kazgram::ExercisePage &page, kazgram::dropdown::DropdownEngine &engine, int index, bool correct);

} // namespace testsupport
