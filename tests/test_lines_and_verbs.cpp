// The verb page Z60, where a click judges a word at once and a verb opens
// the drop-down of its question, and the five pages whose whole lines are
// selected and answered with result marks (Z81, Z89, Z90, Z106, Z108). Every
// action is a real click on the page or a real pick in a drop-down's list.
#include "common/colours.h"
#include "content/contenttable.h"
#include "exercises/dropdown/dropdownengine.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "exercises/selection/selectionengine.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using namespace kazgram::colours;
using testsupport::chooseByMouse;

namespace {

// What a learner sees of one word box.
struct Look
{
    // The colour filled behind the box, read through backgroundColour; together with font and
    // strikeOut it is everything the tests compare when they judge what a click did to a word.
    QColor background;
    QColor font;
    bool strikeOut = false;
    // The defaulted comparison checks all three members, so a QCOMPARE of two Looks fails when the
    // background, the text colour or the strike-out differs in any one of them.
    bool operator==(const Look &o) const = default;
};

// Takes a snapshot of the box's current background, text colour and font strike-out; a later
// change to the box does not alter a Look already taken, which lets a test keep a "before" value
// and compare it after a check.
Look lookOf(const WordBox *box)
{
    return {backgroundColour(box), fontColour(box), box->font().strikeOut()};
}

// The picture a mark shows: "tick", "cross", or "" while it is hidden.
QString markOf(const PictureBox *mark)
{
    // Visibility is tested first, so a mark that still holds a picture file from an earlier check
    // but is hidden reads as empty; a visible mark whose file is not the tick file counts as a
    // cross, whatever that file is.
    if (!mark->isVisible())
        return QString();
    return mark->pictureFile() == ExercisePage::tickFile() ? QStringLiteral("tick") : QStringLiteral("cross");
}

// The eleven verbs of Z60, row 2 to row 15, each with the drop-down, answer
// label and mark of its question.
struct Verb
{
    // Object name of the word box the learner clicks; verbOf looks verbs up by this field alone.
    const char *box;
    // The drop-down that appears when this verb is selected and offers the question forms to
    // choose from.
    const char *combo;
    // The label that shows the chosen question, in brackets, once an entry of the drop-down is
    // picked.
    const char *label;
    // The picture box that shows the tick or the cross of this question after a check.
    const char *mark;
};
// Eleven entries, the same count the question engine is checked to hold; kVerbs[0] is баптанба and
// kVerbs[10] the verb of the last row, and tests below use these indexes directly, so reordering
// the table changes what they test.
const Verb kVerbs[] = {
    {"Edit759", "ComboBox140", "Label819", "Image367"}, {"Edit761", "ComboBox141", "Label820", "Image368"},
    {"Edit764", "ComboBox142", "Label821", "Image369"}, {"Edit766", "ComboBox143", "Label822", "Image370"},
    {"Edit768", "ComboBox144", "Label823", "Image371"}, {"Edit771", "ComboBox145", "Label824", "Image372"},
    {"Edit777", "ComboBox146", "Label825", "Image373"}, {"Edit783", "ComboBox147", "Label826", "Image374"},
    {"Edit785", "ComboBox148", "Label827", "Image375"}, {"Edit791", "ComboBox149", "Label828", "Image376"},
    {"Edit793", "ComboBox150", "Label829", "Image377"},
};

// A linear search by box name; the pointer it returns points into the static table and stays valid
// for the whole run. A null result is how the tests know a clicked word is not a verb and must be
// shown wrong.
const Verb *verbOf(const QString &box)
{
    for (const Verb &v : kVerbs) {
        if (box == QLatin1String(v.box))
            return &v;
    }
    return nullptr;
}

} // namespace

// Registers Look with Qt's meta-type system so a Look can be carried in a QVariant.
Q_DECLARE_METATYPE(Look)

namespace QTest {
// QTest calls this specialisation to print both sides when a QCOMPARE of two Looks fails, as text
// of the form "<font colour> on <background colour>, struck out". The buffer comes from qstrdup
// because QTest frees it with delete[].
template<>
char *toString(const Look &l)
{
    return qstrdup(qPrintable(QStringLiteral("%1 on %2%3").arg(l.font.name(), l.background.name(),
                                                                l.strikeOut ? QStringLiteral(", struck out") : QString())));
}
} // namespace QTest

