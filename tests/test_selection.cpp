// Word selection: the word box, the click toggle, the check over the two
// answer lists, the reset and the background refresh, on page Z24 and on
// small fixture pages for the other behaviour settings.
#include "common/colours.h"
#include "content/contenttable.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "exercises/selection/selectionengine.h"
#include "support/solvers.h"
#include "support/testsupport.h"
#include "support/wordlook.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using namespace kazgram::colours;

using testsupport::Look;
using testsupport::lookOf;

namespace {

// Every word box of the window, by name (all pages built so far).
// A double click as the pointer makes it: press, release, second press
// (reported as the double click) and release.
void doubleClick(QWidget *w, QPoint at = QPoint())
{
    // A null point, the default, makes QTest use the widget's centre for every event of the double
    // click.
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

QHash<QString, Look> snapshot(const QWidget *root)
{
    // Keys join the parent's object name and the box's, so a parent P and a box Edit236 give
    // "P/Edit236". Boxes with equal names under different parents stay apart, and a snapshot of
    // the form covers every page built so far.
    QHash<QString, Look> out;
    for (const WordBox *box : root->findChildren<WordBox *>())
        out.insert(box->parentWidget()->objectName() + u'/' + box->objectName(), lookOf(box));
    return out;
}

} // namespace

// init gives each test function, and each of its data rows, a fresh window in the run directory.
// cleanup destroys that window and restores the previous current directory.
class SelectionTest : public QObject
{
    Q_OBJECT

private slots:
    // Solvers are registered once for the whole run, before solverAnswersEveryVariant looks one up
    // with solverFor.
    void initTestCase();
    void init();
    void cleanup();

    // Page Z24.
    void z24BoxesAsDesigned_data();
    void z24BoxesAsDesigned();
    void z24RowsReadLikeSentences();
    void z24AnswerLists();
    void clickTogglesTheHighlight_data();
    void clickTogglesTheHighlight();
    void checkWithNothingHighlightedTouchesOnlyTheExample();
    void checkJudgesOnlyHighlightedWords();
    void exampleBoxesHaveNoClick();
    void checkAndResetReadNoFile();
    void pageKeepsVerdictsWhenLeft();

    // Settings of the other pages, on fixtures.
    void checkAndResetPerPageSettings_data();
    void checkAndResetPerPageSettings();
    void clickOnAJudgedWord_data();
    void clickOnAJudgedWord();
    void secondCheckChangesNothingWhenTheHighlightIsCleared();
    void refreshReselectsTheExampleOnZ9();
    void exampleClickAndDoubleClickOnZ15();
    void exampleNumeralsKeepTheirClickOnZ44();
    void exampleRowTogglesAreNeverJudgedOnZ34();
    void struckOutExampleSentenceStaysStruckOut();
    void underlineSelectionOnZ112();
    void z112AsksOnlyForSubjects();

    // Line selection judged by marks.
    void linesJudgedByMarks_data();
    void linesJudgedByMarks();
    void markStaysUntilTheNextCheck();
    void exampleLineIsNeverJudged();
    void missingMarkFileStopsTheLineCheck();

    // Word groups on Z92.
    void z92ClickSetsTheWholeGroup_data();
    void z92ClickSetsTheWholeGroup();
    void z92CheckJudgesGroupsAndSingles_data();
    void z92CheckJudgesGroupsAndSingles();
    void z92PartlySelectedGroupIsCrossed();
    void z92ResetClearsEveryConjunctionUnderline();
    void z92ExampleHasNoClickAndTheRefreshHighlightsIt();

    // The word box.
    void wordBoxNeverKeepsTheFocus_data();
    void wordBoxNeverKeepsTheFocus();
    void tabNeverLeavesACaretInAWordBox();

    // Background refresh.
    void refreshWritesTheContentStrings();
    void refreshKeepsSelectionsAndVerdicts();
    void missingContentStringsBlankTheFedBoxes();
    void unchangedRefreshRepaintsNothing();

    // Description errors.
    void brokenEngineBlocks_data();
    void brokenEngineBlocks();

    // The course audit's solver.
    void solverAnswersEveryVariant_data();
    void solverAnswersEveryVariant();

    void screenshots();

private:
    ExercisePage *showZ24();
    ExercisePage *showFixture(const QString &file);
    SelectionEngine *engineOf(ExercisePage *page) const;
    WordBox *box(ExercisePage *page, const QString &name) const;
    void click(ExercisePage *page, const QString &name);
    void pressCheck(ExercisePage *page);
    void pressReset(ExercisePage *page);
    void moveOverBackground(ExercisePage *page);

    // The window under test. At most one exists at a time, because the pointer moves over it in
    // several tests.
    std::unique_ptr<TForm1> m_form;
    // The current directory from before init moved into the run directory. cleanup restores it,
    // which also undoes any setCurrent call made inside a test.
    QString m_oldCwd;
};

void SelectionTest::initTestCase()
{
    testsupport::registerAllSolvers();
}

void SelectionTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form.reset(); // one window at a time: the pointer moves over this one
    m_form = testsupport::makeForm();
}

void SelectionTest::cleanup()
{
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *SelectionTest::showZ24()
{
    // The page is looked up by the same name right after showPage, so the returned page is the one
    // now shown.
    m_form->showPage(QStringLiteral("Z24"));
    return m_form->exercisePages()->page(QStringLiteral("Z24"));
}

ExercisePage *SelectionTest::showFixture(const QString &file)
{
    // Fixture files come from the test data directory. A missing file returns nullptr, which each
    // caller's QVERIFY(page) reports.
    QFile f(QStringLiteral(KAZGRAM_TEST_DATA_DIR "/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    QStringList errors;
    // If loading fails, the collected messages are printed, so the log shows why a fixture did not
    // load.
    auto desc = loadPageDescription(file, f.readAll(), &errors);
    if (!desc) {
        qWarning("%s", qPrintable(errors.join(u'\n')));
        return nullptr;
    }
    // The override is registered under the description's page name before the page is shown, so
    // the page shown is built from the fixture's description.
    m_form->exercisePages()->setDescriptionOverride(desc->page, desc);
    m_form->showPage(desc->page);
    return m_form->exercisePages()->page(desc->page);
}

SelectionEngine *SelectionTest::engineOf(ExercisePage *page) const
{
    // The selection engine is taken as the page's first engine. A null page, a page without
    // engines, or a first engine of another type all give nullptr.
    return page ? qobject_cast<SelectionEngine *>(page->engines().value(0)) : nullptr;
}

WordBox *SelectionTest::box(ExercisePage *page, const QString &name) const
{
    // A missing box gives null plus a warning naming it, so the log shows which name was wrong.
    WordBox *b = page->controlAs<WordBox>(name);
    if (!b)
        qWarning("no word box %s", qPrintable(name));
    return b;
}

void SelectionTest::click(ExercisePage *page, const QString &name)
{
    WordBox *b = box(page, name);
    QVERIFY(b);
    // The click lands at the box's centre.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
}

void SelectionTest::pressCheck(ExercisePage *page)
{
    // The check and reset buttons are found by their role on the page, not by name.
    QTest::mouseClick(page->button(CommandButton::Role::Check), Qt::LeftButton);
}

void SelectionTest::pressReset(ExercisePage *page)
{
    QTest::mouseClick(page->button(CommandButton::Role::Reset), Qt::LeftButton);
}

void SelectionTest::moveOverBackground(ExercisePage *page)
{
    // A real move, to a free spot of the sheet where the pointer is not yet
    // (and on the screen: the pointer is moved there).
    QPoint at(540, 125);
    // If the pointer already rests at (540, 125) of the sheet, the target shifts one pixel to
    // (541, 125). The move then goes to a new position and triggers the background refresh.
    if (page->background()->mapToGlobal(at) == QCursor::pos())
        at.rx() += 1;
    QTest::mouseMove(page->background(), at);
}

// ---------------------------------------------------------------- Z24

void SelectionTest::z24BoxesAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("text");
    // From the test body: D boxes are in the distractor list, C boxes in the correct list, and E
    // boxes in neither and show the forbidden cursor. E+ is an E box that also starts yellow.
    QTest::addColumn<QString>("role"); // D, C, E, E+
    // Each row gives its top, its words and one role letter per word; row 1's role string is
    // handled separately below.
    const struct
    {
        int row;
        int top;
        QStringList words;
        QString roles;
    } rows[] = {
        {1, 149, {"Біз", "үйімізге", "кетеміз."}, "E+E"},
        {2, 191, {"Қалаға ", "қашан", "кетесің?"}, "DDD"},
        {3, 233, {"Менің", "көзіме", "қарашы."}, "DCD"},
        {4, 274, {"Ауылыңа", "барасың ба?"}, "CD"},
        {5, 316, {"Мен", "әкеме", "телефон", "соқтым."}, "DCDD"},
        {6, 357, {"Мен", "Қызылордаға", "барамын."}, "DDD"},
        {7, 400, {"Сен", "мектепке", "қашан", "келесің?"}, "DDDD"},
        {8, 441, {"Жұлдыз", "бөлмесіне", "кілем", "төседі."}, "DCDD"},
        {9, 483, {"Мен", "балама", "оқулық", "сатып", "алдым."}, "DCDDD"},
        {10, 525, {"Оқушылар", "дәптерлеріне", "жаттығу", "жазды."}, "DCDD"},
    };
    // Box names run on from Edit229 across the rows in reading order: row 1 takes Edit229 to
    // Edit231, row 2 starts at Edit232, and row 10 ends at Edit263, 35 boxes in all.
    int number = 229;
    for (const auto &r : rows) {
        for (int i = 0; i < r.words.size(); ++i) {
            QString role = QString(r.roles.at(i));
            // Row 1's role string "E+E" has three characters that do not map one to one onto its
            // words, since the middle character is "+". Row 1 is therefore set here: the middle
            // word is E+, and the others are E.
            if (r.row == 1)
                role = i == 1 ? QStringLiteral("E+") : QStringLiteral("E");
            const QString name = QStringLiteral("Edit%1").arg(number++);
            // Each data row is tagged with the box name and sentence row, for example "Edit236 row
            // 3".
            QTest::addRow("%s row %d", qPrintable(name), r.row) << name << r.top << r.words.at(i) << role;
        }
    }
}

void SelectionTest::z24BoxesAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(int, top);
    QFETCH(QString, text);
    QFETCH(QString, role);
    ExercisePage *page = showZ24();
    QVERIFY(page);
    WordBox *b = box(page, name);
    QVERIFY(b);
    QVERIFY(b->isVisible());
    QCOMPARE(b->text(), text);
    QCOMPARE(b->y(), top);
    QCOMPARE(b->height(), 28);
    QCOMPARE(b->font().pixelSize(), 24);
    QCOMPARE(b->font().family(), QStringLiteral("Times New Roman"));
    QVERIFY(b->isReadOnly());
    QVERIFY(!b->hasFrame());
    // The word fits its box: nothing is clipped.
    QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(text) < b->width(), qPrintable(name));
    // Only the E+ example starts with a yellow background. Every other box starts on the window
    // colour.
    QCOMPARE(backgroundColour(b), role == QLatin1String("E+") ? clYellow : clWindow);
    QCOMPARE(fontColour(b), clWindowText);
    QVERIFY(!b->font().strikeOut());
    // Examples show the forbidden cursor, while candidates show the pointing hand.
    QCOMPARE(b->cursor().shape(), role.startsWith(u'E') ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    SelectionEngine *engine = engineOf(page);
    QVERIFY(engine);
    QCOMPARE(engine->distractors().contains(b), role == QLatin1String("D"));
    QCOMPARE(engine->correct().contains(b), role == QLatin1String("C"));
}

void SelectionTest::z24RowsReadLikeSentences()
{
    ExercisePage *page = showZ24();
    QVERIFY(page);
    // Boxes of a row share the top, start right of the row number and follow each other without overlap.
    QMap<int, QList<WordBox *>> rows;
    // Boxes are grouped by their top edge, so each design row becomes one map entry keyed by y.
    // The 35 boxes must fall into exactly 10 rows.
    for (int n = 229; n <= 263; ++n) {
        WordBox *b = box(page, QStringLiteral("Edit%1").arg(n));
        QVERIFY(b);
        rows[b->y()].append(b);
    }
    QCOMPARE(rows.size(), 10);
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const QList<WordBox *> &row = it.value();
        // Every row starts at x 124 except the last, with top 525, whose first box starts at 134.
        QCOMPARE(row.first()->x(), it.key() == 525 ? 134 : 124);
        for (int i = 1; i < row.size(); ++i) {
            // geometry().right() is the last pixel column inside a box, hence the -1. Touching
            // boxes give a gap of 0, and gaps up to 8 pixels are accepted.
            const int gap = row[i]->x() - row[i - 1]->geometry().right() - 1;
            QVERIFY2(gap >= 0 && gap <= 8, qPrintable(row[i]->objectName()));
        }
        // Rows stay clear of the picture on the right.
        if (it.key() < 430)
            QVERIFY2(row.last()->geometry().right() < 566, qPrintable(row.last()->objectName()));
    }
}

