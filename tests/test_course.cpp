// The course audit: every exercise page of the catalogue loads from its
// description and is built with its frame; then the solver of each kind on
// the page answers it right (all ticks or greens), wrong (crosses or reds) and
// resets it (start look), so that every page is proven solvable and resettable.
#include "common/hints.h"
#include "exercises/frame/catalogue.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "navigation/rulesviewer.h"
#include "support/solvers.h"
#include "support/testsupport.h"

#include <QDir>
#include <QStackedWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using namespace kazgram;

namespace {
// Pages whose check and reset stand at 289 and 429 instead of 290 and 430.
const QStringList kNarrowPages{
    QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z3"), QStringLiteral("Z4"), QStringLiteral("Z5"),
    QStringLiteral("Z6"), QStringLiteral("Z7"), QStringLiteral("Z8"), QStringLiteral("Z9"), QStringLiteral("Z10"),
    QStringLiteral("Z11"), QStringLiteral("Z13"), QStringLiteral("Z14"), QStringLiteral("Z15"), QStringLiteral("Z16"),
    QStringLiteral("Z17"), QStringLiteral("Z18"), QStringLiteral("Z19"), QStringLiteral("Z20"), QStringLiteral("Z22"),
    QStringLiteral("Z24"), QStringLiteral("Z26"), QStringLiteral("Z28")};
// Pages whose command buttons show no hints.
const QStringList kHintlessPages{QStringLiteral("Z28"), QStringLiteral("Z31"), QStringLiteral("Z39"), QStringLiteral("Z51"),
                                 QStringLiteral("Z56"), QStringLiteral("Z67"), QStringLiteral("Z92")};
} // namespace

// Runs every catalogue page through one shared window: the frame checks in verifyFrame, then a
// right, a wrong and a reset round with the registered solvers. Two more slots check page Z12 and
// that control names are unique across the window.
class CourseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPage_data();
    void everyPage();
    void pageZ12StaysEmpty();
    void controlNamesAreUniqueInTheWindow();

private:
    void verifyFrame(ExercisePage &page, const CatalogueEntry &entry);
    // Built once in initTestCase and kept for all rows, so each row shows its page in the same
    // window rather than in a fresh one.
    std::unique_ptr<TForm1> m_form;
};

void CourseTest::initTestCase()
{
    // Pages and pictures are loaded relative to the current directory, so it must point at the run
    // directory before the window is made.
    QDir::setCurrent(testsupport::runDir());
    // Solvers are registered before any row asks solverFor for a kind. A kind with no solver makes
    // everyPage skip after the frame checks.
    testsupport::registerAllSolvers();
    m_form = testsupport::makeForm();
    // The rule link of every page switches to "erezhe", so that page is built up front for the
    // lesson and tree checks in verifyFrame.
    m_form->ensurePageBuilt(m_form->page(QStringLiteral("erezhe")));
}

void CourseTest::cleanupTestCase()
{
    // Destroys the shared window while the application object still exists.
    m_form.reset();
}

void CourseTest::everyPage_data()
{
    // One row per catalogue entry, named after its page, so a failure report names the page.
    QTest::addColumn<QString>("page");
    for (const CatalogueEntry &e : Catalogue::instance().entries())
        QTest::newRow(qPrintable(e.page)) << e.page;
}