// Every slot runs against a fresh form: init builds it and cleanup destroys it, so selections,
// answers and marks from one test function or data row never reach the next.
class LinesAndVerbsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Z60: judged at the click, questions in drop-downs.
    void clickJudgesAtOnce_data();
    void clickJudgesAtOnce();
    void questionShowsInBracketsAndIsMarked_data();
    void questionShowsInBracketsAndIsMarked();
    void unselectingAVerbDiscardsItsQuestion();
    void workedExampleAsksTheQuestionOfItsForm();
    void checkMarksAnsweredQuestionsOnly();
    void allElevenMarkedThenReset();
    void emptyQuestionStringStillTicks();
    void brokenOpens_data();
    void brokenOpens();

    // The line pages.
    void linesJudgedByMarks_data();
    void linesJudgedByMarks();
    void exampleLines_data();
    void exampleLines();

    // All six pages.
    void refreshKeepsTheDesignTexts_data();
    void refreshKeepsTheDesignTexts();
    void nothingOverlapsOrIsClipped_data();
    void nothingOverlapsOrIsClipped();

private:
    // Shows the named page and remembers it as the page the lookup helpers below work on; it
    // returns null when the form has no such page, which the tests turn into a failure with
    // QVERIFY.
    ExercisePage *show(const QString &page);
    // The lookup helpers find a control by object name on the page last passed to show, so show
    // must come first; each asks controlAs for the type it needs.
    WordBox *box(const QString &name) const { return m_page->controlAs<WordBox>(name); }
    QComboBox *combo(const QString &name) const { return m_page->controlAs<QComboBox>(name); }
    TLabel *label(const QString &name) const { return m_page->controlAs<TLabel>(name); }
    PictureBox *mark(const QString &name) const { return m_page->controlAs<PictureBox>(name); }
    // Clicks a word box at its centre, and records a failure naming the box when no such word box
    // is on the page.
    void click(const QString &name);
    void pressCheck() { QTest::mouseClick(m_page->button(CommandButton::Role::Check), Qt::LeftButton); }
    void pressReset() { QTest::mouseClick(m_page->button(CommandButton::Role::Reset), Qt::LeftButton); }
    // Moves the pointer over the page background, which is how the tests set off the page's
    // refresh on a move over the sheet.
    void moveOverBackground();

    // Owns the form and, through it, every page; m_page only borrows a page from it and must not
    // be used once the form is gone.
    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    // The working directory in force before init, put back by cleanup.
    QString m_oldCwd;
};

void LinesAndVerbsTest::init()
{
    m_oldCwd = QDir::currentPath();
    // The form is built after the directory change, so files it opens by relative path are found
    // under the test run directory.
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
    m_page = nullptr;
}