void SelectionTest::z24AnswerLists()
{
    ExercisePage *page = showZ24();
    SelectionEngine *engine = engineOf(page);
    QVERIFY(engine);
    QCOMPARE(engine->config().distractors.name, QStringLiteral("z24"));
    QCOMPARE(engine->config().correct.name, QStringLiteral("z24z"));
    // 35 boxes minus 3 examples minus 6 correct words leaves the 26 distractors, running from
    // Edit232 to Edit263.
    QCOMPARE(engine->distractors().size(), 26);
    QCOMPARE(engine->distractors().first()->objectName(), QStringLiteral("Edit232"));
    QCOMPARE(engine->distractors().last()->objectName(), QStringLiteral("Edit263"));
    QStringList correct;
    for (const WordBox *b : engine->correct())
        correct << b->text();
    // The correct words are compared in the engine's order, which here follows the rising box
    // numbers Edit236 to Edit261.
    QCOMPARE(correct, (QStringList{"көзіме", "Ауылыңа", "әкеме", "бөлмесіне", "балама", "дәптерлеріне"}));
    QCOMPARE(engine->example().size(), 1);
    QCOMPARE(engine->example().first()->objectName(), QStringLiteral("Edit230"));
}

void SelectionTest::clickTogglesTheHighlight_data()
{
    QTest::addColumn<QString>("fixture"); // empty: page Z24
    QTest::addColumn<QString>("name");
    QTest::newRow("Z24 distractor") << QString() << "Edit232";
    QTest::newRow("Z24 correct") << QString() << "Edit261";
    QTest::newRow("Z51 candidate") << "selection_z51.json" << "Edit592";
    QTest::newRow("Z9 example-row candidate") << "selection_z9.json" << "Edit5";
}

void SelectionTest::clickTogglesTheHighlight()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    ExercisePage *page = fixture.isEmpty() ? showZ24() : showFixture(fixture);
    QVERIFY(page);
    WordBox *b = box(page, name);
    // The snapshot covers the whole form, so a change to a box on any built page is caught.
    const QHash<QString, Look> before = snapshot(m_form.get());
    // Three clicks give yellow, then the window colour, then yellow again. The text is black after
    // every click.
    for (const QColor &expected : {clYellow, clWindow, clYellow}) {
        click(page, name);
        QCOMPARE(backgroundColour(b), expected);
        QCOMPARE(fontColour(b), clBlack);
    }
    // No other box changed.
    QHash<QString, Look> after = snapshot(m_form.get());
    // The clicked box is removed from both snapshots before they are compared.
    const QString key = page->widget()->objectName() + u'/' + name;
    after.remove(key);
    QHash<QString, Look> expectedOthers = before;
    expectedOthers.remove(key);
    QCOMPARE(after, expectedOthers);
}

void SelectionTest::checkWithNothingHighlightedTouchesOnlyTheExample()
{
    ExercisePage *page = showZ24();
    QVERIFY(page);
    // The expected state is the page before the check with one change: the text of the example
    // Edit230 turns green.
    QHash<QString, Look> expected = snapshot(page->widget());
    pressCheck(page);
    const QString example = page->widget()->objectName() + QStringLiteral("/Edit230");
    expected[example].font = clGreen;
    QCOMPARE(snapshot(page->widget()), expected);
    // The example keeps its yellow background through the check.
    QCOMPARE(backgroundColour(box(page, QStringLiteral("Edit230"))), clYellow);
}

void SelectionTest::checkJudgesOnlyHighlightedWords()
{
    ExercisePage *page = showZ24();
    QVERIFY(page);
    click(page, QStringLiteral("Edit236")); // көзіме, row 3
    click(page, QStringLiteral("Edit240")); // Мен, row 5
    pressCheck(page);
    // A highlighted correct word turns green and keeps its yellow. A highlighted distractor turns
    // red and struck out. The unclicked correct word Edit241 is untouched, and the example is
    // greened.
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit236"))), (Look{"көзіме", clYellow, clGreen, false}));
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit240"))), (Look{"Мен", clYellow, clRed, true}));
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit241"))), (Look{"әкеме", clWindow, clBlack, false}));
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit230"))), (Look{"үйімізге", clYellow, clGreen, false}));

    // Reset returns every candidate of both lists to the window colour and black text. The example
    // goes back to yellow with black text.
    pressReset(page);
    SelectionEngine *engine = engineOf(page);
    for (const QList<WordBox *> *list : {&engine->distractors(), &engine->correct()}) {
        for (const WordBox *b : *list)
            QCOMPARE(lookOf(b), (Look{b->text(), clWindow, clBlack, false}));
    }
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit230"))), (Look{"үйімізге", clYellow, clBlack, false}));
}

