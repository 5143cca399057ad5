// The drop-down pages of possession and the cases (Z13, Z14, Z17, Z20, Z21,
// Z23, Z25, Z27, Z33, Z37, Z38), of the compound sentence (Z116) and of postpositions, auxiliary and modal words and
// syntax (Z95 … Z115): every filled answer stands against its printed
// stem, and each page's own variants (lists before and after the refresh,
// answer colours, the fifth button, placeholders, Latin i) as a learner meets
// them. Every choice is a real pick in the drop-down's list.
#include "common/colours.h"
#include "exercises/dropdown/dropdownengine.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace kazgram;
using testsupport::chooseByMouse;

namespace {
// Hidden marks give an empty string, so these two file names are the only other values a check can
// leave; right items show kTick and wrong ones kCross, as the screenshots test asserts.
const QString kTick = QStringLiteral("galochka.bmp");
const QString kCross = QStringLiteral("krestik.bmp");
// The rows of filledAnswersJoinTheirStems: each page in this list and not in kWholeWordPages is
// checked as a suffix page, whose answers must touch the end of the printed stem.
const QStringList kPages{QStringLiteral("Z13"), QStringLiteral("Z14"), QStringLiteral("Z17"), QStringLiteral("Z20"), QStringLiteral("Z21"),
                         QStringLiteral("Z23"), QStringLiteral("Z25"), QStringLiteral("Z27"), QStringLiteral("Z33"),
                         QStringLiteral("Z37"), QStringLiteral("Z38"), QStringLiteral("Z95"), QStringLiteral("Z96"),
                         QStringLiteral("Z98"), QStringLiteral("Z99"), QStringLiteral("Z101"), QStringLiteral("Z103"),
                         QStringLiteral("Z104"), QStringLiteral("Z109"), QStringLiteral("Z110"), QStringLiteral("Z111"),
                         QStringLiteral("Z115"), QStringLiteral("Z116")};
// Pages whose answers are whole words, written after the text before them.
const QStringList kWholeWordPages{QStringLiteral("Z17"), QStringLiteral("Z95"), QStringLiteral("Z96"),
                                  QStringLiteral("Z98"), QStringLiteral("Z99"), QStringLiteral("Z103"),
                                  QStringLiteral("Z110"), QStringLiteral("Z115"), QStringLiteral("Z116")};
} // namespace

// Drives whole exercise pages through real clicks, pointer moves and drop-down picks on a TForm1,
// then reads back labels, lists and marks. Because init() builds a new form before each test
// function and each data row, no page state carries from one row into the next.
class DropdownPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // A fresh form per row keeps resets, placeholders and refreshed lists from an earlier row out
    // of the next one.
    void init();
    void cleanup();
    void filledAnswersJoinTheirStems_data();
    void filledAnswersJoinTheirStems();
    void refreshColoursTheAnswers_data();
    void refreshColoursTheAnswers();
    void listTextsBeforeAndAfterTheRefresh();
    void fifthButtonOnEmptyItems_data();
    void fifthButtonOnEmptyItems();
    void z33FifthKeepsTheWrongChoiceAndRefreshStraightensTheLists();
    void z38PlaceholdersAreJudgedUntilTheFirstReset();
    void z14LatinILettersAreWrittenAndTicked();
    void screenshots_data();
    void screenshots();

