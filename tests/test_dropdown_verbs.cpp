// The drop-down pages of the verb's voices and tenses, driven as a learner
// drives them: answers built from two parts side by side (Z69, Z75) and
// chained (Z71), a sentence with two gaps and one mark (Z63), the blank
// answer of the third person (Z66, Z73), the fifth button on half-right
// answers and what the reset does to the "+" separators.
#include "common/colours.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

using namespace kazgram;
using testsupport::chooseByMouse;

namespace {

// Picture file a shown mark holds after a right answer. mark() returns it and the tests compare
// against it.
const QString kTick = QStringLiteral("galochka.bmp");
// Picture file a shown mark holds after a wrong answer.
const QString kCross = QStringLiteral("krestik.bmp");

// One choice: a drop-down and the list text of the entry picked in it.
using Pick = QPair<QString, QString>;

} // namespace

// init gives each test a new form and cleanup destroys it. A test then opens one page, drives its
// drop-downs by mouse through pick, and reads back label texts, visibility and mark pictures.
class DropdownVerbsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoPartAnswers_data();
    void twoPartAnswers();
    void fifthReopensAHalfRightPair_data();
    void fifthReopensAHalfRightPair();
    void resetAndSeparators_data();
    void resetAndSeparators();
    void chainedEndingWaitsForTheParticiple();
    void twoGapsOneMark_data();
    void twoGapsOneMark();
    void blankEndingIsAnAnswer_data();
    void blankEndingIsAnAnswer();
    void refreshKeepsTheListsAndPaintsTheAnswers_data();
    void refreshKeepsTheListsAndPaintsTheAnswers();
    void presumptiveFutureHasNoFifthButton();

private:
    // Shows the page and stores it in m_page, which every helper below dereferences. So each test
    // calls open first. Each test checks the return value, which is null when the form has no such
    // page.
    ExercisePage *open(const QString &page);
    // Picks are made in list order, and the order can change the answer: see the "ending first,
    // particle after" row.
    void pick(const QList<Pick> &picks);
    void clickCheck() { QTest::mouseClick(m_page->button(CommandButton::Role::Check), Qt::LeftButton); }
    void clickReset() { QTest::mouseClick(m_page->button(CommandButton::Role::Reset), Qt::LeftButton); }
    void clickFifth() { QTest::mouseClick(m_page->button(CommandButton::Role::Fifth), Qt::LeftButton); }
    // The picture a mark shows, or "" when it is hidden.
    QString mark(const QString &name) const;
    // The answer label of an item, which shows the picked parts joined without their leading
    // dashes.
    QString text(const QString &label) const { return m_page->controlAs<TLabel>(label)->text(); }
    QComboBox *box(const QString &name) const { return m_page->controlAs<QComboBox>(name); }
    bool shown(const QString &name) const { return m_page->control(name)->isVisible(); }

    // Remade in init for every test row, so picks, checks and resets from one row cannot reach the
    // next.
    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    QString m_oldCwd;
};

void DropdownVerbsTest::initTestCase()
{
    // The directory is switched once for the whole run, before init makes any form.
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
}

void DropdownVerbsTest::init()
{
    m_form = testsupport::makeForm();
}

void DropdownVerbsTest::cleanup()
{
    // Cleared together with the form, since m_page was obtained from that form's pages.
    m_page = nullptr;
    m_form.reset();
}

ExercisePage *DropdownVerbsTest::open(const QString &page)
{
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    return m_page;
}

// A missing entry fails the test, naming the drop-down and the text. A failure raised inside
// chooseByMouse stops the remaining picks.
void DropdownVerbsTest::pick(const QList<Pick> &picks)
{
    for (const Pick &p : picks) {
        QComboBox *b = box(p.first);
        const int index = b->findText(p.second);
        QVERIFY2(index >= 0, qPrintable(p.first + u' ' + p.second));
        chooseByMouse(b, index);
        if (QTest::currentTestFailed())
            return;
    }
}

QString DropdownVerbsTest::mark(const QString &name) const
{
    // A hidden mark gives "", so a test can tell "not judged" apart from either picture.
    auto *m = m_page->controlAs<PictureBox>(name);
    return m->isVisible() ? m->pictureFile() : QString();
}

// ---- Two parts side by side ---------------------------------------------