void SelectionTest::exampleBoxesHaveNoClick()
{
    ExercisePage *page = showZ24();
    QVERIFY(page);
    // Build a second selection page, so a click could reach another page's box.
    ExercisePage *other = showFixture(QStringLiteral("selection_z51.json"));
    QVERIFY(other);
    // Switch back to Z24 so the clicks reach its boxes.
    m_form->showPage(QStringLiteral("Z24"));
    const QHash<QString, Look> before = snapshot(m_form.get());
    // The three row-1 boxes are all examples. Neither a click nor a double click on them may
    // change any box on either page.
    for (const QString &name : {QStringLiteral("Edit229"), QStringLiteral("Edit230"), QStringLiteral("Edit231")}) {
        click(page, name);
        doubleClick(box(page, name));
    }
    QCOMPARE(snapshot(m_form.get()), before);
}

void SelectionTest::checkAndResetReadNoFile()
{
    // No mark pictures in the current directory: the check still judges and shows no message.
    QTemporaryDir empty;
    // The empty directory replaces the run directory that init set. cleanup restores the original
    // one.
    QDir::setCurrent(empty.path());
    ExercisePage *page = showZ24();
    QVERIFY(page);
    testsupport::MessageBoxCatcher boxes(500);
    // Edit252 is a correct word, so the check turns its text green.
    click(page, QStringLiteral("Edit252"));
    pressCheck(page);
    QCOMPARE(fontColour(box(page, QStringLiteral("Edit252"))), clGreen);
    pressReset(page);
    QCOMPARE(fontColour(box(page, QStringLiteral("Edit252"))), clBlack);
    // A message box would be modal: it would have opened (and been caught) inside the click.
    QCOMPARE(boxes.count(), 0);
}

void SelectionTest::pageKeepsVerdictsWhenLeft()
{
    ExercisePage *page = showZ24();
    QVERIFY(page);
    // Edit238 is a correct word and Edit239 a distractor, so the check draws one green and one
    // red.
    click(page, QStringLiteral("Edit238"));
    click(page, QStringLiteral("Edit239"));
    pressCheck(page);
    const QHash<QString, Look> judged = snapshot(page->widget());
    // Next leads to Z25. Going on to glav and back to Z24 must find the page exactly as judged.
    QTest::mouseClick(page->button(CommandButton::Role::Next), Qt::LeftButton);
    QCOMPARE(m_form->currentPageName(), QStringLiteral("Z25"));
    m_form->showPage(QStringLiteral("glav"));
    m_form->showPage(QStringLiteral("Z24"));
    QCOMPARE(snapshot(page->widget()), judged);
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit239"))).font, clRed);
}

// ---------------------------------------------------------------- per-page settings

void SelectionTest::checkAndResetPerPageSettings_data()
{
    QTest::addColumn<QString>("fixture"); // empty: page Z24
    QTest::addColumn<QString>("distractor");
    QTest::addColumn<QString>("correct");
    // The background of the two judged words after the check: yellow where the page keeps the
    // highlight, the window colour where the check clears it.
    QTest::addColumn<QColor>("judgedBackground");
    QTest::addColumn<bool>("strikeOut");
    QTest::addColumn<QString>("example");
    // The example's look after the check and after the reset. These differ by page; for example,
    // Z19's example stays green after the reset.
    QTest::addColumn<Look>("exampleChecked");
    QTest::addColumn<Look>("exampleReset");

    QTest::newRow("Z24: keeps the highlight, strikes out")
        << QString() << "Edit240" << "Edit236" << clYellow << true
        << "Edit230" << Look{"үйімізге", clYellow, clGreen} << Look{"үйімізге", clYellow, clBlack};
    QTest::newRow("Z9: the example is left alone")
        << "selection_z9.json" << "Edit1" << "Edit11" << clYellow << true
        << "Edit4" << Look{"өлеңдер", clWindow, clBlack} << Look{"өлеңдер", clWindow, clBlack};
    QTest::newRow("Z15: clears the highlight; reset blackens the example only")
        << "selection_z15.json" << "Edit107" << "Edit105" << clWindow << true
        << "Edit108" << Look{"менікі.", clWindow, clGreen} << Look{"менікі.", clWindow, clBlack};
    QTest::newRow("Z19: reset makes the example yellow, text stays green")
        << "selection_z19.json" << "Edit149" << "Edit150" << clYellow << true
        << "Edit142" << Look{"әннің", clYellow, clGreen} << Look{"әннің", clYellow, clGreen};
    QTest::newRow("Z34: keeps the highlight")
        << "selection_z34.json" << "Edit403" << "Edit404" << clYellow << true
        << "Edit401" << Look{"үйінде", clYellow, clGreen} << Look{"үйінде", clYellow, clBlack};
    QTest::newRow("Z39: clears the highlight, the example stays yellow")
        << "selection_z39.json" << "Edit477" << "Edit483" << clWindow << true
        << "Edit480" << Look{"лауреатымен", clYellow, clGreen} << Look{"лауреатымен", clYellow, clBlack};
    QTest::newRow("Z44: two example numerals")
        << "selection_z44.json" << "Edit514" << "Edit520" << clWindow << true
        << "Edit515" << Look{"төрт", clWindow, clGreen} << Look{"төрт", clYellow, clBlack};
    QTest::newRow("Z46: no strike-out")
        << "selection_z46.json" << "Edit548" << "Edit552" << clWindow << false
        << "Edit546" << Look{"Екеуін", clWindow, clGreen} << Look{"Екеуін", clYellow, clBlack};
    QTest::newRow("Z51: clears the highlight")
        << "selection_z51.json" << "Edit592" << "Edit600" << clWindow << true
        << "Edit591" << Look{"Бұл", clWindow, clGreen} << Look{"Бұл", clYellow, clBlack};
}

void SelectionTest::checkAndResetPerPageSettings()
{
    QFETCH(QString, fixture);
    QFETCH(QString, distractor);
    QFETCH(QString, correct);
    QFETCH(QColor, judgedBackground);
    QFETCH(bool, strikeOut);
    QFETCH(QString, example);
    QFETCH(Look, exampleChecked);
    QFETCH(Look, exampleReset);
    ExercisePage *page = fixture.isEmpty() ? showZ24() : showFixture(fixture);
    QVERIFY(page);
    SelectionEngine *engine = engineOf(page);
    QVERIFY(engine);
    // The fixture's boxes are first confirmed to be in the expected lists, so a wrong data row
    // fails here and not as a colour mismatch later.
    QVERIFY(engine->distractors().contains(box(page, distractor)));
    QVERIFY(engine->correct().contains(box(page, correct)));

    // One distractor and one correct word are highlighted, then judged. The distractor turns red,
    // struck out where strikeOut is set, and the correct word turns green, both on
    // judgedBackground.
    click(page, distractor);
    click(page, correct);
    pressCheck(page);
    const WordBox *d = box(page, distractor);
    const WordBox *c = box(page, correct);
    QCOMPARE(lookOf(d), (Look{d->text(), judgedBackground, clRed, strikeOut}));
    QCOMPARE(lookOf(c), (Look{c->text(), judgedBackground, clGreen, false}));
    QCOMPARE(lookOf(box(page, example)), exampleChecked);
    // The unselected candidates are untouched.
    for (const QList<WordBox *> *list : {&engine->distractors(), &engine->correct()}) {
        for (const WordBox *b : *list) {
            if (b != d && b != c)
                QCOMPARE(lookOf(b), (Look{b->text(), clWindow, clBlack, false}));
        }
    }

    // Reset restores both judged words to the window colour and black text on every page. Only the
    // example's reset look differs between pages.
    pressReset(page);
    QCOMPARE(lookOf(d), (Look{d->text(), clWindow, clBlack, false}));
    QCOMPARE(lookOf(c), (Look{c->text(), clWindow, clBlack, false}));
    QCOMPARE(lookOf(box(page, example)), exampleReset);
}

void SelectionTest::clickOnAJudgedWord_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Look>("firstClick");
    QTest::addColumn<Look>("secondClick");
    // Z24 keeps the verdict colours until the reset; Z51 blackens the text at every click.
    QTest::newRow("Z24") << QString() << "Edit240" << Look{"Мен", clWindow, clRed, true}
                         << Look{"Мен", clYellow, clRed, true};
    QTest::newRow("Z51") << "selection_z51.json" << "Edit592" << Look{"күн", clYellow, clBlack, true}
                         << Look{"күн", clWindow, clBlack, true};
    QTest::newRow("Z51 right word") << "selection_z51.json" << "Edit600" << Look{"Мына", clYellow, clBlack, false}
                                    << Look{"Мына", clWindow, clBlack, false};
}

void SelectionTest::clickOnAJudgedWord()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(Look, firstClick);
    QFETCH(Look, secondClick);
    ExercisePage *page = fixture.isEmpty() ? showZ24() : showFixture(fixture);
    QVERIFY(page);
    click(page, name);
    pressCheck(page);
    // The first click after the check toggles from the judged background. On Z24 the kept yellow
    // goes to the window colour with the red staying. On Z51 the cleared highlight goes back to
    // yellow with black text.
    click(page, name);
    QCOMPARE(lookOf(box(page, name)), firstClick);
    click(page, name);
    QCOMPARE(lookOf(box(page, name)), secondClick);
    pressReset(page);
    // Reset removes colours and strike-out whatever the clicks left.
    QCOMPARE(lookOf(box(page, name)), (Look{firstClick.text, clWindow, clBlack, false}));
}