private:
    // Shows the page on the form and returns it from the page set; a null return fails the QVERIFY
    // that follows in each test.
    ExercisePage *show(const QString &page);
    // Two moves: the first one only brings the pointer onto the sheet.
    void moveOverPicture(ExercisePage *p)
    {
        // The second move is the one over the sheet that starts the background refresh, which
        // rewrites list texts, answer colours and fonts in the tests below.
        QTest::mouseMove(p->background(), QPoint(805, 555));
        QTest::mouseMove(p->background(), QPoint(815, 560));
    }
    void press(ExercisePage *p, CommandButton::Role role) { QTest::mouseClick(p->button(role), Qt::LeftButton); }
    static dropdown::DropdownEngine *engineOf(ExercisePage *p)
    {
        return qobject_cast<dropdown::DropdownEngine *>(p->engines().value(0));
    }
    // An empty string means the mark is hidden, so an item left out of the check reads the same as
    // one cleared by the fifth button or a reset.
    static QString markOf(ExercisePage *p, const QString &mark)
    {
        auto *m = p->controlAs<PictureBox>(mark);
        return m->isVisible() ? m->pictureFile() : QString();
    }
    static QComboBox *box(ExercisePage *p, const QString &name) { return p->controlAs<QComboBox>(name); }
    static TLabel *label(ExercisePage *p, const QString &name) { return p->controlAs<TLabel>(name); }

    std::unique_ptr<TForm1> m_form;
};

void DropdownPagesTest::initTestCase()
{
    // Only the working directory is set once here; the form itself is built per row in init(),
    // after the directory is already current.
    QDir::setCurrent(testsupport::runDir());
}

void DropdownPagesTest::init()
{
    m_form = testsupport::makeForm();
}

void DropdownPagesTest::cleanup()
{
    m_form.reset();
}

ExercisePage *DropdownPagesTest::show(const QString &page)
{
    m_form->showPage(page);
    return m_form->exercisePages()->page(page);
}

void DropdownPagesTest::filledAnswersJoinTheirStems_data()
{
    QTest::addColumn<QString>("page");
    // Pages outside kWholeWordPages get true, so whole-word pages are only held to not overlapping
    // the text before them.
    QTest::addColumn<bool>("suffixes"); // the answers are endings written onto a stem
    for (const QString &p : kPages)
        QTest::newRow(qPrintable(p)) << p << !kWholeWordPages.contains(p);
}

// Every answer, right or wrong, starts where the printed stem before it ends
// (whole words: after the text before them) and ends before the printed word
// after it; the rest of a word that goes on
// after its gap follows the answer at once.
void DropdownPagesTest::filledAnswersJoinTheirStems()
{
    QFETCH(QString, page);
    QFETCH(bool, suffixes);
    ExercisePage *p = show(page);
    QVERIFY(p);
    moveOverPicture(p);
    dropdown::DropdownEngine *engine = engineOf(p);
    QVERIFY(engine);
    const QList<ArtOp> &art = p->description().background.art;
    // Both passes start from a reset, so the wrong pass does not inherit the labels written by the
    // right pass.
    for (const bool right : {true, false}) {
        press(p, CommandButton::Role::Reset);
        for (int i = 0; i < engine->config().items.size(); ++i)
            testsupport::answerItem(*p, *engine, i, right);
        // Gaps are gathered from every item, so an item with two gaps is checked on both answer
        // labels and not only on the one its mark judges.
        QList<dropdown::Gap> gaps; // every gap, also the second gap of an item judged by one mark
        for (const dropdown::Item &item : engine->config().items)
            gaps += item.gaps;
        for (const dropdown::Gap &gap : std::as_const(gaps)) {
            TLabel *answer = label(p, gap.label);
            QVERIFY2(answer->isVisible() && !answer->text().isEmpty(), qPrintable(answer->objectName()));
            const QFontMetricsF fm(answer->font());
            // The label draws its text vertically centred, so the baseline is top + half the spare
            // height + ascent; for example y 100, height 20, line height 16 and ascent 13 give 100
            // + 2 + 13 = 115.
            const qreal baseline = answer->y() + (answer->height() - fm.height()) / 2.0 + fm.ascent();
            // -1 stands for no stem found and 10000 lies beyond the 833-pixel-wide page, so a gap
            // with no word after it passes the next-word check.
            qreal stemEnd = -1, nextWord = 10000;
            for (const ArtOp &op : art) {
                // Only text drawn on a baseline within 1.5 pixels of the answer's counts; other
                // lines of the sheet are ignored.
                if (op.type != ArtOp::Type::Text || !op.onBaseline || qAbs(op.origin.y() - baseline) > 1.5)
                    continue;
                const qreal end = op.origin.x() + QFontMetricsF(toQFont(op.font)).horizontalAdvance(op.text);
                // Text starting left of the answer competes for the stem, the rightmost end
                // winning; text starting at or after the answer's left edge competes for the
                // nearest next word.
                if (op.origin.x() < answer->x())
                    stemEnd = std::max(stemEnd, end);
                else
                    nextWord = std::min(nextWord, op.origin.x());
            }
            const QString what = QStringLiteral("%1 \"%2\"").arg(answer->objectName(), answer->text());
            // A suffix must start within one pixel of the stem's end; for a stem ending at 240.4,
            // answers at x 240 or 241 pass and 242 fails.
            if (suffixes)
                QVERIFY2(qAbs(stemEnd - answer->x()) <= 1,
                         qPrintable(what + QStringLiteral(": stem ends at %1, answer at %2").arg(stemEnd).arg(answer->x())));
            else
                QVERIFY2(stemEnd <= answer->x(), qPrintable(what + QStringLiteral(" lies over the text before it")));
            const qreal answerEnd = answer->x() + fm.horizontalAdvance(answer->text());
            // When the label carries a trail, the rest of the word must begin exactly where the
            // answer's rounded width ends, and the next-word limit is not applied.
            if (answer->trail().isEmpty())
                QVERIFY2(answerEnd <= nextWord + 0.5, qPrintable(what + QStringLiteral(" runs into the next word")));
            else
                QCOMPARE(answer->trailLeft(), qRound(fm.horizontalAdvance(answer->text())));
        }
    }
}