void LinesAndVerbsTest::cleanup()
{
    // The page pointer is cleared before the form is destroyed, because it points at a page the
    // form owns.
    m_page = nullptr;
    m_form.reset();
    // Restoring the directory last leaves the process in the directory it had before init.
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *LinesAndVerbsTest::show(const QString &page)
{
    // The page is shown before it is fetched, so the pointer refers to a page that is already
    // built and on screen.
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    return m_page;
}

void LinesAndVerbsTest::click(const QString &name)
{
    WordBox *b = box(name);
    QVERIFY2(b, qPrintable(name));
    // The click lands at the middle of the box, so it falls inside the box whatever its size and
    // font.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
}

void LinesAndVerbsTest::moveOverBackground()
{
    // A fixed point on the background; if the pointer already sits exactly there, a move to it
    // could bring no move event, so the point is shifted one pixel to the right to make sure the
    // page sees a move.
    QPoint at(540, 100);
    if (m_page->background()->mapToGlobal(at) == QCursor::pos())
        at.rx() += 1;
    QTest::mouseMove(m_page->background(), at);
}

// ---------------------------------------------------------------- Z60

void LinesAndVerbsTest::clickJudgesAtOnce_data()
{
    // The name of the clicked word box, and whether it is one of the eleven verbs of kVerbs.
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("verb");
    QTest::newRow("no verb: Орын") << "Edit757" << false;
    QTest::newRow("no verb: a noun ending a line, мақтаншақ,") << "Edit780" << false;
    // Edit758 stands inside a verb's line but is not in kVerbs, so it must be shown wrong like the
    // words that are no verbs.
    QTest::newRow("a verb form inside its line: таппай") << "Edit758" << false;
    QTest::newRow("verb: баптанба,") << "Edit759" << true;
    QTest::newRow("verb of a long line: мал шашпақ,") << "Edit783" << true;
    QTest::newRow("verb of the last row: көнсеңіз.") << "Edit793" << true;
}

void LinesAndVerbsTest::clickJudgesAtOnce()
{
    QFETCH(QString, word);
    QFETCH(bool, verb);
    QVERIFY(show(QStringLiteral("Z60")));
    const Verb *v = verbOf(word);
    QCOMPARE(v != nullptr, verb);
    // The look right after a click: a yellow background always; a verb turns green and plain, any
    // other word red and struck out, so Edit757 must read red on yellow, struck out.
    const Look selected{clYellow, verb ? clGreen : clRed, !verb};
    const Look plain{clWindow, clBlack, false};
    QCOMPARE(lookOf(box(word)), plain);
    for (int round = 0; round < 2; ++round) { // a third click selects again
        click(word);
        QCOMPARE(lookOf(box(word)), selected);
        // A verb opens its drop-down with nothing chosen (index -1) and shows its answer label,
        // still empty.
        if (v) {
            QVERIFY(combo(v->combo)->isVisible());
            QCOMPARE(combo(v->combo)->currentIndex(), -1);
            QVERIFY(label(v->label)->isVisible());
            QCOMPARE(label(v->label)->text(), QString());
        }
        // The second click unselects the word, hides the drop-down and the answer label, and gives
        // back the plain look.
        click(word);
        QCOMPARE(lookOf(box(word)), plain);
        if (v) {
            QVERIFY(!combo(v->combo)->isVisible());
            QVERIFY(!label(v->label)->isVisible());
        }
    }
    // No other word and no other drop-down changed.
    for (const Verb &other : kVerbs) {
        // After both rounds no drop-down is visible and every verb box other than the clicked one
        // still has the plain look.
        QVERIFY(!combo(other.combo)->isVisible());
        if (QLatin1String(other.box) != word)
            QCOMPARE(lookOf(box(other.box)), plain);
    }
}

void LinesAndVerbsTest::questionShowsInBracketsAndIsMarked_data()
{
    // Four of the five questions are written with the Latin letter i.
    QTest::addColumn<QString>("word");
    // The index of the entry picked in the verb's drop-down, the text the answer label must then
    // show, and the mark expected from a check.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("баптанба, + не iстеме?") << "Edit759" << 2 << "(не iстеме?)" << "tick";
    // The same verb with entry 0 gets a cross here, while Edit791 with entry 0 gets a tick below:
    // the verdict follows each question's key, not the entry index.
    QTest::newRow("баптанба, + не iсте?") << "Edit759" << 0 << "(не iсте?)" << "cross";
    QTest::newRow("күлуге, + не iстеуге?") << "Edit764" << 3 << "(не iстеуге?)" << "tick";
    QTest::newRow("десеңіз. + не істесеңіз?") << "Edit771" << 4 << "(не істесеңіз?)" << "tick";
    QTest::newRow("мал шашпақ, + не iстемек?") << "Edit783" << 1 << "(не iстемек?)" << "tick";
    QTest::newRow("ойлап қой - + не iсте?") << "Edit791" << 0 << "(не iсте?)" << "tick";
    QTest::newRow("көнсеңіз. + не iстеуге?") << "Edit793" << 3 << "(не iстеуге?)" << "cross";
}

void LinesAndVerbsTest::questionShowsInBracketsAndIsMarked()
{
    QFETCH(QString, word);
    QFETCH(int, entry);
    QFETCH(QString, answer);
    QFETCH(QString, verdict);
    QVERIFY(show(QStringLiteral("Z60")));
    const Verb *v = verbOf(word);
    QVERIFY(v);
    // The pointer is moved over the background first, so the page has its move-over refresh behind
    // it before the question is answered and checked.
    moveOverBackground();
    click(word);
    // Opens the drop-down's list and picks the entry by its index with the mouse.
    chooseByMouse(combo(v->combo), entry);
    // Picking closes the drop-down; the answer label stays visible with the chosen text in
    // brackets, in blue.
    QVERIFY(!combo(v->combo)->isVisible());
    QCOMPARE(label(v->label)->text(), answer);
    QVERIFY(label(v->label)->isVisible());
    QCOMPARE(fontColour(label(v->label)), clBlue);
    pressCheck();
    // Only the answered verb's mark shows the expected verdict; the marks of the other ten stay
    // hidden.
    for (const Verb &other : kVerbs)
        QCOMPARE(markOf(mark(other.mark)), &other == v ? verdict : QString());
    // The check leaves the word as the click showed it.
    QCOMPARE(lookOf(box(word)), (Look{clYellow, clGreen, false}));
}

void LinesAndVerbsTest::unselectingAVerbDiscardsItsQuestion()
{
    QVERIFY(show(QStringLiteral("Z60")));
    // The first verb, баптанба: entry 2 is its right question and entry 0 a wrong one, as in the
    // data rows of questionShowsInBracketsAndIsMarked.
    const Verb &v = kVerbs[0];
    click(v.box);
    chooseByMouse(combo(v.combo), 2);
    pressCheck();
    QCOMPARE(markOf(mark(v.mark)), QStringLiteral("tick"));

    // Unselecting the verb empties and hides its answer label, hides its drop-down and sets the
    // drop-down's index back to -1.
    click(v.box);
    QCOMPARE(label(v.label)->text(), QString());
    QVERIFY(!label(v.label)->isVisible());
    QVERIFY(!combo(v.combo)->isVisible());
    QCOMPARE(combo(v.combo)->currentIndex(), -1);
    // The tick stays until the next check.
    QCOMPARE(markOf(mark(v.mark)), QStringLiteral("tick"));
    // A check after the question was discarded hides the mark, since the item is no longer
    // answered.
    pressCheck();
    QCOMPARE(markOf(mark(v.mark)), QString());

    // Selected again, the verb offers its question afresh.
    click(v.box);
    // The drop-down comes back with no entry and no text, so the earlier choice does not carry
    // into the new selection.
    QVERIFY(combo(v.combo)->isVisible());
    QCOMPARE(combo(v.combo)->currentIndex(), -1);
    QCOMPARE(combo(v.combo)->currentText(), QString());
    QVERIFY(label(v.label)->isVisible());
    chooseByMouse(combo(v.combo), 0);
    pressCheck();
    QCOMPARE(markOf(mark(v.mark)), QStringLiteral("cross"));
}

void LinesAndVerbsTest::workedExampleAsksTheQuestionOfItsForm()
{
    // Row 1 shows "мақтанба," answered; row 2 asks the same of "баптанба,"
    // (the same negative imperative in -ба): the example's question is the
    // one that row 2 is keyed with, spelt with the Cyrillic і.
    QVERIFY(show(QStringLiteral("Z60")));
    // Engine 0 of this page is the word selection and engine 1 the question drop-downs; value()
    // gives null for a missing index, and the QVERIFY turns that into a failure.
    auto *questions = qobject_cast<dropdown::DropdownEngine *>(m_page->engines().value(1));
    QVERIFY(questions);
    // The first gap of the first item is the question of row 2, whose answer label is Label819.
    const dropdown::Gap &row2 = questions->config().items.at(0).gaps.first();
    QCOMPARE(row2.label, QStringLiteral("Label819"));
    QString key = dropdown::DropdownEngine::keyText(row2);
    // The example label spells the key with Cyrillic і where the key has Latin i, so each Latin i
    // is replaced with U+0456 before comparing: "(не iстеме?)" becomes "(не істеме?)", the literal
    // read again after the reset.
    QCOMPARE(label(QStringLiteral("Label818"))->text(), key.replace(u'i', QChar(0x0456)));
    QVERIFY(label(QStringLiteral("Label818"))->isVisible());
    // It is no item: the check and the reset leave it alone.
    pressCheck();
    pressReset();
    QCOMPARE(label(QStringLiteral("Label818"))->text(), QStringLiteral("(не істеме?)"));
}

void LinesAndVerbsTest::checkMarksAnsweredQuestionsOnly()
{
    QVERIFY(show(QStringLiteral("Z60")));
    // Two wrong words, three verbs: one right question, one wrong, one left open.
    for (const char *name : {"Edit757", "Edit790", "Edit759", "Edit766", "Edit785"})
        click(QString::fromLatin1(name));
    // The clicks above select Edit757 and Edit790, which are not in kVerbs, and the verbs Edit759,
    // Edit766 and Edit785 with drop-downs ComboBox140, ComboBox143 and ComboBox148; entry 2 is
    // Edit759's right question, so Image367 ticks, entry 1 gives Image370 a cross, and ComboBox148
    // gets no choice.
    chooseByMouse(combo(QStringLiteral("ComboBox140")), 2);
    chooseByMouse(combo(QStringLiteral("ComboBox143")), 1);
    // The look of every word box is recorded before the check, so the comparison after it catches
    // any box the check recolours or strikes out.
    QHash<QString, Look> before;
    for (WordBox *b : m_page->widget()->findChildren<WordBox *>())
        before.insert(b->objectName(), lookOf(b));
    pressCheck();
    for (WordBox *b : m_page->widget()->findChildren<WordBox *>())
        QCOMPARE(lookOf(b), before.value(b->objectName()));
    QCOMPARE(markOf(mark(QStringLiteral("Image367"))), QStringLiteral("tick"));
    QCOMPARE(markOf(mark(QStringLiteral("Image370"))), QStringLiteral("cross"));
    for (const char *name : {"Image368", "Image369", "Image371", "Image372", "Image373", "Image374", "Image375",
                             "Image376", "Image377"})
        QCOMPARE(markOf(mark(QString::fromLatin1(name))), QString());
    QVERIFY(combo(QStringLiteral("ComboBox148"))->isVisible()); // the open question stays open
}

void LinesAndVerbsTest::allElevenMarkedThenReset()
{
    QVERIFY(show(QStringLiteral("Z60")));
    auto *questions = qobject_cast<dropdown::DropdownEngine *>(m_page->engines().value(1));
    QVERIFY(questions);
    // The question engine holds one item per verb of kVerbs.
    QCOMPARE(questions->config().items.size(), 11);
    // Edit770 is not in kVerbs, so the reset below also has a wrongly selected word to clear.
    click(QStringLiteral("Edit770"));
    for (const Verb &v : kVerbs)
        click(v.box);
    for (int i = 0; i < 11; ++i)
        testsupport::answerItem(*m_page, *questions, i, true);
    pressCheck();
    for (const Verb &v : kVerbs)
        QCOMPARE(markOf(mark(v.mark)), QStringLiteral("tick"));

    // The reset empties each answer label but leaves it visible, hides each drop-down and clears
    // its choice.
    pressReset();
    for (const Verb &v : kVerbs) {
        QCOMPARE(markOf(mark(v.mark)), QString());
        QCOMPARE(label(v.label)->text(), QString());
        QVERIFY(label(v.label)->isVisible()); // emptied where it was shown
        QVERIFY(!combo(v.combo)->isVisible());
        QCOMPARE(combo(v.combo)->currentIndex(), -1);
    }
    const auto *words = qobject_cast<SelectionEngine *>(m_page->engines().value(0));
    QVERIFY(words);
    // The two lists of the selection engine together hold 37 word boxes; after the reset each must
    // have the plain look and the pointing-hand cursor again.
    QCOMPARE(words->distractors().size() + words->correct().size(), 37);
    for (const QList<WordBox *> *list : {&words->distractors(), &words->correct()}) {
        for (const WordBox *b : *list) {
            QCOMPARE(lookOf(b), (Look{clWindow, clBlack, false}));
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        }
    }
    // The worked example keeps its look.
    QCOMPARE(lookOf(box(QStringLiteral("Edit756"))).background, clYellow);
    // A verb clicked after the reset opens its question again, with nothing chosen.
    click(kVerbs[10].box);
    // kVerbs[10] is the last verb, Edit793; selected after the reset it offers its question with
    // no text chosen.
    QVERIFY(combo(kVerbs[10].combo)->isVisible());
    QCOMPARE(combo(kVerbs[10].combo)->currentText(), QString());
}

void LinesAndVerbsTest::emptyQuestionStringStillTicks()
{
    // Without the content string of the fifth question, it writes empty
    // brackets, which is still the key of the items that need it.
    QTemporaryDir dir;
    // The shipped INI file is read as UTF-8 and edited in memory; the file on disk is not changed.
    QFile shipped(testsupport::shippedIni());
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString ini = QString::fromUtf8(shipped.readAll());
    // Removes the whole Z60_29 line together with the newline before it, so the lines around it
    // stay intact.
    ini.remove(QRegularExpression(QStringLiteral("\\nZ60_29=[^\\n]*")));
    // A second, visible change: Edit756 later shows "мақтанба!", which proves the form reads this
    // edited copy and not the shipped file.
    ini.replace(QStringLiteral("Z60_2=мақтанба,"), QStringLiteral("Z60_2=мақтанба!"));
    // The form from init is destroyed before the new one is built from the INI written into the
    // temporary directory.
    m_form.reset();
    m_form = testsupport::makeForm(testsupport::writeIni(dir, ini));
    QVERIFY(show(QStringLiteral("Z60")));
    QCOMPARE(cs(QStringLiteral("z60_29")), QString());
    moveOverBackground();
    QCOMPARE(box(QStringLiteral("Edit756"))->text(), QStringLiteral("мақтанба!"));
    click(QStringLiteral("Edit771"));
    // Entry 4 of Edit771's drop-down is the question whose content string was removed; its answer
    // label then shows only "()", and the check still ticks.
    chooseByMouse(combo(QStringLiteral("ComboBox145")), 4);
    QCOMPARE(label(QStringLiteral("Label824"))->text(), QStringLiteral("()"));
    pressCheck();
    QCOMPARE(markOf(mark(QStringLiteral("Image372"))), QStringLiteral("tick"));
}

void LinesAndVerbsTest::brokenOpens_data()
{
    // The engine fields spliced into the selection engine, and a text that the single reported
    // error must contain.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("message");
    // Edit1 is the distractor and Edit2 and Edit3 are correct, the three boxes the row of three
    // cells creates from Edit1.
    const QString lists = QStringLiteral(R"("distractors": {"boxes": ["Edit1"]}, "correct": {"boxes": ["Edit2", "Edit3"]})");
    // "opens" without "judgeBy": "click" is rejected; the error must say the words are to be
    // judged at the click.
    QTest::newRow("opens without judging at the click")
        << lists + R"(, "opens": {"Edit2": {"combo": "ComboBox1", "label": "Label1"}})" << "judged at the click";
    QTest::newRow("a wrong word opens")
        << lists + R"(, "opens": {"Edit1": {"combo": "ComboBox1", "label": "Label1"}}, "behaviour": {"judgeBy": "click"})"
        << "\"Edit1\" is not in the correct list";
    QTest::newRow("one drop-down for two words")
        << lists + R"(, "opens": {"Edit2": {"combo": "ComboBox1", "label": "Label1"}, "Edit3": {"combo": "ComboBox1", "label": "Label2"}}, "behaviour": {"judgeBy": "click"})"
        << "\"ComboBox1\" is opened by another word too";
    QTest::newRow("a label for a drop-down")
        << lists + R"(, "opens": {"Edit2": {"combo": "Label1", "label": "Label2"}}, "behaviour": {"judgeBy": "click"})"
        << "\"Label1\" is a label, expected combo";
    QTest::newRow("no answer label")
        << lists + R"(, "opens": {"Edit2": {"combo": "ComboBox1"}}, "behaviour": {"judgeBy": "click"})"
        << "missing field \"label\"";
    // judgeBy with a value it does not know; the error must name the value.
    QTest::newRow("unknown way of judging") << lists + R"(, "behaviour": {"judgeBy": "touch"})" << "touch";
}

void LinesAndVerbsTest::brokenOpens()
{
    QFETCH(QString, engine);
    QFETCH(QString, message);
    // A minimal Z60 description with two labels, one hidden drop-down and a row of three edit
    // boxes, so any error comes from the engine fields alone.
    const QString text = QStringLiteral(R"({"version": 1, "page": "Z60",
  "background": {"name": "Image1"},
  "frame": {"previous": "B1", "check": "B2", "reset": "B3", "next": "B4", "ruleLink": "Panel1", "top": 586},
  "controls": [{"names": "Label1..Label2", "class": "label", "left": 300, "tops": [100, 140], "size": [100, 24]},
               {"name": "ComboBox1", "class": "combo", "rect": [300, 100, 100, 28], "visible": false}],
  "rows": [{"class": "edit", "top": 100, "left": 100, "height": 24, "first": "Edit1", "cells": ["а", "б", "в"]}],
  "engines": [{"kind": "selection", %1}]})")
                             .arg(engine);
    QStringList errors;
    // Loading must fail with exactly one error, so a broken "opens" is reported once and sets off
    // no further errors.
    QVERIFY(!loadPageDescription(QStringLiteral("Z60.json"), text.toUtf8(), &errors));
    QVERIFY2(errors.size() == 1 && errors.constFirst().contains(message), qPrintable(errors.join(u'\n')));
}

