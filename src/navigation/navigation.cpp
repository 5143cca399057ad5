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

namespace kazgram {

void Navigation::openLesson(int lesson, int node)
{
    Q_UNUSED(lesson);
    Q_UNUSED(node);
    m_form->showPage(QStringLiteral("erezhe"));
}

} // namespace kazgram