void DropdownPagesTest::refreshColoursTheAnswers_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QColor>("colour");
    // Each row names a drop-down, the label its pick writes and the colour that label must have
    // after the refresh.
    QTest::newRow("Z13") << "Z13" << "ComboBox14" << "Label428" << colours::clBlue;
    QTest::newRow("Z21 red") << "Z21" << "ComboBox24" << "Label489" << colours::clRed;
    QTest::newRow("Z25 red") << "Z25" << "ComboBox36" << "Label502" << colours::clRed;
    QTest::newRow("Z37") << "Z37" << "ComboBox59" << "Label623" << colours::clBlue;
}

void DropdownPagesTest::refreshColoursTheAnswers()
{
    QFETCH(QString, page);
    QFETCH(QString, combo);
    QFETCH(QString, answer);
    QFETCH(QColor, colour);
    ExercisePage *p = show(page);
    QVERIFY(p);
    // The pick comes before the refresh, so the test shows that the refresh recolours an answer
    // already written, not only later ones.
    chooseByMouse(box(p, combo), 0);
    QVERIFY(!label(p, answer)->text().isEmpty());
    moveOverPicture(p);
    QCOMPARE(fontColour(label(p, answer)), colour);
}

// Z13's first drop-down shows two bare hyphens until the pointer first moves
// over the sheet; the refresh writes the endings of the content strings.
void DropdownPagesTest::listTextsBeforeAndAfterTheRefresh()
{
    ExercisePage *p = show(QStringLiteral("Z13"));
    QVERIFY(p);
    QComboBox *first = box(p, QStringLiteral("ComboBox11"));
    // Before the refresh both entries are bare hyphens, so an early pick could only write an empty
    // ending.
    QCOMPARE(first->itemText(0), QStringLiteral("-"));
    QCOMPARE(first->itemText(1), QStringLiteral("-"));
    moveOverPicture(p);
    QCOMPARE(first->itemText(0), QStringLiteral("-ың"));
    QCOMPARE(first->itemText(1), QStringLiteral("-ің"));
    QCOMPARE(box(p, QStringLiteral("ComboBox14"))->itemText(1), QStringLiteral("-іміз"));
    chooseByMouse(first, 0);
    // The label takes the list text without its hyphen, so "-ың" writes "ың".
    QCOMPARE(label(p, QStringLiteral("Label425"))->text(), QStringLiteral("ың"));
    press(p, CommandButton::Role::Check);
    // The ending picked above passes the check, so the refreshed list leads to a tick.
    QCOMPARE(markOf(p, QStringLiteral("Image100")), kTick);

    // Z21's lists read the genitive endings of Z20's content strings.
    ExercisePage *z21 = show(QStringLiteral("Z21"));
    moveOverPicture(z21);
    const QStringList endings{QStringLiteral("-ның"), QStringLiteral("-нің"), QStringLiteral("-дың"),
                              QStringLiteral("-дің"), QStringLiteral("-тың"), QStringLiteral("-тің")};
    QComboBox *gen = box(z21, QStringLiteral("ComboBox26"));
    for (int i = 0; i < endings.size(); ++i)
        QCOMPARE(gen->itemText(i), endings.at(i));
    chooseByMouse(gen, 1);
    QCOMPARE(label(z21, QStringLiteral("Label491"))->text(), QStringLiteral("нің")); // Ме + нің
}

