// Hostile files and stray learner actions cannot stop the trainer: content
// files that are pipes, devices, directories, huge or broken; damaged, special
// and oversized picture files; no widget left behind when the window goes; no
// toolkit edit menu on the exercise controls.
#include "app/form.h"
#include "common/picturefiles.h"
#include "content/contenttable.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "navigation/rulesviewer.h"
#include "support/probeengine.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <sys/stat.h>

using namespace kazgram;
using testsupport::control;

namespace {

// Memory the start may take (ulimit -v, in KiB) and the time after which a
// start counts as hanging. Both are far above what a start needs: they only
// catch a blocked open, an endless read or a runaway allocation.
constexpr int kStartMemoryKb = 600000;
constexpr int kStartHangMs = 60000;

QByteArray utf16le(const QString &text)
{
    QByteArray out("\xFF\xFE", 2);
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// How a hostile file is made at `path`.
enum class Hostile {
    Missing, Empty, Directory, Fifo, DevZero, DevUrandom, Garbage, TruncatedBmp, HugeHeader, HugePicture
};

bool makeHostile(Hostile kind, const QString &path)
{
    switch (kind) {
    case Hostile::Missing: return !QFile::exists(path);
    case Hostile::Empty: return writeFile(path, {});
    case Hostile::Directory: return QDir().mkdir(path);
    case Hostile::Fifo: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Hostile::DevZero: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Hostile::DevUrandom: return QFile::link(QStringLiteral("/dev/urandom"), path);
    case Hostile::Garbage: {
        QByteArray b;
        for (int i = 0; i < 20000; ++i)
            b.append(char((i * 7919 + 13) & 0xFF));
        return writeFile(path, b);
    }
    case Hostile::TruncatedBmp: {
        QFile real(QDir(testsupport::runDir()).filePath(QStringLiteral("K2.bmp")));
        return real.open(QIODevice::ReadOnly) && writeFile(path, real.read(40));
    }
    case Hostile::HugeHeader: {
        // A 24-bit bitmap whose header claims 10000 x 10000 pixels, with no pixels.
        QByteArray b(54, '\0');
        auto put32 = [&b](int at, quint32 v) {
            for (int i = 0; i < 4; ++i)
                b[at + i] = char((v >> (8 * i)) & 0xFF);
        };
        b[0] = 'B';
        b[1] = 'M';
        put32(2, 54);
        put32(10, 54);
        put32(14, 40);
        put32(18, 10000);
        put32(22, 10000);
        b[26] = 1;
        b[28] = 24;
        return writeFile(path, b);
    }
    case Hostile::HugePicture: {
        // A real 5600 x 5600 picture: small on disk, 120 MB once decoded.
        QImage big(5600, 5600, QImage::Format_Mono);
        big.fill(1);
        return big.save(path, "PNG");
    }
    }
    return false;
}

// A current directory holding every picture of the run directory, as links,
// except `replaced`, which is made hostile.
bool pictureDirWith(const QTemporaryDir &dir, const QString &replaced, Hostile kind)
{
    const QDir run(testsupport::runDir());
    for (const QString &name : run.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg")}, QDir::Files)) {
        if (name != replaced && !QFile::link(run.filePath(name), dir.filePath(name)))
            return false;
    }
    return makeHostile(kind, dir.filePath(replaced));
}

QWidget *firstVisible(QWidget *page, const char *className)
{
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (w->inherits(className) && w->isVisible())
            return w;
    }
    return nullptr;
}

QMenu *openMenu()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(w); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Some menus of the toolkit run their own event loop: this closes any menu
// that opens while it lives, and counts them.
class MenuCloser
{
public:
    MenuCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QMenu *menu = openMenu()) {
                ++m_seen;
                menu->close();
            }
        });
        m_timer.start(5);
    }
    int seen() const { return m_seen; }

private:
    QTimer m_timer;
    int m_seen = 0;
};