void DropdownVerbsTest::twoPartAnswers_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("markName");
    QTest::addColumn<QList<Pick>>("picks");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("separatorShown");
    QTest::addColumn<QString>("picture");

    // Each row gives the answer label, the "+" label, the mark, the picks in order, the label text
    // expected, whether the "+" stays shown, and the picture expected ("" for no mark).
    const QString z69First = QStringLiteral("ComboBox198"), z69Second = QStringLiteral("ComboBox202");
    // Z69 item 1: "мен оған бар…" wants the negative "мадым".
    QTest::newRow("Z69 both parts right") << "Z69" << "Label910" << "Label914" << "Image443"
                                          << QList<Pick>{{z69First, "-ма"}, {z69Second, "-дым"}} << "мадым" << false << kTick;
    // The label joins both parts as picked, "ма" + "тым" = "матым", and one wrong part is enough
    // for a cross.
    QTest::newRow("Z69 right particle, wrong ending") << "Z69" << "Label910" << "Label914" << "Image443"
                                                      << QList<Pick>{{z69First, "-ма"}, {z69Second, "-тым"}} << "матым"
                                                      << false << kCross;
    QTest::newRow("Z69 wrong particle, right ending") << "Z69" << "Label910" << "Label914" << "Image443"
                                                      << QList<Pick>{{z69First, "-ба"}, {z69Second, "-дым"}} << "бадым"
                                                      << false << kCross;
    // With only the first part picked, the "+" stays shown because the pair is not complete. A
    // half-filled pair is still judged on check and gets a cross.
    QTest::newRow("Z69 ending empty") << "Z69" << "Label910" << "Label914" << "Image443"
                                      << QList<Pick>{{z69First, "-ма"}} << "ма" << true << kCross;
    // Both entries are the right ones, but picking the ending first leaves the label at "ма" with
    // the "+" hidden, and the check gives a cross.
    QTest::newRow("Z69 ending first, particle after") << "Z69" << "Label910" << "Label914" << "Image443"
                                                      << QList<Pick>{{z69Second, "-дым"}, {z69First, "-ма"}} << "ма"
                                                      << false << kCross;
    // Z69 item 2: "пальтомды шеш…" is affirmative: no particle, the ending alone.
    QTest::newRow("Z69 no particle + ending") << "Z69" << "Label911" << "Label915" << "Image444"
                                              << QList<Pick>{{"ComboBox199", "---"}, {"ComboBox203", "-тiм"}}
                                              << QString::fromUtf8("тiм") << false << kTick;
    // "---" alone leaves the label empty and the "+" shown. The item then counts as unanswered: no
    // mark after the check.
    QTest::newRow("Z69 no particle alone") << "Z69" << "Label911" << "Label915" << "Image444"
                                           << QList<Pick>{{"ComboBox199", "---"}} << "" << true << "";
    QTest::newRow("Z69 negative where affirmative belongs")
        << "Z69" << "Label911" << "Label915" << "Image444"
        << QList<Pick>{{"ComboBox199", "-пе"}, {"ComboBox203", "-тiм"}} << QString::fromUtf8("петiм") << false << kCross;

    // Z75 item 1: "оқи…" takes no tense vowel of its own.
    QTest::newRow("Z75 no vowel + ды") << "Z75" << "Label1003" << "Label1011" << "Image479"
                                       << QList<Pick>{{"ComboBox223", "---"}, {"ComboBox222", "-ды"}} << "ды" << false << kTick;
    QTest::newRow("Z75 vowel where none belongs") << "Z75" << "Label1003" << "Label1011" << "Image479"
                                                  << QList<Pick>{{"ComboBox223", "-а"}, {"ComboBox222", "-ды"}} << "ады"
                                                  << false << kCross;
    // Z75 item 7: "ұна…" + й + ды.
    QTest::newRow("Z75 й + ды") << "Z75" << "Label1009" << "Label1017" << "Image485"
                                << QList<Pick>{{"ComboBox246", "-й"}, {"ComboBox247", "-ды"}} << "йды" << false << kTick;
    // Z75 item 2: "біл…" + е + дi; the right vowel with the wrong ending.
    QTest::newRow("Z75 right vowel, wrong ending") << "Z75" << "Label1004" << "Label1012" << "Image480"
                                                   << QList<Pick>{{"ComboBox236", "-е"}, {"ComboBox237", "-ды"}} << "еды"
                                                   << false << kCross;
    QTest::newRow("Z75 ending empty") << "Z75" << "Label1004" << "Label1012" << "Image480"
                                      << QList<Pick>{{"ComboBox236", "-е"}} << "е" << true << kCross;
    // Both parts "---": the pair counts as complete, so the "+" goes. The empty answer gets no
    // mark, not a cross.
    QTest::newRow("Z75 both ---") << "Z75" << "Label1004" << "Label1012" << "Image480"
                                  << QList<Pick>{{"ComboBox236", "---"}, {"ComboBox237", "---"}} << "" << false << "";
}