// ---------------------------------------------------------------- line pages

void LinesAndVerbsTest::linesJudgedByMarks_data()
{
    // The page, the boxes clicked in order, and the marks expected to tick and to cross; any mark
    // not named must stay hidden after the check.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QStringList>("crosses");
    QTest::newRow("Z81: the day after tomorrow, negative") << "Z81" << QStringList{"Edit977"} << QStringList{"Image513"}
                                                          << QStringList{};
    QTest::newRow("Z81: a habit, a fact of the past") << "Z81" << QStringList{"Edit980", "Edit974"} << QStringList{}
                                                     << QStringList{"Image510", "Image516"};
    QTest::newRow("Z81: every future") << "Z81" << QStringList{"Edit976", "Edit977", "Edit978"}
                                       << QStringList{"Image512", "Image513", "Image514"} << QStringList{};
    QTest::newRow("Z89: line 2 right, line 15 wrong")
        << "Z89" << QStringList{"Edit986", "Edit999"} << QStringList{"Image564"} << QStringList{"Image577"};
    QTest::newRow("Z89: the four lines with бол, қыл, ет")
        << "Z89" << QStringList{"Edit986", "Edit989", "Edit992", "Edit995"}
        << QStringList{"Image564", "Image567", "Image570", "Image573"} << QStringList{};
    QTest::newRow("Z90: nothing selected") << "Z90" << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("Z90: time whizzing by, зу-зу") << "Z90" << QStringList{"Edit1009"} << QStringList{"Image587"}
                                                  << QStringList{};
    QTest::newRow("Z90: a flash and a glint make no sound")
        << "Z90" << QStringList{"Edit1003", "Edit1002", "Edit1007"} << QStringList{}
        << QStringList{"Image580", "Image581", "Image585"};
    QTest::newRow("Z90: barking, a bang, a gull, a bucket")
        << "Z90" << QStringList{"Edit1004", "Edit1005", "Edit1006", "Edit1008"}
        << QStringList{"Image582", "Image583", "Image584", "Image586"} << QStringList{};
    QTest::newRow("Z106: along the river, бойымен") << "Z106" << QStringList{"Edit1049"} << QStringList{"Image702"}
                                                    << QStringList{};
    QTest::newRow("Z106: no auxiliary noun") << "Z106" << QStringList{"Edit1043", "Edit1044", "Edit1050"}
                                             << QStringList{} << QStringList{"Image696", "Image697", "Image703"};
    // Edit1078 clicked twice is selected and unselected again, so the check finds nothing and no
    // mark shows.
    QTest::newRow("Z108: clicked twice, no mark") << "Z108" << QStringList{"Edit1078", "Edit1078"} << QStringList{}
                                                  << QStringList{};
    QTest::newRow("Z108: a noun phrase and a verb phrase")
        << "Z108" << QStringList{"Edit1083", "Edit1082"} << QStringList{"Image718"} << QStringList{"Image717"};
}

