// kazgram_bench [start-up runs [course runs]]
//
// The whole course, on the offscreen platform and, when DISPLAY names an X
// display (scripts/bench starts Xvfb for it), on that display, side by side:
//
// Start-up: time from process start to the first painted frame of the window,
// and resident memory at that moment, for the trainer and for an empty
// 912 x 640 Qt window built the same way (medians of the start-up runs).
// Pages: for each of the 121 pages its first visit (which builds the page) and
// a later visit; for each exercise page its check, reset and fifth button with
// every item answered right and wrong, and its background refresh on a mouse
// move (course.cpp; each cell the median of the course runs); resident memory
// once every page has been visited. The five slowest pages of each column,
// and every budget with its verdict.
// Content file: the time to read the shipped kaz.ini and one with a million
// keys the table does not know (a start must stay well under a second).
//
// Run it from the run directory (it reads kaz.ini beside itself).
#include "measures.h"

#include "app/form.h"
#include "content/contenttable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

using bench::medianOf;
using bench::monotonicNs;
using bench::residentKb;

namespace {

// Reports the first paint of a window, then quits.
class FirstFrame : public QObject
{
public:
    // Reacts to the first Paint event only and defers the report with a zero-delay timer, so the
    // stamp is taken once that paint has been handled and control is back in the event loop. It
    // prints the absolute CLOCK_MONOTONIC time in nanoseconds and the resident KiB, then quits the
    // child's event loop. Returning the base filter's result lets the paint itself go on.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !done) {
            done = true;
            QTimer::singleShot(0, [] {
                std::printf("%lld %lld\n", static_cast<long long>(monotonicNs()), static_cast<long long>(residentKb()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(o, e);
    }
    // Set on the first paint so that later paints, queued before the quit takes effect, print
    // nothing more.
    bool done = false;
};

// Chosen in main by the "--trainer", "--empty" and "--text" modes, each run in a child process of
// its own.
enum class Window { Trainer, Empty, EmptyWithText };

// Body of a start-up child: builds the chosen window, and its exit code is what app.exec returns
// after FirstFrame quits.
int child(int argc, char *argv[], Window kind)
{
    QApplication app(argc, argv);
    FirstFrame watcher;
    std::unique_ptr<QWidget> window;
    if (kind == Window::Trainer) {
        window = std::make_unique<TForm1>();
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(912, 640);
        // The same empty window with one line of text: what any window that
        // shows text pays for the font system on its first frame.
        if (kind == Window::EmptyWithText)
            (new QLabel(QStringLiteral("ЕРЕЖЕ"), window.get()))->move(10, 10);
    }
    // Installed before show, so the window's first Paint event cannot pass unseen.
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}

// One start-up run: milliseconds from the parent's launch of the child to its first frame, and
// resident KiB at that frame. Both stay zero when the child prints no usable answer.
struct Sample
{
    double ms = 0;
    qint64 kb = 0;
};

// The start stamp is taken in the parent before launching, so process creation and library loading
// are counted. Parent and child both read CLOCK_MONOTONIC, so the child's absolute stamp can be
// subtracted: start 10,000,000,000 ns and a printed 10,250,000,000 give 250 ms. A child that
// fails, takes longer than 60 s or prints anything other than two fields leaves the sample at
// zero.
Sample measure(const QString &self, const QString &mode, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    const qint64 start = monotonicNs();
    p.start(self, {mode});
    p.waitForFinished(60000);
    const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
    Sample s;
    if (parts.size() == 2) {
        s.ms = (parts[0].toLongLong() - start) / 1e6;
        s.kb = parts[1].toLongLong();
    }
    return s;
}

// Takes the median of each field separately, so the time and the memory may come from different
// runs. medianOf picks the upper middle element, for example the second of two values.
Sample median(const QList<Sample> &v)
{
    QList<double> ms;
    QList<qint64> kb;
    for (const Sample &s : v) {
        ms.append(s.ms);
        kb.append(s.kb);
    }
    return {medianOf(ms), medianOf(kb)};
}

// The columns of the course table, as course.cpp prints them.
const QStringList kColumns{QStringLiteral("first visit"), QStringLiteral("later visit"),
                           QStringLiteral("right check"), QStringLiteral("right reset"),
                           QStringLiteral("right fifth"), QStringLiteral("right move"),
                           QStringLiteral("wrong check"), QStringLiteral("wrong reset"),
                           QStringLiteral("wrong fifth"), QStringLiteral("wrong move")};
// The first two columns are page visits: printed with one decimal and budgeted per column. The
// rest are buttons and moves: printed with two decimals and budgeted together.
constexpr int kVisitColumns = 2;

// One per Qt platform plugin. startUp fills the start-up samples and `available`; course fills the
// rows, memory figures and failures.
struct Platform
{
    QString name;
    QProcessEnvironment env;
    bool available = false;
    Sample trainer, empty, text;
    QHash<QString, QList<double>> rows; // page -> column values, wall clock (NaN: none)
    QHash<QString, QList<double>> cpuRows; // the same in processor time of the program's thread
    qint64 rssVisited = 0;
    qint64 rssExercised = 0;
    QString failures;
};

void startUp(Platform &p, const QString &self, int runs)
{
    QList<Sample> trainer, empty, text;
    // The three window kinds take turns within each run, so a change in the machine's load during
    // the runs falls on all three alike.
    for (int i = 0; i < runs; ++i) {
        empty.append(measure(self, QStringLiteral("--empty"), p.env));
        text.append(measure(self, QStringLiteral("--text"), p.env));
        trainer.append(measure(self, QStringLiteral("--trainer"), p.env));
    }
    p.trainer = median(trainer);
    p.empty = median(empty);
    p.text = median(text);
    // Both medians must be above zero. A median is zero when enough runs gave no sample to reach
    // the middle of the sorted list. The labelled window is not required.
    p.available = p.empty.ms > 0 && p.trainer.ms > 0;
}

// Each run is a fresh "--course" process, allowed up to thirty minutes.
void course(Platform &p, const QString &self, int runs)
{
    QHash<QString, QList<QList<double>>> samples, cpuSamples; // page -> column -> runs
    QList<qint64> visited, exercised;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessEnvironment(p.env);
        child.start(self, {QStringLiteral("--course")});
        child.waitForFinished(30 * 60 * 1000);
        const QString err = QString::fromLocal8Bit(child.readAllStandardError()).trimmed();
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.trimmed().split(' ');
            if (f.size() == 3 && f[0] == "rss") {
                (f[1] == "visited" ? visited : exercised).append(f[2].toLongLong());
            } else if (f.size() == 2 + kColumns.size() && (f[0] == "row" || f[0] == "cpu")) {
                // Resizing to the full column count makes every column exist for the page, even
                // one that never gets a number.
                QList<QList<double>> &cols = (f[0] == "row" ? samples : cpuSamples)[QString::fromLatin1(f[1])];
                cols.resize(kColumns.size());
                for (int c = 0; c < kColumns.size(); ++c) {
                    bool ok = false;
                    const double v = f[2 + c].toDouble(&ok);
                    if (ok)
                        cols[c].append(v);
                }
            } else if (!line.trimmed().isEmpty() && !line.startsWith("Testing ") && !line.startsWith("Totals:")) {
                p.failures += QString::fromLocal8Bit(line.trimmed()) + QLatin1Char('\n');
            }
        }
        for (const QString &line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // The platform's note about a missing runtime folder is no finding.
            if (!line.startsWith(QLatin1String("QStandardPaths:")))
                p.failures += line + QLatin1Char('\n');
        }
    }
    // A cell with no sample in any run becomes NaN. printTable shows it as "-", and both worst and
    // the five-slowest lists skip it.
    auto medians = [](const QHash<QString, QList<QList<double>>> &from, QHash<QString, QList<double>> &to) {
        for (auto it = from.cbegin(); it != from.cend(); ++it) {
            QList<double> row;
            for (const QList<double> &runsOfCell : it.value())
                row.append(runsOfCell.isEmpty() ? std::nan("") : medianOf(runsOfCell));
            to.insert(it.key(), row);
        }
    };
    medians(samples, p.rows);
    medians(cpuSamples, p.cpuRows);
    // Zero when no run printed the matching rss line.
    p.rssVisited = medianOf(visited);
    p.rssExercised = medianOf(exercised);
}

QString cell(double v, int width, int decimals)
{
    return std::isnan(v) ? QStringLiteral("-").rightJustified(width) : QString::number(v, 'f', decimals).rightJustified(width);
}

// The slowest value of the given columns, and its page and column.
struct Worst
{
    double ms = 0;
    QString page;
    QString column;
};

// Scans columns firstColumn to lastColumn inclusive on every page and keeps the largest value.
// Starting from ms 0, an input that is all NaN leaves an empty page and 0 ms.
Worst worst(const QHash<QString, QList<double>> &rows, int firstColumn, int lastColumn)
{
    Worst w;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const double v = it.value().value(c, std::nan(""));
            if (!std::isnan(v) && v > w.ms)
                w = {v, it.key(), kColumns.at(c)};
        }
    }
    return w;
}

