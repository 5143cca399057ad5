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

private:
    TForm1 *m_form;
};

} // namespace kazgram
