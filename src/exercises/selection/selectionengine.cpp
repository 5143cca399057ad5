/*
 * Runs a word-selection exercise page. The constructor looks up the page's word boxes, marks,
 * groups and opened controls by the names in the config. It wires each clickable word either to
 * toggle or to judgeAtClick, depending on judgeBy. No selection state is kept apart from the
 * boxes: isSelected reads a box's look (font colour, underline or background) and select writes
 * it, so check and reset work only from what the boxes show. check and reset each branch on
 * judgeBy (marks, click or plain), and refresh reselects the example when the config asks.
 */
#include "exercises/selection/selectionengine.h"

#include "common/colours.h"
#include "exercises/frame/accessibility.h"
#include "exercises/frame/exercisepage.h"

#include <algorithm>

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
    for (const SelectionConfig::Group &group : config.groups) {
        m_groups.append(page.controlList<WordBox>(group.boxes));
        // m_groupUnderlines is kept index for index with m_groups, holding nullptr where a group
        // names no box; underlineWhenRight depends on this pairing.
        m_groupUnderlines.append(group.underlineWhenRight.isEmpty() ? nullptr
                                                                    : page.controlAs<WordBox>(group.underlineWhenRight));
    }
    for (const auto &[boxName, opens] : config.opens)
        m_opens.insert(page.controlAs<WordBox>(boxName),
                       {page.controlAs<ChoiceBox>(opens.combo), page.controlAs<TLabel>(opens.label)});
    const bool atClick = config.behaviour.judgeBy == SelectionConfig::JudgeBy::Click;
    // Only distractors and correct words are connected here; `right` comes from which list the box
    // is in. Example boxes react only through exampleClicks.
    for (const QList<WordBox *> *list : {&m_distractors, &m_correct}) {
        const bool right = list == &m_correct;
        for (WordBox *box : *list) {
            if (atClick)
                connect(box, &WordBox::clicked, this, [this, box, right] { judgeAtClick(box, right); });
            else
                connect(box, &WordBox::clicked, this, [this, box] { toggle(box); });
        }
    }
    for (const auto &[name, action] : config.exampleClicks) {
        WordBox *box = page.controlAs<WordBox>(name);
        // A name that finds no box is skipped, so that entry does nothing.
        if (!box)
            continue;
        if (action == SelectionConfig::ExampleClick::Toggle) {
            connect(box, &WordBox::clicked, this, [this, box] { toggle(box); });
        } else {
            // This action only paints the example: a click makes it yellow and a double click
            // returns it to the window colour, outside the selection logic.
            connect(box, &WordBox::clicked, this, [box] { setBackgroundColour(box, clYellow); });
            connect(box, &WordBox::doubleClicked, this, [box] { setBackgroundColour(box, clWindow); });
        }
    }
}

namespace {
// Font style bits: exactly underline, or exactly none.
bool hasStyle(const WordBox *box, bool underline)
{
    const QFont f = box->font();
    // With underline false this means a plain font. With underline true, a box that is both
    // underlined and bold fails the test and does not count as selected.
    return f.underline() == underline && !f.bold() && !f.italic() && !f.strikeOut();
}
} // namespace

bool SelectionEngine::isSelected(const WordBox *box) const
{
    const SelectionConfig::Behaviour &b = m_config.behaviour;
    switch (b.selectBy) {
    case SelectionConfig::SelectBy::FontColour:
        // Any colour other than black counts as selected, so the green or red a verdict sets still
        // reads as selected.
        return fontColour(box) != clBlack;
    case SelectionConfig::SelectBy::Underline:
        return hasStyle(box, true);
    case SelectionConfig::SelectBy::Background:
        // Background mode falls out of the switch and compares the background with selectColour.
        break;
    }
    return backgroundColour(box) == b.selectColour;
}

void SelectionEngine::select(WordBox *box, bool on) const
{
    const SelectionConfig::Behaviour &b = m_config.behaviour;
    switch (b.selectBy) {
    case SelectionConfig::SelectBy::FontColour:
        setFontColour(box, on ? b.selectColour : clBlack);
        break;
    case SelectionConfig::SelectBy::Underline:
        // Only the underline flag follows `on`; the other style flags are written as off.
        setFontStyle(box, false, false, on, false);
        break;
    case SelectionConfig::SelectBy::Background:
        setBackgroundColour(box, on ? b.selectColour : clWindow);
        break;
    }
}