void CourseTest::verifyFrame(ExercisePage &page, const CatalogueEntry &entry)
{
    const QString name = entry.page;
    // Command buttons share one top edge, 577, except on Z60 (586) and Z89 (584).
    int top = 577;
    if (name == QLatin1String("Z60"))
        top = 586;
    else if (name == QLatin1String("Z89"))
        top = 584;
    const bool narrow = kNarrowPages.contains(name);
    const int previousLeft = name == QLatin1String("Z33") ? 64 : 68;
    struct Expect
    {
        CommandButton::Role role;
        int left;
        int width;
    };
    // Previous and Next stand at the same places on every page, except Previous on Z33 at 64.
    // Every command button is 38 high.
    QList<Expect> expected{{CommandButton::Role::Previous, previousLeft, 100},
                           {CommandButton::Role::Next, 662, 100}};
    if (entry.fifth) {
        // Five buttons sit 14 pixels apart: Check spans 236..346, Reset 360..470 and Fifth
        // 484..594.
        expected << Expect{CommandButton::Role::Check, 236, 110} << Expect{CommandButton::Role::Reset, 360, 110}
                 << Expect{CommandButton::Role::Fifth, 484, 110};
    } else {
        // Without a fifth button the gap is 30: Check spans 290..400 and Reset starts at 430
        // (289..399 and 429 on narrow pages). No Fifth button may exist.
        expected << Expect{CommandButton::Role::Check, narrow ? 289 : 290, 110}
                 << Expect{CommandButton::Role::Reset, narrow ? 429 : 430, 110};
        QVERIFY(!page.button(CommandButton::Role::Fifth));
    }
    for (const Expect &e : expected) {
        CommandButton *b = page.button(e.role);
        // The failure message names the missing role, and the next check prints the wrong object
        // name.
        QVERIFY2(b, qPrintable(CommandButton::wordFor(e.role)));
        QVERIFY2(b->objectName().startsWith(QLatin1String("sSpeedButton")), qPrintable(b->objectName()));
        QCOMPARE(b->geometry(), QRect(e.left, top, e.width, 38));
        // Hints are expected on every command button, except on the hintless pages.
        QCOMPARE(HintController::hintsOn(b), !kHintlessPages.contains(name));
    }
    QVERIFY(page.ruleLink()->objectName().startsWith(QLatin1String("Panel")));
    QCOMPARE(page.ruleLink()->geometry(), QRect(8, 8, 137, 112));
    QVERIFY(page.background()->objectName().startsWith(QLatin1String("Image")));

    // Previous and next lead where the catalogue says (Z1's previous goes nowhere).
    QTest::mouseClick(page.button(CommandButton::Role::Next), Qt::LeftButton);
    // Clicking Next changes the current page, so the page is shown again before Previous is tried.
    QCOMPARE(m_form->currentPageName(), entry.next);
    m_form->showPage(name);
    QTest::mouseClick(page.button(CommandButton::Role::Previous), Qt::LeftButton);
    // When the catalogue lists "titul" as the previous page, the click is expected to leave this
    // page showing.
    QCOMPARE(m_form->currentPageName(), entry.previous == QLatin1String("titul") ? name : entry.previous);
    m_form->showPage(name);

    // The rule link opens the page's lesson and selects its node (Z3 leaves the tree alone).
    auto *tree = m_form->findChild<QTreeWidget *>(QStringLiteral("sTreeView1"));
    auto *browser = m_form->findChild<LessonBrowser *>(QStringLiteral("WebBrowser1"));
    QVERIFY(tree && browser);
    QTreeWidgetItem *before = tree->currentItem();
    QTest::mouseClick(page.ruleLink(), Qt::LeftButton, {}, QPoint(60, 50));
    QCOMPARE(m_form->currentPageName(), QStringLiteral("erezhe"));
    QVERIFY2(browser->location().endsWith(QStringLiteral("/page%1.jpg").arg(entry.lesson)), qPrintable(browser->location()));
    // A negative node in the catalogue means the tree's current item must stay as it was before
    // the click. Otherwise the first selected item must be the top-level item at that index.
    if (entry.node < 0)
        QCOMPARE(tree->currentItem(), before);
    else
        QCOMPARE(tree->indexOfTopLevelItem(tree->selectedItems().value(0)), entry.node);
    // Shows the page again so that everyPage goes on from it.
    m_form->showPage(name);
}

