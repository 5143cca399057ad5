// kazgram_monkey [--events N] [--seed S] [--round R] [--verbose]
//
// Drives the real window of the trainer with random learner events: clicks,
// double and right clicks, mouse moves, drags, the wheel, keys and drop-down
// choices, all delivered to the window the way the platform delivers them. It
// walks every page of Notebook1 in turn (a round of R events on each, by
// default as many as lets N events reach every page; when an event leads to
// another page, most of the round comes back to its own), closes the message boxes
// and dialogs that open, and at the end prints the events sent, the pages
// visited and every fault seen:
//  - a warning or error message of the toolkit;
//  - a toolkit menu (the stock edit or scroll menus in English);
//  - a window other than the main window, its pop-ups, hints and dialogs;
//  - a main window whose size changed.
// A crash, a sanitizer report or a hang ends the process itself. The exit
// status is 1 when there was a fault. The same seed sends the same events.
//
// It works in its own directory, the run directory, where kaz.ini and the
// picture files lie; the platform is offscreen unless QT_QPA_PLATFORM says
// otherwise.
#include "app/form.h"
#include "content/contenttable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <cstdio>

namespace {

QStringList g_faults;
QString g_where; // the page the last event went to, for fault messages

void noteFault(const QString &fault)
{
    const QString line = QStringLiteral("[%1] %2").arg(g_where, fault);
    if (g_faults.size() < 200)
        g_faults.append(line);
    std::fprintf(stderr, "fault: %s\n", qPrintable(line));
}

QtMessageHandler g_previousHandler = nullptr;

// Notes of the offscreen platform about what it cannot do are no faults.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const char *const platformNotes[] = {"This plugin does not support", "QStandardPaths: ",
                                                "Mouse event at "};
    bool note = type == QtDebugMsg || type == QtInfoMsg;
    for (const char *n : platformNotes)
        note = note || message.startsWith(QLatin1String(n));
    if (!note)
        noteFault(QStringLiteral("toolkit message: ") + message);
    if (g_previousHandler && type == QtFatalMsg)
        g_previousHandler(type, context, message);
}

// Counts the web and mail links the info panel opens instead of starting a browser.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl &) { ++opened; }
};

class Monkey : public QObject
{
public:
    Monkey(TForm1 *form, quint32 seed, int events, int round, bool verbose)
        : m_form(form), m_random(seed), m_seed(seed), m_total(events), m_verbose(verbose)
    {
        const int pages = int(TForm1::pageNames().size());
        m_roundLength = round > 0 ? round : qBound(5, events / pages, 50);
        connect(&m_timer, &QTimer::timeout, this, &Monkey::step);
        m_timer.setInterval(0);
        // A timer does not fire again while its own handler runs, and a dialog
        // opened by an event runs its loop inside that handler: a second timer
        // closes dialogs and menus there.
        connect(&m_closer, &QTimer::timeout, this, [this] {
            if (!closeDialog())
                closeMenu();
        });
        m_closer.setInterval(1);
    }

    void start()
    {
        m_clock.start();
        m_timer.start();
        m_closer.start();
    }

    int report() const
    {
        const double seconds = m_clock.elapsed() / 1000.0;
        std::printf("monkey: seed %u, %d events in %.1f s over %d rounds of %d events\n", m_seed, m_sent, seconds,
                    m_round, m_roundLength);
        QStringList kinds;
        for (auto it = m_kinds.cbegin(); it != m_kinds.cend(); ++it)
            kinds.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
        std::printf("  events: %s\n", qPrintable(kinds.join(QStringLiteral(", "))));
        int built = 0;
        for (const QString &name : TForm1::pageNames())
            built += m_form->isPageBuilt(name) ? 1 : 0;
        std::printf("  pages: %lld of %lld visited, %d built\n", static_cast<long long>(m_pages.size()),
                    static_cast<long long>(TForm1::pageNames().size()), built);
        QStringList dialogs;
        for (auto it = m_dialogs.cbegin(); it != m_dialogs.cend(); ++it)
            dialogs.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
        std::printf("  drop-down choices %d, dialogs closed %s, links opened %d, window closed and shown again %d\n",
                    m_choices, dialogs.isEmpty() ? "0" : qPrintable(dialogs.join(QStringLiteral(", "))),
                    m_links.opened, m_reopened);
        std::printf("  faults: %lld\n", static_cast<long long>(g_faults.size()));
        for (const QString &f : g_faults)
            std::printf("    %s\n", qPrintable(f));
        std::fflush(stdout);
        return g_faults.isEmpty() ? 0 : 1;
    }