QList<WordBox *> SelectionEngine::groupOf(WordBox *box) const
{
    for (const QList<WordBox *> &group : m_groups) {
        // The first group that holds the box wins.
        if (group.contains(box))
            return group;
    }
    // A box in no group acts as a one-box group, so toggle and checkByMarks treat it alone.
    return {box};
}

WordBox *SelectionEngine::underlineWhenRight(const WordBox *box) const
{
    for (int i = 0; i < m_groups.size(); ++i) {
        // Index i is valid in m_groupUnderlines because both lists were filled in the same
        // constructor loop.
        if (m_groups.at(i).contains(box))
            return m_groupUnderlines.at(i);
    }
    return nullptr;
}

void SelectionEngine::toggle(WordBox *box)
{
    // Only the unselected look selects; any other look (selected, or a
    // colour of its own) unselects. A group takes the clicked box's new look.
    const SelectionConfig::Behaviour &b = m_config.behaviour;
    // In Background mode a window-coloured box turns on; a yellow or selectColour box turns off
    // and goes back to clWindow.
    const bool on = b.selectBy == SelectionConfig::SelectBy::FontColour ? fontColour(box) == clBlack
                    : b.selectBy == SelectionConfig::SelectBy::Underline ? hasStyle(box, false)
                                                                         : backgroundColour(box) == clWindow;
    for (WordBox *member : groupOf(box)) {
        select(member, on);
        // This is skipped in FontColour mode, because setting black there would undo the selection
        // just made.
        if (b.clickClearsVerdict && b.selectBy != SelectionConfig::SelectBy::FontColour) {
            setFontColour(member, clBlack);
            accessibility::setVerdict(member, accessibility::Verdict::None);
        }
    }
}

// Judged at the click: selecting shows the verdict at once (a wrong word red
// and, where the page strikes out, struck out; a right word green, with its
// question opened); a second click takes it all back, the question's answer
// included.
void SelectionEngine::judgeAtClick(WordBox *box, bool right)
{
    // Whether the word is on is read from the background whatever selectBy says, since this path
    // always selects by background.
    const bool on = backgroundColour(box) == clWindow;
    setBackgroundColour(box, on ? m_config.behaviour.selectColour : clWindow);
    // On and right gives green, on and wrong gives red, and off gives black.
    setFontColour(box, !on ? clBlack : right ? clGreen : clRed);
    accessibility::setVerdict(box, !on ? accessibility::Verdict::None
                                   : right ? accessibility::Verdict::Right : accessibility::Verdict::Wrong);
    if (!right && m_config.behaviour.strikeOut)
        setFontStyle(box, false, false, false, on);
    // A box that opens nothing gets the default pair of nulls and skips both blocks.
    const auto [combo, label] = m_opens.value(box, {nullptr, nullptr});
    if (combo) {
        if (!on) {
            // When the word is unselected, the drop-down's choice and typed text are cleared
            // before it is hidden.
            combo->setCurrentIndex(-1);
            combo->clearEditText();
        }
        combo->setVisible(on);
    }
    if (label) {
        if (!on)
            label->setCaption(QString());
        label->setVisible(on);
    }
}

bool SelectionEngine::checkByMarks()
{
    // Every mark is shown first; the second loop may hide it again.
    for (const auto &[box, mark] : std::as_const(m_marks))
        ExercisePage::showMark(mark);
    for (const auto &[box, mark] : std::as_const(m_marks)) {
        // A group counts as selected when all its boxes are, and as untouched when none is.
        const QList<WordBox *> line = groupOf(box);
        const bool selected = std::all_of(line.cbegin(), line.cend(), [this](const WordBox *b) { return isSelected(b); });
        const bool untouched = std::none_of(line.cbegin(), line.cend(), [this](const WordBox *b) { return isSelected(b); });
        // A line is right when its selection matches its membership. A selected correct box is
        // right, and so is an untouched distractor, whose mark is then hidden below.
        const bool right = selected == m_correct.contains(box);
        // If setMark returns false the check stops at once and returns false, leaving the
        // remaining marks shown but not set.
        if (!page().setMark(mark, right))
            return false;
        // Only right lines that are selected get their group's underline box underlined.
        if (right && selected) {
            if (WordBox *underlined = underlineWhenRight(box))
                setUnderline(underlined, true);
        }
        if (untouched)
            ExercisePage::hideMark(mark);
    }
    return true;
}

