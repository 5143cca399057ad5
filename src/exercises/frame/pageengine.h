#pragma once

#include <QObject>

namespace kazgram {

class ExercisePage;

// The behaviour one exercise kind gives to the controls of a page. A page may
// hold several engines (word selection with drop-downs, for example); the
// page's check, reset, fifth button and background refresh run each engine's
// operation in the order the description lists them.
class PageEngine : public QObject
{
    Q_OBJECT
public:
    explicit PageEngine(ExercisePage &page);
    ~PageEngine() override;

    // Judges the items. Returns false when it had to stop (a mark picture
    // could not be read): the rest of the check does not run.
    virtual bool check() { return true; }
    virtual void reset() {}
    virtual void fifth() {}
    // The background refresh: re-sets texts from content strings and look colours.
    virtual void refresh() {}
    // Runs once the content strings are loaded (at the window's first show, or
    // when the page is built after it).
    virtual void windowShown() {}

    ExercisePage &page() const { return m_page; }

private:
    ExercisePage &m_page;
};

} // namespace kazgram
