/*
 * Runs one of three click-to-mark exercise ways, picked once by the config's `way`: options, pairs
 * or letters. The constructor connects the click handlers for that way only. `check`, `reset`,
 * `fifth` and `refresh` then switch on the same `way`. Controls are looked up by name on each use,
 * so the widgets themselves carry the page state. The engine's own state is the config, held by
 * reference so it must outlive the engine, and the per-item step texts of two-step option items.
 * Lambdas capture references into the config's lists, which must therefore not change after
 * construction.
 */
#include "exercises/marking/markingengine.h"

#include "common/colours.h"
#include "exercises/frame/accessibility.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"

namespace kazgram {

namespace {

// True when the widget's font has none of the four style flags; family, size and colour are not
// looked at.
bool styleIsEmpty(const QWidget *w)
{
    const QFont f = w->font();
    return !f.bold() && !f.italic() && !f.underline() && !f.strikeOut();
}

// Only a plain underline counts: a letter both underlined and bold returns false here.
bool styleIsUnderlineOnly(const QWidget *w)
{
    const QFont f = w->font();
    return !f.bold() && !f.italic() && f.underline() && !f.strikeOut();
}

void clearStyle(QWidget *w)
{
    setFontStyle(w, false, false, false, false);
}

} // namespace

// Exactly one way is wired, so the handlers of the other two ways are never connected for this
// page.
MarkingEngine::MarkingEngine(ExercisePage &page, const MarkingConfig &config)
    : PageEngine(page)
    , m_config(config)
{
    switch (m_config.way) {
    case MarkingConfig::Way::Options:
        wireOptions();
        break;
    case MarkingConfig::Way::Pairs:
        wirePairs();
        break;
    case MarkingConfig::Way::Letters:
        wireLetters();
        break;
    }
}

// Callers use the result without a null check, so every name passed here must name a label on the
// page.
TLabel *MarkingEngine::label(const QString &name) const
{
    return page().controlAs<TLabel>(name);
}

QFont MarkingEngine::normalFont(const QString &option) const
{
    QFont f = label(option)->font();
    const ControlSpec *declared = page().description().control(option);
    // The label's current font keeps its family and size, and only the four style flags are reset.
    // They come from the font declared in the page description. With no declared font, or with
    // `emptyOptionStyle` set, all four become false. For example, an option declared bold comes
    // back bold and not struck out.
    const FontSpec s = declared && declared->font && !m_config.emptyOptionStyle ? *declared->font : FontSpec{};
    f.setBold(s.bold);
    f.setItalic(s.italic);
    f.setUnderline(s.underline);
    f.setStrikeOut(s.strikeOut);
    return f;
}

// ---- options ----

void MarkingEngine::wireOptions()
{
    // Sized to the item count so `chooseOption` can index any item. Entries stay empty for
    // one-step items.
    m_stepTexts.resize(m_config.items.size());
    for (int i = 0; i < m_config.items.size(); ++i) {
        const MarkingOptionItem &item = m_config.items.at(i);
        for (const bool secondStep : {false, true}) {
            for (const MarkingOption &option : secondStep ? item.then : item.options) {
                // `option` is a reference into `m_config.items`. `chooseOption` compares its
                // address to pick the struck option, so the items list must not be copied or
                // reallocated after this point.
                connect(label(option.label), &TLabel::clicked, this,
                        [this, i, secondStep, &option] { chooseOption(i, secondStep, option); });
            }
        }
    }
}

// Writes the option's text (after the step text on a second step) and strikes
// the option out among the options of its step; the other step keeps its look.
void MarkingEngine::chooseOption(int index, bool secondStep, const MarkingOption &option)
{
    const MarkingOptionItem &item = m_config.items.at(index);
    const QString text = option.writes.resolve(label(option.label));
    // Only the first step of a two-step item records its text. A later second step prefixes it: a
    // first step writing "ab" and a second writing "cd" give the answer "abcd".
    if (!secondStep && item.twoStep())
        m_stepTexts[index] = text;
    TLabel *answer = label(item.answer);
    answer->setCaption(secondStep ? m_stepTexts.at(index) + text : text);
    if (m_config.answerColourOnClick.isValid())
        setFontColour(answer, m_config.answerColourOnClick);
    // Only the options of the clicked step are restyled, so a struck first-step option stays
    // struck while the second step is chosen.
    for (const MarkingOption &o : secondStep ? item.then : item.options) {
        QFont f = normalFont(o.label);
        // The comparison is by address, so only the clicked option gets struck. Its siblings
        // return to their normal font, which keeps a strike-out only if the declared font has one.
        f.setStrikeOut(f.strikeOut() || &o == &option);
        label(o.label)->setFont(f);
    }
}

void MarkingEngine::clearOptionItem(const MarkingOptionItem &item)
{
    label(item.answer)->setCaption(QString());
    // Both steps are restored, and the answer caption is emptied above. `m_stepTexts` keeps its
    // value until the next first-step click overwrites it.
    for (const QList<MarkingOption> *step : {&item.options, &item.then}) {
        for (const MarkingOption &o : *step)
            label(o.label)->setFont(normalFont(o.label));
    }
}

// An empty answer is never right, even where the key reads empty (a content
// string left empty): the item counts as unanswered.
bool MarkingEngine::answerIsRight(const MarkingOptionItem &item) const
{
    const QString answer = label(item.answer)->text();
    return !answer.isEmpty() && answer == item.key.resolve();
}

bool MarkingEngine::checkOptions()
{
    // Every mark is shown first and then given its verdict in item order.
    for (const MarkingOptionItem &item : m_config.items)
        ExercisePage::showMark(page().controlAs<PictureBox>(item.mark));
    for (const MarkingOptionItem &item : m_config.items) {
        PictureBox *mark = page().controlAs<PictureBox>(item.mark);
        // When `setMark` returns false the check stops at this item and returns false. Later items
        // keep only the shown state from the loop above.
        if (!page().setMark(mark, answerIsRight(item)))
            return false;
        // The mark is set first and hidden after, so an unanswered item shows nothing when
        // `hideUnansweredMark` is on.
        if (label(item.answer)->text().isEmpty() && m_config.hideUnansweredMark)
            ExercisePage::hideMark(mark);
    }
    return true;
}

// ---- pairs ----

void MarkingEngine::wirePairs()
{
    for (const MarkingPair &pair : m_config.pairs) {
        for (int side = 0; side < 2; ++side) {
            // A member may be a `TLabel` or a `WordBox`. A control of any other type gets no click
            // handler and can never be chosen.
            QWidget *member = page().control(pair.labels.at(side));
            // `pair` is a reference into `m_config.pairs`, kept alive by the config.
            auto choose = [this, &pair, side] { choosePairMember(pair, side); };
            if (auto *l = qobject_cast<TLabel *>(member))
                connect(l, &TLabel::clicked, this, choose);
            else if (auto *box = qobject_cast<WordBox *>(member))
                connect(box, &WordBox::clicked, this, choose);
        }
    }
}

// Gives a pair member a look; a label is drawn opaque so its background shows.
void MarkingEngine::setPairLook(const QString &member, const MarkingPairLook &look) const
{
    QWidget *w = page().control(member);
    // The background colour is what `checkPairs` later reads back to judge the pair.
    setBackgroundColour(w, look.colour);
    if (look.fontColour.isValid())
        setFontColour(w, look.fontColour);
    if (qobject_cast<TLabel *>(w))
        setOpaque(w, true);
}

void MarkingEngine::choosePairMember(const MarkingPair &pair, int side)
{
    // Both members are restyled on each click, so choosing the other side moves the chosen look
    // across.
    for (int k = 0; k < 2; ++k)
        setPairLook(pair.labels.at(k), k == side ? m_config.pairChosen : m_config.pairOther);
    // The answer label is optional: a pair with an empty answer name only changes looks.
    if (!pair.answer.isEmpty())
        label(pair.answer)->setCaption(pair.writes.at(side).resolve(page().control(pair.labels.at(side))));
}

bool MarkingEngine::checkPairs()
{
    for (const MarkingPair &pair : m_config.pairs)
        ExercisePage::showMark(page().controlAs<PictureBox>(pair.mark));
    for (const MarkingPair &pair : m_config.pairs) {
        PictureBox *mark = page().controlAs<PictureBox>(pair.mark);
        auto background = [this, &pair](int k) { return backgroundColour(page().control(pair.labels.at(k))); };
        // A pair is right when the member at index `fits` carries the chosen colour. With `fits` =
        // 1 and side 0 clicked, member 1 has the other colour and the mark is a cross.
        if (!page().setMark(mark, background(pair.fits) == m_config.pairChosen.colour))
            return false;
        // When both members still have the other look, the pair was never clicked, and its mark is
        // hidden after being set.
        if (background(0) == m_config.pairOther.colour && background(1) == m_config.pairOther.colour)
            ExercisePage::hideMark(mark);
    }
    return true;
}

// ---- letters ----

void MarkingEngine::wireLetters()
{
    for (const MarkingLetterList &list : m_config.lists) {
        // Lists without a valid `colourAtCreation` keep the colour from the page description.
        if (!list.colourAtCreation.isValid())
            continue;
        for (const QString &name : list.labels)
            setFontColour(label(name), list.colourAtCreation);
    }
    const bool colourWay = m_config.letterMark == MarkingConfig::LetterMark::Colour;
    // In the colour way a click gives blue and a double click then gives red. In the underline way
    // `markLetter` toggles the underline on each click.
    for (const QString &name : m_config.clickLetters) {
        TLabel *l = label(name);
        connect(l, &TLabel::clicked, this, [this, l] { markLetter(l, false); });
        // The colour way marks with a double click too (after the click of its first press).
        if (colourWay)
            connect(l, &TLabel::doubleClicked, this, [this, l] { markLetter(l, true); });
    }
    // These letters react only to a double click, and that double click marks as a single click
    // would.
    for (const QString &name : m_config.doubleClickOnly) {
        TLabel *l = label(name);
        connect(l, &TLabel::doubleClicked, this, [this, l] { markLetter(l, false); });
    }
}

void MarkingEngine::markLetter(TLabel *letter, bool doubleClick)
{
    // Any new mark clears the verdict left by an earlier check.
    accessibility::setVerdict(letter, accessibility::Verdict::None);
    if (m_config.letterMark == MarkingConfig::LetterMark::Colour) {
        // Repeated single clicks keep a letter blue; only a double click makes it red.
        setFontColour(letter, doubleClick ? colours::clRed : colours::clBlue);
        return;
    }
    // Underline toggle: an unstyled letter gets underlined, and a letter with any style is
    // cleared. Setting black removes the green or red that a check left.
    if (styleIsEmpty(letter))
        setFontStyle(letter, false, false, true, false);
    else
        clearStyle(letter);
    setFontColour(letter, colours::clBlack);
}

void MarkingEngine::setLegendVisible(bool on)
{
    // The legend is optional; when no control has that name, nothing happens.
    if (QWidget *legend = page().control(m_config.legend))
        legend->setVisible(on);
}

void MarkingEngine::checkLetters()
{
    // Example letters take their check colour before the letters are judged.
    for (const QString &name : m_config.examples)
        setFontColour(label(name), m_config.exampleChecked);
    setLegendVisible(true);
    for (const MarkingLetterList &list : m_config.lists) {
        for (const QString &name : list.labels) {
            TLabel *l = label(name);
            if (m_config.letterMark == MarkingConfig::LetterMark::Underline) {
                // Underlined letters turn green where they belong, red where not.
                const bool marked = styleIsUnderlineOnly(l);
                // An unmarked letter goes back to black, so a green or red letter from an earlier
                // check loses its colour once its underline is removed.
                setFontColour(l, !marked ? colours::clBlack : list.expectMarked ? colours::clGreen : colours::clRed);
                accessibility::setVerdict(l, !marked ? accessibility::Verdict::None
                                             : list.expectMarked ? accessibility::Verdict::Right
                                                                 : accessibility::Verdict::Wrong);
                continue;
            }
            // A blue or red letter is right when its colour is its list's; other
            // colours (unmarked, already judged) stay as they are.
            const QColor c = fontColour(l);
            if (c != colours::clBlue && c != colours::clRed)
                continue;
            // `expectColour` is the colour the list's letters should be marked with. A blue letter
            // in a list expecting red gets slashed.
            if (c == list.expectColour) {
                setFontColour(l, colours::clGreen);
                clearStyle(l);
                l->setSlashed(false);
                accessibility::setVerdict(l, accessibility::Verdict::Right);
            } else {
                // A red slash across the letter, not a strike-out: struck
                // out, о would read as ө, у as ұ, г as ғ.
                setFontColour(l, colours::clBlack);
                clearStyle(l);
                l->setSlashed(true);
                accessibility::setVerdict(l, accessibility::Verdict::Wrong);
            }
        }
    }
}

// ---- operations ----

bool MarkingEngine::check()
{
    // The letters way has no marks to set and always reports success.
    switch (m_config.way) {
    case MarkingConfig::Way::Options:
        return checkOptions();
    case MarkingConfig::Way::Pairs:
        return checkPairs();
    case MarkingConfig::Way::Letters:
        checkLetters();
        return true;
    }
    // Reached only when `way` holds a value outside the three cases.
    return true;
}

void MarkingEngine::reset()
{
    switch (m_config.way) {
    case MarkingConfig::Way::Options:
        // Marks are hidden and answers and option fonts restored, but the struck state is not
        // kept.
        for (const MarkingOptionItem &item : m_config.items) {
            ExercisePage::hideMark(page().controlAs<PictureBox>(item.mark));
            clearOptionItem(item);
        }
        break;
    case MarkingConfig::Way::Pairs:
        for (const MarkingPair &pair : m_config.pairs) {
            ExercisePage::hideMark(page().controlAs<PictureBox>(pair.mark));
            for (const QString &name : pair.labels) {
                QWidget *w = page().control(name);
                // Every member goes back to the other look, which `checkPairs` reads as never
                // clicked.
                setBackgroundColour(w, m_config.pairOther.colour);
                if (m_config.pairOther.fontColour.isValid())
                    setFontColour(w, m_config.pairOther.fontColour);
            }
            if (!pair.answer.isEmpty())
                label(pair.answer)->setCaption(QString());
        }
        break;
    case MarkingConfig::Way::Letters: {
        if (m_config.exampleReset.isValid()) {
            for (const QString &name : m_config.examples)
                setFontColour(label(name), m_config.exampleReset);
        }
        setLegendVisible(false);
        // The underline way resets letters to black; the colour way resets them to the window text
        // colour.
        const QColor colour = m_config.letterMark == MarkingConfig::LetterMark::Underline ? colours::clBlack
                                                                                          : colours::clWindowText;
        // Each letter label loses its colour, style, slash and verdict, so a following check
        // starts clean.
        for (const QString &name : m_config.letterLabels()) {
            setFontColour(label(name), colour);
            clearStyle(label(name));
            label(name)->setSlashed(false);
            accessibility::setVerdict(label(name), accessibility::Verdict::None);
        }
        break;
    }
    }
}

// Only items that are wrong or unanswered are cleared, because `answerIsRight` is false for an
// empty answer. Right answers and their marks stay in place.
void MarkingEngine::fifth()
{
    for (const MarkingOptionItem &item : m_config.items) {
        if (answerIsRight(item))
            continue;
        ExercisePage::hideMark(page().controlAs<PictureBox>(item.mark));
        clearOptionItem(item);
    }
}

void MarkingEngine::refresh()
{
    if (m_config.way == MarkingConfig::Way::Letters) {
        if (m_config.letterMark == MarkingConfig::LetterMark::Underline) {
            // Unstyled letters lose any check colour; underlined letters keep theirs.
            for (const QString &name : m_config.letterLabels()) {
                if (styleIsEmpty(label(name)))
                    setFontColour(label(name), colours::clBlack);
            }
        }
        if (m_config.refreshRestoresExamples) {
            for (const QString &name : m_config.examples) {
                // The description must declare each example control, since its entry is
                // dereferenced here without a check. An invalid stored colour falls back to the
                // window text colour.
                const QColor stored = page().description().control(name)->fontColour;
                setFontColour(label(name), stored.isValid() ? stored : colours::clWindowText);
            }
        }
    }
    // Runs for every way, after the letters-specific restoring above.
    applyRefreshLooks(page(), m_config.refresh);
}

} // namespace kazgram
