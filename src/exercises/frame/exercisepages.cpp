#include "exercises/frame/exercisepages.h"

#include "app/form.h"

namespace kazgram {

ExercisePages::ExercisePages(TForm1 *form)
    : QObject(form)
    , m_form(form)
{
}

} // namespace kazgram