void SelectionTest::secondCheckChangesNothingWhenTheHighlightIsCleared()
{
    ExercisePage *page = showFixture(QStringLiteral("selection_z51.json"));
    QVERIFY(page);
    for (const QString &name : {QStringLiteral("Edit592"), QStringLiteral("Edit600"), QStringLiteral("Edit602")})
        click(page, name);
    pressCheck(page);
    const QHash<QString, Look> judged = snapshot(page->widget());
    // Z51 clears the highlight at the check, so no box is left yellow.
    for (const Look &l : judged)
        QVERIFY2(l.background != clYellow, qPrintable(l.text));
    // With nothing highlighted, a second check leaves every verdict as the first check drew it.
    pressCheck(page);
    QCOMPARE(snapshot(page->widget()), judged);
}

void SelectionTest::refreshReselectsTheExampleOnZ9()
{
    ExercisePage *page = showFixture(QStringLiteral("selection_z9.json"));
    QVERIFY(page);
    WordBox *example = box(page, QStringLiteral("Edit4"));
    // Z9's example starts unhighlighted, and the first real move over the sheet highlights it.
    QCOMPARE(backgroundColour(example), clWindow);
    moveOverBackground(page);
    QCOMPARE(backgroundColour(example), clYellow);
    // Clicks toggle the example like a candidate. The third click below leaves it unhighlighted
    // before the check and the reset.
    click(page, QStringLiteral("Edit4"));
    QCOMPARE(backgroundColour(example), clWindow);
    click(page, QStringLiteral("Edit4"));
    QCOMPARE(backgroundColour(example), clYellow);
    click(page, QStringLiteral("Edit4"));
    pressCheck(page);
    pressReset(page);
    QCOMPARE(lookOf(example), (Look{"өлеңдер", clWindow, clBlack, false}));
    // After the reset the example is unhighlighted again, and the next refresh highlights it once
    // more.
    moveOverBackground(page);
    QCOMPARE(backgroundColour(example), clYellow);
    // The example is in neither list: highlighting it is never judged.
    pressCheck(page);
    QCOMPARE(lookOf(example), (Look{"өлеңдер", clYellow, clBlack, false}));
}

void SelectionTest::exampleClickAndDoubleClickOnZ15()
{
    ExercisePage *page = showFixture(QStringLiteral("selection_z15.json"));
    QVERIFY(page);
    WordBox *example = box(page, QStringLiteral("Edit108"));
    // After the double click the example is still unhighlighted. A single click then highlights
    // it, and a further click keeps it highlighted.
    doubleClick(example);
    QCOMPARE(backgroundColour(example), clWindow);
    click(page, QStringLiteral("Edit108"));
    QCOMPARE(backgroundColour(example), clYellow);
    click(page, QStringLiteral("Edit108")); // a click only selects
    QCOMPARE(backgroundColour(example), clYellow);
    pressCheck(page);
    pressReset(page);
    // Reset clears the example's highlight, and a click afterwards highlights it again with black
    // text.
    QCOMPARE(lookOf(example), (Look{"менікі.", clWindow, clBlack, false}));
    click(page, QStringLiteral("Edit108"));
    QCOMPARE(lookOf(example), (Look{"менікі.", clYellow, clBlack, false}));
    // The display box of row 2 has no click.
    const Look display = lookOf(box(page, QStringLiteral("Edit115")));
    click(page, QStringLiteral("Edit115"));
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit115"))), display);
}

void SelectionTest::exampleNumeralsKeepTheirClickOnZ44()
{
    ExercisePage *page = showFixture(QStringLiteral("selection_z44.json"));
    QVERIFY(page);
    // Checking with nothing highlighted turns both example numerals green.
    pressCheck(page);
    for (const QString &name : {QStringLiteral("Edit513"), QStringLiteral("Edit515")})
        QCOMPARE(lookOf(box(page, name)).font, clGreen);
    pressReset(page);
    // After the reset, a click toggles Edit513 to the window colour while Edit515 stays yellow.
    // The next check turns both green whatever their backgrounds.
    click(page, QStringLiteral("Edit513"));
    QCOMPARE(backgroundColour(box(page, QStringLiteral("Edit513"))), clWindow);
    QCOMPARE(backgroundColour(box(page, QStringLiteral("Edit515"))), clYellow);
    pressCheck(page);
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit513"))), (Look{"Бір", clWindow, clGreen, false}));
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit515"))), (Look{"төрт", clWindow, clGreen, false}));
}

void SelectionTest::exampleRowTogglesAreNeverJudgedOnZ34()
{
    ExercisePage *page = showFixture(QStringLiteral("selection_z34.json"));
    QVERIFY(page);
    // Edit400 on the example row toggles, but neither the check nor the reset changes its look.
    click(page, QStringLiteral("Edit400"));
    pressCheck(page);
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit400"))), (Look{"ағамның", clYellow, clBlack, false}));
    pressReset(page);
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit400"))), (Look{"ағамның", clYellow, clBlack, false}));
    click(page, QStringLiteral("Edit400"));
    QCOMPARE(backgroundColour(box(page, QStringLiteral("Edit400"))), clWindow);
    // Its neighbour without a click stays as it is.
    click(page, QStringLiteral("Edit402"));
    QCOMPARE(backgroundColour(box(page, QStringLiteral("Edit402"))), clWindow);
}

void SelectionTest::struckOutExampleSentenceStaysStruckOut()
{
    ExercisePage *page = showFixture(QStringLiteral("selection_z19.json"));
    QVERIFY(page);
    WordBox *sentence = box(page, QStringLiteral("Edit145"));
    // Edit145 is struck out by design. Two rounds of check and reset, with a distractor
    // highlighted, leave that and its text colour as designed.
    QVERIFY(sentence->font().strikeOut());
    click(page, QStringLiteral("Edit149"));
    for (int round = 0; round < 2; ++round) {
        pressCheck(page);
        QVERIFY(sentence->font().strikeOut());
        pressReset(page);
        QVERIFY(sentence->font().strikeOut());
    }
    QCOMPARE(fontColour(sentence), clWindowText);
}

void SelectionTest::underlineSelectionOnZ112()
{
    ExercisePage *page = showFixture(QStringLiteral("selection_z112.json"));
    QVERIFY(page);
    auto underlined = [this, page](const char *name) { return box(page, QString::fromLatin1(name))->font().underline(); };
    // On this page a click underlines the word and leaves its background white instead of turning
    // it yellow.
    click(page, QStringLiteral("Edit1091")); // Күн
    click(page, QStringLiteral("Edit1092")); // суық.
    QVERIFY(underlined("Edit1091"));
    QCOMPARE(backgroundColour(box(page, QStringLiteral("Edit1091"))), clWhite);
    // Two clicks on Edit1088 undo each other.
    click(page, QStringLiteral("Edit1088"));
    click(page, QStringLiteral("Edit1088"));
    QVERIFY(!underlined("Edit1088"));
    pressCheck(page);
    // The check paints a right subject on the info-tip background with green text and a wrong word
    // red on white. The example Edit1086 gets the right look too, and the underlines stay.
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit1091"))), (Look{"Күн", clInfoBk, clGreen, false}));
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit1092"))), (Look{"суық.", clWhite, clRed, false}));
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit1086"))), (Look{"Марал ", clInfoBk, clGreen, false}));
    QVERIFY(underlined("Edit1091") && underlined("Edit1092") && underlined("Edit1086"));
    // Edit1088, clicked twice, ends unselected and is not judged.
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit1088"))), (Look{"отбасымен", clWhite, clBlack, false}));
    // A second click removes the underline; the red stays until the reset.
    click(page, QStringLiteral("Edit1092"));
    QVERIFY(!underlined("Edit1092"));
    QCOMPARE(fontColour(box(page, QStringLiteral("Edit1092"))), clRed);
    // The example has no click.
    click(page, QStringLiteral("Edit1086"));
    QVERIFY(underlined("Edit1086"));
    pressReset(page);
    // Reset removes the underline and the colours of both answers, while the example keeps its
    // underline but loses its colours.
    for (const char *name : {"Edit1091", "Edit1092"}) {
        QCOMPARE(lookOf(box(page, QString::fromLatin1(name))).font, clBlack);
        QCOMPARE(backgroundColour(box(page, QString::fromLatin1(name))), clWindow);
        QVERIFY(!underlined(name));
    }
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit1086"))), (Look{"Марал ", clWindow, clBlack, false}));
    QVERIFY(underlined("Edit1086"));
}

