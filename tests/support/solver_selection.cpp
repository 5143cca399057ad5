/*
 * The course audit's solver for word selection pages: the answer clicks word boxes through the
 * engine's correct and distractor lists, verifyJudged checks the page after the check and
 * verifyStart after the reset. Behaviour decides among three modes: judged at the click, judged by
 * marks beside the lines, or judged by the words' look at the check. Selection is read back from
 * the engine's isSelected, and the answer first moves the pointer across the sheet, since the
 * words are only answered once the background refresh has written their texts.
 */
#include "support/solvers.h"

#include "common/colours.h"
#include "exercises/selection/selectionengine.h"

#include <QComboBox>
#include <QTest>

using namespace kazgram;
using namespace kazgram::colours;

namespace testsupport {

namespace {

// qobject_cast gives null for any other engine; each entry point QVERIFYs it before use.
const SelectionEngine *selection(PageEngine &engine)
{
    return qobject_cast<const SelectionEngine *>(&engine);
}

// The box's object name and its text in quotes, for failure messages.
QString where(const WordBox *box)
{
    return QStringLiteral("%1 \"%2\"").arg(box->objectName(), box->text());
}

// One box's look: background, text colour and strike-out.
void expectLook(const WordBox *box, const QColor &background, const QColor &font, bool strikeOut)
{
    // Each message gives the actual and the expected colour names.
    QVERIFY2(backgroundColour(box) == background,
             qPrintable(where(box) + QStringLiteral(": background %1, expected %2").arg(backgroundColour(box).name(), background.name())));
    QVERIFY2(fontColour(box) == font,
             qPrintable(where(box) + QStringLiteral(": text %1, expected %2").arg(fontColour(box).name(), font.name())));
    QVERIFY2(box->font().strikeOut() == strikeOut, qPrintable(where(box) + QStringLiteral(": strike-out")));
}

void clickBox(WordBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
}

bool judgedAtClick(const SelectionEngine *e)
{
    return e->config().behaviour.judgeBy == SelectionConfig::JudgeBy::Click;
}

// Judged at the click: the click shows the verdict at once. The right words
// are clicked in both rounds, as only a selected right word opens its
// question for the kind that answers it; the wrong round adds every wrong word.
void answerAtClick(const SelectionEngine *e, bool correct)
{
    // A box already selected is not clicked again; its look and what it opens are checked either
    // way.
    for (WordBox *box : e->correct()) {
        if (!e->isSelected(box))
            clickBox(box);
        expectLook(box, clYellow, clGreen, false);
        if (QComboBox *combo = e->opensDropDown(box))
            QVERIFY2(combo->isVisible() && combo->currentIndex() == -1, qPrintable(where(box)));
        if (TLabel *label = e->opensLabel(box))
            QVERIFY2(label->isVisible(), qPrintable(where(box)));
        // expectLook's QVERIFY returns only from expectLook, so the test's state is checked here
        // to stop at the first failing word.
        if (QTest::currentTestFailed())
            return;
    }
    // On a right round every distractor must stay unselected; on a wrong round each is selected
    // and must show red text on yellow, struck out when the behaviour asks.
    for (WordBox *box : e->distractors()) {
        if (correct) {
            QVERIFY2(!e->isSelected(box), qPrintable(where(box)));
            continue;
        }
        if (!e->isSelected(box))
            clickBox(box);
        expectLook(box, clYellow, clRed, e->config().behaviour.strikeOut);
        if (QTest::currentTestFailed())
            return;
    }
}

void answer(ExercisePage &page, PageEngine &engine, bool correct)
{
    const SelectionEngine *e = selection(engine);
    QVERIFY(e);
    // The words are answered as the learner meets them: after the pointer
    // has crossed the sheet and the background refresh has written its texts.
    pointAtSheet(page);
    // Pages judged at the click end here; the rest are judged later by marks or by their look.
    if (judgedAtClick(e))
        return answerAtClick(e, correct);
    // Highlight exactly one list: the correct words, or every distractor.
    for (WordBox *box : correct ? e->correct() : e->distractors()) {
        if (!e->isSelected(box))
            clickBox(box);
        QVERIFY2(e->isSelected(box), qPrintable(where(box)));
    }
    for (WordBox *box : correct ? e->distractors() : e->correct())
        QVERIFY2(!e->isSelected(box), qPrintable(where(box)));
}

// Pages judged by marks: a tick beside every line selected as expected, a
// cross beside every line selected wrongly, no mark beside the others; a
// group judged right shows its underline.
void verifyMarks(const SelectionEngine *e, bool correct)
{
    // On a right round the correct words were selected and on a wrong round the distractors, so a
    // line is selected when expected equals correct: a distractor on a wrong round gives false ==
    // false, so its mark shows a cross.
    for (const auto &[box, mark] : e->marks()) {
        const bool expected = e->correct().contains(box);
        const bool selected = expected == correct;
        QVERIFY2(mark->isVisible() == selected, qPrintable(where(box)));
        if (selected)
            QCOMPARE(mark->pictureFile(), correct ? ExercisePage::tickFile() : ExercisePage::crossFile());
        if (const WordBox *underlined = e->underlineWhenRight(box))
            QVERIFY2(underlined->font().underline() == (correct && expected), qPrintable(where(underlined)));
    }
}

void verifyJudged(ExercisePage &, PageEngine &engine, bool correct)
{
    const SelectionEngine *e = selection(engine);
    QVERIFY(e);
    const SelectionConfig::Behaviour &b = e->config().behaviour;
    if (b.judgeBy == SelectionConfig::JudgeBy::Marks)
        return verifyMarks(e, correct);
    // answerAtClick selects the correct words in both rounds, so they keep green on yellow either
    // way.
    if (b.judgeBy == SelectionConfig::JudgeBy::Click) {
        // The check leaves the words as the clicks showed them.
        for (const WordBox *box : e->correct())
            expectLook(box, clYellow, clGreen, false);
        for (const WordBox *box : e->distractors()) {
            if (correct)
                expectLook(box, clWindow, clBlack, false);
            else
                expectLook(box, clYellow, clRed, b.strikeOut);
        }
        return;
    }
    // Background of a judged word: the selection's own background stays unless the check clears it.
    const QColor kept = b.selectBy == SelectionConfig::SelectBy::Background ? b.selectColour : clWindow;
    const QColor wrongBackground = b.checkClearsHighlight ? clWindow : kept;
    const QColor rightBackground = b.rightBackground.isValid() ? b.rightBackground : wrongBackground;
    for (const WordBox *box : e->correct()) {
        // On a wrong round the correct words were never selected, so they stay black on the window
        // colour.
        expectLook(box, correct ? rightBackground : clWindow, correct ? clGreen : clBlack, false);
        if (QTest::currentTestFailed())
            return;
    }
    for (const WordBox *box : e->distractors()) {
        if (correct)
            expectLook(box, clWindow, clBlack, false);
        else
            expectLook(box, wrongBackground, clRed, b.strikeOut);
        if (QTest::currentTestFailed())
            return;
    }
    using C = SelectionConfig::ExampleAtCheck;
    // None skips every example word; any other mode wants green text, on the window colour or on
    // the right words' background.
    for (const WordBox *box : e->example()) {
        if (b.exampleAtCheck == C::None)
            break;
        QVERIFY2(fontColour(box) == clGreen, qPrintable(where(box)));
        if (b.exampleAtCheck == C::GreenOnWindow)
            QVERIFY2(backgroundColour(box) == clWindow, qPrintable(where(box)));
        if (b.exampleAtCheck == C::AsRight)
            QVERIFY2(backgroundColour(box) == rightBackground, qPrintable(where(box)));
    }
}

void verifyStart(ExercisePage &, PageEngine &engine)
{
    const SelectionEngine *e = selection(engine);
    QVERIFY(e);
    // On mark pages the start look of the words is not compared: only hidden marks, no selection
    // and no underline.
    if (e->config().behaviour.judgeBy == SelectionConfig::JudgeBy::Marks) {
        for (const auto &[box, mark] : e->marks())
            QVERIFY2(!mark->isVisible(), qPrintable(where(box)));
        for (const QList<WordBox *> *list : {&e->distractors(), &e->correct()}) {
            for (const WordBox *box : *list) {
                QVERIFY2(!e->isSelected(box), qPrintable(where(box)));
                QVERIFY2(!box->font().underline(), qPrintable(where(box)));
            }
        }
        return;
    }
    // Elsewhere every word is plain black on the window colour, unselected, with its drop-down
    // hidden and empty and its label empty.
    for (const QList<WordBox *> *list : {&e->distractors(), &e->correct()}) {
        for (const WordBox *box : *list) {
            expectLook(box, clWindow, clBlack, false);
            QVERIFY2(!e->isSelected(box), qPrintable(where(box)));
            if (const QComboBox *combo = e->opensDropDown(box))
                QVERIFY2(!combo->isVisible() && combo->currentIndex() == -1, qPrintable(where(box)));
            if (const TLabel *label = e->opensLabel(box))
                QVERIFY2(label->text().isEmpty(), qPrintable(where(box)));
            if (QTest::currentTestFailed())
                return;
        }
    }
    // Click-judged pages skip the example reset check.
    if (judgedAtClick(e))
        return;
    using R = SelectionConfig::ExampleAtReset;
    const R r = e->config().behaviour.exampleAtReset;
    // Yellow modes want a yellow background, BlackOnWindow the window colour, the Black modes
    // black text; no mode allows strike-out.
    for (const WordBox *box : e->example()) {
        if (r == R::Yellow || r == R::YellowBlack)
            QVERIFY2(backgroundColour(box) == clYellow, qPrintable(where(box)));
        if (r == R::BlackOnWindow)
            QVERIFY2(backgroundColour(box) == clWindow, qPrintable(where(box)));
        if (r == R::Black || r == R::YellowBlack || r == R::BlackOnWindow)
            QVERIFY2(fontColour(box) == clBlack, qPrintable(where(box)));
        QVERIFY2(!box->font().strikeOut(), qPrintable(where(box)));
    }
}

} // namespace

void registerSelectionSolver()
{
    registerSolver(QStringLiteral("selection"), Solver{answer, verifyJudged, verifyStart});
}

} // namespace testsupport