    LinkCatcher *links() { return &m_links; }

private:
    int pick(int n) { return n <= 0 ? 0 : int(m_random.bounded(quint32(n))); }
    bool chance(int percent) { return pick(100) < percent; }
    QWindow *window() const { return m_form->windowHandle(); }

    void count(const char *kind)
    {
        ++m_kinds[QString::fromLatin1(kind)];
        if (m_verbose)
            std::printf("%d %s %s\n", m_sent, qPrintable(g_where), kind);
    }

    void step()
    {
        if (m_sent >= m_total) {
            m_timer.stop();
            m_closer.stop();
            QCoreApplication::exit(0);
            return;
        }
        if (!m_form->isVisible()) {
            // The close entry ends the program for a learner; here the window comes back.
            ++m_reopened;
            m_form->show();
            return;
        }
        if (closeDialog() || closeMenu())
            return;
        checkWindow();
        if (QWidget *popup = QApplication::activePopupWidget()) {
            // A choice in an open list is part of the round of the page it belongs to.
            if (m_left > 0)
                --m_left;
            ++m_sent;
            actOnPopup(popup);
            return;
        }
        if (m_left == 0) {
            const QStringList &names = TForm1::pageNames();
            m_roundPage = names.at(m_round % names.size());
            m_form->showPage(m_roundPage);
            ++m_round;
            m_left = m_roundLength;
        } else if (m_form->currentPageName() != m_roundPage && chance(70)) {
            // Events led elsewhere (the navigation bar, previous, next): most
            // of a round stays on its page, some follow where the learner went.
            m_form->showPage(m_roundPage);
        }
        --m_left;
        ++m_sent;
        g_where = m_form->currentPageName();
        m_pages.insert(g_where);
        act();
    }

