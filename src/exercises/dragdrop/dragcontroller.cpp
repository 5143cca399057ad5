#include "exercises/dragdrop/dragcontroller.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kazgram {

DragController &DragController::instance()
{
    static DragController *c = new DragController(QCoreApplication::instance());
    return *c;
}

DragController::DragController(QObject *parent)
    : QObject(parent)
{
}

void DragController::addSource(QWidget *source)
{
    source->installEventFilter(this);
}

void DragController::addTarget(QWidget *target, Accepts accepts, Drop drop)
{
    m_targets.insert(target, Target{std::move(accepts), std::move(drop)});
    connect(target, &QObject::destroyed, this, [this, target] { m_targets.remove(target); });
}

Qt::CursorShape DragController::cursorShape() const
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return (m_cursorSet && c) ? c->shape() : Qt::ArrowCursor;
}

QWidget *DragController::targetAt(const QPoint &globalPos) const
{
    if (!m_source)
        return nullptr;
    QWidget *window = m_source->window();
    for (QWidget *w = window->childAt(window->mapFromGlobal(globalPos)); w && w != window; w = w->parentWidget()) {
        if (m_targets.contains(w))
            return w;
    }
    return nullptr;
}

bool DragController::accepts(QWidget *target, QWidget *source) const
{
    const auto it = m_targets.constFind(target);
    return it != m_targets.constEnd() && source && target->isEnabled() && it->accepts(source);
}

bool DragController::eventFilter(QObject *watched, QEvent *event)
{
    // Widgets only: the window's own handling of the platform's mouse events
    // (implicit grab, enter and leave) stays untouched.
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        // A press on a source (its own filter) arms a drag; a disabled or
        // hidden source starts nothing, nor does any button but the left one.
        if (m_state == State::Idle && me->button() == Qt::LeftButton && w->isEnabled()
            && w->isVisible())
            arm(w, me->globalPosition().toPoint());
        return false;
    }
    case QEvent::MouseMove:
        if (m_state == State::Idle)
            return false;
        follow(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return m_state == State::Dragging;
    case QEvent::MouseButtonRelease: {
        if (m_state == State::Idle)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return m_state == State::Dragging;
        const bool wasDragging = m_state == State::Dragging;
        finish(me->globalPosition().toPoint());
        return wasDragging;
    }
    case QEvent::KeyPress:
        if (m_state == State::Dragging && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void DragController::arm(QWidget *source, const QPoint &globalPos)
{
    m_source = source;
    m_pressAt = globalPos;
    m_state = State::Armed;
    // Follow the moves and the release wherever they are delivered.
    qApp->installEventFilter(this);
}

void DragController::follow(const QPoint &globalPos)
{
    if (!m_source) {
        stop();
        return;
    }
    if (m_state == State::Armed) {
        if ((globalPos - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        m_state = State::Dragging;
    }
    if (m_state != State::Dragging)
        return;
    QWidget *target = targetAt(globalPos);
    const Qt::CursorShape shape = accepts(target, m_source) ? kAcceptCursor : kRefuseCursor;
    if (!m_cursorSet) {
        QGuiApplication::setOverrideCursor(QCursor(shape));
        m_cursorSet = true;
    } else if (cursorShape() != shape) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    }
}

void DragController::finish(const QPoint &globalPos)
{
    if (m_state != State::Dragging) {
        stop();
        return;
    }
    follow(globalPos);
    QPointer<QWidget> source = m_source;
    QPointer<QWidget> target = targetAt(globalPos);
    const bool accepted = accepts(target, source);
    // The drag ends before the drop runs: a drop may open a modal message box.
    stop();
    if (accepted && target && source) {
        const Drop drop = m_targets.value(target).drop;
        if (drop)
            drop(source);
    }
}

void DragController::cancel()
{
    stop();
    // The release that follows belongs to the cancelled drag.
    m_state = State::Cancelled;
    qApp->installEventFilter(this);
}

void DragController::stop()
{
    qApp->removeEventFilter(this);
    if (m_cursorSet) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
    m_state = State::Idle;
    m_source.clear();
}

} // namespace kazgram
