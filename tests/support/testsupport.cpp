/*
 * Helpers shared by the widget tests. They point the program at a content file, build the main
 * window the way the program does, and drive it through real window-level mouse, wheel and key
 * events. A message-box catcher polls the top-level widgets on a timer and closes any box it
 * finds, so a test that opens a modal box keeps running. settle and shownHint read what the event
 * loop has left behind. makeForm installs the log filter before it builds the window, and a
 * catcher must exist before the action that opens its box.
 */
#include "support/testsupport.h"

#include "content/contenttable.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/pagebackground.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>

namespace testsupport {

QString runDir()
{
    return QStringLiteral(KAZGRAM_RUN_DIR);
}

QString shippedIni()
{
    return QStringLiteral(KAZGRAM_SOURCE_DIR "/data/kaz.ini");
}

QString writeIni(const QTemporaryDir &dir, const QString &text, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // A file that cannot be opened is left unwritten, yet its path is still returned; Truncate
    // replaces an earlier file of the same name.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.toUtf8());
    return path;
}

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot make windows translucent and says so on every
// fade-in step; that note is noise in test logs.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support setting window opacity")))
        return;
    // Every other message goes on to the handler that was installed before; when none was
    // recorded, the message is dropped.
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

void quietOffscreenNotes()
{
    // The static's initialiser runs once per process, so the repeated calls made by each makeForm
    // never install quietHandler over itself, which would leave it forwarding to itself.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(quietHandler);
        return true;
    }();
    Q_UNUSED(installed);
}

std::unique_ptr<TForm1> makeForm(const QString &iniPath, bool show)
{
    quietOffscreenNotes();
    // Set before the form is built, so the form reads this file; an empty path means the shipped
    // one.
    kazgram::setContentFilePath(iniPath.isEmpty() ? shippedIni() : iniPath);
    auto form = std::make_unique<TForm1>();
    // Tests decide themselves when a page is built (some replace its description first).
    form->setBuildPagesWhenIdle(false);
    if (show) {
        form->show();
        // A window that never gets exposed only logs a warning; the form is still returned.
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("window not exposed");
    }
    return form;
}

std::unique_ptr<TForm1> makeFormWithPage(const QString &page, const QString &iniPath)
{
    auto form = makeForm(iniPath);
    form->ensurePageBuilt(form->page(page));
    return form;
}

struct MessageBoxCatcher::Private
{
    QTimer timer;
    QStringList texts;
    QList<QWidget *> owners;
    int elapsed = 0;
    int timeout = 0;
};

MessageBoxCatcher::MessageBoxCatcher(int timeoutMs)
    : d(std::make_unique<Private>())
{
    d->timeout = timeoutMs;
    d->timer.setInterval(10);
    QObject::connect(&d->timer, &QTimer::timeout, [this] {
        // elapsed grows by the nominal interval on each tick, not by real time: with the default
        // 5000 ms the timer stops on the tick that brings it to 5010. Ticks come only while an
        // event loop runs, such as the one a modal box runs.
        d->elapsed += 10;
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget *w : tops) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible()) {
                d->texts.append(box->text());
                // A box without a parent records a null owner, so owners stays index-aligned with
                // texts.
                d->owners.append(box->parentWidget());
                box->done(QMessageBox::Ok);
            }
        }
        if (d->elapsed > d->timeout)
            d->timer.stop();
    });
    d->timer.start();
}

MessageBoxCatcher::~MessageBoxCatcher() = default;

QStringList MessageBoxCatcher::texts() const
{
    return d->texts;
}

QList<QWidget *> MessageBoxCatcher::owners() const
{
    return d->owners;
}

int MessageBoxCatcher::count() const
{
    return int(d->texts.size());
}

void wheelThroughWindow(QWidget *w, const QPoint &pos, int notches)
{
    QWidget *top = w->window();
    const QPointF local = w->mapTo(top, pos);
    const QPointF global = w->mapToGlobal(pos);
    // One notch is an angle delta of 120: -3 notches sends three events of -120 each, and zero
    // notches sends none.
    const int step = notches < 0 ? -120 : 120;
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent wheel(local, global, QPoint(), QPoint(0, step), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Sent to the native window rather than the widget, so the toolkit routes it to the child
        // under local, which is in top-level coordinates; the window must already have a native
        // handle.
        QCoreApplication::sendEvent(top->windowHandle(), &wheel);
        QCoreApplication::processEvents();
    }
}

void typeThroughWindow(QWidget *window, const QString &text)
{
    // Each character is pressed and released with no key code, carrying only its text.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString shownHint()
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        auto *label = qobject_cast<QLabel *>(w);
        if (label && label->isVisible() && label->windowType() == Qt::ToolTip)
            return label->text();
    }
    return QString();
}

void settle()
{
    // deleteLater deletions are delivered explicitly, and three rounds let work posted during one
    // round run in the next.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void clickMiddle(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

void moveOverSheet(const kazgram::ExercisePage &page)
{
    QPoint at(540, 100);
    // If the pointer already rests on the target, the target moves one pixel right, so that a move
    // event really occurs.
    if (page.background()->mapToGlobal(at) == QCursor::pos())
        at.rx() += 1;
    QTest::mouseMove(page.background(), at);
}

} // namespace testsupport