// The child started by startsWithHostileContentFile: builds and shows the
// window as the program does, with the content file given, and once the
// fade-in is over prints the caption and the page shown, then ends.
int startWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setContentFilePath(QString::fromLocal8Bit(argv[2]));
    TForm1 form;
    form.show();
    QObject::connect(form.fadeTimer(), &QObject::destroyed, &app, [&form] {
        std::printf("caption:%s\npage:%s\n", form.windowTitle().toUtf8().constData(),
                    form.currentPageName().toUtf8().constData());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}

} // namespace

class RobustnessTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithHostileContentFile_data();
    void startsWithHostileContentFile();
    void hostilePictureStopsTheHandler_data();
    void hostilePictureStopsTheHandler();
    void windowLeavesNoWidgetsBehind();
    void rightClickOpensNoMenu_data();
    void rightClickOpensNoMenu();

private:
    QString m_oldCwd;
};

void RobustnessTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
}

void RobustnessTest::cleanup()
{
    QDir::setCurrent(m_oldCwd);
}

void RobustnessTest::startsWithHostileContentFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    for (const char *empty : {"missing", "empty", "directory", "FIFO", "/dev/zero", "/dev/urandom"})
        QTest::newRow(empty) << QString::fromLatin1(empty) << QString();
    QTest::newRow("huge") << "huge" << "Huge";
    QTest::newRow("NULs") << "NULs" << "After NULs";
    QTest::newRow("broken UTF-16") << "broken UTF-16" << QStringLiteral("Қазақ");
    QTest::newRow("a million keys") << "a million keys" << "Million";
}

void RobustnessTest::startsWithHostileContentFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("kaz.ini"));
    const QMap<QString, Hostile> special{{QStringLiteral("missing"), Hostile::Missing},
                                         {QStringLiteral("empty"), Hostile::Empty},
                                         {QStringLiteral("directory"), Hostile::Directory},
                                         {QStringLiteral("FIFO"), Hostile::Fifo},
                                         {QStringLiteral("/dev/zero"), Hostile::DevZero},
                                         {QStringLiteral("/dev/urandom"), Hostile::DevUrandom}};
    if (special.contains(kind)) {
        QVERIFY(makeHostile(special.value(kind), ini));
    } else if (kind == QLatin1String("huge")) {
        // 4 GiB, nearly all of it a hole full of zero bytes.
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Main]\nga=Huge\n");
        QVERIFY(f.resize(qint64(4) * 1024 * 1024 * 1024));
    } else if (kind == QLatin1String("NULs")) {
        QVERIFY(writeFile(ini, QByteArray(1024 * 1024, '\0') + "\n[Main]\nga=After NULs\n"));
    } else if (kind == QLatin1String("broken UTF-16")) {
        // A lone surrogate, a NUL inside a key, and an odd last byte.
        QByteArray b = utf16le(QStringLiteral("[Main]\r\nga=Қазақ\r\ntit1="));
        b.append("\x00\xD8", 2);
        b.append(utf16le(QStringLiteral("x\r\nz2")).mid(2));
        b.append("\x00\x00", 2);
        b.append(utf16le(QStringLiteral("4_1=y\r\n")).mid(2));
        b.append('\x41');
        QVERIFY(writeFile(ini, b));
    } else if (kind == QLatin1String("a million keys")) {
        QByteArray b("[Main]\nga=Million\n");
        b.reserve(24 * 1000 * 1000);
        for (int i = 0; i < 1000000; ++i)
            b.append("key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + '\n');
        QVERIFY(writeFile(ini, b));
    }

    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("ulimit -v %1 && exec \"$0\" --start-window \"$1\"").arg(kStartMemoryKb),
                 QCoreApplication::applicationFilePath(), ini});
    QVERIFY(child.waitForStarted());
    if (!child.waitForFinished(kStartHangMs)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the window did not start: the start hangs");
    }
    const QByteArray err = child.readAllStandardError();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, err.constData());
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    QVERIFY2(lines.contains(QStringLiteral("page:glav")), err.constData());
    QCOMPARE(lines.value(0), QStringLiteral("caption:") + caption);
}