void DropdownPagesTest::fifthButtonOnEmptyItems_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("emptyCombo"); // an item left empty, its drop-down's list used first
    QTest::addColumn<bool>("cleared");       // the fifth button clears its edit field
    // emptyCombo is typed into but never picked; cleared tells whether the fifth button resets
    // that field.
    QTest::newRow("Z21 skips empty items") << "Z21" << "ComboBox23" << false;
    QTest::newRow("Z27 skips empty items") << "Z27" << "ComboBox40" << false;
    QTest::newRow("Z37 re-opens empty items") << "Z37" << "ComboBox52" << true;
}

// Typed text in an empty item's edit field tells whether the fifth button
// treated the item: pages that skip empty items leave the text.
void DropdownPagesTest::fifthButtonOnEmptyItems()
{
    QFETCH(QString, page);
    QFETCH(QString, emptyCombo);
    QFETCH(bool, cleared);
    ExercisePage *p = show(page);
    QVERIFY(p);
    dropdown::DropdownEngine *engine = engineOf(p);
    // Item 0 gets a wrong answer, so the fifth button always has one wrong item to reopen.
    testsupport::answerItem(*p, *engine, 0, false);
    QComboBox *empty = box(p, emptyCombo);
    // The typed "x" is what reveals whether the fifth button touched the empty item: pages that
    // skip it leave the text in place.
    QTest::keyClicks(empty->lineEdit(), QStringLiteral("x"));
    QCOMPARE(empty->lineEdit()->text(), QStringLiteral("x"));
    // The fifth button follows a check, so it works on the marks the check has just set.
    press(p, CommandButton::Role::Check);
    press(p, CommandButton::Role::Fifth);
    QCOMPARE(empty->lineEdit()->text().isEmpty(), cleared);
    // The reopened wrong item has its label cleared, its drop-down shown again and its mark
    // hidden.
    const dropdown::Gap &wrong = engine->config().items.first().gaps.first();
    QCOMPARE(label(p, wrong.label)->text(), QString());
    QVERIFY(box(p, wrong.combo)->isVisible());
    QCOMPARE(markOf(p, engine->config().items.first().mark), QString());
}