    // A modal dialog other than the main window: the message box is answered
    // with a click on its button, any other dialog is cancelled.
    bool closeDialog()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_form)
            return false;
        ++m_dialogs[QString::fromLatin1(modal->metaObject()->className())];
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            noteFault(QStringLiteral("error box: ") + box->text());
            QAbstractButton *button = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
            if (button && box->windowHandle() && button->isVisible()) {
                QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, button->mapTo(box, button->rect().center()));
                if (!box->isVisible())
                    return true;
            }
            box->done(QMessageBox::Ok);
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        return true;
    }

    bool closeMenu()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *menu = qobject_cast<QMenu *>(w);
            if (!menu || !menu->isVisible())
                continue;
            QStringList actions;
            for (QAction *a : menu->actions())
                if (!a->text().isEmpty())
                    actions.append(a->text());
            noteFault(QStringLiteral("a toolkit menu opened (%1) after a %2").arg(actions.join(QStringLiteral(", ")), m_lastKind));
            menu->close();
            return true;
        }
        return false;
    }

    void checkWindow()
    {
        if (m_form->size() != QSize(TForm1::kClientWidth, TForm1::kClientHeight) && !m_sizeNoted) {
            m_sizeNoted = true;
            noteFault(QStringLiteral("the window's size changed to %1 x %2").arg(m_form->width()).arg(m_form->height()));
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w == m_form || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip
                || m_stray.contains(w))
                continue;
            m_stray.insert(w);
            noteFault(QStringLiteral("a window of class %1 (%2) appeared").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName()));
        }
    }

    // Visible controls of the page shown and of the navigation bar and info panel.
    QList<QWidget *> targets() const
    {
        QList<QWidget *> out;
        const QRect window(QPoint(0, 0), m_form->size());
        auto consider = [&](QWidget *w) {
            if (!w->isVisible() || w->width() < 2 || w->height() < 2)
                return;
            const QRect r(w->mapTo(m_form, QPoint(0, 0)), w->size());
            if (window.intersects(r))
                out.append(w);
        };
        for (QObject *child : m_form->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w || w == m_form->notebook())
                continue;
            consider(w);
            for (QWidget *inner : w->findChildren<QWidget *>())
                consider(inner);
        }
        if (QWidget *page = m_form->notebook()->currentWidget()) {
            for (QWidget *w : page->findChildren<QWidget *>())
                consider(w);
        }
        return out;
    }

    // A point in the window: anywhere, or inside a control of the page.
    QPoint anyPoint()
    {
        if (chance(35))
            return QPoint(pick(TForm1::kClientWidth), pick(TForm1::kClientHeight));
        const QList<QWidget *> all = targets();
        if (all.isEmpty())
            return QPoint(pick(TForm1::kClientWidth), pick(TForm1::kClientHeight));
        return pointIn(all.at(pick(int(all.size()))));
    }

    QPoint pointIn(QWidget *w)
    {
        const QRect r(w->mapTo(m_form, QPoint(0, 0)), w->size());
        const QRect visible = r.intersected(QRect(QPoint(0, 0), m_form->size() - QSize(1, 1)));
        return QPoint(visible.left() + pick(visible.width()), visible.top() + pick(visible.height()));
    }

    void act()
    {
        const int r = pick(100);
        if (r < 28) {
            m_lastKind = QStringLiteral("click");
            count("clicks");
            QTest::mouseClick(window(), Qt::LeftButton, {}, anyPoint());
        } else if (r < 34) {
            m_lastKind = QStringLiteral("double click");
            count("double clicks");
            QTest::mouseDClick(window(), Qt::LeftButton, {}, anyPoint());
        } else if (r < 39) {
            m_lastKind = QStringLiteral("right click");
            count("right clicks");
            QTest::mouseClick(window(), Qt::RightButton, {}, anyPoint());
        } else if (r < 54) {
            m_lastKind = QStringLiteral("mouse move");
            count("mouse moves");
            const int moves = 1 + pick(4);
            for (int i = 0; i < moves; ++i)
                QTest::mouseMove(window(), anyPoint());
        } else if (r < 66) {
            m_lastKind = QStringLiteral("drag");
            count("drags");
            drag();
        } else if (r < 71) {
            m_lastKind = QStringLiteral("wheel");
            count("wheel turns");
            wheel();
        } else if (r < 83) {
            m_lastKind = QStringLiteral("key");
            count("keys");
            key();
        } else if (r < 96) {
            m_lastKind = QStringLiteral("drop-down opening");
            openDropDown();
        } else {
            // A press that leaves the window before its release.
            m_lastKind = QStringLiteral("press and leave");
            count("presses released elsewhere");
            QTest::mousePress(window(), Qt::LeftButton, {}, anyPoint());
            QTest::mouseMove(window(), QPoint(pick(TForm1::kClientWidth), TForm1::kClientHeight - 1));
            QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(pick(TForm1::kClientWidth), TForm1::kClientHeight - 1));
        }
    }

    void drag()
    {
        const QPoint from = anyPoint();
        const QPoint to = anyPoint();
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        const int steps = 2 + pick(5);
        for (int i = 1; i <= steps; ++i) {
            if (!window() || QApplication::activeModalWidget())
                break;
            QTest::mouseMove(window(), from + (to - from) * i / steps + QPoint(pick(5) - 2, pick(5) - 2));
        }
        if (window())
            QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
    }

    void wheel()
    {
        const QPoint at = anyPoint();
        const QPoint angle(0, chance(50) ? 120 : -120);
        QWheelEvent event(at, m_form->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::sendEvent(window(), &event);
    }

    void key()
    {
        struct Key
        {
            Qt::Key key;
            const char16_t *text;
        };
        static const Key keys[] = {
            {Qt::Key_A, u"a"}, {Qt::Key_Z, u"z"}, {Qt::Key_1, u"1"}, {Qt::Key_Space, u" "},
            {Qt::Key_unknown, u"ә"}, {Qt::Key_unknown, u"қ"}, {Qt::Key_unknown, u"Ұ"}, {Qt::Key_unknown, u"і"},
            {Qt::Key_Return, u"\r"}, {Qt::Key_Enter, u"\r"}, {Qt::Key_Escape, u""}, {Qt::Key_Tab, u"\t"},
            {Qt::Key_Backtab, u""}, {Qt::Key_Backspace, u"\b"}, {Qt::Key_Delete, u""}, {Qt::Key_Left, u""},
            {Qt::Key_Right, u""}, {Qt::Key_Up, u""}, {Qt::Key_Down, u""}, {Qt::Key_Home, u""},
            {Qt::Key_End, u""}, {Qt::Key_PageUp, u""}, {Qt::Key_PageDown, u""}, {Qt::Key_F1, u""},
            {Qt::Key_F4, u""}, {Qt::Key_Menu, u""},
        };
        const Key &k = keys[pick(int(std::size(keys)))];
        Qt::KeyboardModifiers mods;
        QString text = QString::fromUtf16(k.text);
        Qt::Key code = k.key;
        const int m = pick(100);
        if (m < 6) {
            // Paste, copy, cut, undo, select all: the edit shortcuts of text fields.
            static const Qt::Key edits[] = {Qt::Key_V, Qt::Key_C, Qt::Key_X, Qt::Key_Z, Qt::Key_A, Qt::Key_Insert};
            code = edits[pick(int(std::size(edits)))];
            mods = code == Qt::Key_Insert ? Qt::ShiftModifier : Qt::ControlModifier;
            text.clear();
        } else if (m < 9) {
            mods = Qt::AltModifier;
        } else if (m < 14) {
            mods = Qt::ShiftModifier;
        }
        QWindow *target = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : window();
        QTest::sendKeyEvent(QTest::Click, target, code, text, mods);
    }

    void openDropDown()
    {
        QList<QComboBox *> boxes;
        for (QWidget *w : targets()) {
            if (auto *box = qobject_cast<QComboBox *>(w); box && box->isEnabled())
                boxes.append(box);
        }
        if (boxes.isEmpty()) {
            count("clicks");
            QTest::mouseClick(window(), Qt::LeftButton, {}, anyPoint());
            return;
        }
        QComboBox *box = boxes.at(pick(int(boxes.size())));
        // An edit field opens its list from the button at its right end; a plain list anywhere.
        const int x = box->isEditable() ? box->width() - 1 - pick(qMax(1, qMin(12, box->width() / 3))) : pick(box->width());
        const QPoint at = box->mapTo(m_form, QPoint(x, box->height() / 2));
        if (!QRect(QPoint(0, 0), m_form->size()).contains(at)) {
            count("clicks");
            QTest::mouseClick(window(), Qt::LeftButton, {}, anyPoint());
            return;
        }
        count("drop-down openings");
        QTest::mouseClick(window(), Qt::LeftButton, {}, at);
    }

    // An open list: choose an entry with the mouse or the keys, or close it.
    void actOnPopup(QWidget *popup)
    {
        QWindow *popupWindow = popup->windowHandle();
        auto *view = popup->findChild<QAbstractItemView *>();
        const int r = pick(100);
        if (view && view->model() && view->model()->rowCount() > 0 && popupWindow && r < 70) {
            const QModelIndex index = view->model()->index(pick(view->model()->rowCount()), 0, view->rootIndex());
            view->scrollTo(index);
            const QRect item = view->visualRect(index);
            if (item.isValid()) {
                m_lastKind = QStringLiteral("drop-down choice");
                count("drop-down choices");
                ++m_choices;
                QTest::mouseClick(popupWindow, Qt::LeftButton, {}, view->viewport()->mapTo(popup, item.center()));
                return;
            }
        }
        if (popupWindow && r < 85) {
            m_lastKind = QStringLiteral("key in a list");
            count("keys");
            static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space};
            QTest::keyClick(popupWindow, keys[pick(int(std::size(keys)))]);
            return;
        }
        m_lastKind = QStringLiteral("click beside a list");
        count("clicks");
        QTest::mouseClick(window(), Qt::LeftButton, {}, anyPoint());
    }

    TForm1 *m_form;
    QRandomGenerator m_random;
    quint32 m_seed;
    int m_total;
    bool m_verbose;
    int m_roundLength = 20;
    QTimer m_timer;
    QTimer m_closer;
    QElapsedTimer m_clock;
    int m_sent = 0;
    int m_round = 0;
    int m_left = 0;
    QString m_roundPage;
    int m_choices = 0;
    int m_reopened = 0;
    bool m_sizeNoted = false;
    QString m_lastKind;
    QMap<QString, int> m_kinds;
    QMap<QString, int> m_dialogs;
    QSet<QString> m_pages;
    QSet<QWidget *> m_stray;
    LinkCatcher m_links;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int events = 3000;
    int round = 0;
    quint32 seed = 1;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--events" && i + 1 < argc)
            events = QByteArray(argv[++i]).toInt();
        else if (a == "--seed" && i + 1 < argc)
            seed = QByteArray(argv[++i]).toUInt();
        else if (a == "--round" && i + 1 < argc)
            round = QByteArray(argv[++i]).toInt();
        else if (a == "--verbose")
            verbose = true;
        else {
            std::fprintf(stderr, "usage: %s [--events N] [--seed S] [--round R] [--verbose]\n", argv[0]);
            return 2;
        }
    }

    g_previousHandler = qInstallMessageHandler(messageHandler);
    QApplication app(argc, argv);
    // The close entry closes the window; the monkey shows it again and goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QGuiApplication::clipboard()->setText(QStringLiteral("қойылған мәтін"));

    int status = 0;
    {
        auto form = std::make_unique<TForm1>();
        Monkey monkey(form.get(), seed, events, round, verbose);
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), monkey.links(), "open");
        form->show();
        monkey.start();
        app.exec();
        status = monkey.report();
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return status;
}

#include "main.moc"
