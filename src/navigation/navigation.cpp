#include "navigation/navigation.h"

#include "app/form.h"

namespace kazgram {

Navigation::Navigation(TForm1 *form)
    : QObject(form)
    , m_form(form)
{
}

void Navigation::build()
{
}

} // namespace kazgram