void DropdownPagesTest::z33FifthKeepsTheWrongChoiceAndRefreshStraightensTheLists()
{
    ExercisePage *p = show(QStringLiteral("Z33"));
    QVERIFY(p);
    QComboBox *olar = box(p, QStringLiteral("ComboBox44"));
    QComboBox *men = box(p, QStringLiteral("ComboBox45"));
    // Before the refresh the list is italic; the refresh makes it upright and blue.
    QVERIFY(olar->font().italic());
    moveOverPicture(p);
    QVERIFY(!olar->font().italic());
    QCOMPARE(fontColour(olar), colours::clBlue);
    chooseByMouse(olar, 1); // Олар + де: wrong
    chooseByMouse(men, 1);  // Мен + де: right
    press(p, CommandButton::Role::Check);
    QCOMPARE(markOf(p, QStringLiteral("Image198")), kCross);
    QCOMPARE(markOf(p, QStringLiteral("Image199")), kTick);
    // The fifth button reopens only the wrong item: its drop-down returns still on entry 1, its
    // label empties, while the right item keeps its tick and its drop-down stays hidden.
    press(p, CommandButton::Role::Fifth);
    QVERIFY(olar->isVisible());
    QCOMPARE(olar->currentIndex(), 1);
    QCOMPARE(olar->currentText(), QStringLiteral("-де"));
    QCOMPARE(label(p, QStringLiteral("Label566"))->text(), QString());
    QVERIFY(!men->isVisible());
    QCOMPARE(markOf(p, QStringLiteral("Image199")), kTick);
    // A new pick on the reopened drop-down writes its answer and hides the drop-down again.
    chooseByMouse(olar, 0);
    QCOMPARE(label(p, QStringLiteral("Label566"))->text(), QStringLiteral("да"));
    QVERIFY(!olar->isVisible());
}

void DropdownPagesTest::z38PlaceholdersAreJudgedUntilTheFirstReset()
{
    ExercisePage *p = show(QStringLiteral("Z38"));
    QVERIFY(p);
    // The seven marks in check order; only the second placeholder is judged right before any
    // reset.
    const QStringList marks{"Image238", "Image239", "Image240", "Image241", "Image242", "Image243", "Image244"};
    press(p, CommandButton::Role::Check);
    for (int i = 0; i < marks.size(); ++i)
        QCOMPARE(markOf(p, marks.at(i)), i == 1 ? kTick : kCross); // ағам + нан
    // The fifth button keeps the right placeholder with its tick and reopens a wrong one, whose
    // label empties and whose drop-down shows again.
    press(p, CommandButton::Role::Fifth);
    QCOMPARE(label(p, QStringLiteral("Label632"))->text(), QStringLiteral("нан"));
    QCOMPARE(markOf(p, QStringLiteral("Image239")), kTick);
    QCOMPARE(label(p, QStringLiteral("Label631"))->text(), QString());
    QVERIFY(box(p, QStringLiteral("ComboBox64"))->isVisible());
    // The reset removes the placeholders, so the following check finds no answer and shows no
    // mark.
    press(p, CommandButton::Role::Reset);
    press(p, CommandButton::Role::Check);
    for (const QString &m : marks)
        QCOMPARE(markOf(p, m), QString());
    QCOMPARE(label(p, QStringLiteral("Label630"))->text(), QStringLiteral("нан")); // the worked example stays
}

void DropdownPagesTest::z14LatinILettersAreWrittenAndTicked()
{
    ExercisePage *p = show(QStringLiteral("Z14"));
    QVERIFY(p);
    // A Latin 'i' joined to a Cyrillic letter: the exact comparisons below fail if any other
    // letter is written in its place.
    const QString im = QLatin1Char('i') + QStringLiteral("м");
    QComboBox *cabinet = box(p, QStringLiteral("ComboBox428"));
    QCOMPARE(cabinet->itemText(0), QStringLiteral("-") + im);
    chooseByMouse(cabinet, 0);
    QCOMPARE(label(p, QStringLiteral("Label419"))->text(), im);
    chooseByMouse(box(p, QStringLiteral("ComboBox429")), 1); // орн + ым
    chooseByMouse(box(p, QStringLiteral("ComboBox431")), 1); // міндет + i + не
    QCOMPARE(label(p, QStringLiteral("Label422"))->text(), QString(QLatin1Char('i')));
    // The Latin 'i' is the answer and "не" its trail, the rest of the word printed after it.
    QCOMPARE(label(p, QStringLiteral("Label422"))->trail(), QStringLiteral("не"));
    press(p, CommandButton::Role::Check);
    // The three items picked above are ticked, while Image108 stays hidden after the check.
    QCOMPARE(markOf(p, QStringLiteral("Image109")), kTick);
    QCOMPARE(markOf(p, QStringLiteral("Image110")), kTick);
    QCOMPARE(markOf(p, QStringLiteral("Image112")), kTick);
    QCOMPARE(markOf(p, QStringLiteral("Image108")), QString());
}