void SelectionTest::z112AsksOnlyForSubjects()
{
    // This test uses the shipped Z112 page, not the fixture.
    m_form->showPage(QStringLiteral("Z112"));
    ExercisePage *page = m_form->exercisePages()->page(QStringLiteral("Z112"));
    SelectionEngine *engine = engineOf(page);
    QVERIFY(engine);
    QCOMPARE(engine->config().distractors.name, QStringLiteral("z112"));
    QCOMPARE(engine->config().correct.name, QStringLiteral("z112z"));
    QStringList subjects;
    for (const WordBox *b : engine->correct())
        subjects << b->text();
    // "дастарқан" is the object of жайды: a wrong answer, not a subject.
    QCOMPARE(subjects, (QStringList{"Күн", "Қар", "Бекен", "Шаңғысы", "балалар", "бiрi", "бiрi", "Марал", "тамақ"}));
    QCOMPARE(engine->distractors().size(), 27);
    QCOMPARE(box(page, QStringLiteral("Edit1094"))->text(), QStringLiteral("қалың."));
    click(page, QStringLiteral("Edit1115"));
    click(page, QStringLiteral("Edit1112"));
    pressCheck(page);
    // "дастарқан" is in the distractor list, so it is judged red on white.
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit1115"))), (Look{"дастарқан", clWhite, clRed}));
    QCOMPARE(lookOf(box(page, QStringLiteral("Edit1112"))), (Look{"Марал", clInfoBk, clGreen}));
    // The five lines read as running text: boxes of a line follow each other
    // without overlap, and every line stays inside the text's frame.
    QMap<int, QList<WordBox *>> lines;
    for (int n = 1086; n <= 1122; ++n) {
        WordBox *b = box(page, QStringLiteral("Edit%1").arg(n));
        QVERIFY(b);
        lines[b->y()].append(b);
        // Each word must fit its box width, as on Z24.
        QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) < b->width(), qPrintable(b->objectName()));
    }
    // The 37 boxes Edit1086 to Edit1122 fall on exactly five lines, grouped by top edge.
    QCOMPARE(lines.keys(), (QList<int>{157, 189, 224, 260, 298}));
    for (const QList<WordBox *> &line : std::as_const(lines)) {
        for (int i = 1; i < line.size(); ++i)
            QVERIFY2(line[i]->x() > line[i - 1]->geometry().right(), qPrintable(line[i]->objectName()));
        QVERIFY2(line.last()->geometry().right() < 790, qPrintable(line.last()->objectName()));
    }
}

// ---------------------------------------------------------------- line selection

void SelectionTest::linesJudgedByMarks_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QColor>("selectedBackground");
    QTest::addColumn<QColor>("selectedText");
    // From the rows below: a selected correct line gets the tick and a selected distractor the
    // cross. Unselected lines show no mark, so nothing selected means no mark at all.
    QTest::addColumn<QStringList>("marks"); // per mark: "tick", "cross" or "" (hidden)
    // Z81 shows a selected line by a yellow background, and Z108 by red text on white.
    QTest::newRow("Z81: yellow lines")
        << "selection_z81.json" << QStringList{"Edit974", "Edit976"} << clYellow << clBlack
        << QStringList{"cross", "", "tick", ""};
    QTest::newRow("Z108: red text")
        << "selection_z108.json" << QStringList{"Edit1078", "Edit1079"} << clWhite << clRed
        << QStringList{"tick", "cross", ""};
    QTest::newRow("Z108: nothing selected") << "selection_z108.json" << QStringList{} << clWhite << clRed
                                            << QStringList{"", "", ""};
}

void SelectionTest::linesJudgedByMarks()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, selected);
    QFETCH(QColor, selectedBackground);
    QFETCH(QColor, selectedText);
    QFETCH(QStringList, marks);
    ExercisePage *page = showFixture(fixture);
    SelectionEngine *engine = engineOf(page);
    QVERIFY(engine);
    // marks() pairs each judged line with its mark picture, in the order the data rows list them.
    QCOMPARE(engine->marks().size(), marks.size());
    for (const QString &name : selected) {
        click(page, name);
        QCOMPARE(backgroundColour(box(page, name)), selectedBackground);
        QCOMPARE(fontColour(box(page, name)), selectedText);
    }
    for (int round = 0; round < 2; ++round) { // checking twice shows the same
        pressCheck(page);
        for (int i = 0; i < marks.size(); ++i) {
            const auto &[line, mark] = engine->marks().at(i);
            QVERIFY2(mark->isVisible() == !marks[i].isEmpty(), qPrintable(mark->objectName()));
            if (!marks[i].isEmpty())
                QCOMPARE(mark->pictureFile(), marks[i] == QLatin1String("tick") ? ExercisePage::tickFile()
                                                                                 : ExercisePage::crossFile());
            // The check leaves the selection as it is.
            QCOMPARE(engine->isSelected(line), selected.contains(line->objectName()));
        }
    }
    pressReset(page);
    for (const auto &[line, mark] : engine->marks()) {
        QVERIFY(!mark->isVisible());
        // After the reset every mark is hidden and every line is black on its base colour: the
        // window colour on the yellow-selection page, white on the red-text one.
        QCOMPARE(lookOf(line), (Look{line->text(), selectedBackground == clYellow ? clWindow : selectedBackground, clBlack}));
    }
}

void SelectionTest::markStaysUntilTheNextCheck()
{
    ExercisePage *page = showFixture(QStringLiteral("selection_z81.json"));
    QVERIFY(page);
    auto *mark = page->controlAs<PictureBox>(QStringLiteral("Image510"));
    // Edit974 is a wrong line on Z81, so its mark Image510 shows the cross.
    click(page, QStringLiteral("Edit974"));
    pressCheck(page);
    QCOMPARE(mark->pictureFile(), ExercisePage::crossFile());
    // Unselecting the line keeps the cross shown. Only the next check, finding the line
    // unselected, hides it.
    click(page, QStringLiteral("Edit974"));
    QCOMPARE(backgroundColour(box(page, QStringLiteral("Edit974"))), clWindow);
    QVERIFY(mark->isVisible());
    pressCheck(page);
    QVERIFY(!mark->isVisible());
}

void SelectionTest::exampleLineIsNeverJudged()
{
    ExercisePage *page = showFixture(QStringLiteral("selection_z81.json"));
    QVERIFY(page);
    WordBox *example = box(page, QStringLiteral("Edit973"));
    // The example line Edit973 starts yellow. A click clears it, another restores it, and the
    // check and reset leave it yellow with black text.
    click(page, QStringLiteral("Edit973"));
    QCOMPARE(backgroundColour(example), clWindow);
    click(page, QStringLiteral("Edit973"));
    QCOMPARE(backgroundColour(example), clYellow);
    pressCheck(page);
    pressReset(page);
    QCOMPARE(lookOf(example), (Look{example->text(), clYellow, clBlack}));
    for (const auto &[line, mark] : engineOf(page)->marks())
        QVERIFY(line != example);
}

void SelectionTest::missingMarkFileStopsTheLineCheck()
{
    QTemporaryDir dir;
    // Only the tick picture is copied into the new current directory.
    QVERIFY(QFile::copy(QDir(testsupport::runDir()).filePath(ExercisePage::tickFile()),
                        dir.filePath(ExercisePage::tickFile())));
    QDir::setCurrent(dir.path()); // no cross picture here
    ExercisePage *page = showFixture(QStringLiteral("selection_z81.json"));
    QVERIFY(page);
    click(page, QStringLiteral("Edit975"));
    testsupport::MessageBoxCatcher boxes;
    pressCheck(page);
    // Exactly one message box appears, and it names the cross picture that could not be read.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.texts().constFirst().contains(ExercisePage::crossFile()));
    // The first line, unselected and not expected, gets the tick picture and is hidden again;
    // the check stops at the second line: it and the later lines keep their stored picture and
    // stay shown.
    auto mark = [page](const char *name) { return page->controlAs<PictureBox>(QString::fromLatin1(name)); };
    QVERIFY(!mark("Image510")->isVisible());
    QCOMPARE(mark("Image510")->pictureFile(), ExercisePage::tickFile());
    for (const char *name : {"Image511", "Image512", "Image513"}) {
        QVERIFY2(mark(name)->isVisible(), name);
        QCOMPARE(mark(name)->pictureFile(), QString());
    }
    pressReset(page);
    // Reset hides the marks the stopped check left shown.
    QVERIFY(!mark("Image511")->isVisible());
}

// ---------------------------------------------------------------- word groups (Z92)

namespace {
// The rows of Z92 from row 2 down: the boxes of each line and its mark.
struct Z92Line
{
    // The boxes of one line, with several boxes for a word group.
    QStringList boxes;
    // Object name of the picture that marks the line.
    const char *mark;
};
const QList<Z92Line> &z92Lines()
{
    // Rows 2 to 9 in order. The groups are rows 4, 7, 8 and 9, and row 9 lists Edit1018 last, out
    // of name order.
    static const QList<Z92Line> lines{
        {{"Edit1013"}, "Image594"},
        {{"Edit1014"}, "Image595"},
        {{"Edit1015", "Edit1016", "Edit1017"}, "Image596"},
        {{"Edit1019"}, "Image597"},
        {{"Edit1020"}, "Image598"},
        {{"Edit1021", "Edit1022", "Edit1023"}, "Image599"},
        {{"Edit1024", "Edit1025", "Edit1026"}, "Image600"},
        {{"Edit1027", "Edit1028", "Edit1018"}, "Image601"},
    };
    return lines;
}
} // namespace

