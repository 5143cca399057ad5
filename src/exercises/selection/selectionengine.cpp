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

bool SelectionEngine::isSelected(const WordBox *box)
{
    return backgroundColour(box) == clYellow;
}

void SelectionEngine::toggle(WordBox *box)
{
    setBackgroundColour(box, backgroundColour(box) == clWindow ? clYellow : clWindow);
    if (m_config.behaviour.clickClearsVerdict)
        setFontColour(box, clBlack);
}

bool SelectionEngine::check()
{
    const SelectionConfig::Behaviour &b = m_config.behaviour;
    auto judge = [&b](WordBox *box, const QColor &verdict, bool strike) {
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
        setBackgroundColour(box, clYellow);
}

} // namespace kazgram
