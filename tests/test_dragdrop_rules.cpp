// The drop rules of the drag-and-drop kind that the reference pages do not use
// (copy, fixed-text, use-up with placeholder dots, move with a word bank and
// the return drop, slots that push the rest of their sentence), on a fixture
// page, and the strict reading of the engine block.
#include "common/colours.h"
#include "exercises/dragdrop/dragcontroller.h"
#include "exercises/dragdrop/dragdropengine.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/probeengine.h"
#include "support/solvers.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;

namespace testsupport {
// The optional point is given only where the drop spot matters, as in the return to the bank in
// moveDropAndReturnToTheBank; every other call leaves it at QPoint(-1, -1).
void dragTo(QWidget *source, QWidget *target, QPoint at = QPoint(-1, -1));
}
using testsupport::dragTo;

// Each test gets a fresh form and page from init, and cleanup removes them, so no drop, mark or
// hidden tile carries over into the next test.
class DragDropRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Before each test, saves the working directory and switches to the run directory. It then
    // builds a form from a temporary ini whose Z20_1 content string is "сегіз" and loads the
    // fixture page.
    void init();
    // m_page is cleared before m_form is reset because the page pointer was taken from that form.
    // The old working directory is restored last, so later tests resolve paths as before.
    void cleanup();
    void copyDropReplacesAndKeepsTheTile();
    void fixedDropWritesTheTilesOwnText();
    void useUpDropDisablesAndStrikesOut();
    void moveDropAndReturnToTheBank();
    void bankAndBoxesRefuseWhatTheyDoNotTake_data();
    void bankAndBoxesRefuseWhatTheyDoNotTake();
    void slotDropPushesTheSentenceOn();
    void solverAnswersEveryRule();
    void brokenEngineBlocks_data();
    void brokenEngineBlocks();

private:
    // Sets the fixture as the override for page Z21 before showPage, so the page that is shown and
    // fetched is built from dragdrop_rules.json; m_page stays null if loading fails.
    void build();
    QWidget *c(const char *name) { return m_page->control(QString::fromLatin1(name)); }
    // Reads through the engine's boxText rather than a widget property, so it works the same for
    // edits and for labels used as slots or tiles.
    QString text(const char *name) { return dragdrop::Engine::boxText(c(name)); }
    // A hidden mark reads as an empty string, so "no mark" compares equal to QString() in the
    // tests.
    QString markFile(const char *name)
    {
        auto *m = m_page->controlAs<PictureBox>(QString::fromLatin1(name));
        return m->isVisible() ? m->pictureFile() : QString();
    }
    void click(CommandButton::Role role) { QTest::mouseClick(m_page->button(role), Qt::LeftButton); }

    // Holds the ini file written in init; it must outlive m_form, which was made from that file.
    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    QString m_oldCwd;
};

void DragDropRulesTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm(testsupport::writeIni(m_dir, QStringLiteral("[Main]\nZ20_1=сегіз\n")));
    build();
}

