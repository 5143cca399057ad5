/*
 * Builds the Z exercise pages on demand. The constructor registers the exercise kinds, sets
 * reading order on every Z page, built or not, and hands the form a builder. When the form calls
 * build with a page widget, it makes an ExercisePage from an override or from the page's resource.
 * It keeps that page by name, and page() finds it there.
 */
#include "exercises/frame/exercisepages.h"

#include "app/form.h"
#include "exercises/frame/accessibility.h"
#include "exercises/frame/catalogue.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/pagedescription.h"
#include "exercises/kinds.h"

namespace kazgram {

ExercisePages::ExercisePages(TForm1 *form)
    : QObject(form)
    , m_form(form)
{
    registerExerciseKinds();
    // Screen readers meet a page's controls in reading order, from the first
    // query on, built or not.
    accessibility::installReadingOrder();
    for (const QString &name : TForm1::pageNames()) {
        if (name.startsWith(u'Z'))
            accessibility::setReadsInOrder(form->page(name));
    }
    form->addPageBuilder([this](QWidget *page) { return build(page); });
}

bool ExercisePages::build(QWidget *pageWidget)
{
    const QString name = pageWidget->objectName();
    // Returns true for every Z page, whether or not a page is made, and false for any other page.
    if (!name.startsWith(u'Z'))
        return false;
    if (!Catalogue::instance().entry(name) && !m_overrides.contains(name))
        return true; // Z12: an empty page with no exercise
    QStringList errors;
    // An override wins over the resource, so an override alone is enough to build a page that has
    // no catalogue entry.
    auto desc = m_overrides.contains(name) ? m_overrides.value(name) : loadPageResource(name, &errors);
    if (!desc) {
        for (const QString &e : std::as_const(errors))
            qWarning("%s", qPrintable(e));
        return true;
    }
    auto *page = new ExercisePage(m_form, pageWidget, desc);
    m_pages.insert(name, page);
    return true;
}

void ExercisePages::setDescriptionOverride(const QString &name, std::shared_ptr<const PageDescription> desc)
{
    m_overrides.insert(name, std::move(desc));
}

ExercisePage *ExercisePages::page(const QString &name) const
{
    return m_pages.value(name);
}

} // namespace kazgram
