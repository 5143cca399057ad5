// The main window: geometry, page stack, fade-in, caption, show hook.
#include "common/colours.h"
#include "app/form.h"
#include "content/contenttable.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using testsupport::makeForm;

// Qt Test runs each private slot as a separate test case; a slot named with the _data suffix
// supplies table rows to the slot of the same name without it.
class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    void windowGeometryAndFlags();
    void pageStackOrder();
    void showPageSwitchesByNameOnly_data();
    void showPageSwitchesByNameOnly();
    void fadeInRunsFiftyOneTicksThenStops();
    void fadeInIsDrivenByItsTimer();
    void everyFadeInStepRepaintsTheWindow();
    void captionIsSetOnEveryActivation();
    void windowStartsWithoutContentFile();
    void contentIsLoadedBeforeFirstActivation();
    void pagesAreBuiltWhenIdleAfterTheFadeIn();
};

void ShellTest::windowGeometryAndFlags()
{
    auto form = makeForm(QString(), false);
    QCOMPARE(form->size(), QSize(912, 640));
    QCOMPARE(form->minimumSize(), QSize(912, 640));
    QCOMPARE(form->maximumSize(), QSize(912, 640));
    const Qt::WindowFlags f = form->windowFlags();
    QVERIFY(f & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QCOMPARE(form->palette().color(QPalette::Window), kazgram::colours::clBtnFace);
    // Opacity and blend value both start at zero, and only the fade-in ticks raise them, so a
    // fresh window is fully transparent.
    QCOMPARE(form->windowOpacity(), 0.0);
    QCOMPARE(form->alphaBlendValue(), 0);

    auto *nb = form->findChild<QStackedWidget *>(QStringLiteral("Notebook1"));
    QVERIFY(nb);
    QCOMPARE(nb->geometry(), QRect(80, 9, 833, 635));
    QWidget *panel6 = form->findChild<QWidget *>(QStringLiteral("Panel6"));
    QVERIFY(panel6);
    QVERIFY(panel6->isHidden());
    // The home page "glav" is current straight after construction, although it sits third in the
    // stack.
    QCOMPARE(form->currentPageName(), QStringLiteral("glav"));
}

void ShellTest::pageStackOrder()
{
    auto form = makeForm(QString(), false);
    QStackedWidget *nb = form->notebook();
    // 121 is the three named pages (erezhe, zhat, glav) plus Z1 to Z118.
    QCOMPARE(nb->count(), 121);
    QCOMPARE(nb->widget(0)->objectName(), QStringLiteral("erezhe"));
    QCOMPARE(nb->widget(1)->objectName(), QStringLiteral("zhat"));
    QCOMPARE(nb->widget(2)->objectName(), QStringLiteral("glav"));
    // Page Zi sits at index 2 + i, so Z1 is at index 3 and Z118 at index 120, the last one.
    for (int i = 1; i <= 118; ++i)
        QCOMPARE(nb->widget(2 + i)->objectName(), QStringLiteral("Z%1").arg(i));
}

void ShellTest::showPageSwitchesByNameOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exercise page") << "Z7" << "Z7";
    QTest::newRow("rules viewer") << "erezhe" << "erezhe";
    QTest::newRow("menu") << "zhat" << "zhat";
    QTest::newRow("empty page Z12 exists") << "Z12" << "Z12";
    // Each row whose expected page is "glav" names no page, so the current page stays put. Z0 and
    // Z119 fall just outside Z1 to Z118, and "z7" shows that matching is case-sensitive.
    QTest::newRow("unknown name titul") << "titul" << "glav";
    QTest::newRow("no Z0") << "Z0" << "glav";
    QTest::newRow("no Z119") << "Z119" << "glav";
    QTest::newRow("case matters") << "z7" << "glav";
    QTest::newRow("empty name") << "" << "glav";
}

void ShellTest::showPageSwitchesByNameOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    auto form = makeForm(QString(), false);
    QSignalSpy shown(form.get(), &TForm1::pageShown);
    form->showPage(name);
    QCOMPARE(form->currentPageName(), expected);
    // pageShown fires once for a real switch and not at all for a miss. No row asks for "glav"
    // itself, so expecting "glav" always means a miss.
    QCOMPARE(shown.count(), expected == QLatin1String("glav") ? 0 : 1);
}

void ShellTest::fadeInRunsFiftyOneTicksThenStops()
{
    auto form = makeForm(QString(), false);
    QPointer<QTimer> timer = form->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 10);
    QVERIFY(timer->isActive());
    // With the timer stopped, ticks come only from invokeMethod, which emits timeout on this
    // thread, so each step is checked before the next.
    timer->stop(); // drive it by hand
    for (int tick = 1; tick <= 50; ++tick) {
        QMetaObject::invokeMethod(timer, "timeout");
        // Each tick adds 5, so tick 50 gives 250.
        QCOMPARE(form->alphaBlendValue(), tick * 5);
        QVERIFY(timer);
    }
    QCOMPARE(form->alphaBlendValue(), 250);
    QMetaObject::invokeMethod(timer, "timeout");
    // The 51st tick goes from 250 to 255, which is full opacity 1.0, and ends the fade.
    QCOMPARE(form->alphaBlendValue(), 255);
    QCOMPARE(form->windowOpacity(), 1.0);
    // The timer is deleted after the last tick; the QPointer turns null on destruction, which
    // shows the object is gone and not merely stopped.
    QVERIFY(timer.isNull());
    QVERIFY(!form->fadeTimer());
    // Nothing changes after the end.
    form->Timer1Timer();
    QCOMPARE(form->alphaBlendValue(), 255);
}