void DragDropRulesTest::cleanup()
{
    m_page = nullptr;
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

void DragDropRulesTest::build()
{
    QStringList errors;
    auto desc = testsupport::loadTestDescription(QStringLiteral("dragdrop_rules.json"), &errors);
    QVERIFY2(desc, qPrintable(errors.join(u'\n')));
    m_form->exercisePages()->setDescriptionOverride(QStringLiteral("Z21"), desc);
    m_form->showPage(QStringLiteral("Z21"));
    m_page = m_form->exercisePages()->page(QStringLiteral("Z21"));
    QVERIFY(m_page);
}

// Copy rule: a second drop onto Edit1 replaces the first word, and both tiles stay enabled however
// often they are used. Edit1 ends with "екі" and gets a cross; Edit2 gets a tick. Edit3 is outside
// judging, so it keeps "бір" and Image3 stays hidden even after Reset.
void DragDropRulesTest::copyDropReplacesAndKeepsTheTile()
{
    dragTo(c("Label1"), c("Edit1"));
    dragTo(c("Label2"), c("Edit1")); // replaces
    dragTo(c("Label2"), c("Edit2")); // the same tile again
    dragTo(c("Label1"), c("Edit3")); // a box that is never judged nor reset
    QCOMPARE(text("Edit1"), QStringLiteral("екі"));
    QCOMPARE(text("Edit2"), QStringLiteral("екі"));
    QCOMPARE(text("Edit3"), QStringLiteral("бір"));
    QVERIFY(c("Label1")->isEnabled() && c("Label2")->isEnabled());
    click(CommandButton::Role::Check);
    QCOMPARE(markFile("Image1"), ExercisePage::crossFile());
    QCOMPARE(markFile("Image2"), ExercisePage::tickFile());
    QCOMPARE(markFile("Image3"), QString()); // Edit3 has no mark
    click(CommandButton::Role::Reset);
    QCOMPARE(text("Edit1"), QString());
    QCOMPARE(text("Edit2"), QString());
    QCOMPARE(text("Edit3"), QStringLiteral("бір"));
    QCOMPARE(markFile("Image1"), QString());
}

// Fixed rule: a drop writes the tile's configured text, not its caption. Label3 shows "алты" but
// writes the Z20_1 content string "сегіз" set in init. Reset puts the five-dot placeholder back
// rather than emptying the boxes.
void DragDropRulesTest::fixedDropWritesTheTilesOwnText()
{
    // Unanswered dotted boxes are not empty: crosses.
    click(CommandButton::Role::Check);
    QCOMPARE(markFile("Image4"), ExercisePage::crossFile());
    QCOMPARE(markFile("Image5"), ExercisePage::crossFile());
    dragTo(c("Label3"), c("Edit5"));
    dragTo(c("Label4"), c("Edit4"));
    QCOMPARE(text("Label3"), QStringLiteral("алты"));
    QCOMPARE(text("Edit5"), QStringLiteral("сегіз")); // the content string, whatever the tile shows
    QCOMPARE(text("Edit4"), QStringLiteral("жеті"));
    click(CommandButton::Role::Check);
    QCOMPARE(markFile("Image4"), ExercisePage::tickFile());
    QCOMPARE(markFile("Image5"), ExercisePage::tickFile());
    click(CommandButton::Role::Reset);
    QCOMPARE(text("Edit4"), QStringLiteral("....."));
    QCOMPARE(text("Edit5"), QStringLiteral("....."));
}

// Use-up rule: a dropped tile is disabled and struck out, and using Label5 reveals ComboBox1 while
// ComboBox2 stays hidden. A box that still shows its dots gets no mark here. Reset re-enables
// every tile, clears the strike-out, restores the dots and hides ComboBox1 again.
void DragDropRulesTest::useUpDropDisablesAndStrikesOut()
{
    QVERIFY(c("ComboBox1")->isHidden());
    dragTo(c("Label5"), c("Edit6"));
    QCOMPARE(text("Edit6"), QStringLiteral("көр"));
    QVERIFY(!c("Label5")->isEnabled());
    QVERIFY(c("Label5")->font().strikeOut());
    QVERIFY(c("ComboBox1")->isVisible());
    QVERIFY(c("ComboBox2")->isHidden());
    // A used tile starts no drag.
    dragTo(c("Label5"), c("Edit7"));
    QCOMPARE(text("Edit7"), QStringLiteral("....."));
    click(CommandButton::Role::Check);
    QCOMPARE(markFile("Image6"), ExercisePage::tickFile());
    QCOMPARE(markFile("Image7"), QString()); // still its dots: no mark on this engine
    // Overwriting uses up the second tile too; the first stays used.
    dragTo(c("Label6"), c("Edit6"));
    QCOMPARE(text("Edit6"), QStringLiteral("аш"));
    QVERIFY(!c("Label6")->isEnabled());
    QVERIFY(!c("Label5")->isEnabled());
    click(CommandButton::Role::Reset);
    for (const char *t : {"Label5", "Label6"}) {
        QVERIFY(c(t)->isEnabled());
        QVERIFY(!c(t)->font().strikeOut());
    }
    QCOMPARE(text("Edit6"), QStringLiteral("....."));
    QVERIFY(c("ComboBox1")->isHidden());
    // The refresh restores the tile look.
    setFontColour(c("Label5"), colours::clRed);
    QTest::mouseMove(m_page->background(), QPoint(780, 540));
    QTest::mouseMove(m_page->background(), QPoint(790, 545));
    QCOMPARE(fontColour(c("Label5")), colours::clMaroon);
}

// Move rule: a dropped word leaves the bank, and a filled box takes no second word. Dragging the
// filled box back returns Label7 to its own bank geometry (8, 10, 60, 28), whatever the drop point
// (250, 25) inside Panel1.
void DragDropRulesTest::moveDropAndReturnToTheBank()
{
    dragTo(c("Label7"), c("Edit8"));
    QCOMPARE(text("Edit8"), QStringLiteral("төрт"));
    QVERIFY(c("Label7")->isHidden());
    // A filled box ignores a further word; it stays in the bank.
    dragTo(c("Label8"), c("Edit8"));
    QCOMPARE(text("Edit8"), QStringLiteral("төрт"));
    QVERIFY(c("Label8")->isVisible());
    // An empty box dragged onto the bank changes nothing.
    dragTo(c("Edit9"), c("Panel1"));
    QCOMPARE(text("Edit9"), QString());
    // The filled box gives its word back to its own place in the bank.
    dragTo(c("Edit8"), c("Panel1"), QPoint(250, 25));
    QCOMPARE(text("Edit8"), QString());
    QVERIFY(c("Label7")->isVisible());
    QCOMPARE(c("Label7")->geometry(), QRect(8, 10, 60, 28));
    dragTo(c("Label8"), c("Edit8"));
    dragTo(c("Label7"), c("Edit9"));
    click(CommandButton::Role::Check);
    QCOMPARE(markFile("Image8"), ExercisePage::tickFile());
    QCOMPARE(markFile("Image9"), ExercisePage::tickFile());
    click(CommandButton::Role::Reset);
    QVERIFY(c("Label7")->isVisible() && c("Label8")->isVisible());
    QCOMPARE(text("Edit8"), QString());
    QCOMPARE(text("Edit9"), QString());
}

// Each row names the dragged control, the control it hovers over, and whether the override cursor
// should show acceptance there. The filled box is accepted only over the bank or a word in it; a
// bank tile is refused over the bank itself.
void DragDropRulesTest::bankAndBoxesRefuseWhatTheyDoNotTake_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("filled box over the bank") << "Edit8" << "Panel1" << true;
    QTest::newRow("filled box over a word in the bank") << "Edit8" << "Label8" << true;
    QTest::newRow("filled box over another box") << "Edit8" << "Edit9" << false;
    QTest::newRow("tile over the bank") << "Label8" << "Panel1" << false;
    QTest::newRow("tile of another engine over a box") << "Label1" << "Edit9" << true;
}

