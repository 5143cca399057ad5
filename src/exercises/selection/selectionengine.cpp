#include "exercises/selection/selectionengine.h"

#include "app/colours.h"
#include "exercises/frame/exercisepage.h"

namespace kazgram {

using colours::clBlack;
using colours::clGreen;
using colours::clRed;
using colours::clWindow;
using colours::clYellow;

SelectionEngine::SelectionEngine(ExercisePage &page, const SelectionConfig &config)
    : PageEngine(page)
    , m_config(config)
    , m_distractors(page.controlList<WordBox>(config.distractors.boxes))
    , m_correct(page.controlList<WordBox>(config.correct.boxes))
    , m_example(page.controlList<WordBox>(config.example))
{
    for (const auto &[boxName, markName] : config.marks)
        m_marks.append({page.controlAs<WordBox>(boxName), page.controlAs<PictureBox>(markName)});
    for (const QList<WordBox *> *list : {&m_distractors, &m_correct}) {
        for (WordBox *box : *list)
            connect(box, &WordBox::clicked, this, [this, box] { toggle(box); });
    }
    for (const auto &[name, action] : config.exampleClicks) {
        WordBox *box = page.controlAs<WordBox>(name);
        if (!box)
            continue;
        if (action == SelectionConfig::ExampleClick::Toggle) {
            connect(box, &WordBox::clicked, this, [this, box] { toggle(box); });
        } else {
            connect(box, &WordBox::clicked, this, [box] { setBackgroundColour(box, clYellow); });
            connect(box, &WordBox::doubleClicked, this, [box] { setBackgroundColour(box, clWindow); });
        }
    }
}

bool SelectionEngine::isSelected(const WordBox *box) const
{
    const SelectionConfig::Behaviour &b = m_config.behaviour;
    if (b.selectBy == SelectionConfig::SelectBy::FontColour)
        return fontColour(box) != clBlack;
    return backgroundColour(box) == b.selectColour;
}

void SelectionEngine::select(WordBox *box, bool on) const
{
    const SelectionConfig::Behaviour &b = m_config.behaviour;
    if (b.selectBy == SelectionConfig::SelectBy::FontColour)
        setFontColour(box, on ? b.selectColour : clBlack);
    else
        setBackgroundColour(box, on ? b.selectColour : clWindow);
}

void SelectionEngine::toggle(WordBox *box)
{
    // Only the unselected look selects; any other look (selected, or a
    // colour of its own) unselects.
    const SelectionConfig::Behaviour &b = m_config.behaviour;
    if (b.selectBy == SelectionConfig::SelectBy::FontColour) {
        select(box, fontColour(box) == clBlack);
        return;
    }
    select(box, backgroundColour(box) == clWindow);
    if (b.clickClearsVerdict)
        setFontColour(box, clBlack);
}

bool SelectionEngine::checkByMarks()
{
    for (const auto &[box, mark] : std::as_const(m_marks))
        ExercisePage::showMark(mark);
    for (const auto &[box, mark] : std::as_const(m_marks)) {
        const bool selected = isSelected(box);
        if (!page().setMark(mark, selected == m_correct.contains(box)))
            return false;
        if (!selected)
            ExercisePage::hideMark(mark);
    }
    return true;
}

bool SelectionEngine::check()
{
    const SelectionConfig::Behaviour &b = m_config.behaviour;
    if (b.judgeBy == SelectionConfig::JudgeBy::Marks)
        return checkByMarks();
    auto judge = [this, &b](WordBox *box, const QColor &verdict, bool strike) {
        if (!isSelected(box))
            return;
        if (b.checkClearsHighlight)
            setBackgroundColour(box, clWindow);
        setFontColour(box, verdict);
        if (strike)
            setStrikeOut(box, true);
    };
    for (WordBox *box : std::as_const(m_distractors))
        judge(box, clRed, b.strikeOut);
    for (WordBox *box : std::as_const(m_correct))
        judge(box, clGreen, false);

    for (WordBox *box : std::as_const(m_example)) {
        switch (b.exampleAtCheck) {
        case SelectionConfig::ExampleAtCheck::None:
            break;
        case SelectionConfig::ExampleAtCheck::GreenOnWindow:
            setBackgroundColour(box, clWindow);
            [[fallthrough]];
        case SelectionConfig::ExampleAtCheck::Green:
            setFontColour(box, clGreen);
            break;
        }
    }
    return true;
}

void SelectionEngine::reset()
{
    const SelectionConfig::Behaviour &b = m_config.behaviour;
    if (b.judgeBy == SelectionConfig::JudgeBy::Marks) {
        // Marks hidden, every line unselected; the verdict was never in the lines' colours.
        for (const auto &[box, mark] : std::as_const(m_marks)) {
            ExercisePage::hideMark(mark);
            select(box, false);
        }
        return;
    }
    for (WordBox *box : std::as_const(m_distractors)) {
        setBackgroundColour(box, clWindow);
        setFontColour(box, clBlack);
        if (b.strikeOut)
            setStrikeOut(box, false);
    }
    for (WordBox *box : std::as_const(m_correct)) {
        setBackgroundColour(box, clWindow);
        setFontColour(box, clBlack);
    }
    for (WordBox *box : std::as_const(m_example)) {
        const auto r = b.exampleAtReset;
        if (r == SelectionConfig::ExampleAtReset::Yellow || r == SelectionConfig::ExampleAtReset::YellowBlack)
            setBackgroundColour(box, clYellow);
        if (r == SelectionConfig::ExampleAtReset::Black || r == SelectionConfig::ExampleAtReset::YellowBlack)
            setFontColour(box, clBlack);
    }
}

void SelectionEngine::refresh()
{
    // The texts are fed by the frame; some pages also re-select their example here.
    if (!m_config.behaviour.refreshSelectsExample)
        return;
    for (WordBox *box : std::as_const(m_example))
        select(box, true);
}

} // namespace kazgram