void CourseTest::everyPage()
{
    QFETCH(QString, page);
    const CatalogueEntry *entry = Catalogue::instance().entry(page);
    QVERIFY(entry);
    m_form->showPage(page);
    QCOMPARE(m_form->currentPageName(), page);
    ExercisePage *p = m_form->exercisePages()->page(page);
    QVERIFY2(p, qPrintable(QStringLiteral("%1 has no description").arg(page)));
    verifyFrame(*p, *entry);
    // A QVERIFY inside verifyFrame returns only from that helper, so the row stops here on a frame
    // failure.
    if (QTest::currentTestFailed())
        return;

    const QList<PageEngine *> engines = p->engines();
    // One engine must be built per description entry, in the same order. That lets index i pair an
    // engine with its kind.
    QCOMPARE(engines.size(), p->description().engines.size());
    QList<QPair<PageEngine *, const testsupport::Solver *>> solvable;
    for (int i = 0; i < engines.size(); ++i) {
        if (const testsupport::Solver *s = testsupport::solverFor(p->description().engines.at(i).kind))
            solvable.append({engines.at(i), s});
    }
    // Both skips come after verifyFrame, so the frame of a page without engines or without a
    // solver is still tested.
    if (engines.isEmpty())
        QSKIP("frame verified; the page's exercise is not built yet");
    if (solvable.size() != engines.size())
        QSKIP("frame verified; no solver for one of this page's exercise kinds yet");

    CommandButton *check = p->button(CommandButton::Role::Check);
    CommandButton *reset = p->button(CommandButton::Role::Reset);
    // Two rounds, right then wrong. Each ends with Reset and a start-look check, so the wrong
    // round begins from the start state.
    for (const bool correct : {true, false}) {
        for (auto &[engine, solver] : solvable) {
            solver->answer(*p, *engine, correct);
            // Checked after each solver call, since a failed verification inside a solver returns
            // only from that solver.
            if (QTest::currentTestFailed())
                return;
        }
        // A single Check click judges all engines of the page together.
        QTest::mouseClick(check, Qt::LeftButton);
        for (auto &[engine, solver] : solvable) {
            solver->verifyJudged(*p, *engine, correct);
            if (QTest::currentTestFailed())
                return;
        }
        QTest::mouseClick(reset, Qt::LeftButton);
        for (auto &[engine, solver] : solvable) {
            solver->verifyStart(*p, *engine);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void CourseTest::pageZ12StaysEmpty()
{
    m_form->showPage(QStringLiteral("Z12"));
    // Z12 has no exercise page, and showing it builds no child widgets on its page.
    QVERIFY(!m_form->exercisePages()->page(QStringLiteral("Z12")));
    QVERIFY(m_form->page(QStringLiteral("Z12"))->children().isEmpty());
}

void CourseTest::controlNamesAreUniqueInTheWindow()
{
    // Every control of the window has a name of its own, as handlers and tests
    // address controls by name.
    for (const QString &name : TForm1::pageNames())
        m_form->ensurePageBuilt(m_form->page(name));
    m_form->showPage(QStringLiteral("zhat"));
    QHash<QString, QString> seen; // name -> page
    QStringList clashes;
    QStringList places = TForm1::pageNames();
    places.prepend(QStringLiteral("Panel6"));
    // The empty name stands for the window itself. Only its direct children are taken there, which
    // leaves deeper widgets to the Panel6 and page passes.
    places.prepend(QString()); // the navigation bar on the window itself
    for (const QString &pageName : std::as_const(places)) {
        QList<QWidget *> widgets;
        if (pageName.isEmpty())
            widgets = m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        else if (pageName == QLatin1String("Panel6"))
            widgets = m_form->findChild<QWidget *>(pageName)->findChildren<QWidget *>();
        else
            widgets = m_form->page(pageName)->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            const QString n = w->objectName();
            // Names that Qt gives its internal widgets begin with "qt_". These and unnamed widgets
            // are skipped.
            if (n.isEmpty() || n.startsWith(QLatin1String("qt_")))
                continue;
            if (!QRegularExpression(QStringLiteral("^(Image|Label|Edit|ComboBox|sComboBox|ListBox|Panel|sSpeedButton|Shape|sLabel|sEdit|sWebLabel|WebBrowser|sTreeView|sScrollBox|sNotebook)\\d+$")).match(n).hasMatch())
                continue; // helper widgets of a control, not controls of the window
            // The first place a name is seen is kept, so a clash names the earlier place and the
            // current one, e.g. "Image5 on Z1 and Z2".
            if (seen.contains(n))
                clashes.append(QStringLiteral("%1 on %2 and %3").arg(n, seen.value(n), pageName));
            else
                seen.insert(n, pageName);
        }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

// Generates main, which creates the application object and runs every private slot of CourseTest.
// Data slots feed their test slots row by row.
QTEST_MAIN(CourseTest)
#include "test_course.moc"