void DropdownVerbsTest::twoPartAnswers()
{
    QFETCH(QString, page);
    QFETCH(QString, label);
    QFETCH(QString, separator);
    QFETCH(QString, markName);
    QFETCH(QList<Pick>, picks);
    QFETCH(QString, answer);
    QFETCH(bool, separatorShown);
    QFETCH(QString, picture);
    // Every row starts on an untouched page, where the "+" is visible and shows exactly "+".
    QVERIFY(open(page));
    QVERIFY(shown(separator));
    QCOMPARE(m_page->controlAs<TLabel>(separator)->text(), QStringLiteral("+"));
    pick(picks);
    // The picked parts, without their dashes, make up the label text before any check.
    QCOMPARE(text(label), answer);
    QCOMPARE(shown(separator), separatorShown);
    clickCheck();
    QCOMPARE(mark(markName), picture);
}

// ---- The fifth button on a pair with one part right -----------------------

void DropdownVerbsTest::fifthReopensAHalfRightPair_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<Pick>>("rightPicks");
    // Each list holds: answer label, first drop-down, second drop-down, separator label ("" where
    // the page has none), mark.
    QTest::addColumn<QStringList>("right"); // label, first, second, separator, mark
    QTest::addColumn<QList<Pick>>("halfPicks");
    QTest::addColumn<QStringList>("half");
    QTest::addColumn<QList<Pick>>("fixPicks");
    QTest::newRow("Z69") << "Z69" << QList<Pick>{{"ComboBox200", "-ма"}, {"ComboBox204", "-дым"}}
                         << QStringList{"Label912", "ComboBox200", "ComboBox204", "Label916", "Image445"}
                         << QList<Pick>{{"ComboBox201", "-ма"}, {"ComboBox205", "-дiм"}}
                         << QStringList{"Label913", "ComboBox201", "ComboBox205", "Label917", "Image446"}
                         << QList<Pick>{{"ComboBox201", "-ма"}, {"ComboBox205", "-дым"}};
    QTest::newRow("Z75") << "Z75" << QList<Pick>{{"ComboBox238", "-а"}, {"ComboBox239", "-ды"}}
                         << QStringList{"Label1005", "ComboBox238", "ComboBox239", "Label1013", "Image481"}
                         << QList<Pick>{{"ComboBox240", "-е"}, {"ComboBox241", "-ды"}}
                         << QStringList{"Label1006", "ComboBox240", "ComboBox241", "Label1014", "Image482"}
                         << QList<Pick>{{"ComboBox240", "-а"}, {"ComboBox241", "-ды"}};
    // Z71 has no "+" labels, so the separator entries are empty and the separator checks below are
    // skipped.
    QTest::newRow("Z71") << "Z71" << QList<Pick>{{"ComboBox216", "-ған"}, {"ComboBox217", "-мын"}}
                         << QStringList{"Label923", "ComboBox216", "ComboBox217", "", "Image454"}
                         << QList<Pick>{{"ComboBox218", "-ген"}, {"ComboBox219", "-мын"}}
                         << QStringList{"Label924", "ComboBox218", "ComboBox219", "", "Image455"}
                         << QList<Pick>{{"ComboBox218", "-ген"}, {"ComboBox219", "-мін"}};
}

void DropdownVerbsTest::fifthReopensAHalfRightPair()
{
    QFETCH(QString, page);
    QFETCH(QList<Pick>, rightPicks);
    QFETCH(QStringList, right);
    QFETCH(QList<Pick>, halfPicks);
    QFETCH(QStringList, half);
    QFETCH(QList<Pick>, fixPicks);
    QVERIFY(open(page));
    pick(rightPicks);
    pick(halfPicks);
    clickCheck();
    // Precondition for the fifth button: one pair ticked, the other crossed.
    QCOMPARE(mark(right[4]), kTick);
    QCOMPARE(mark(half[4]), kCross);
    // Kept so the test can show that the fifth button leaves the right pair's answer untouched.
    const QString rightAnswer = text(right[0]);

    clickFifth();
    // The half-right pair opens as a whole: empty, both parts offered with
    // nothing selected, its "+" back, its cross gone.
    QCOMPARE(text(half[0]), QString());
    QCOMPARE(mark(half[4]), QString());
    for (const QString &combo : {half[1], half[2]}) {
        QVERIFY2(shown(combo), qPrintable(combo));
        // An index of -1 with empty current text means no entry is selected, not that the first
        // entry is shown.
        QCOMPARE(box(combo)->currentIndex(), -1);
        QCOMPARE(box(combo)->currentText(), QString());
    }
    if (!half[3].isEmpty())
        QVERIFY(shown(half[3]));
    // The right pair stays answered and ticked.
    QCOMPARE(text(right[0]), rightAnswer);
    QCOMPARE(mark(right[4]), kTick);
    QVERIFY(!shown(right[1]));
    QVERIFY(!shown(right[2]));
    if (!right[3].isEmpty())
        QVERIFY(!shown(right[3]));

    // Answered again, the pair gets its tick.
    pick(fixPicks);
    clickCheck();
    QCOMPARE(mark(half[4]), kTick);
}