void RobustnessTest::hostilePictureStopsTheHandler_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("reason");
    const struct
    {
        const char *name;
        Hostile kind;
        const char *reason;
    } kinds[] = {{"missing", Hostile::Missing, "No such file"},
                 {"empty", Hostile::Empty, ""},
                 {"directory", Hostile::Directory, "Is a directory"},
                 {"FIFO", Hostile::Fifo, "Not a regular file"},
                 {"/dev/zero", Hostile::DevZero, "Not a regular file"},
                 {"/dev/urandom", Hostile::DevUrandom, "Not a regular file"},
                 {"garbage", Hostile::Garbage, ""},
                 {"truncated bitmap", Hostile::TruncatedBmp, ""},
                 {"header of 10000 x 10000", Hostile::HugeHeader, "too large"},
                 {"picture of 5600 x 5600", Hostile::HugePicture, "too large"}};
    for (const char *use : {"navigation", "mark", "lesson"}) {
        for (const auto &k : kinds) {
            QTest::addRow("%s, %s", use, k.name) << int(k.kind) << QString::fromLatin1(use) << QString::fromLatin1(k.reason);
        }
    }
}

// A picture file that cannot be read shows the standard error box naming it
// and stops the handler there (a lesson shows the viewer's error page); the
// program goes on, whatever the file is.
void RobustnessTest::hostilePictureStopsTheHandler()
{
    QFETCH(int, kind);
    QFETCH(QString, use);
    QFETCH(QString, reason);
    const QString file = use == QLatin1String("navigation") ? QStringLiteral("K2.bmp")
                         : use == QLatin1String("mark")     ? ExercisePage::tickFile()
                                                            : QStringLiteral("page1.jpg");
    QTemporaryDir dir;
    QVERIFY(pictureDirWith(dir, file, Hostile(kind)));
    QDir::setCurrent(dir.path());
    auto form = testsupport::makeForm();

    if (use == QLatin1String("navigation")) {
        testsupport::MessageBoxCatcher boxes;
        auto *image5 = control<QLabel>(form.get(), QStringLiteral("Image5"));
        QTest::mouseMove(form.get(), QPoint(40, 620)); // the bar's background first: a move is a change
        QTest::mouseMove(image5, image5->rect().center());
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.texts().constFirst().contains(file), qPrintable(boxes.texts().constFirst()));
        QVERIFY2(boxes.texts().constFirst().contains(reason), qPrintable(boxes.texts().constFirst()));
        QCOMPARE(boxes.owners().constFirst(), static_cast<QWidget *>(form.get())); // over the window, not a window of its own
        // Stopped at the picture: the label is not enlarged.
        QCOMPARE(control(form.get(), QStringLiteral("Label33"))->font().pointSize(), 9);
    } else if (use == QLatin1String("mark")) {
        QStringList errors;
        auto desc = testsupport::loadTestDescription(QStringLiteral("frame_fixture.json"), &errors);
        QVERIFY2(desc, qPrintable(errors.join(u'\n')));
        form->exercisePages()->setDescriptionOverride(QStringLiteral("Z21"), desc);
        form->showPage(QStringLiteral("Z21"));
        ExercisePage *page = form->exercisePages()->page(QStringLiteral("Z21"));
        QVERIFY(page);
        testsupport::MessageBoxCatcher boxes;
        QTest::mouseClick(page->button(CommandButton::Role::Check), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.texts().constFirst().contains(file), qPrintable(boxes.texts().constFirst()));
        QVERIFY2(boxes.texts().constFirst().contains(reason), qPrintable(boxes.texts().constFirst()));
        QCOMPARE(boxes.owners().constFirst(), static_cast<QWidget *>(form.get()));
        QCOMPARE(page->controlAs<PictureBox>(QStringLiteral("Image902"))->pictureFile(), QString());
        // The program goes on: the reset still works.
        QTest::mouseClick(page->button(CommandButton::Role::Reset), Qt::LeftButton);
        QCOMPARE(qobject_cast<testsupport::ProbeEngine *>(page->engines().value(0))->resets, 1);
    } else {
        testsupport::MessageBoxCatcher boxes;
        QTest::mouseClick(control(form.get(), QStringLiteral("Label33")), Qt::LeftButton);
        QCOMPARE(form->currentPageName(), QStringLiteral("erezhe"));
        auto *browser = control<LessonBrowser>(form.get(), QStringLiteral("WebBrowser1"));
        QVERIFY(!browser->showsPicture());
        QVERIFY(browser->errorPage()->isVisible());
        const QString shown = control<QLabel>(form.get(), QStringLiteral("errorFile"))->text();
        QVERIFY2(shown.contains(file) && shown.contains(reason), qPrintable(shown));
        QCOMPARE(boxes.count(), 0);
    }
}

