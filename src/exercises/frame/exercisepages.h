#pragma once

#include <QObject>

class TForm1;

namespace kazgram {

// Builds the exercise pages Z1 ... Z118 from their descriptions, the first
// time each becomes the current page of Notebook1.
class ExercisePages : public QObject
{
    Q_OBJECT
public:
    explicit ExercisePages(TForm1 *form);

private:
    TForm1 *m_form;
};

} // namespace kazgram