// ---- What the reset does to the separators -------------------------------

void DropdownVerbsTest::resetAndSeparators_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<Pick>>("picks");
    QTest::addColumn<QStringList>("separators"); // of the answered items
    QTest::addColumn<QStringList>("combos");
    // Whether the reset brings back the "+" of the answered items. The two pages differ here.
    QTest::addColumn<bool>("shownByReset");
    // Item 2 of Z69 gets only its ending, yet both items' separators must be hidden before the
    // check, as in the "ending first" row of twoPartAnswers.
    QTest::newRow("Z69: the reset shows them") << "Z69"
                                               << QList<Pick>{{"ComboBox198", "-ма"}, {"ComboBox202", "-дым"},
                                                              {"ComboBox203", "-тiм"}}
                                               << QStringList{"Label914", "Label915"}
                                               << QStringList{"ComboBox198", "ComboBox202", "ComboBox199", "ComboBox203"}
                                               << true;
    // On Z75, item 2 also gets only its ending. After the reset the drop-downs come back, but the
    // "+" labels do not.
    QTest::newRow("Z75: the reset leaves them hidden") << "Z75"
                                                       << QList<Pick>{{"ComboBox223", "---"}, {"ComboBox222", "-ды"},
                                                                      {"ComboBox237", "-дi"}}
                                                       << QStringList{"Label1011", "Label1012"}
                                                       << QStringList{"ComboBox223", "ComboBox222", "ComboBox236",
                                                                      "ComboBox237"}
                                                       << false;
}

void DropdownVerbsTest::resetAndSeparators()
{
    QFETCH(QString, page);
    QFETCH(QList<Pick>, picks);
    QFETCH(QStringList, separators);
    QFETCH(QStringList, combos);
    QFETCH(bool, shownByReset);
    QVERIFY(open(page));
    pick(picks);
    // Precondition: every answered item's "+" is hidden before the check and reset.
    for (const QString &s : separators)
        QVERIFY2(!shown(s), qPrintable(s));
    clickCheck();
    clickReset();
    for (const QString &s : separators)
        QCOMPARE(shown(s), shownByReset);
    // Whatever happens to the separators, all four drop-downs return with nothing selected.
    for (const QString &c : combos) {
        QVERIFY2(shown(c), qPrintable(c));
        QCOMPARE(box(c)->currentIndex(), -1);
    }
    // Every item is empty after the reset, so the fifth button re-opens them
    // all, separators included.
    clickFifth();
    for (const QString &s : separators)
        QVERIFY2(shown(s), qPrintable(s));
}

// ---- Chained parts --------------------------------------------------------