void printTable(const QList<Platform> &platforms)
{
    const QStringList &pages = TForm1::pageNames();
    const int n = int(platforms.size());
    auto width = [](int c) { return c < kVisitColumns ? 5 : 5; };
    // Header: each column holds one value per platform.
    QString head1 = QStringLiteral("page  "), head2 = QStringLiteral("      ");
    for (int c = 0; c < kColumns.size(); ++c) {
        // Each header cell spans one sub-cell per platform plus the spaces between: two platforms
        // give 2 × 6 − 1 = 11 characters. With one platform the span is 5, so a column name keeps
        // only its last five characters.
        const int w = n * (width(c) + 1) - 1;
        head1 += QLatin1String("  ") + kColumns.at(c).right(w).rightJustified(w);
        QString sub;
        for (const Platform &p : platforms)
            sub += (sub.isEmpty() ? QString() : QStringLiteral(" ")) + p.name.left(width(c)).rightJustified(width(c));
        head2 += QLatin1String("  ") + sub;
    }
    std::printf("\nPages (ms of wall-clock time; each cell the median of the course runs; \"-\": no such button or "
                "no answers)\n");
    std::printf("%s\n%s\n", qPrintable(head1), qPrintable(head2));
    for (const QString &page : pages) {
        QString line = page.leftJustified(6);
        for (int c = 0; c < kColumns.size(); ++c) {
            QString sub;
            for (const Platform &p : platforms) {
                // A page missing from a platform's rows reads as NaN and prints as "-".
                const double v = p.rows.value(page).value(c, std::nan(""));
                sub += (sub.isEmpty() ? QString() : QStringLiteral(" ")) + cell(v, width(c), c < kVisitColumns ? 1 : 2);
            }
            line += QLatin1String("  ") + sub;
        }
        std::printf("%s\n", qPrintable(line));
    }

    std::printf("\nFive slowest pages of each column\n");
    for (const Platform &p : platforms) {
        for (int c = 0; c < kColumns.size(); ++c) {
            // Collects, per platform and column, the pages that have a value. They are sorted
            // descending, and at most the first five are printed.
            QList<QPair<double, QString>> v;
            for (auto it = p.rows.cbegin(); it != p.rows.cend(); ++it) {
                const double x = it.value().value(c, std::nan(""));
                if (!std::isnan(x))
                    v.append({x, it.key()});
            }
            std::sort(v.begin(), v.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            QStringList top;
            for (int i = 0; i < std::min<qsizetype>(5, v.size()); ++i)
                top.append(QStringLiteral("%1 %2").arg(v[i].second).arg(v[i].first, 0, 'f', c < kVisitColumns ? 1 : 2));
            std::printf("  %-9s %-13s %s\n", qPrintable(p.name), qPrintable(kColumns.at(c)),
                        qPrintable(top.join(QStringLiteral(", "))));
        }
    }
}

void printBudgets(const QList<Platform> &platforms)
{
    std::printf("\nBudgets\n");
    std::printf("  %-44s", "");
    for (const Platform &p : platforms)
        std::printf("  %-34s", qPrintable(p.name));
    std::printf("\n");
    auto verdict = [](bool met) { return met ? "met" : "OVER"; };
    // Prints one budget line: the label padded to 44 characters, then one 34-character cell per
    // platform from f.
    auto row = [&](const char *what, const std::function<QString(const Platform &)> &f) {
        std::printf("  %-44s", what);
        for (const Platform &p : platforms)
            std::printf("  %-34s", qPrintable(f(p)));
        std::printf("\n");
    };
    row("first frame: trainer / empty window", [&](const Platform &p) {
        // The trainer may take up to twice the empty window's time to its first frame offscreen,
        // and 1.5 times elsewhere. For example, 300 / 200 ms = 1.50 meets the limit on X.
        const double limit = p.name == QLatin1String("offscreen") ? 2.0 : 1.5;
        const double r = p.empty.ms > 0 ? p.trainer.ms / p.empty.ms : 0;
        return QStringLiteral("%1 / %2 ms = %3 (<= %4) %5")
            .arg(p.trainer.ms, 0, 'f', 1).arg(p.empty.ms, 0, 'f', 1).arg(r, 0, 'f', 2).arg(limit)
            .arg(QLatin1String(verdict(r <= limit)));
    });
    // Reports the slowest cell in columns from..to on each platform, from wall-clock or
    // thread-processor rows. The column name is added only when the range spans more than one
    // column. Columns 2 to 9 cover all eight button and move cells against a single limit.
    auto budget = [&](const char *what, int from, int to, double limit, bool cpu) {
        row(what, [&](const Platform &p) {
            const Worst w = worst(cpu ? p.cpuRows : p.rows, from, to);
            QString where = w.page;
            if (from != to)
                where += QLatin1Char(' ') + w.column;
            return QStringLiteral("%1 ms %2 (<= %3) %4")
                .arg(w.ms, 0, 'f', 2).arg(where).arg(limit).arg(QLatin1String(verdict(w.ms <= limit)));
        });
    };
    budget("first visit, slowest page", 0, 0, 16, false);
    budget("later visit, slowest page", 1, 1, 4, false);
    budget("check, reset, fifth, move: slowest", kVisitColumns, int(kColumns.size()) - 1, 1, false);
    budget("  the same in processor time: first visit", 0, 0, 16, true);
    budget("  later visit", 1, 1, 4, true);
    budget("  check, reset, fifth, move", kVisitColumns, int(kColumns.size()) - 1, 1, true);
    row("resident memory: all pages visited / empty", [&](const Platform &p) {
        // Compares memory with every page visited to the empty window's memory at its first frame.
        // For example, 120 MiB / 50 MiB = 2.40 is within 2.5. Without an empty-window sample the
        // ratio prints as 0.
        const double r = p.empty.kb > 0 ? double(p.rssVisited) / p.empty.kb : 0;
        return QStringLiteral("%1 / %2 MiB = %3 (<= 2.5) %4")
            .arg(p.rssVisited / 1024.0, 0, 'f', 1).arg(p.empty.kb / 1024.0, 0, 'f', 1).arg(r, 0, 'f', 2)
            .arg(QLatin1String(verdict(r <= 2.5)));
    });
    row("  for reference: at the trainer's first frame", [&](const Platform &p) {
        return QStringLiteral("%1 MiB (%2 x)").arg(p.trainer.kb / 1024.0, 0, 'f', 1)
            .arg(p.empty.kb > 0 ? double(p.trainer.kb) / p.empty.kb : 0, 0, 'f', 2);
    });
    row("  for reference: every page exercised", [&](const Platform &p) {
        return QStringLiteral("%1 MiB (%2 x)").arg(p.rssExercised / 1024.0, 0, 'f', 1)
            .arg(p.empty.kb > 0 ? double(p.rssExercised) / p.empty.kb : 0, 0, 'f', 2);
    });
    row("  for reference: empty window with a label", [&](const Platform &p) {
        return QStringLiteral("%1 ms, %2 MiB").arg(p.text.ms, 0, 'f', 1).arg(p.text.kb / 1024.0, 0, 'f', 1);
    });
}

// The first three fields of /proc/loadavg: processes wanting the processor over 1, 5 and 15 minutes.
QByteArray loadAverage()
{
    // Falls back to "unknown" when /proc/loadavg cannot be opened.
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "unknown";
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.mid(0, 3).join(' ');
}

// Uses a new ContentTable for each of the five loads, so no load sees an earlier one's state. It
// returns the median in milliseconds.
double timeContentLoad(const QString &path)
{
    QList<double> ms;
    for (int i = 0; i < 5; ++i) {
        kazgram::ContentTable table;
        QElapsedTimer t;
        t.start();
        table.load(path);
        ms.append(t.nsecsElapsed() / 1e6);
    }
    return medianOf(ms);
}

void contentReads()
{
    // The temporary directory, and the generated file with it, is removed when `dir` goes out of
    // scope. If the file cannot be written, nothing is printed.
    QTemporaryDir dir;
    const QString million = dir.filePath(QStringLiteral("kaz.ini"));
    QFile f(million);
    if (!f.open(QIODevice::WriteOnly))
        return;
    // A [Main] section with the key "ga", then a million lines key0=value 0, key1=value 1, and so
    // on.
    f.write("[Main]\nga=x\n");
    for (int i = 0; i < 1000000; ++i)
        f.write("key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + '\n');
    f.close();
    // The memory difference is measured from before the million-key loads.
    const qint64 before = residentKb();
    const double millionMs = timeContentLoad(million);
    std::printf("\nkaz.ini read (median of 5): shipped file %.2f ms; %lld-byte file with a million unknown keys %.1f ms "
                "(resident memory +%lld KiB)\n",
                timeContentLoad(kazgram::contentFilePath()), static_cast<long long>(QFileInfo(million).size()), millionMs,
                static_cast<long long>(residentKb() - before));
}

} // namespace

int main(int argc, char *argv[])
{
    // A first argument beginning with "--" runs as a child. Children use the offscreen platform
    // unless QT_QPA_PLATFORM is already set, and the parent sets it in each platform's
    // environment, so X children get xcb.
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode.startsWith("--") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (mode == "--trainer")
        return child(argc, argv, Window::Trainer);
    if (mode == "--empty")
        return child(argc, argv, Window::Empty);
    if (mode == "--text")
        return child(argc, argv, Window::EmptyWithText);
    if (mode == "--course")
        return bench::coursePass(argc, argv);

    // Otherwise the first two arguments are run counts, 7 and 3 by default. A value that is not a
    // number, or is below 1, becomes 1.
    const int startRuns = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    const int courseRuns = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 3;
    // The parent shows no window, so a core application is enough; it provides applicationFilePath
    // for relaunching this binary.
    QCoreApplication core(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();

    QList<Platform> platforms;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    Platform offscreen;
    offscreen.name = QStringLiteral("offscreen");
    offscreen.env = system;
    offscreen.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    platforms.append(offscreen);
    // The X platform is measured only when DISPLAY is set and non-empty.
    const QString display = system.value(QStringLiteral("DISPLAY"));
    if (!display.isEmpty()) {
        Platform x;
        x.name = QStringLiteral("X");
        x.env = system;
        x.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        platforms.append(x);
    }

    std::printf("kazgram_bench: %d start-up runs, %d course runs per platform; X display: %s\n", startRuns, courseRuns,
                display.isEmpty() ? "none (DISPLAY is unset; scripts/bench starts Xvfb when it is installed)"
                                  : qPrintable(display));
    std::printf("load average at the start: %s\n", loadAverage().constData());
    std::fflush(stdout);
    // A platform whose windows gave no start-up frame skips its course runs and is removed below.
    // If none remain, the program exits with 1 before printing any table.
    for (Platform &p : platforms) {
        startUp(p, self, startRuns);
        if (!p.available) {
            std::printf("%s: the window did not start; left out\n", qPrintable(p.name));
            continue;
        }
        course(p, self, courseRuns);
        if (!p.failures.isEmpty())
            std::printf("%s course pass said:\n%s", qPrintable(p.name), qPrintable(p.failures));
        std::fflush(stdout);
    }
    platforms.erase(std::remove_if(platforms.begin(), platforms.end(), [](const Platform &p) { return !p.available; }),
                    platforms.end());
    if (platforms.isEmpty())
        return 1;
    printTable(platforms);
    printBudgets(platforms);
    std::printf("\nload average at the end: %s (the machine's other work stretches wall-clock times; processor\n"
                "times do not wait for it)\n",
                loadAverage().constData());
    // Runs last, in this parent process, once per invocation rather than once per platform.
    contentReads();
    return 0;
}