// Drives the drag by hand so the cursor can be read while hovering. The drag first fills Edit8
// with "төрт" so the filled-box rows have a word to return. The press is followed by a move two
// pixels past startDragDistance to start the drag.
void DragDropRulesTest::bankAndBoxesRefuseWhatTheyDoNotTake()
{
    QFETCH(QString, source);
    QFETCH(QString, over);
    QFETCH(bool, accepted);
    dragTo(c("Label7"), c("Edit8"));
    QWidget *s = m_page->control(source);
    QWidget *target = m_page->control(over);
    const QPoint start = s->rect().center();
    QTest::mousePress(s, Qt::LeftButton, {}, start);
    QTest::mouseMove(s, start + QPoint(0, QApplication::startDragDistance() + 2));
    // The hover point is 8 px inside the target's right edge at half its height, mapped from the
    // target into the source's coordinates, because QTest moves are given relative to the source
    // widget. For a 60 px wide target that is x = 52.
    const QPoint end = s->mapFromGlobal(target->mapToGlobal(QPoint(target->width() - 8, target->height() / 2)));
    QTest::mouseMove(s, end);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(),
             accepted ? DragController::kAcceptCursor : DragController::kRefuseCursor);
    QTest::mouseRelease(s, Qt::LeftButton, {}, end);
    // After release the override cursor must be gone, so a finished drag leaves no accept or
    // refuse cursor behind.
    QVERIFY(!QGuiApplication::overrideCursor());
    // Only the return of the filled box changed anything.
    const bool returned = source == QLatin1String("Edit8") && accepted;
    QCOMPARE(text("Edit8"), returned ? QString() : QStringLiteral("төрт"));
    QCOMPARE(c("Label7")->isVisible(), returned);
    QVERIFY(c("Label8")->isVisible());
    QCOMPARE(text("Edit9"), QString());
}