void DropdownVerbsTest::chainedEndingWaitsForTheParticiple()
{
    QVERIFY(open(QStringLiteral("Z71")));
    // "Сіз кеше қонаққа бар…": the ending is offered only after a participle.
    QComboBox *participle = box(QStringLiteral("ComboBox208"));
    QComboBox *ending = box(QStringLiteral("ComboBox209"));
    // At first only the participle is offered. The ending drop-down is hidden until a participle
    // is picked.
    QVERIFY(participle->isVisible());
    QVERIFY(!ending->isVisible());
    chooseByMouse(participle, participle->findText(QStringLiteral("-ған")));
    // Picking the participle hides its own drop-down and shows the ending in its place.
    QVERIFY(!participle->isVisible());
    QVERIFY(ending->isVisible());
    // The ending stands right of the participle's place, clear of it.
    QVERIFY(ending->x() >= participle->geometry().right());
    // The participle alone, without its dash, is in the label before the ending is chosen.
    QCOMPARE(text(QStringLiteral("Label919")), QStringLiteral("ған"));
    chooseByMouse(ending, ending->findText(QStringLiteral("-сыз")));
    QCOMPARE(text(QStringLiteral("Label919")), QStringLiteral("ғансыз"));

    // "Ол … суретке түс…": the third person takes the participle alone.
    chooseByMouse(box(QStringLiteral("ComboBox212")), box(QStringLiteral("ComboBox212"))->findText(QStringLiteral("-кен")));
    QComboBox *none = box(QStringLiteral("ComboBox213"));
    chooseByMouse(none, none->findText(QStringLiteral("---")));
    // "---" as the ending adds nothing, so the label keeps just the participle "кен".
    QCOMPARE(text(QStringLiteral("Label921")), QStringLiteral("кен"));
    // A participle chosen, the ending left open: judged as it stands.
    chooseByMouse(box(QStringLiteral("ComboBox214")), box(QStringLiteral("ComboBox214"))->findText(QStringLiteral("-қан")));
    clickCheck();
    // Image454 belongs to the item with ComboBox216 and ComboBox217, which this test never
    // touches, so it alone shows no mark.
    QCOMPARE(mark(QStringLiteral("Image450")), kTick);
    QCOMPARE(mark(QStringLiteral("Image452")), kTick);
    QCOMPARE(mark(QStringLiteral("Image453")), kTick);
    QCOMPARE(mark(QStringLiteral("Image454")), QString());

    // After the reset both parts of every item are offered at once.
    clickReset();
    // ComboBox206 to ComboBox221 are all 16 drop-downs of the page, both parts of eight items,
    // shown together after the reset.
    for (int n = 206; n <= 221; ++n)
        QVERIFY2(shown(QStringLiteral("ComboBox%1").arg(n)), qPrintable(QString::number(n)));
    // With both parts shown, an ending picked before the participle does not stay in the answer:
    // the label holds only "ған".
    chooseByMouse(ending, ending->findText(QStringLiteral("-сыз")));
    chooseByMouse(participle, participle->findText(QStringLiteral("-ған")));
    QCOMPARE(text(QStringLiteral("Label919")), QStringLiteral("ған"));
}

// ---- Two gaps judged by one mark --------------------------------------------

void DropdownVerbsTest::twoGapsOneMark_data()
{
    // An empty entry leaves that gap untouched rather than picking an entry.
    QTest::addColumn<QString>("first");  // entry for "жу…ып", or "" for none
    QTest::addColumn<QString>("second"); // entry for "тара…ып"
    QTest::addColumn<QString>("picture");
    QTest::newRow("both right") << "ын" << "н" << kTick;
    QTest::newRow("first right, second empty") << "ын" << "" << kCross;
    QTest::newRow("first empty, second right") << "" << "н" << kCross;
    // The first gap takes "н" instead of "ын", so one right gap does not save the item.
    QTest::newRow("first wrong, second right") << "н" << "н" << kCross;
    QTest::newRow("both empty") << "" << "" << "";
}

void DropdownVerbsTest::twoGapsOneMark()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, picture);
    QVERIFY(open(QStringLiteral("Z63")));
    if (!first.isEmpty())
        pick({{"ComboBox178", first}});
    if (!second.isEmpty())
        pick({{"ComboBox179", second}});
    clickCheck();
    QCOMPARE(mark(QStringLiteral("Image408")), picture);
    clickFifth();
    // Only a tick keeps the item closed. A cross, or no mark when both gaps were empty, makes the
    // fifth button reopen both drop-downs and clear both labels.
    const bool reopened = picture != kTick;
    QCOMPARE(shown(QStringLiteral("ComboBox178")), reopened);
    QCOMPARE(shown(QStringLiteral("ComboBox179")), reopened);
    // The "both right" row is the only one kept closed, so the labels still hold its two answers.
    QCOMPARE(text(QStringLiteral("Label859")), reopened ? QString() : QStringLiteral("ын"));
    QCOMPARE(text(QStringLiteral("Label860")), reopened ? QString() : QStringLiteral("н"));
    QCOMPARE(mark(QStringLiteral("Image408")), reopened ? QString() : kTick);
}

// ---- The blank ending of the third person -----------------------------------

