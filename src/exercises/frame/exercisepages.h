#pragma once

#include <QHash>
#include <QObject>

#include <memory>

class TForm1;
class QWidget;

namespace kazgram {

class ExercisePage;
struct PageDescription;

// Builds the exercise pages Z1 ... Z118 from their descriptions, the first
// time each becomes the current page of Notebook1. A page's state then lives
// for the rest of the run.
class ExercisePages : public QObject
{
    Q_OBJECT
public:
    explicit ExercisePages(TForm1 *form);
    // The built page, or nullptr when it is not built (yet) or has no description.
    ExercisePage *page(const QString &name) const;
    // Builds `name` from this description instead of the program's own, when
    // the page is built (authoring tools and tests use it).
    void setDescriptionOverride(const QString &name, std::shared_ptr<const PageDescription> desc);

private:
    bool build(QWidget *pageWidget);

    TForm1 *m_form;
    QHash<QString, ExercisePage *> m_pages;
    QHash<QString, std::shared_ptr<const PageDescription>> m_overrides;
};

} // namespace kazgram