// Slot rule: Label9 dropped into the slot Label10 widens it from 158 to 179 px and pushes Label11
// from x 236 to 251. Reset empties the slot and puts both geometries back, leaving Label11's text
// unchanged.
void DragDropRulesTest::slotDropPushesTheSentenceOn()
{
    dragTo(c("Label9"), c("Label10"));
    QCOMPARE(text("Label10"), QStringLiteral("шөре-шөре, лағым,"));
    QCOMPARE(c("Label10")->geometry(), QRect(67, 480, 179, 28));
    QCOMPARE(c("Label11")->geometry(), QRect(251, 480, 138, 28));
    click(CommandButton::Role::Check);
    QCOMPARE(markFile("Image10"), ExercisePage::tickFile());
    click(CommandButton::Role::Reset);
    QCOMPARE(text("Label10"), QString());
    QCOMPARE(c("Label10")->geometry(), QRect(67, 480, 158, 28));
    QCOMPARE(c("Label11")->geometry(), QRect(236, 480, 138, 28));
    QCOMPARE(text("Label11"), QStringLiteral("шөп жей ғой!"));
}

// The course audit's solver is generic: it answers every rule of the fixture
// right and wrong, and finds the start state after each reset.
void DragDropRulesTest::solverAnswersEveryRule()
{
    // The solver is registered first and then looked up by the kind "dragdrop"; the fixture is
    // expected to hold exactly five engines. The outer loop answers all engines right, then all
    // wrong, and checks marks and the reset start state each time.
    testsupport::registerDragDropSolver();
    const testsupport::Solver *solver = testsupport::solverFor(QStringLiteral("dragdrop"));
    QVERIFY(solver);
    QCOMPARE(m_page->engines().size(), 5);
    for (const bool correct : {true, false}) {
        for (PageEngine *engine : m_page->engines())
            solver->answer(*m_page, *engine, correct);
        click(CommandButton::Role::Check);
        for (PageEngine *engine : m_page->engines()) {
            solver->verifyJudged(*m_page, *engine, correct);
            // A failed check inside the solver returns only from the solver's own function, so the
            // test asks QTest whether it has failed and stops before checking later engines.
            if (QTest::currentTestFailed())
                return;
        }
        click(CommandButton::Role::Reset);
        for (PageEngine *engine : m_page->engines()) {
            solver->verifyStart(*m_page, *engine);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// Each row holds the inside of a single engine object, plus a fragment that must appear in the
// loader's errors. Most rows share the two-label tiles prefix, so that only the field under test
// is broken.
void DragDropRulesTest::brokenEngineBlocks_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("message");
    const QString tiles = QStringLiteral(R"("kind": "dragdrop", "tiles": ["Label1", "Label2"], )");
    QTest::newRow("unknown rule") << tiles + R"("rule": "swap", "items": [])" << "engines[0].rule";
    QTest::newRow("unknown field") << tiles + R"("rule": "copy", "items": [], "colour": 1)" << "unknown field";
    QTest::newRow("keys one short")
        << tiles + R"("rule": "copy", "items": [{"mark": "Image1", "boxes": ["Edit1", "Edit2"], "keys": ["a"]}])"
        << "expected 2 keys";
    QTest::newRow("a tile that is no label")
        << R"("kind": "dragdrop", "rule": "copy", "tiles": ["Edit1"], "items": [])" << "expected label";
    QTest::newRow("a box of no such name")
        << tiles + R"("rule": "copy", "items": [{"mark": "Image1", "boxes": ["Edit77"], "keys": ["a"]}])"
        << "no control \"Edit77\"";
    QTest::newRow("accepting a tile of no engine")
        << tiles + R"("rule": "copy", "items": [{"mark": "Image1", "boxes": ["Edit1"], "keys": ["a"], "accepts": ["Label3"]}])"
        << "not one of the engine's tiles";
    QTest::newRow("a word bank without move drops")
        << tiles + R"("rule": "copy", "bank": "Panel1", "items": [])" << "a word bank belongs to move drops";
    QTest::newRow("judged item without a mark")
        << tiles + R"("rule": "copy", "items": [{"boxes": ["Edit1"], "keys": ["a"]}])" << "missing field \"mark\"";
    QTest::newRow("a key of no content string")
        << tiles + R"("rule": "copy", "items": [{"mark": "Image1", "boxes": ["Edit1"], "keys": [{"cs": "z999_1"}]}])"
        << "z999_1";
    QTest::newRow("a joined key of no parts")
        << tiles + R"("rule": "useUp", "items": [{"mark": "Image1", "boxes": ["Edit1"], "keys": [[]]}])"
        << "a joined key needs at least one part";
    QTest::newRow("a joined text that a tile writes")
        << tiles + R"("rule": "fixed", "writes": {"Label1": [{"cs": "z20_1"}, "ды"]}, "items": [])"
        << "engines[0].writes.Label1";
    QTest::newRow("list drops on boxes")
        << tiles + R"("rule": "list", "items": [{"boxes": ["Edit1"], "list": "Edit2", "marks": ["Image1"], "keys": []}])"
        << "not used by list drops";
    QTest::newRow("behaviour flag misspelt")
        << tiles + R"("rule": "reflow", "items": [], "behaviour": {"gaps": 3})" << "unknown field";
}

// Keeps the fixture up to its "engines": [ key and appends the row's engine, then closes the array
// and the top-level object, so everything after that key is dropped. Loading must fail, and the
// errors must both contain the row's message and name the fixture file followed by a colon.
void DragDropRulesTest::brokenEngineBlocks()
{
    QFETCH(QString, engine);
    QFETCH(QString, message);
    QFile f(QStringLiteral(KAZGRAM_TEST_DATA_DIR "/dragdrop_rules.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    const qsizetype at = text.indexOf(QStringLiteral("\"engines\": ["));
    // If the key were missing, indexOf would return -1 and the splice would be built from the
    // wrong prefix.
    QVERIFY(at > 0);
    text = text.left(at) + QStringLiteral("\"engines\": [{") + engine + QStringLiteral("}]\n}\n");
    QStringList errors;
    QVERIFY(!loadPageDescription(QStringLiteral("dragdrop_rules.json"), text.toUtf8(), &errors));
    QVERIFY2(errors.join(u'\n').contains(message), qPrintable(errors.join(u'\n')));
    QVERIFY2(errors.join(u'\n').contains(QStringLiteral("dragdrop_rules.json:")), qPrintable(errors.join(u'\n')));
}

// QTEST_MAIN creates the application the widgets need. The moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DragDropRulesTest)
#include "test_dragdrop_rules.moc"