void DropdownVerbsTest::blankEndingIsAnAnswer_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("markName");
    QTest::addColumn<QString>("picture");
    // Z66: "Ол дәл қазір саябақта жүр…" and "Сіз дүкенде тұр…".
    QTest::newRow("Z66 third person, blank") << "Z66" << "ComboBox184" << "-" << "Label890" << "Image423" << kTick;
    QTest::newRow("Z66 polite you, blank") << "Z66" << "ComboBox180" << "-" << "Label886" << "Image419" << kCross;
    QTest::newRow("Z66 third person, an ending") << "Z66" << "ComboBox184" << "мын" << "Label890" << "Image423" << kCross;
    // Z73: "Бізде жаңбыр жауып тұр…" and "Біз … сатып алып жатыр…".
    QTest::newRow("Z73 third person, blank") << "Z73" << "ComboBox226" << "---" << "Label993" << "Image468" << kTick;
    QTest::newRow("Z73 we, blank") << "Z73" << "ComboBox228" << "---" << "Label995" << "Image470" << kCross;
}

void DropdownVerbsTest::blankEndingIsAnAnswer()
{
    QFETCH(QString, page);
    QFETCH(QString, combo);
    QFETCH(QString, entry);
    QFETCH(QString, label);
    QFETCH(QString, markName);
    QFETCH(QString, picture);
    QVERIFY(open(page));
    pick({{combo, entry}});
    // A blank entry starts with a dash and puts a single space in the label, not an empty string.
    // "мын" is shown as picked.
    QCOMPARE(text(label), entry.startsWith(u'-') ? QStringLiteral(" ") : entry);
    clickCheck();
    QCOMPARE(mark(markName), picture);
}

// ---- Background refresh ----------------------------------------------------

void DropdownVerbsTest::refreshKeepsTheListsAndPaintsTheAnswers_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("combos");
    QTest::addColumn<QString>("answer");
    // Each row names drop-downs whose list texts must survive the refresh, and an answer label
    // that must stay blue.
    QTest::newRow("Z66") << "Z66" << QStringList{"ComboBox180", "ComboBox188"} << "Label886";
    QTest::newRow("Z71") << "Z71" << QStringList{"ComboBox206", "ComboBox207", "ComboBox220", "ComboBox221"} << "Label919";
    QTest::newRow("Z73") << "Z73" << QStringList{"ComboBox224", "ComboBox235"} << "Label991";
}

// The content strings hold what the lists show: a refresh re-writes the
// lists from them and the learner sees no change; the answers stay blue.
void DropdownVerbsTest::refreshKeepsTheListsAndPaintsTheAnswers()
{
    QFETCH(QString, page);
    QFETCH(QStringList, combos);
    QFETCH(QString, answer);
    QVERIFY(open(page));
    // List texts recorded per drop-down before the refresh, to compare one by one afterwards.
    QHash<QString, QStringList> before;
    for (const QString &c : combos) {
        for (int i = 0; i < box(c)->count(); ++i)
            before[c].append(box(c)->itemText(i));
    }
    auto *label = m_page->controlAs<TLabel>(answer);
    // Two points: a move to where the pointer already is would be no move.
    QTest::mouseMove(m_page->background(), QPoint(790, 560));
    QTest::mouseMove(m_page->background(), QPoint(800, 600));
    // The mouse moves over the background trigger the refresh. Afterwards the answer label's font
    // colour must still be blue.
    QCOMPARE(fontColour(label), colours::clBlue);
    for (const QString &c : combos) {
        QStringList after;
        for (int i = 0; i < box(c)->count(); ++i)
            after.append(box(c)->itemText(i));
        QCOMPARE(after, before.value(c));
    }
}

void DropdownVerbsTest::presumptiveFutureHasNoFifthButton()
{
    QVERIFY(open(QStringLiteral("Z79")));
    // Z79 has no fifth button at all, so button() returns null for that role.
    QVERIFY(!m_page->button(CommandButton::Role::Fifth));
    // Every saying takes "-ар"; "-ер" is wrong wherever it is chosen.
    pick({{"ComboBox255", "-ар"}, {"ComboBox256", "-ер"}, {"ComboBox257", "-р"}});
    clickCheck();
    // ComboBox255 takes "-ар" and gets the tick. "-ер" and "-р" each get a cross.
    QCOMPARE(mark(QStringLiteral("Image496")), kTick);
    QCOMPARE(mark(QStringLiteral("Image497")), kCross);
    QCOMPARE(mark(QStringLiteral("Image498")), kCross);
    QCOMPARE(mark(QStringLiteral("Image499")), QString());
}

// Generates main, which creates the application object and runs every test slot, each with its
// data rows.
QTEST_MAIN(DropdownVerbsTest)
#include "test_dropdown_verbs.moc"