void LinesAndVerbsTest::linesJudgedByMarks()
{
    QFETCH(QString, page);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, ticks);
    QFETCH(QStringList, crosses);
    QVERIFY(show(page));
    auto *engine = qobject_cast<SelectionEngine *>(m_page->engines().value(0));
    QVERIFY(engine);
    const SelectionConfig::Behaviour &b = engine->config().behaviour;
    // What a selected line looks like on this page.
    const bool byText = b.selectBy == SelectionConfig::SelectBy::FontColour;
    const QColor selectedText = page == QLatin1String("Z108") ? clRed : byText ? clHighlight : clBlack;
    for (const QString &name : clicks)
        click(name);
    // marks() pairs each judged line with its own mark.
    for (const auto &[line, m] : engine->marks()) {
        // A line counts as selected when its name occurs an odd number of times among the clicks:
        // Edit1078 clicked twice has a count of 2 and is unselected.
        const bool selected = clicks.count(line->objectName()) % 2 == 1;
        QCOMPARE(fontColour(line), selected ? selectedText : clBlack);
        if (!byText)
            QCOMPARE(backgroundColour(line), selected ? clYellow : clWindow);
    }
    pressCheck();
    for (const auto &[line, m] : engine->marks()) {
        // Each mark must be a tick if it is named in ticks, a cross if named in crosses, and
        // hidden otherwise.
        const QString expected = ticks.contains(m->objectName())     ? QStringLiteral("tick")
                                 : crosses.contains(m->objectName()) ? QStringLiteral("cross")
                                                                     : QString();
        QVERIFY2(markOf(m) == expected, qPrintable(line->text() + u' ' + markOf(m)));
        // Beside its own line.
        QCOMPARE(m->y(), line->y());
        QVERIFY(m->geometry().right() < line->x());
    }
    // The reset hides every mark, turns every line black and leaves none selected.
    pressReset();
    for (const auto &[line, m] : engine->marks()) {
        QCOMPARE(markOf(m), QString());
        QCOMPARE(fontColour(line), clBlack);
        QVERIFY(!engine->isSelected(line));
    }
}

