// kazgram_bench [runs]
//
// Start-up: time from process start to the first painted frame of the window,
// and resident memory at that moment, for the trainer and for an empty
// 912 x 640 Qt window built the same way; prints the medians and the ratios.
// Page switches: the time of every page switch of the trainer, first visits
// (which build the page) and later ones.
// Content file: the time to read the shipped kaz.ini and one with a million
// keys the table does not know (a start must stay well under a second).
//
// Run it from the run directory (it reads kaz.ini beside itself), on the
// platform you want to measure (offscreen when QT_QPA_PLATFORM is unset).
#include "app/form.h"
#include "content/contenttable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

qint64 residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Reports the first paint of a window, then quits.
class FirstFrame : public QObject
{
public:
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
    bool done = false;
};

enum class Window { Trainer, Empty, EmptyWithText };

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
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}

struct Sample
{
    double ms = 0;
    qint64 kb = 0;
};

Sample measure(const QString &self, const QString &mode)
{
    QProcess p;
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

Sample median(QList<Sample> v)
{
    std::sort(v.begin(), v.end(), [](const Sample &a, const Sample &b) { return a.ms < b.ms; });
    Sample m = v.at(v.size() / 2);
    QList<qint64> kbs;
    for (const Sample &s : v)
        kbs.append(s.kb);
    std::sort(kbs.begin(), kbs.end());
    m.kb = kbs.at(kbs.size() / 2);
    return m;
}

int pageSwitches(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TForm1 form;
    // Measure first visits as they are without the idle building of pages.
    form.setBuildPagesWhenIdle(false);
    form.show();
    QCoreApplication::processEvents();
    auto timeSwitch = [&](const QString &name) {
        QElapsedTimer t;
        t.start();
        form.showPage(name);
        form.notebook()->currentWidget()->repaint();
        return t.nsecsElapsed() / 1e6;
    };
    QList<double> first, again;
    QString slowest;
    double slowestMs = 0;
    QStringList slowFirst;
    for (const QString &name : TForm1::pageNames()) {
        const double ms = timeSwitch(name);
        first.append(ms);
        if (ms > 8.0)
            slowFirst.append(QStringLiteral("%1 %2 ms").arg(name).arg(ms, 0, 'f', 1));
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = name;
        }
    }
    QStringList slowAgain;
    for (const QString &name : TForm1::pageNames()) {
        again.append(timeSwitch(name));
        if (again.last() > 8.0)
            slowAgain.append(QStringLiteral("%1 %2 ms").arg(name).arg(again.last(), 0, 'f', 1));
    }
    if (!slowAgain.isEmpty())
        std::printf("later visits over 8 ms: %s\n", qPrintable(slowAgain.join(QStringLiteral(", "))));
    std::sort(first.begin(), first.end());
    std::sort(again.begin(), again.end());
    if (!slowFirst.isEmpty())
        std::printf("first visits over 8 ms: %s\n", qPrintable(slowFirst.join(QStringLiteral(", "))));
    std::printf("page switch, first visit (builds the page): median %.2f ms, max %.2f ms (%s)\n",
                first.at(first.size() / 2), first.last(), qPrintable(slowest));
    std::printf("page switch, later visits: median %.2f ms, max %.2f ms\n", again.at(again.size() / 2), again.last());
    std::printf("one frame at 60 Hz: 16.7 ms\n");
    return 0;
}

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
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

void contentReads()
{
    QTemporaryDir dir;
    const QString million = dir.filePath(QStringLiteral("kaz.ini"));
    QFile f(million);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write("[Main]\nga=x\n");
    for (int i = 0; i < 1000000; ++i)
        f.write("key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + '\n');
    f.close();
    const qint64 before = residentKb();
    const double millionMs = timeContentLoad(million);
    std::printf("kaz.ini read (median of 5): shipped file %.2f ms; %lld-byte file with a million unknown keys %.1f ms "
                "(resident memory +%lld KiB)\n",
                timeContentLoad(kazgram::contentFilePath()), static_cast<long long>(QFileInfo(million).size()), millionMs,
                static_cast<long long>(residentKb() - before));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--trainer")
        return child(argc, argv, Window::Trainer);
    if (mode == "--empty")
        return child(argc, argv, Window::Empty);
    if (mode == "--text")
        return child(argc, argv, Window::EmptyWithText);
    if (mode == "--switch")
        return pageSwitches(argc, argv);

    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    const QString self = QString::fromLocal8Bit(argv[0]);
    QList<Sample> trainer, empty, text;
    for (int i = 0; i < runs; ++i) {
        empty.append(measure(self, QStringLiteral("--empty")));
        text.append(measure(self, QStringLiteral("--text")));
        trainer.append(measure(self, QStringLiteral("--trainer")));
    }
    const Sample t = median(trainer), e = median(empty), x = median(text);
    std::printf("start-up to first frame (median of %d): trainer %.1f ms, empty window %.1f ms, ratio %.2f (goal < 2)\n",
                runs, t.ms, e.ms, e.ms > 0 ? t.ms / e.ms : 0.0);
    std::printf("  for reference: empty window with one text label %.1f ms, trainer / that %.2f\n", x.ms,
                x.ms > 0 ? t.ms / x.ms : 0.0);
    std::printf("resident memory at first frame: trainer %lld KiB, empty window %lld KiB, ratio %.2f (goal < 3)\n",
                static_cast<long long>(t.kb), static_cast<long long>(e.kb), e.kb > 0 ? double(t.kb) / e.kb : 0.0);
    std::fflush(stdout);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(self, {QStringLiteral("--switch")});
    p.waitForFinished(120000);
    QCoreApplication core(argc, argv);
    contentReads();
    return 0;
}