void SelectionTest::z92ClickSetsTheWholeGroup_data()
{
    QTest::addColumn<QStringList>("group");
    QTest::addColumn<QString>("first");  // clicked to select
    QTest::addColumn<QString>("second"); // clicked to unselect
    QTest::newRow("row 4 by its conjunction, back by its last box")
        << QStringList{"Edit1015", "Edit1016", "Edit1017"} << "Edit1016" << "Edit1017";
    QTest::newRow("row 9 by its last box (out of name order), back by its first")
        << QStringList{"Edit1027", "Edit1028", "Edit1018"} << "Edit1018" << "Edit1027";
    QTest::newRow("row 8 by its first box, back by the same box")
        << QStringList{"Edit1024", "Edit1025", "Edit1026"} << "Edit1024" << "Edit1024";
    QTest::newRow("a single line alone") << QStringList{"Edit1020"} << "Edit1020" << "Edit1020";
}

void SelectionTest::z92ClickSetsTheWholeGroup()
{
    QFETCH(QStringList, group);
    QFETCH(QString, first);
    QFETCH(QString, second);
    m_form->showPage(QStringLiteral("Z92"));
    ExercisePage *page = m_form->exercisePages()->page(QStringLiteral("Z92"));
    QVERIFY(page);
    const QHash<QString, Look> before = snapshot(page->widget());
    for (const QString &name : group)
        QCOMPARE(lookOf(box(page, name)), (Look{box(page, name)->text(), clWhite, clBlack}));
    // A click on any member selects all members, whose text turns to the highlight colour.
    click(page, first);
    for (const QString &name : group)
        QCOMPARE(lookOf(box(page, name)), (Look{box(page, name)->text(), clWhite, clHighlight}));
    // Nothing outside the group changed.
    QHash<QString, Look> others = snapshot(page->widget());
    for (const QString &name : group)
        others.remove(page->widget()->objectName() + u'/' + name);
    for (auto it = others.cbegin(); it != others.cend(); ++it)
        QCOMPARE(it.value(), before.value(it.key()));
    // The second click, on the same or another member, unselects the whole group and restores the
    // snapshot exactly.
    click(page, second);
    QCOMPARE(snapshot(page->widget()), before);
}

void SelectionTest::z92CheckJudgesGroupsAndSingles_data()
{
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QStringList>("marks"); // rows 2 to 9: "tick", "cross" or "" (hidden)
    QTest::newRow("nothing selected: no mark")
        << QStringList{} << QStringList{"", "", "", "", "", "", "", ""};
    // One member of each group selects the group, so rows 4, 7, 8 and 9 are ticked.
    QTest::newRow("the four groups: ticks")
        << QStringList{"Edit1016", "Edit1021", "Edit1026", "Edit1018"}
        << QStringList{"", "", "tick", "", "", "tick", "tick", "tick"};
    QTest::newRow("singles: crosses")
        << QStringList{"Edit1013", "Edit1014", "Edit1019", "Edit1020"}
        << QStringList{"cross", "cross", "", "cross", "cross", "", "", ""};
    QTest::newRow("a group and a single")
        << QStringList{"Edit1025", "Edit1019"} << QStringList{"", "", "", "cross", "", "", "tick", ""};
    // Row 4, clicked twice, is unselected again and gets no mark. Only row 7, selected through
    // Edit1022, is ticked.
    QTest::newRow("a group selected and unselected again")
        << QStringList{"Edit1015", "Edit1017", "Edit1022"} << QStringList{"", "", "", "", "", "tick", "", ""};
}

void SelectionTest::z92CheckJudgesGroupsAndSingles()
{
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, marks);
    m_form->showPage(QStringLiteral("Z92"));
    ExercisePage *page = m_form->exercisePages()->page(QStringLiteral("Z92"));
    QVERIFY(page);
    for (const QString &name : clicked)
        click(page, name);
    for (int round = 0; round < 2; ++round) { // a second check shows the same
        pressCheck(page);
        for (int i = 0; i < z92Lines().size(); ++i) {
            const Z92Line &line = z92Lines().at(i);
            auto *mark = page->controlAs<PictureBox>(QString::fromLatin1(line.mark));
            QVERIFY2(mark->isVisible() == !marks.at(i).isEmpty(), line.mark);
            if (!marks.at(i).isEmpty())
                QCOMPARE(mark->pictureFile(), marks.at(i) == QLatin1String("tick") ? ExercisePage::tickFile()
                                                                                   : ExercisePage::crossFile());
            // The conjunction of a group judged right is underlined; nothing else is.
            for (const QString &name : line.boxes) {
                // A box whose text has exactly three characters is taken as the conjunction of its
                // group.
                const bool conjunction = box(page, name)->text().size() == 3;
                QVERIFY2(box(page, name)->font().underline() == (conjunction && marks.at(i) == QLatin1String("tick")),
                         qPrintable(name));
            }
        }
    }
    // The example's Edit1011 keeps its underline through both checks.
    QVERIFY(box(page, QStringLiteral("Edit1011"))->font().underline());
}

void SelectionTest::z92PartlySelectedGroupIsCrossed()
{
    m_form->showPage(QStringLiteral("Z92"));
    ExercisePage *page = m_form->exercisePages()->page(QStringLiteral("Z92"));
    QVERIFY(page);
    auto *mark = page->controlAs<PictureBox>(QStringLiteral("Image599"));
    // A state clicks never make (a click sets the whole group): only one box
    // of row 7 shows the selection. The line is judged as not selected.
    setFontColour(box(page, QStringLiteral("Edit1023")), clHighlight);
    pressCheck(page);
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->pictureFile(), ExercisePage::crossFile());
    QVERIFY(!box(page, QStringLiteral("Edit1022"))->font().underline());
    // Its next click sets the whole group from the clicked box's look.
    click(page, QStringLiteral("Edit1023"));
    for (const char *name : {"Edit1021", "Edit1022", "Edit1023"})
        QCOMPARE(fontColour(box(page, QString::fromLatin1(name))), clBlack);
    // A click on Edit1021 then selects the whole group. The check ticks it and underlines its
    // conjunction Edit1022.
    click(page, QStringLiteral("Edit1021"));
    pressCheck(page);
    QCOMPARE(mark->pictureFile(), ExercisePage::tickFile());
    QVERIFY(box(page, QStringLiteral("Edit1022"))->font().underline());
}

void SelectionTest::z92ResetClearsEveryConjunctionUnderline()
{
    m_form->showPage(QStringLiteral("Z92"));
    ExercisePage *page = m_form->exercisePages()->page(QStringLiteral("Z92"));
    QVERIFY(page);
    // Group row 7, through Edit1022, and single row 3, through Edit1014, are selected.
    click(page, QStringLiteral("Edit1022"));
    click(page, QStringLiteral("Edit1014"));
    pressCheck(page);
    QVERIFY(box(page, QStringLiteral("Edit1022"))->font().underline());
    // Unselecting a judged group keeps its underline and tick until the next check or the reset.
    click(page, QStringLiteral("Edit1023"));
    QVERIFY(box(page, QStringLiteral("Edit1022"))->font().underline());
    QVERIFY(page->control(QStringLiteral("Image599"))->isVisible());
    // The group is selected again before the reset, so the reset is tested on a selected, judged
    // group.
    click(page, QStringLiteral("Edit1023"));
    pressReset(page);
    for (const Z92Line &line : z92Lines()) {
        QVERIFY(!page->control(QString::fromLatin1(line.mark))->isVisible());
        for (const QString &name : line.boxes) {
            const WordBox *b = box(page, name);
            QCOMPARE(lookOf(b), (Look{b->text(), clWhite, clBlack}));
            QVERIFY2(!b->font().underline(), qPrintable(name));
        }
    }
    // The example's "мен" loses its underline too, and nothing brings it back.
    QVERIFY(!box(page, QStringLiteral("Edit1011"))->font().underline());
    // Neither a refresh by pointer move nor a new check brings the underline back.
    moveOverBackground(page);
    pressCheck(page);
    QVERIFY(!box(page, QStringLiteral("Edit1011"))->font().underline());
}

void SelectionTest::z92ExampleHasNoClickAndTheRefreshHighlightsIt()
{
    m_form->showPage(QStringLiteral("Z92"));
    ExercisePage *page = m_form->exercisePages()->page(QStringLiteral("Z92"));
    QVERIFY(page);
    // The three boxes of the example row start in the highlight colour with the forbidden cursor.
    const QStringList example{"Edit1010", "Edit1011", "Edit1012"};
    for (const QString &name : example) {
        QCOMPARE(fontColour(box(page, name)), clHighlight);
        QCOMPARE(box(page, name)->cursor().shape(), Qt::ForbiddenCursor);
    }
    QVERIFY(box(page, QStringLiteral("Edit1011"))->font().underline());
    const QHash<QString, Look> before = snapshot(page->widget());
    for (const QString &name : example)
        click(page, name);
    QCOMPARE(snapshot(page->widget()), before);
    // Blackened by hand, the example is highlighted again at the next move over the sheet;
    // the candidates keep their look.
    for (const QString &name : example)
        setFontColour(box(page, name), clBlack);
    // Edit1016 selects row 4 before the refresh, to show that a refresh keeps a candidate's
    // selection.
    click(page, QStringLiteral("Edit1016"));
    moveOverBackground(page);
    for (const QString &name : example)
        QCOMPARE(fontColour(box(page, name)), clHighlight);
    QCOMPARE(fontColour(box(page, QStringLiteral("Edit1016"))), clHighlight);
    // An unselected candidate stays black after the refresh.
    QCOMPARE(fontColour(box(page, QStringLiteral("Edit1013"))), clBlack);
    QCOMPARE(box(page, QStringLiteral("Edit1017"))->text(), QStringLiteral("суретіңді әкел."));
}