void LinesAndVerbsTest::exampleLines_data()
{
    // The page, its example line, the colours it starts with, and whether a click changes it.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("Z81") << "Z81" << "Edit973" << clBlack << clYellow << true;
    QTest::newRow("Z90") << "Z90" << "Edit1000" << clHighlight << clWhite << false;
    QTest::newRow("Z106") << "Z106" << "Edit1042" << clHighlight << clWhite << false;
}

void LinesAndVerbsTest::exampleLines()
{
    QFETCH(QString, page);
    QFETCH(QString, line);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(bool, toggles);
    QVERIFY(show(page));
    WordBox *example = box(line);
    const Look start{background, text, false};
    QCOMPARE(lookOf(example), start);
    click(line);
    // On Z81 a click turns the example's background to clWindow; on the other pages the background
    // stays as it was.
    QCOMPARE(lookOf(example).background, toggles ? clWindow : background);
    click(line);
    QCOMPARE(lookOf(example), start);
    if (toggles)
        click(line); // left unselected: the check and the reset leave it so
    // The look just before the check; the check and the reset must both keep it.
    const Look before = lookOf(example);
    pressCheck();
    QCOMPARE(lookOf(example), before);
    pressReset();
    QCOMPARE(lookOf(example), before);
    auto *engine = qobject_cast<SelectionEngine *>(m_page->engines().value(0));
    // The example line has no mark of its own among the engine's marks.
    for (const auto &[l, m] : engine->marks())
        QVERIFY(l != example);
}