bool SelectionEngine::check()
{
    const SelectionConfig::Behaviour &b = m_config.behaviour;
    if (b.judgeBy == SelectionConfig::JudgeBy::Marks)
        return checkByMarks();
    if (b.judgeBy == SelectionConfig::JudgeBy::Click)
        return true; // the words show their verdicts already; what they opened is judged by its own kind
    auto judge = [&b](WordBox *box, bool right) {
        // The highlight is cleared first, so a rightBackground set next overrides it for right
        // words.
        if (b.checkClearsHighlight)
            setBackgroundColour(box, clWindow);
        if (right && b.rightBackground.isValid())
            setBackgroundColour(box, b.rightBackground);
        setFontColour(box, right ? clGreen : clRed);
        accessibility::setVerdict(box, right ? accessibility::Verdict::Right : accessibility::Verdict::Wrong);
        if (!right && b.strikeOut)
            setStrikeOut(box, true);
    };
    // Only selected words are judged; an unselected correct word keeps its plain look.
    for (WordBox *box : std::as_const(m_distractors)) {
        if (isSelected(box))
            judge(box, false);
    }
    for (WordBox *box : std::as_const(m_correct)) {
        if (isSelected(box))
            judge(box, true);
    }

    // The example is handled whether or not it is selected.
    for (WordBox *box : std::as_const(m_example)) {
        switch (b.exampleAtCheck) {
        case SelectionConfig::ExampleAtCheck::None:
            break;
        case SelectionConfig::ExampleAtCheck::AsRight:
            judge(box, true);
            break;
        case SelectionConfig::ExampleAtCheck::GreenOnWindow:
            setBackgroundColour(box, clWindow);
            // GreenOnWindow clears the background, then falls through to Green to set the green
            // text.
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
        // Marks hidden, every line unselected; the verdict was never in the lines'
        // colours, apart from the underlines of right groups (the example's too).
        for (const auto &[box, mark] : std::as_const(m_marks))
            ExercisePage::hideMark(mark);
        // Here select(false) is enough, because check put no colours on the lines.
        for (const QList<WordBox *> *list : {&m_distractors, &m_correct}) {
            for (WordBox *box : *list)
                select(box, false);
        }
        for (WordBox *box : std::as_const(m_groupUnderlines)) {
            // Groups without an underline box hold nullptr and are skipped.
            if (box)
                setFontStyle(box, false, false, false, false);
        }
        return;
    }
    if (b.judgeBy == SelectionConfig::JudgeBy::Click) {
        // Every word unselected with plain black text; what the right words
        // opened is reset by its own kind (drop-downs hidden, answers emptied).
        for (const QList<WordBox *> *list : {&m_distractors, &m_correct}) {
            for (WordBox *box : *list) {
                setBackgroundColour(box, clWindow);
                setFontColour(box, clBlack);
                setFontStyle(box, false, false, false, false);
                accessibility::setVerdict(box, accessibility::Verdict::None);
            }
        }
        return;
    }
    // In Underline mode the underline is the selection and must be removed. In the other modes the
    // background and font resets below already unselect.
    const bool underline = b.selectBy == SelectionConfig::SelectBy::Underline;
    for (WordBox *box : std::as_const(m_distractors)) {
        setBackgroundColour(box, clWindow);
        setFontColour(box, clBlack);
        accessibility::setVerdict(box, accessibility::Verdict::None);
        // Only distractors can have been struck out, because judge strikes wrong words only.
        if (b.strikeOut)
            setStrikeOut(box, false);
        if (underline)
            select(box, false);
    }
    for (WordBox *box : std::as_const(m_correct)) {
        setBackgroundColour(box, clWindow);
        setFontColour(box, clBlack);
        accessibility::setVerdict(box, accessibility::Verdict::None);
        if (underline)
            select(box, false);
    }
    using R = SelectionConfig::ExampleAtReset;
    const R r = b.exampleAtReset;
    for (WordBox *box : std::as_const(m_example)) {
        // Yellow sets the background only, YellowBlack sets background and text, BlackOnWindow
        // sets a window background and black text, and Black sets text only. Any other value
        // leaves the example as it is.
        if (r == R::Yellow || r == R::YellowBlack)
            setBackgroundColour(box, clYellow);
        else if (r == R::BlackOnWindow)
            setBackgroundColour(box, clWindow);
        if (r == R::Black || r == R::YellowBlack || r == R::BlackOnWindow) {
            setFontColour(box, clBlack);
            accessibility::setVerdict(box, accessibility::Verdict::None);
        }
    }
}

void SelectionEngine::refresh()
{
    // The texts are fed by the frame; some pages also re-select their example here.
    if (!m_config.behaviour.refreshSelectsExample)
        return;
    // Each example box is selected with the configured look.
    for (WordBox *box : std::as_const(m_example))
        select(box, true);
}

} // namespace kazgram
