// The course audit's answers for word marking pages: it clicks the keyed (or
// a wrong) option of every item (on a two-step item a first- and a second-step
// option whose texts join to the key, or to another text), the fitting (or the
// other) member of every pair, or marks exactly the letters of the answer lists
// (or the others), all read from the engine's configuration, and checks what
// the learner sees.
#include "common/colours.h"
#include "exercises/marking/markingengine.h"
#include "support/solvers.h"

#include <QTest>

using namespace kazgram;

namespace testsupport {

namespace {

// Returns null when the page's engine is not a MarkingEngine; each of the three Solver lambdas
// below checks that with QVERIFY before it reads the configuration.
const MarkingConfig *configOf(PageEngine &engine)
{
    auto *m = qobject_cast<MarkingEngine *>(&engine);
    return m ? &m->config() : nullptr;
}

// Looks a label up by name and only warns, naming the page, when there is none; the caller must
// handle the null it then returns, as doubleClick does.
TLabel *labelOf(ExercisePage &page, const QString &name)
{
    TLabel *l = page.controlAs<TLabel>(name);
    if (!l)
        qWarning("no label %s on page %s", qPrintable(name), qPrintable(page.name()));
    return l;
}

// A click on a label or a word box.
void click(ExercisePage &page, const QString &name)
{
    // A missing control only warns, so the run goes on and a later comparison reports the answer
    // that was not given.
    if (QWidget *w = page.control(name))
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    else
        qWarning("no control %s on page %s", qPrintable(name), qPrintable(page.name()));
}

// Clicks the fitting (or the other) member of every pair; the chosen member
// shows its look and writes its text into the pair's answer label.
void answerPairs(ExercisePage &page, const MarkingConfig &c, bool correct)
{
    for (const MarkingPair &pair : c.pairs) {
        // pair.fits is the index of the fitting member in pair.labels, so 1 - fits is the other
        // one: with fits 1, a right answer clicks labels[1] and a wrong one labels[0].
        const int side = correct ? pair.fits : 1 - pair.fits;
        click(page, pair.labels.at(side));
        QWidget *chosen = page.control(pair.labels.at(side));
        QWidget *other = page.control(pair.labels.at(1 - side));
        // Both members are checked: the clicked one takes the chosen look, the other keeps the
        // look that verifyStart expects on both members after a reset.
        QCOMPARE(backgroundColour(chosen), c.pairChosen.colour);
        QCOMPARE(backgroundColour(other), c.pairOther.colour);
        // An invalid font colour means the chosen look does not set one, so the text colour is
        // then left unchecked.
        if (c.pairChosen.fontColour.isValid())
            QCOMPARE(fontColour(chosen), c.pairChosen.fontColour);
        // A pair without an answer label skips this; otherwise the label shows what the chosen
        // member writes, resolved against the chosen widget.
        if (!pair.answer.isEmpty())
            QCOMPARE(page.controlAs<TLabel>(pair.answer)->text(), pair.writes.at(side).resolve(chosen));
    }
}

// Used by markLetter for letters that take only a double click and for letters to be marked red; a
// missing label only warns.
void doubleClick(ExercisePage &page, const QString &name)
{
    // As the window system delivers it: a click, then the double-click event.
    if (TLabel *l = labelOf(page, name)) {
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
        QTest::mouseDClick(l, Qt::LeftButton, {}, l->rect().center());
        QTest::mouseRelease(l, Qt::LeftButton, {}, l->rect().center());
    }
}

// QVERIFY2 returns from this function on failure, so the picture is read only from a mark that
// exists and is visible.
void verifyMark(ExercisePage &page, const QString &mark, bool correct)
{
    auto *m = page.controlAs<PictureBox>(mark);
    QVERIFY2(m && m->isVisible(), qPrintable(mark));
    QCOMPARE(m->pictureFile(), correct ? ExercisePage::tickFile() : ExercisePage::crossFile());
}

// The text an option writes, resolved against its own label on this page, which is what the item's
// answer label shows once it is clicked.
QString textOf(ExercisePage &page, const MarkingOption &o)
{
    return o.writes.resolve(page.control(o.label));
}

// Clicks the option (on a two-step item: the first-step and the second-step
// option) whose texts join to the key, or to some other text.
void answerOptions(ExercisePage &page, const MarkingConfig &c, bool correct)
{
    for (const MarkingOptionItem &item : c.items) {
        const QString key = item.key.resolve();
        // A one-step item keeps a single null here, so the loop below runs once per option and
        // adds no second text; a two-step item replaces it with every option of its second step.
        QList<const MarkingOption *> seconds{nullptr};
        if (item.twoStep()) {
            seconds.clear();
            for (const MarkingOption &o : item.then)
                seconds.append(&o);
        }
        const MarkingOption *first = nullptr;
        const MarkingOption *second = nullptr;
        // Every first-step option is tried with every second-step one in order, and the !first
        // guard keeps the earliest match. The test (joined == key) == correct asks for the key on
        // a right round and for any other text on a wrong one: with key "ab", options "a", "x" and
        // second "b", a right round picks "a"+"b" and a wrong round "x"+"b".
        for (const MarkingOption &o : item.options) {
            for (const MarkingOption *s : seconds) {
                if (!first && (textOf(page, o) + (s ? textOf(page, *s) : QString()) == key) == correct) {
                    first = &o;
                    second = s;
                }
            }
        }
        // Fails when no combination fits, e.g. on a wrong round where every joined text equals the
        // key.
        QVERIFY2(first, qPrintable(QStringLiteral("no fitting option for %1").arg(item.answer)));
        click(page, first->label);
        if (second)
            click(page, second->label);
        // The answer label must show the joined texts of the clicked options, and each clicked
        // option is then struck out.
        const QString written = textOf(page, *first) + (second ? textOf(page, *second) : QString());
        QCOMPARE(page.controlAs<TLabel>(item.answer)->text(), written);
        QVERIFY(page.control(first->label)->font().strikeOut());
        if (second)
            QVERIFY(page.control(second->label)->font().strikeOut());
    }
}

// Letters: click or double click a letter the way its engine takes it.
void markLetter(ExercisePage &page, const MarkingConfig &c, const QString &name, bool red)
{
    // A letter listed as double-click-only is always double-clicked; red asks for a double click
    // on the others too; the rest take a single click.
    if (c.doubleClickOnly.contains(name) || red)
        doubleClick(page, name);
    else
        click(page, name);
}

// Only letters listed in clickLetters or doubleClickOnly are clicked; the others are checked to
// stay plain black.
bool clickable(const MarkingConfig &c, const QString &name)
{
    return c.clickLetters.contains(name) || c.doubleClickOnly.contains(name);
}

void answerLetters(ExercisePage &page, const MarkingConfig &c, bool correct)
{
    // Under underline marking a list is wanted when it expects its letters marked; under colour
    // marking when it names a valid expected colour.
    const bool underline = c.letterMark == MarkingConfig::LetterMark::Underline;
    for (const MarkingLetterList &list : c.lists) {
        const bool wanted = underline ? list.expectMarked : list.expectColour.isValid();
        for (const QString &name : list.labels) {
            if (!clickable(c, name)) {
                // Letters that must be marked can always be marked.
                QVERIFY2(!wanted, qPrintable(name));
                continue;
            }
            // A right round marks only the wanted letters, double-clicking those expected red. A
            // wrong round marks the unwanted letters under underline marking, and under colour
            // marking every clickable letter with the other click: a single click for letters
            // expected red, a double click for the rest.
            if (correct && wanted)
                markLetter(page, c, name, !underline && list.expectColour == colours::clRed);
            else if (!correct && (!wanted || !underline))
                markLetter(page, c, name, !underline && list.expectColour != colours::clRed);
        }
    }
}

void verifyLetters(ExercisePage &page, const MarkingConfig &c, bool correct)
{
    // The same wanted rule as answerLetters decides what each letter must show after the check.
    const bool underline = c.letterMark == MarkingConfig::LetterMark::Underline;
    if (!c.legend.isEmpty())
        QVERIFY(page.control(c.legend)->isVisible());
    // Example letters must show the configured checked colour.
    for (const QString &name : c.examples)
        QCOMPARE(fontColour(page.control(name)), c.exampleChecked);
    for (const MarkingLetterList &list : c.lists) {
        const bool wanted = underline ? list.expectMarked : list.expectColour.isValid();
        for (const QString &name : list.labels) {
            auto *l = page.controlAs<TLabel>(name);
            QVERIFY2(l, qPrintable(name));
            const QColor colour = fontColour(l);
            QVERIFY2(!l->font().strikeOut(), qPrintable(name));
            // Unclickable letters, and unwanted ones after a right round, stay black; wanted
            // letters after a right round turn green; after a wrong underline round the wanted
            // letters stay black and the marked unwanted ones turn red; no letter is struck out.
            if (!clickable(c, name) || (correct && !wanted)) {
                QVERIFY2(colour == colours::clBlack && !l->slashed(), qPrintable(name));
            } else if (correct) {
                QVERIFY2(colour == colours::clGreen && !l->slashed(), qPrintable(name));
            } else if (underline) {
                QVERIFY2(colour == (wanted ? colours::clBlack : colours::clRed), qPrintable(name));
            } else {
                // A wrong letter: black, with the red slash across it.
                QVERIFY2(colour == colours::clBlack && l->slashed(), qPrintable(name));
            }
        }
    }
}

} // namespace

void registerMarkingSolver()
{
    registerSolver(QStringLiteral("marking"),
                   Solver{
                       [](ExercisePage &page, PageEngine &engine, bool correct) {
                           // The answer runs one way only, chosen by the configuration's way,
                           // since each way fills its own part of the configuration.
                           const MarkingConfig *c = configOf(engine);
                           QVERIFY(c);
                           switch (c->way) {
                           case MarkingConfig::Way::Options:
                               answerOptions(page, *c, correct);
                               break;
                           case MarkingConfig::Way::Pairs:
                               answerPairs(page, *c, correct);
                               break;
                           case MarkingConfig::Way::Letters:
                               answerLetters(page, *c, correct);
                               break;
                           }
                       },
                       [](ExercisePage &page, PageEngine &engine, bool correct) {
                           const MarkingConfig *c = configOf(engine);
                           QVERIFY(c);
                           // Item and pair marks are checked whatever the way, with ticks after a
                           // right round and crosses after a wrong one; letters only on letter
                           // pages.
                           for (const MarkingOptionItem &item : c->items) {
                               // An item keyed by an empty text reads as unanswered.
                               if (!item.key.resolve().isEmpty())
                                   verifyMark(page, item.mark, correct);
                           }
                           for (const MarkingPair &pair : c->pairs)
                               verifyMark(page, pair.mark, correct);
                           if (c->way == MarkingConfig::Way::Letters)
                               verifyLetters(page, *c, correct);
                       },
                       [](ExercisePage &page, PageEngine &engine) {
                           // After a reset: every mark hidden, answer labels empty, no option of
                           // either step struck out, both pair members back to the other look, the
                           // legend hidden and every letter plain black.
                           const MarkingConfig *c = configOf(engine);
                           QVERIFY(c);
                           for (const MarkingOptionItem &item : c->items) {
                               QVERIFY(!page.control(item.mark)->isVisible());
                               QVERIFY(page.controlAs<TLabel>(item.answer)->text().isEmpty());
                               for (const MarkingOption &o : item.options + item.then)
                                   QVERIFY(!page.control(o.label)->font().strikeOut());
                           }
                           for (const MarkingPair &pair : c->pairs) {
                               QVERIFY(!page.control(pair.mark)->isVisible());
                               for (const QString &name : pair.labels) {
                                   QCOMPARE(backgroundColour(page.control(name)), c->pairOther.colour);
                                   if (c->pairOther.fontColour.isValid())
                                       QCOMPARE(fontColour(page.control(name)), c->pairOther.fontColour);
                               }
                               if (!pair.answer.isEmpty())
                                   QVERIFY(page.controlAs<TLabel>(pair.answer)->text().isEmpty());
                           }
                           if (!c->legend.isEmpty())
                               QVERIFY(!page.control(c->legend)->isVisible());
                           for (const QString &name : c->letterLabels()) {
                               const QFont f = page.control(name)->font();
                               QVERIFY2(!f.underline() && !f.strikeOut(), qPrintable(name));
                               QVERIFY2(!page.controlAs<TLabel>(name)->slashed(), qPrintable(name));
                               QCOMPARE(fontColour(page.control(name)), colours::clBlack);
                           }
                       }});
}

} // namespace testsupport