void ShellTest::fadeInIsDrivenByItsTimer()
{
    auto form = makeForm();
    // Here the real 10 ms timer drives the fade; QTRY polls for up to 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(form->alphaBlendValue(), 255, 5000);
    QVERIFY(!form->findChild<QTimer *>(QStringLiteral("Timer1")));
    QCOMPARE(form->windowOpacity(), 1.0);
}

namespace {
// Counts the paint events of the widgets of one window.
class PaintCounter : public QObject
{
public:
    // The filter is installed on the whole application, so paint events of child widgets are seen
    // as well as the window's own.
    explicit PaintCounter(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    // Removing the filter in the destructor keeps the application from holding a pointer to a
    // destroyed counter.
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        // w->window() maps any child widget to its top-level, so a repaint of any part of the form
        // counts.
        if (e->type() == QEvent::Paint && w && w->window() == m_window)
            ++paints;
        // Returning false lets every event reach its widget as normal; the filter only watches.
        return false;
    }

private:
    QWidget *m_window;
};
} // namespace

// A window system takes a new opacity when the program sends its queued
// requests, which a repaint does: every step of the fade-in repaints the
// window, so that each step reaches the screen, not only those that some
// other event (a pointer move) happens to send along.
void ShellTest::everyFadeInStepRepaintsTheWindow()
{
    auto form = makeForm();
    QPointer<QTimer> timer = form->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    timer->stop(); // drive it by hand
    testsupport::settle();
    // The counter is created only after settling, and it is reset before each step, so each count
    // belongs to one step.
    PaintCounter counter(form.get());
    // The loop ends when the final tick deletes the timer, after 51 steps.
    while (timer) {
        const int alpha = form->alphaBlendValue();
        counter.paints = 0;
        QMetaObject::invokeMethod(timer, "timeout");
        QCOMPARE(form->alphaBlendValue(), alpha + 5);
        // The repaint may arrive through the event loop rather than during the tick, so it is
        // polled for.
        QTRY_VERIFY2(counter.paints > 0, qPrintable(QStringLiteral("step to %1 not repainted").arg(alpha + 5)));
    }
    QCOMPARE(form->alphaBlendValue(), 255);
}

void ShellTest::captionIsSetOnEveryActivation()
{
    QTemporaryDir dir;
    // The caption comes from the key ga in the [Main] section of the content file.
    auto form = makeForm(testsupport::writeIni(dir, QStringLiteral("[Main]\nga=Қазақ грамматикасы\n")));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->windowTitle(), QStringLiteral("Қазақ грамматикасы"));

    // Another window takes the focus; coming back sets the same caption again.
    form->setWindowTitle(QStringLiteral("changed"));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(form->windowTitle(), QStringLiteral("changed"));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->windowTitle(), QStringLiteral("Қазақ грамматикасы"));
}

void ShellTest::windowStartsWithoutContentFile()
{
    // A missing content file still yields a working window: the table reports loaded, while the
    // caption and lookups are empty.
    auto form = makeForm(QStringLiteral("/nonexistent/kaz.ini"));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->windowTitle(), QString());
    QCOMPARE(form->currentPageName(), QStringLiteral("glav"));
    QVERIFY(kazgram::contentTable().isLoaded());
    QCOMPARE(kazgram::cs(QStringLiteral("in1")), QString());
}

void ShellTest::contentIsLoadedBeforeFirstActivation()
{
    QTemporaryDir dir;
    // The content path has to be set before the form is constructed, because the constructor is
    // where the form reads it.
    kazgram::setContentFilePath(testsupport::writeIni(dir, QStringLiteral("[Main]\nga=first\n")));
    TForm1 form;
    QString captionAtShow;
    // The lambda captures by reference; that is valid because form and captionAtShow live in the
    // same scope.
    connect(&form, &TForm1::windowShown, &form, [&] { captionAtShow = kazgram::cs(QStringLiteral("ga")); });
    QCOMPARE(form.windowTitle(), QString());
    form.show();
    QCOMPARE(captionAtShow, QStringLiteral("first"));
    // Showing again does not reload.
    QSignalSpy spy(&form, &TForm1::windowShown);
    form.hide();
    form.show();
    QCOMPARE(spy.count(), 0);
}

void ShellTest::pagesAreBuiltWhenIdleAfterTheFadeIn()
{
    kazgram::setContentFilePath(testsupport::shippedIni());
    TForm1 form; // idle building is on, as in the program
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Right after exposure the page Z24 is not yet built; building comes later, once the event
    // loop is idle.
    QVERIFY(!form.isPageBuilt(QStringLiteral("Z24")));
    QTRY_COMPARE_WITH_TIMEOUT(form.alphaBlendValue(), 255, 5000);
    // Every page gets built, one per pass of the event loop, and the home page stays in front.
    for (const QString &name : TForm1::pageNames())
        QTRY_VERIFY2_WITH_TIMEOUT(form.isPageBuilt(name), qPrintable(name), 20000);
    // Building pages in the background must not change the visible page.
    QCOMPARE(form.currentPageName(), QStringLiteral("glav"));
    QVERIFY(form.findChild<QWidget *>(QStringLiteral("Image161"))); // Z24's sheet
    QVERIFY(form.findChild<QWidget *>(QStringLiteral("sTreeView1")));
}

// QTEST_MAIN supplies main() with a QApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