// Every widget of the window goes with it, whichever page of the rules viewer
// was shown last (the lesson picture and the error page take turns), and the
// hint window with it.
void RobustnessTest::windowLeavesNoWidgetsBehind()
{
    testsupport::settle();
    const qsizetype before = QApplication::allWidgets().size();
    for (const int lastLesson : {1, 999}) {
        auto form = testsupport::makeForm();
        auto *label33 = control(form.get(), QStringLiteral("Label33"));
        QTest::mouseClick(label33, Qt::LeftButton);
        auto *browser = control<LessonBrowser>(form.get(), QStringLiteral("WebBrowser1"));
        QVERIFY(browser->showsPicture());
        browser->navigate(RulesViewer::lessonPath(999));
        QVERIFY(!browser->showsPicture());
        browser->navigate(RulesViewer::lessonPath(lastLesson));
        form->showPage(QStringLiteral("Z7"));
        form->showPage(QStringLiteral("Z24"));
        // The hint of a command button, a window of its own, showing.
        ExercisePage *page = form->exercisePages()->page(QStringLiteral("Z24"));
        QVERIFY(page);
        testsupport::moveOverSheet(*page); // the pointer may still be where the last window had its button
        QTest::mouseMove(page->button(CommandButton::Role::Check), QPoint(20, 10));
        QTRY_VERIFY(!testsupport::shownHint().isEmpty());
        form.reset();
        testsupport::settle();
        QStringList left;
        for (QWidget *w : QApplication::allWidgets())
            left.append(QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName());
        QVERIFY2(QApplication::allWidgets().size() == before, qPrintable(left.join(QStringLiteral(", "))));
    }
}

void RobustnessTest::rightClickOpensNoMenu_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("className");
    QTest::newRow("word box") << "Z24" << "kazgram::WordBox";
    QTest::newRow("drop-down with an edit field") << "Z7" << "kazgram::ChoiceBox";
    QTest::newRow("letter drop-down") << "Z2" << "kazgram::ChoiceBox";
    QTest::newRow("list box") << "Z1" << "kazgram::ListBox";
    QTest::newRow("scroll bar of the lesson list") << "erezhe" << "QTreeWidget";
    QTest::newRow("scroll bar of the lesson") << "erezhe" << "kazgram::LessonBrowser";
}

// A right click on an exercise control opens no menu of the toolkit (an
// English edit menu through which text could be pasted into an answer), and
// neither does one on a scroll bar ("Scroll here", "Top", ...).
void RobustnessTest::rightClickOpensNoMenu()
{
    QFETCH(QString, page);
    QFETCH(QString, className);
    auto form = testsupport::makeFormWithPage(page);
    form->showPage(page);
    testsupport::settle(); // lists lay out their lines, and show their scroll bars, when idle
    QWidget *target = firstVisible(form->page(page), className.toLatin1().constData());
    if (!target)
        QSKIP("the page has no such control yet");
    // On a list or a viewer, its scroll bar when it has one.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(target); area && area->verticalScrollBar()->isVisible())
        target = area->verticalScrollBar();
    // Through the window, as the platform delivers a right click.
    MenuCloser menus;
    QWindow *window = form->windowHandle();
    const QPoint at = target->mapTo(form.get(), target->rect().center());
    QTest::mouseClick(window, Qt::RightButton, {}, at);
    QVERIFY(!openMenu());
    QCOMPARE(menus.seen(), 0);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--start-window") == 0)
        return startWindow(argc, argv);
    QApplication app(argc, argv);
    RobustnessTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_robustness.moc"