// ---------------------------------------------------------------- the word box

void SelectionTest::wordBoxNeverKeepsTheFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("candidate") << "Edit236";
    QTest::newRow("example") << "Edit230";
    QTest::newRow("box with a trailing blank") << "Edit232";
}

void SelectionTest::wordBoxNeverKeepsTheFocus()
{
    QFETCH(QString, name);
    ExercisePage *page = showZ24();
    QVERIFY(page);
    // The window must be active. Otherwise hasFocus would be false for every widget, and these
    // checks would pass even if a box took the focus.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    WordBox *b = box(page, name);
    const QString text = b->text();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, 10));
    QVERIFY(!b->hasFocus());
    QVERIFY(!qobject_cast<WordBox *>(QApplication::focusWidget()));
    doubleClick(b, QPoint(8, 10));
    QVERIFY(!b->hasFocus());
    // A double click selects no text in the box.
    QCOMPARE(b->selectedText(), QString());
    // Keys sent straight at the box change nothing.
    QTest::keyClicks(b, QStringLiteral("abc 1"));
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(b->text(), text);
    // Asking for the focus directly is refused as well.
    b->setFocus(Qt::OtherFocusReason);
    // Even a direct setFocus call leaves the box without focus.
    QVERIFY(!b->hasFocus());
}

void SelectionTest::tabNeverLeavesACaretInAWordBox()
{
    ExercisePage *page = showZ24();
    QVERIFY(page);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    const QHash<QString, Look> before = snapshot(page->widget());
    // 60 rounds, where every seventh (i = 6, 13, 20 and so on) uses Backtab, so the focus travels
    // both ways along the tab chain.
    for (int i = 0; i < 60; ++i) {
        // Keys go to the focused widget, or to the window while nothing has the focus.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get();
        QTest::keyClick(target, i % 7 == 6 ? Qt::Key_Backtab : Qt::Key_Tab);
        // An X typed after each move would show in any box that took the focus, and the final
        // snapshot catches any text change.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get(), Qt::Key_X);
        QVERIFY2(!qobject_cast<WordBox *>(QApplication::focusWidget()), qPrintable(QString::number(i)));
    }
    QCOMPARE(snapshot(page->widget()), before);
}

// ---------------------------------------------------------------- background refresh

void SelectionTest::refreshWritesTheContentStrings()
{
    QTemporaryDir dir;
    // The ini has a [Main] section with keys Z24_1 to Z24_23, each valued "слово" plus its number.
    QString ini = QStringLiteral("[Main]\n");
    for (int k = 1; k <= 23; ++k)
        ini += QStringLiteral("Z24_%1=слово%1\n").arg(k);
    m_form.reset(); // one window at a time: the pointer moves over this one
    m_form = testsupport::makeForm(testsupport::writeIni(dir, ini));
    ExercisePage *page = showZ24();
    QVERIFY(page);
    QCOMPARE(box(page, QStringLiteral("Edit236"))->text(), QStringLiteral("көзіме")); // design text until the first move
    moveOverBackground(page);
    // Content string k feeds its own set of boxes: Z24_1 goes to Edit229, Z24_4 to Edit232, and
    // Z24_5 to both Edit233 and Edit249.
    const QList<QPair<QString, QString>> fed{
        {"Edit229", "слово1"},  {"Edit230", "слово2"},  {"Edit232", "слово4"},  {"Edit233", "слово5"},
        {"Edit234", "слово6"},  {"Edit249", "слово5"},  {"Edit250", "слово15"}, {"Edit262", "слово23"},
        // Boxes without a content string keep their design text.
        {"Edit240", "Мен"},     {"Edit242", "телефон"}, {"Edit256", "балама"},  {"Edit263", "жазды."},
    };
    for (const auto &[name, text] : fed)
        QCOMPARE(box(page, name)->text(), text);
}

void SelectionTest::refreshKeepsSelectionsAndVerdicts()
{
    ExercisePage *page = showZ24();
    QVERIFY(page);
    // Edit245 and Edit252 are judged, then Edit233 is highlighted without a check, so the snapshot
    // holds both verdicts and a plain selection.
    click(page, QStringLiteral("Edit245"));
    click(page, QStringLiteral("Edit252"));
    pressCheck(page);
    click(page, QStringLiteral("Edit233"));
    const QHash<QString, Look> before = snapshot(page->widget());
    moveOverBackground(page);
    // Two moves: the first refresh and a second one with nothing new must both leave every box as
    // it was.
    moveOverBackground(page);
    QCOMPARE(snapshot(page->widget()), before);
    // The shipped content strings hold the design texts, the mended spelling included.
    QCOMPARE(cs(QStringLiteral("z24_6")), QStringLiteral("кетесің?"));
    QCOMPARE(cs(QStringLiteral("z24_4")), QStringLiteral("Қалаға "));
}

void SelectionTest::missingContentStringsBlankTheFedBoxes()
{
    QTemporaryDir dir;
    m_form.reset(); // one window at a time: the pointer moves over this one
    // The ini path names a file that does not exist in the temporary directory.
    m_form = testsupport::makeForm(dir.filePath(QStringLiteral("absent.ini")));
    ExercisePage *page = showZ24();
    QVERIFY(page);
    moveOverBackground(page);
    // A fed box with no string becomes empty, while the unfed Edit240 keeps its design text.
    QCOMPARE(box(page, QStringLiteral("Edit236"))->text(), QString());
    QCOMPARE(box(page, QStringLiteral("Edit240"))->text(), QStringLiteral("Мен"));
    // A blank box is still clicked and judged.
    click(page, QStringLiteral("Edit236"));
    QCOMPARE(backgroundColour(box(page, QStringLiteral("Edit236"))), clYellow);
    pressCheck(page);
    QCOMPARE(fontColour(box(page, QStringLiteral("Edit236"))), clGreen);
}

