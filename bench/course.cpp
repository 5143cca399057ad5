// The course pass of kazgram_bench, run in a process of its own on one
// platform. It prints one line per page of Notebook1:
//
//   row <page> <first> <later> <check> <reset> <fifth> <move> <check> <reset> <fifth> <move>
//
// in milliseconds of wall-clock time ("-" where the page has no such thing),
// and the same line with the processor time of the program's thread, "cpu"
// for "row" (on a machine shared with other work it shows what waiting for the
// processor hid): the first visit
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
#include "support/testsupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace kazgram;

namespace {

struct Time
{
    double wall = -1;
    double cpu = -1;
};

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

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
Time timed(F &&f)
{
    settle();
    const qint64 cpu = threadCpuNs();
    const qint64 start = bench::monotonicNs();
    f();
    const Time t{(bench::monotonicNs() - start) / 1e6, (threadCpuNs() - cpu) / 1e6};
    settle();
    return t;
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
    Time visit(const QString &name);
    Time moveOverSheet(ExercisePage &page);

    std::unique_ptr<TForm1> m_form;
    QHash<QString, QList<Time>> m_visits; // first, later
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

Time CoursePass::visit(const QString &name)
{
    return timed([&] {
        m_form->showPage(name);
        m_form->notebook()->currentWidget()->repaint();
    });
}

void CoursePass::visits()
{
    const QStringList &names = TForm1::pageNames();
    for (const QString &name : names) {
        const qint64 before = bench::residentKb();
        m_visits[name].append(visit(name));
        if (qEnvironmentVariableIsSet("RSSDELTA"))
            std::fprintf(stderr, "delta %s %lld\n", qPrintable(name), static_cast<long long>(bench::residentKb() - before));
    }
    std::printf("rss visited %lld\n", static_cast<long long>(bench::residentKb()));
    QHash<QString, QList<double>> later, laterCpu;
    for (int pass = 0; pass < 5; ++pass) {
        for (const QString &name : names) {
            const Time t = visit(name);
            later[name].append(t.wall);
            laterCpu[name].append(t.cpu);
        }
    }
    for (const QString &name : names)
        m_visits[name].append({bench::medianOf(later.value(name)), bench::medianOf(laterCpu.value(name))});
    std::fflush(stdout);
}

void CoursePass::exercise_data()
{
    QTest::addColumn<QString>("page");
    for (const QString &name : TForm1::pageNames())
        QTest::newRow(qPrintable(name)) << name;
}

Time CoursePass::moveOverSheet(ExercisePage &page)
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
    QList<Time> times{m_visits.value(page).value(0), m_visits.value(page).value(1)};
    auto print = [&] {
        while (times.size() < 10)
            times.append(Time{});
        QString wall = QStringLiteral("row ") + page, cpu = QStringLiteral("cpu ") + page;
        for (const Time &t : std::as_const(times)) {
            wall += QLatin1Char(' ') + ms(t.wall);
            cpu += QLatin1Char(' ') + ms(t.cpu);
        }
        std::printf("%s\n%s\n", qPrintable(wall), qPrintable(cpu));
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
        const Time check = click(CommandButton::Role::Check);
        const Time move = moveOverSheet(*p);
        const Time reset = click(CommandButton::Role::Reset);
        Time fifth;
        if (p->button(CommandButton::Role::Fifth)) {
            if (!answer(correct))
                break;
            fifth = click(CommandButton::Role::Fifth);
            QTest::mouseClick(p->button(CommandButton::Role::Reset), Qt::LeftButton);
        }
        times << check << reset << fifth << move;
    }
    print();
}

void CoursePass::cleanupTestCase()
{
    std::printf("rss exercised %lld\n", static_cast<long long>(bench::residentKb()));
    std::fflush(stdout);
    m_form.reset();
}


int bench::coursePass(int argc, char *argv[])
{
    testsupport::quietOffscreenNotes();
    QApplication app(argc, argv);
    CoursePass pass;
    // Only failures of the solvers are reported; the rows are the output.
    // Further arguments name the parts to run ("visits", for a profiler).
    QStringList args{QString::fromLocal8Bit(argv[0]), QStringLiteral("-silent")};
    for (int i = 2; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return QTest::qExec(&pass, args);
}

#include "course.moc"