// ---------------------------------------------------------------- all six pages

namespace {
// One data row per page, named after it, for the two tests that run over all six pages.
void addSixPages()
{
    QTest::addColumn<QString>("page");
    for (const char *p : {"Z60", "Z81", "Z89", "Z90", "Z106", "Z108"})
        QTest::newRow(p) << QString::fromLatin1(p);
}
} // namespace

void LinesAndVerbsTest::refreshKeepsTheDesignTexts_data()
{
    addSixPages();
}

void LinesAndVerbsTest::refreshKeepsTheDesignTexts()
{
    // The shipped content strings hold the texts the page is designed with
    // (mended spellings included), so the first move over the sheet changes
    // no word.
    QFETCH(QString, page);
    QVERIFY(show(page));
    QHash<QString, QString> before;
    // The widget list is taken once, so the same widgets are compared before and after the move.
    const QList<QWidget *> shown = m_page->widget()->findChildren<QWidget *>();
    for (QWidget *w : shown)
        before.insert(w->objectName(), captionOf(w));
    // The first move over the sheet sets off the page's refresh; any caption it changes fails the
    // comparison, naming the widget and its new caption.
    moveOverBackground();
    for (QWidget *w : shown)
        QVERIFY2(captionOf(w) == before.value(w->objectName()), qPrintable(w->objectName() + u' ' + captionOf(w)));
}

