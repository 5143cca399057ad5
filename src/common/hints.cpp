/*
 * Runs the program's own hints through one controller that filters the events of each attached
 * control. A mouse move runs the control's pointing handler, which sets the form hint, and starts
 * the wait timer. When that fires, show() puts a label window under the control with the form hint
 * and starts the hide timer. Leaving, hiding or clicking the control stops the wait and hides the
 * hint.
 */
#include "common/hints.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

namespace kazgram {

namespace {
// Dynamic property names hold the per-control settings: attached, hint switch, and whether
// pointing runs on leave.
const char *const kPointing = "kazgramPointing";
const char *const kHintsOn = "kazgramHintsOn";
const char *const kPointOnLeave = "kazgramPointOnLeave";

using Pointing = std::function<void()>;
QHash<QObject *, Pointing> &pointingHandlers()
{
    static QHash<QObject *, Pointing> h;
    return h;
}
} // namespace

HintController &HintController::instance()
{
    // Created once and owned by the application object, so a QCoreApplication must exist before
    // the first call.
    static HintController *c = new HintController(QCoreApplication::instance());
    return *c;
}

HintController::HintController(QObject *parent)
    : QObject(parent)
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &HintController::show);
    m_hideAfter.setSingleShot(true);
    // After the hide pause the hint goes; it comes back only once the pointer
    // has left the control and come onto one again.
    connect(&m_hideAfter, &QTimer::timeout, this, [this] {
        if (m_window)
            m_window->hide();
    });
}

QLabel *HintController::hintWindow(QWidget *control)
{
    constexpr Qt::WindowFlags kFlags = Qt::ToolTip | Qt::BypassGraphicsProxyWidget;
    QWidget *owner = control->window();
    // The one label is moved under the window of the current control and is deleted with it. The
    // QPointer then reads null, and the next call makes a new label.
    if (m_window && m_window->parentWidget() != owner)
        m_window->setParent(owner, kFlags);
    if (!m_window) {
        m_window = new QLabel(owner, kFlags);
        m_window->setObjectName(QStringLiteral("hintWindow"));
        m_window->setTextFormat(Qt::PlainText);
        m_window->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_window->setAttribute(Qt::WA_ShowWithoutActivating);
        m_window->setPalette(QToolTip::palette());
        m_window->setFont(QToolTip::font());
        m_window->setForegroundRole(QPalette::ToolTipText);
        m_window->setBackgroundRole(QPalette::ToolTipBase);
        m_window->setAutoFillBackground(true);
        m_window->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_window->setMargin(2);
    }
    return m_window;
}

void HintController::resetToDefaults()
{
    m_hintPause = kDefaultHintPause;
    m_hidePause = kDefaultHidePause;
    m_formHint.clear();
    hide();
}

void HintController::attach(QWidget *w, std::function<void()> pointing, bool hintsOn, PointingOn on)
{
    w->setMouseTracking(true);
    w->setProperty(kPointing, true);
    w->setProperty(kHintsOn, hintsOn);
    w->setProperty(kPointOnLeave, on == PointingOn::Leave);
    pointingHandlers().insert(w, std::move(pointing));
    connect(w, &QObject::destroyed, this, [](QObject *o) { pointingHandlers().remove(o); });
    w->installEventFilter(this);
}

void HintController::setHintsOn(QWidget *w, bool on)
{
    w->setProperty(kHintsOn, on);
    if (!on && instance().m_shownFor == w)
        instance().hide();
}

bool HintController::hintsOn(const QWidget *w)
{
    return w->property(kHintsOn).toBool();
}

void HintController::point(QObject *control)
{
    const auto it = pointingHandlers().constFind(control);
    if (it != pointingHandlers().constEnd() && it.value())
        it.value()();
}

bool HintController::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove: {
        if (!w->property(kPointOnLeave).toBool())
            point(watched);
        // The wait restarts only for a newly entered control or after the last wait ended, so
        // moving within the pending control does not push the hint back. m_shownFor stays set
        // after the hide pause, which keeps the hint away until the pointer leaves.
        if (hintsOn(w) && m_shownFor != w && (m_pending != w || !m_wait.isActive())) {
            m_pending = w;
            m_wait.start(m_hintPause);
        }
        // If the form hint changes while this control's hint is up, or after the hide pause took
        // it away, the hint is shown again at once with the new text.
        if (m_shownFor == w && m_shownText != m_formHint)
            show();
        break;
    }
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
        if (m_pending == w)
            m_wait.stop();
        if (m_shownFor == w)
            hide();
        if (event->type() == QEvent::Leave && w->property(kPointOnLeave).toBool())
            point(watched);
        break;
    case QEvent::ToolTip:
        return true; // hints of these controls come from here only
    default:
        break;
    }
    return false;
}

void HintController::show()
{
    QWidget *w = m_shownFor ? m_shownFor.data() : m_pending.data();
    if (!w || !w->isVisible() || !hintsOn(w) || m_formHint.isEmpty())
        return;
    m_shownFor = w;
    m_shownText = m_formHint;
    QLabel *hint = hintWindow(w);
    hint->setText(m_formHint);
    hint->adjustSize();
    // Under the control, kept on its screen.
    QPoint at = w->mapToGlobal(QPoint(0, w->height() + 2));
    if (const QScreen *screen = w->screen()) {
        const QRect room = screen->availableGeometry();
        // Keeps the hint's left edge within the screen. Example: room 0..1919, a hint 300 wide and
        // a control at x 1800 give x 1619.
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - hint->width())));
        // Without room below, the hint goes 2 pixels above the control.
        if (at.y() + hint->height() > room.bottom())
            at.setY(w->mapToGlobal(QPoint(0, 0)).y() - hint->height() - 2);
    }
    hint->move(at);
    hint->show();
    hint->raise();
    m_hideAfter.start(m_hidePause);
}

void HintController::hide()
{
    m_wait.stop();
    m_hideAfter.stop();
    m_pending.clear();
    if (m_window)
        m_window->hide();
    m_shownFor.clear();
    m_shownText.clear();
}

} // namespace kazgram
