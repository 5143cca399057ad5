#pragma once

#include <QObject>

class TForm1;

namespace kazgram {

// The navigation bar along the left edge of the window, the home page, the
// info panel, the rules viewer and the exercise menu.
class Navigation : public QObject
{
    Q_OBJECT
public:
    explicit Navigation(TForm1 *form);
    // Creates the bar's controls on the form; called once by the window.
    void build();

    // Opens the rules viewer on lesson `lesson` ("page<lesson>.jpg"); with
    // node >= 0 the lesson tree takes the focus and selects that node, with
    // node < 0 the tree's focus and selection are left as they are.
    void openLesson(int lesson, int node);

private:
    TForm1 *m_form;
};

} // namespace kazgram
