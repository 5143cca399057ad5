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
// Chooses entry `index` with the keyboard: focus, then the arrow keys move
// the selection one entry at a time (each move is a choice).
void chooseByKeyboard(QComboBox *box, int index);
// The point of the list button, in the drop-down's own coordinates.
QPoint listButtonPoint(const QComboBox *box);
// Answers item `index` of the engine right or wrong through its drop-downs.
void answerItem(kazgram::ExercisePage &page, kazgram::dropdown::DropdownEngine &engine, int index, bool correct);

} // namespace testsupport