void DropdownPagesTest::screenshots_data()
{
    QTest::addColumn<QString>("page");
    // Indices of the items answered wrongly; all others are answered right, so the check must show
    // exactly these crosses.
    QTest::addColumn<QList<int>>("wrong"); // items answered wrongly
    QTest::newRow("Z13") << "Z13" << QList<int>{2};
    QTest::newRow("Z14") << "Z14" << QList<int>{1, 4};
    QTest::newRow("Z17") << "Z17" << QList<int>{1};
    QTest::newRow("Z21") << "Z21" << QList<int>{2, 5};
    QTest::newRow("Z23") << "Z23" << QList<int>{1};
    QTest::newRow("Z25") << "Z25" << QList<int>{0, 3};
    QTest::newRow("Z27") << "Z27" << QList<int>{3};
    QTest::newRow("Z33") << "Z33" << QList<int>{0, 4};
    QTest::newRow("Z37") << "Z37" << QList<int>{2, 9};
    QTest::newRow("Z38") << "Z38" << QList<int>{0, 5};
    QTest::newRow("Z95") << "Z95" << QList<int>{2};
    QTest::newRow("Z96") << "Z96" << QList<int>{1, 4};
    QTest::newRow("Z98") << "Z98" << QList<int>{1, 6};
    QTest::newRow("Z99") << "Z99" << QList<int>{3};
    QTest::newRow("Z101") << "Z101" << QList<int>{0, 4};
    QTest::newRow("Z103") << "Z103" << QList<int>{2, 5};
    QTest::newRow("Z104") << "Z104" << QList<int>{1, 5};
    QTest::newRow("Z109") << "Z109" << QList<int>{1, 7};
    QTest::newRow("Z110") << "Z110" << QList<int>{3, 6};
    QTest::newRow("Z111") << "Z111" << QList<int>{3, 7};
    QTest::newRow("Z115") << "Z115" << QList<int>{1};
}

// Each page after a check with most items right and one or two wrong; with
// KAZGRAM_WRITE_SCREENSHOTS set the pictures go to docs/screenshots.
void DropdownPagesTest::screenshots()
{
    QFETCH(QString, page);
    QFETCH(QList<int>, wrong);
    ExercisePage *p = show(page);
    QVERIFY(p);
    moveOverPicture(p);
    dropdown::DropdownEngine *engine = engineOf(p);
    for (int i = 0; i < engine->config().items.size(); ++i)
        testsupport::answerItem(*p, *engine, i, !wrong.contains(i));
    press(p, CommandButton::Role::Check);
    for (int i = 0; i < engine->config().items.size(); ++i)
        QCOMPARE(markOf(p, engine->config().items.at(i).mark), wrong.contains(i) ? kCross : kTick);
    // The grab takes the whole page widget, whose size must be 833 by 635 pixels whatever the
    // page.
    const QImage shot = p->widget()->grab().toImage();
    QCOMPARE(shot.size(), QSize(833, 635));
    // Without the variable nothing is written; when it is set, a failed save fails the row, and
    // the file is named after the page with "-checked.png".
    if (qEnvironmentVariableIsSet("KAZGRAM_WRITE_SCREENSHOTS"))
        QVERIFY(shot.save(QStringLiteral(KAZGRAM_SOURCE_DIR "/docs/screenshots/%1-checked.png").arg(page)));
}

// Builds a main that runs every slot above in declaration order, data rows included.
QTEST_MAIN(DropdownPagesTest)
#include "test_dropdown_pages.moc"