namespace {
// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    // Every event is counted when it is a paint and passed on. Returning false lets the box handle
    // its paints normally.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

void SelectionTest::unchangedRefreshRepaintsNothing()
{
    ExercisePage *page = showZ24();
    QVERIFY(page);
    // A first move feeds the boxes, and settle lets the resulting paints finish before counting
    // starts.
    moveOverBackground(page);
    testsupport::settle();
    WordBox *fed = box(page, QStringLiteral("Edit236"));
    PaintCounter counter;
    fed->installEventFilter(&counter);
    // Five further moves with unchanged strings must not repaint the fed box.
    for (int i = 0; i < 5; ++i) {
        moveOverBackground(page);
        testsupport::settle();
    }
    QCOMPARE(counter.paints, 0);
    // A real change does repaint: the counter sees paints at all.
    click(page, QStringLiteral("Edit236"));
    // QTRY_VERIFY keeps checking for a while, so a repaint that comes after the click is still
    // counted.
    QTRY_VERIFY(counter.paints > 0);
}

// ---------------------------------------------------------------- description errors

void SelectionTest::brokenEngineBlocks_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("message");
    // A valid pair of lists: distractors Edit2 and Edit3 and correct Edit4, leaving Edit1 free to
    // be an example.
    const QString lists = QStringLiteral(R"("distractors": {"list": "z24", "boxes": ["Edit2", "Edit3"]}, )"
                                         R"("correct": {"list": "z24z", "boxes": ["Edit4"]})");
    // The range Edit2..Edit4 puts Edit4 among the distractors, while the correct list names it
    // too.
    QTest::newRow("box in both lists")
        << R"("distractors": {"list": "z24", "boxes": ["Edit2..Edit4"]}, "correct": {"list": "z24z", "boxes": ["Edit4"]})"
        << "\"Edit4\" is in both answer lists";
    QTest::newRow("box twice in a list")
        << R"("distractors": {"list": "z24", "boxes": ["Edit2", "Edit2"]}, "correct": {"list": "z24z", "boxes": ["Edit4"]})"
        << "appears twice";
    QTest::newRow("example is a candidate") << lists + R"(, "example": ["Edit3"])" << "cannot be an example word";
    QTest::newRow("unknown behaviour flag") << lists + R"(, "behaviour": {"strikeout": true})" << "strikeout";
    QTest::newRow("flag of the wrong type") << lists + R"(, "behaviour": {"strikeOut": "yes"})" << "behaviour.strikeOut";
    QTest::newRow("unknown example action") << lists + R"(, "behaviour": {"exampleAtReset": "white"})" << "white";
    QTest::newRow("list of a label") << R"("distractors": {"list": "z24", "boxes": ["Label1"]}, "correct": {"list": "z24z", "boxes": ["Edit4"]})"
                                     << "\"Label1\" is a label, expected edit";
    QTest::newRow("no such box") << R"("distractors": {"list": "z24", "boxes": ["Edit9"]}, "correct": {"list": "z24z", "boxes": ["Edit4"]})"
                                 << "no control \"Edit9\"";
    QTest::newRow("list with an empty name") << R"("distractors": {"list": "", "boxes": ["Edit2"]}, "correct": {"list": "z24z", "boxes": ["Edit4"]})"
                                             << "needs a name";
    QTest::newRow("marks without judging by marks") << lists + R"(, "marks": {"Edit2": "Image11"})" << "judged by marks";
    QTest::newRow("judged by marks without marks") << lists + R"(, "behaviour": {"judgeBy": "marks"})" << "missing field \"marks\"";
    QTest::newRow("candidate without a mark")
        << lists + R"(, "marks": {"Edit2": "Image11", "Edit4": "Image12"}, "behaviour": {"judgeBy": "marks"})"
        << "\"Edit3\" has no mark";
    QTest::newRow("mark of an example box")
        << lists + R"(, "marks": {"Edit1": "Image11", "Edit2": "Image11", "Edit3": "Image12", "Edit4": "Image12"}, "behaviour": {"judgeBy": "marks"})"
        << "\"Edit1\" is in neither answer list";
    QTest::newRow("mark that is a label")
        << lists + R"(, "marks": {"Edit2": "Label1", "Edit3": "Image11", "Edit4": "Image12"}, "behaviour": {"judgeBy": "marks"})"
        << "\"Label1\" is a label, expected mark";
    QTest::newRow("empty list") << R"("distractors": {"list": "z24", "boxes": []}, "correct": {"list": "z24z", "boxes": ["Edit4"]})"
                                << "at least one box";
    QTest::newRow("same list names") << R"("distractors": {"list": "z24", "boxes": ["Edit2"]}, "correct": {"list": "z24", "boxes": ["Edit4"]})"
                                     << "different names";
    QTest::newRow("click of a candidate") << lists + R"(, "exampleClicks": {"Edit2": "toggle"})" << "is a candidate";
    QTest::newRow("unknown example click") << lists + R"(, "exampleClicks": {"Edit1": "wiggle"})" << "wiggle";
    QTest::newRow("unknown field") << lists + R"(, "items": [])" << "items";
    QTest::newRow("unknown selection look") << lists + R"(, "behaviour": {"selectBy": "italic"})" << "italic";
    // Lists Edit2, Edit3 | Edit4; the group of Edit2 and Edit3 has its mark on Edit2.
    const QString byMarks = lists + QStringLiteral(R"(, "marks": {"Edit2": "Image11", "Edit4": "Image12"}, "behaviour": {"judgeBy": "marks"})");
    QTest::newRow("group judged by colours")
        << lists + R"(, "groups": [{"boxes": ["Edit2", "Edit3"]}])" << "groups are judged by marks";
    QTest::newRow("group of one box")
        << lists + R"(, "marks": {"Edit2": "Image11", "Edit3": "Image11", "Edit4": "Image12"}, "behaviour": {"judgeBy": "marks"}, "groups": [{"boxes": ["Edit2"]}])"
        << "at least two boxes";
    QTest::newRow("group across the lists")
        << lists + R"(, "marks": {"Edit2": "Image11", "Edit3": "Image12"}, "behaviour": {"judgeBy": "marks"}, "groups": [{"boxes": ["Edit3", "Edit4"]}])"
        << "all distractors, all correct or all example";
    QTest::newRow("box twice in a group")
        << byMarks + R"(, "groups": [{"boxes": ["Edit2", "Edit3", "Edit2"]}])" << "\"Edit2\" is in two groups, or twice in one";
    QTest::newRow("underline outside its group")
        << byMarks + R"(, "groups": [{"boxes": ["Edit2", "Edit3"], "underlineWhenRight": "Edit4"}])"
        << "\"Edit4\" is not a box of its group";
    QTest::newRow("two marks in a group")
        << lists + R"(, "marks": {"Edit2": "Image11", "Edit3": "Image11", "Edit4": "Image12"}, "behaviour": {"judgeBy": "marks"}, "groups": [{"boxes": ["Edit2", "Edit3"]}])"
        << "has a mark already";
    QTest::newRow("group without a mark")
        << lists + R"(, "marks": {"Edit4": "Image12"}, "behaviour": {"judgeBy": "marks"}, "groups": [{"boxes": ["Edit2", "Edit3"]}])"
        << "has no mark";
}

void SelectionTest::brokenEngineBlocks()
{
    QFETCH(QString, engine);
    QFETCH(QString, message);
    // A minimal page: one label, two marks Image11 and Image12, and one row of four edits Edit1 to
    // Edit4 named from the row's first name. Each data row's engine fields are spliced in at %1.
    const QString text = QStringLiteral(R"({"version": 1, "page": "Z24",
  "background": {"name": "Image1"},
  "frame": {"previous": "B1", "check": "B2", "reset": "B3", "next": "B4", "ruleLink": "Panel1"},
  "controls": [{"name": "Label1", "class": "label", "rect": [0, 0, 10, 10]},
               {"names": "Image11..Image12", "class": "mark", "left": 10, "tops": [100, 140], "size": [24, 24]}],
  "rows": [{"class": "edit", "top": 100, "left": 100, "height": 28, "first": "Edit1", "cells": ["а", "б", "в", "г"]}],
  "engines": [{"kind": "selection", %1}]})")
                             .arg(engine);
    QStringList errors;
    const auto desc = loadPageDescription(QStringLiteral("Z24.json"), text.toUtf8(), &errors);
    QVERIFY(!desc);
    // One fault, one message, and it names the fault.
    QVERIFY2(errors.size() == 1 && errors.constFirst().contains(message), qPrintable(errors.join(u'\n')));
    // The messages carry the file name given to the loader, followed by a colon.
    QVERIFY2(errors.join(u'\n').contains(QLatin1String("Z24.json:")), qPrintable(errors.join(u'\n')));
}

// ---------------------------------------------------------------- solver

void SelectionTest::solverAnswersEveryVariant_data()
{
    QTest::addColumn<QString>("fixture"); // empty: page Z24
    QTest::newRow("Z24") << QString();
    // Names without ".json" are shipped pages shown directly, not fixtures.
    QTest::newRow("Z92") << QStringLiteral("Z92");
    QTest::newRow("Z112") << QStringLiteral("Z112");
    for (const char *f : {"selection_z9.json", "selection_z15.json", "selection_z19.json", "selection_z46.json",
                          "selection_z51.json", "selection_z81.json", "selection_z108.json", "selection_z112.json"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void SelectionTest::solverAnswersEveryVariant()
{
    QFETCH(QString, fixture);
    ExercisePage *page = nullptr;
    if (fixture.isEmpty()) {
        page = showZ24();
    } else if (!fixture.endsWith(QLatin1String(".json"))) {
        m_form->showPage(fixture);
        page = m_form->exercisePages()->page(fixture);
    } else {
        page = showFixture(fixture);
    }
    QVERIFY(page);
    const testsupport::Solver *solver = testsupport::solverFor(QStringLiteral("selection"));
    QVERIFY(solver);
    SelectionEngine *engine = engineOf(page);
    // The solver answers right, then wrong. A right answer selects exactly the correct list, and a
    // wrong one exactly the distractors.
    for (const bool correct : {true, false}) {
        solver->answer(*page, *engine, correct);
        for (const WordBox *b : engine->correct())
            QCOMPARE(engine->isSelected(b), correct);
        for (const WordBox *b : engine->distractors())
            QCOMPARE(engine->isSelected(b), !correct);
        pressCheck(page);
        solver->verifyJudged(*page, *engine, correct);
        // Reset between the two passes, so the wrong answer starts from the page's starting state,
        // which verifyStart checks.
        pressReset(page);
        solver->verifyStart(*page, *engine);
    }
}

// Renders Z24 before and after a check into the folder named by
// KAZGRAM_SCREENSHOTS (skipped when it is not set).
void SelectionTest::screenshots()
{
    const QString out = qEnvironmentVariable("KAZGRAM_SCREENSHOTS");
    if (out.isEmpty())
        QSKIP("set KAZGRAM_SCREENSHOTS to a folder to write the screenshots");
    ExercisePage *page = showZ24();
    QVERIFY(page);
    // The first move refreshes the page, so the start picture shows the fed texts and the
    // example's highlight.
    moveOverBackground(page);
    auto grab = [&](const QString &file) {
        // settle lets pending paints finish before the page is grabbed.
        testsupport::settle();
        QVERIFY(page->widget()->grab().save(QDir(out).filePath(file)));
    };
    grab(QStringLiteral("Z24-start.png"));
    // A learner's answer: four right words, one missed, two wrong ones.
    for (const char *name : {"Edit236", "Edit238", "Edit241", "Edit252", "Edit261", "Edit245", "Edit248"})
        click(page, QString::fromLatin1(name));
    pressCheck(page);
    grab(QStringLiteral("Z24-checked.png"));
}

// QTEST_MAIN supplies main(), which creates the application object and runs the private slots in
// declaration order.
QTEST_MAIN(SelectionTest)
#include "test_selection.moc"
