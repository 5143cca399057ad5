// The course pass of kazgram_bench, run in a process of its own on one
// platform. It prints one line per page of Notebook1:
//
//   row <page> <first> <later> <check> <reset> <fifth> <move> <check> <reset> <fifth> <move>
//
// in milliseconds ("-" where the page has no such thing): the first visit
// (which builds the page), the median of five later visits, then with every
// item answered right and then wrong: the check button, the reset button (the
// items answered and checked), the fifth button (the items answered) and the
// background refresh of a mouse move over the sheet (the items answered and
// checked). Buttons are clicked with real mouse events; the time is that of
// the click's handlers (painting is counted in the page visits). The answers
// come from the course audit's solvers (tests/support).
//
// Then "rss visited <KiB>" (every page visited once) and "rss exercised <KiB>"
// (at the end).
#include "measures.h"

#include "app/form.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/solvers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace kazgram;

namespace {

QString ms(double v)
{
    return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', 3);
}

// Runs what is pending, so that it does not fall into the next timed action.
void settle()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

template<typename F>
double timed(F &&f)
{
    settle();
    const qint64 start = bench::monotonicNs();
    f();
    const double v = (bench::monotonicNs() - start) / 1e6;
    settle();
    return v;
}

} // namespace

class CoursePass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void visits();
    void exercise_data();
    void exercise();
    void cleanupTestCase();

private:
    double visit(const QString &name);
    double moveOverSheet(ExercisePage &page);

    std::unique_ptr<TForm1> m_form;
    QHash<QString, QList<double>> m_visits; // first, later
    int m_moves = 0;
};

void CoursePass::initTestCase()
{
    testsupport::registerAllSolvers();
    m_form = std::make_unique<TForm1>();
    // Every first visit builds its page, as it does for a learner who comes
    // to a page before the idle building reached it.
    m_form->setBuildPagesWhenIdle(false);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->fadeTimer(), 5000);
    settle();
}

double CoursePass::visit(const QString &name)
{
    return timed([&] {
        m_form->showPage(name);
        m_form->notebook()->currentWidget()->repaint();
    });
}

void CoursePass::visits()
{
    const QStringList &names = TForm1::pageNames();
    for (const QString &name : names)
        m_visits[name].append(visit(name));
    std::printf("rss visited %lld\n", static_cast<long long>(bench::residentKb()));
    QHash<QString, QList<double>> later;
    for (int pass = 0; pass < 5; ++pass) {
        for (const QString &name : names)
            later[name].append(visit(name));
    }
    for (const QString &name : names)
        m_visits[name].append(bench::medianOf(later.value(name)));
    std::fflush(stdout);
}

void CoursePass::exercise_data()
{
    QTest::addColumn<QString>("page");
    for (const QString &name : TForm1::pageNames())
        QTest::newRow(qPrintable(name)) << name;
}

double CoursePass::moveOverSheet(ExercisePage &page)
{
    PageBackground *sheet = page.background();
    // A spot of the sheet away from the controls, a pixel aside each time.
    const QPoint at(540 + (++m_moves % 2), 100);
    const bool onLeave = page.description().background.refresh == QLatin1String("leave");
    return timed([&] {
        QMouseEvent move(QEvent::MouseMove, at, sheet->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(sheet, &move);
        if (onLeave) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(sheet, &leave);
        }
    });
}

void CoursePass::exercise()
{
    QFETCH(QString, page);
    QStringList cells{page, ms(m_visits.value(page).value(0, -1)), ms(m_visits.value(page).value(1, -1))};
    auto print = [&] {
        while (cells.size() < 11)
            cells.append(QStringLiteral("-"));
        std::printf("row %s\n", qPrintable(cells.join(QLatin1Char(' '))));
        std::fflush(stdout);
    };
    m_form->showPage(page);
    ExercisePage *p = m_form->exercisePages()->page(page);
    if (!p) {
        print();
        return;
    }
    const QList<PageEngine *> engines = p->engines();
    QList<QPair<PageEngine *, const testsupport::Solver *>> solvable;
    for (int i = 0; i < engines.size(); ++i) {
        if (const testsupport::Solver *s = testsupport::solverFor(p->description().engines.at(i).kind))
            solvable.append({engines.at(i), s});
    }
    if (engines.isEmpty() || solvable.size() != engines.size()) {
        print();
        return;
    }
    auto answer = [&](bool correct) {
        for (auto &[engine, solver] : solvable) {
            solver->answer(*p, *engine, correct);
            if (QTest::currentTestFailed())
                return false;
        }
        return true;
    };
    auto click = [&](CommandButton::Role role) {
        CommandButton *b = p->button(role);
        return timed([&] { QTest::mouseClick(b, Qt::LeftButton); });
    };
    for (const bool correct : {true, false}) {
        if (!answer(correct))
            break;
        const double check = click(CommandButton::Role::Check);
        const double move = moveOverSheet(*p);
        const double reset = click(CommandButton::Role::Reset);
        double fifth = -1;
        if (p->button(CommandButton::Role::Fifth)) {
            if (!answer(correct))
                break;
            fifth = click(CommandButton::Role::Fifth);
            QTest::mouseClick(p->button(CommandButton::Role::Reset), Qt::LeftButton);
        }
        cells << ms(check) << ms(reset) << ms(fifth) << ms(move);
    }
    print();
}

void CoursePass::cleanupTestCase()
{
    std::printf("rss exercised %lld\n", static_cast<long long>(bench::residentKb()));
    std::fflush(stdout);
    m_form.reset();
}

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot make windows translucent and says so on every
// fade-in step: noise, not a finding.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support setting window opacity")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

int bench::coursePass(int argc, char *argv[])
{
    previousHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    CoursePass pass;
    // Only failures of the solvers are reported; the rows are the output.
    const char *args[] = {argv[0], "-silent"};
    return QTest::qExec(&pass, 2, const_cast<char **>(args));
}

#include "course.moc"