void LinesAndVerbsTest::nothingOverlapsOrIsClipped_data()
{
    addSixPages();
}

void LinesAndVerbsTest::nothingOverlapsOrIsClipped()
{
    // Every word reads whole inside its box; no box, drop-down, answer or
    // mark lies over another (a drop-down lies over its own answer only);
    // all stay above the command buttons.
    QFETCH(QString, page);
    QVERIFY(show(page));
    // The top of the Check button is the line every item must stay above.
    const int buttonsTop = m_page->button(CommandButton::Role::Check)->y();
    QList<QWidget *> items;
    // Only word boxes, drop-downs, pictures and labels that are direct children of the page widget
    // are checked, and the background picture is left out.
    for (QWidget *w : m_page->widget()->findChildren<QWidget *>()) {
        if (qobject_cast<WordBox *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<PictureBox *>(w)
            || qobject_cast<TLabel *>(w)) {
            if (w->parentWidget() == m_page->widget() && w != m_page->background())
                items.append(w);
        }
    }
    // More than eight items are required, so the checks below cannot pass on a page where nothing
    // was collected.
    QVERIFY(items.size() > 8);
    for (QWidget *w : std::as_const(items)) {
        QVERIFY2(w->geometry().bottom() < buttonsTop, qPrintable(w->objectName()));
        QVERIFY2(m_page->widget()->rect().contains(w->geometry()), qPrintable(w->objectName()));
        // The text's width in the box's own font may not exceed the box width, so no word is
        // clipped.
        if (auto *b = qobject_cast<WordBox *>(w))
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= b->width(), qPrintable(b->text()));
    }
    // Maps a drop-down name to its answer label name through kVerbs and any other name to an empty
    // string; a drop-down and its own answer are exempt from the overlap test.
    auto answerOf = [this](const QString &comboName) {
        const Verb *v = nullptr;
        for (const Verb &x : kVerbs)
            v = comboName == QLatin1String(x.combo) ? &x : v;
        return v ? QString::fromLatin1(v->label) : QString();
    };
    // Each unordered pair of items is compared once, j starting after i.
    for (int i = 0; i < items.size(); ++i) {
        for (int j = i + 1; j < items.size(); ++j) {
            const QWidget *a = items.at(i), *b = items.at(j);
            if (answerOf(a->objectName()) == b->objectName() || answerOf(b->objectName()) == a->objectName())
                continue;
            QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + u'/' + b->objectName()));
        }
    }
}

// QTEST_MAIN supplies main and the application object; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(LinesAndVerbsTest)
#include "test_lines_and_verbs.moc"
