/*
 * Runs in-window drags of registered source controls onto registered target controls as a small
 * state machine. A press on a source, seen by that source's own event filter, arms a drag and
 * installs the same filter on the whole application. Moves past the drag distance make the drag
 * active: a picture follows the pointer, an accepting target is framed, and the override cursor is
 * set. A left release drops or refuses, and Escape cancels. finish() and cancel() both go through
 * stop(), which undoes every piece of that state, and finish() does so before the drop callback
 * runs.
 */
#include "exercises/dragdrop/dragcontroller.h"

#include "common/colours.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace kazgram {

namespace {

// The frame and tint over a control that would accept the drop.
class DropFrame : public QWidget
{
public:
    explicit DropFrame(QWidget *window)
        : QWidget(window)
    {
        setObjectName(DragController::highlightName());
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor tint = colours::clHighlight;
        tint.setAlpha(45);
        p.setBrush(tint);
        p.setPen(QPen(colours::clHighlight, 2));
        // Inset by one pixel so the 2-pixel pen is drawn wholly inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
};

// How far the frame stands out around the control.
constexpr int kFrameMargin = 3;
// The picture's shadow, below and to the right of the tile.
constexpr int kShadow = 3;

// The dragged control as it looks, slightly see-through, lifted by a shadow.
QPixmap liftedPicture(QWidget *source)
{
    const QPixmap tile = source->grab();
    // grab() returns device pixels, so dividing by the device pixel ratio gives the logical size.
    // The shadow adds 3 pixels each way: a 100×30 control gives a 103×33 picture.
    QPixmap out(tile.size() / tile.devicePixelRatio() + QSize(kShadow, kShadow));
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.fillRect(QRect(QPoint(kShadow, kShadow), tile.size() / tile.devicePixelRatio()), QColor(0, 0, 0, 60));
    p.setOpacity(0.85);
    p.drawPixmap(0, 0, tile);
    return out;
}

} // namespace

const QString &DragController::pictureName()
{
    static const QString name = QStringLiteral("dragPicture");
    return name;
}

const QString &DragController::highlightName()
{
    static const QString name = QStringLiteral("dropHighlight");
    return name;
}

DragController &DragController::instance()
{
    // Created on the first call with the application as parent, so an application must exist
    // before that call and the controller is deleted with it.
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
    // QHash::insert replaces an earlier entry. The destroyed hook drops the entry so a deleted
    // control stops being a target.
    connect(target, &QObject::destroyed, this, [this, target] { m_targets.remove(target); });
}

Qt::CursorShape DragController::cursorShape() const
{
    const QCursor *c = QGuiApplication::overrideCursor();
    // m_cursorSet keeps an override cursor set by other code from being reported as the drag's
    // cursor.
    return (m_cursorSet && c) ? c->shape() : Qt::ArrowCursor;
}

QWidget *DragController::targetAt(const QPoint &globalPos) const
{
    if (!m_source)
        return nullptr;
    QWidget *window = m_source->window();
    // childAt() gives the deepest control. Walking up through the parents lets a label inside a
    // target count as that target. The window itself is never checked.
    for (QWidget *w = window->childAt(window->mapFromGlobal(globalPos)); w && w != window; w = w->parentWidget()) {
        if (m_targets.contains(w))
            return w;
    }
    return nullptr;
}

bool DragController::accepts(QWidget *target, QWidget *source) const
{
    const auto it = m_targets.constFind(target);
    // A null, unregistered or disabled target refuses before the accepts callback is ever called.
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
        // Presses are never consumed, so the source still handles its own press.
        return false;
    }
    case QEvent::MouseMove:
        if (m_state == State::Idle)
            return false;
        follow(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        // Moves are swallowed only once the drag is active; while the drag is only armed, the
        // controls under the pointer still receive them.
        return m_state == State::Dragging;
    case QEvent::MouseButtonRelease: {
        if (m_state == State::Idle)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return m_state == State::Dragging;
        const bool wasDragging = m_state == State::Dragging;
        finish(me->globalPosition().toPoint());
        // A press released without moving far enough just resets and passes the release on, so the
        // source's own click still happens.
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
        // Example: pressed at (100, 100), the pointer at (104, 103) gives a Manhattan length of 7,
        // so with a drag distance of 10 the drag stays armed.
        if ((globalPos - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        m_state = State::Dragging;
    }
    if (m_state != State::Dragging)
        return;
    showPicture(globalPos);
    QWidget *target = targetAt(globalPos);
    const bool accepted = accepts(target, m_source);
    highlight(accepted ? target : nullptr);
    const Qt::CursorShape shape = accepted ? kAcceptCursor : kRefuseCursor;
    // The first active move pushes one override cursor and later moves replace it in place, so the
    // single restoreOverrideCursor() in stop() balances it.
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
    // QPointer guards both controls, because the drop callback may delete either one. QHash::value
    // below returns a copy, so the callback stays valid even if it changes the targets.
    QPointer<QWidget> source = m_source;
    QPointer<QWidget> target = targetAt(globalPos);
    const bool accepted = accepts(target, source);
    endPicture(!accepted);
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
    endPicture(true);
    stop();
    // The release that follows belongs to the cancelled drag.
    m_state = State::Cancelled;
    qApp->installEventFilter(this);
}

void DragController::stop()
{
    // Only the application-wide filter is removed; the filters on the sources stay for the next
    // press.
    qApp->removeEventFilter(this);
    highlight(nullptr);
    // After finish or cancel, m_picture is already clear, so a picture that is being sent back
    // keeps animating.
    endPicture(false);
    if (m_cursorSet) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
    m_state = State::Idle;
    m_source.clear();
}

void DragController::showPicture(const QPoint &globalPos)
{
    QWidget *window = m_source->window();
    if (!m_picture) {
        auto *picture = new QLabel(window);
        picture->setObjectName(pictureName());
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->setPixmap(liftedPicture(m_source));
        picture->resize(picture->pixmap().size());
        m_picture = picture;
    }
    // The point pressed stays under the pointer.
    const QPoint grip = m_pressAt - m_source->mapToGlobal(QPoint(0, 0));
    m_picture->move(window->mapFromGlobal(globalPos - grip));
    m_picture->show();
    m_picture->raise();
}

void DragController::endPicture(bool sendBack)
{
    QWidget *picture = m_picture;
    // Clearing m_picture first lets a new drag build a new picture while this one is still
    // returning.
    m_picture.clear();
    if (!picture)
        return;
    if (!sendBack || !m_source || !m_source->isVisible()) {
        delete picture;
        return;
    }
    // The animation is a child of the picture, so deleting the picture when the animation finishes
    // deletes the animation too.
    auto *back = new QPropertyAnimation(picture, "pos", picture);
    back->setDuration(kReturnMs);
    back->setEasingCurve(QEasingCurve::OutCubic);
    back->setEndValue(picture->parentWidget()->mapFromGlobal(m_source->mapToGlobal(QPoint(0, 0))));
    connect(back, &QPropertyAnimation::finished, picture, &QObject::deleteLater);
    back->start();
}

void DragController::highlight(QWidget *target)
{
    if (!target) {
        if (m_highlight)
            m_highlight->hide();
        return;
    }
    QWidget *window = target->window();
    // The frame must be a child of the target's window to draw over it, so a frame that belongs to
    // another window is replaced.
    if (!m_highlight || m_highlight->parentWidget() != window) {
        delete m_highlight;
        m_highlight = new DropFrame(window);
    }
    // Example: a 100×30 target at (50, 40) in its window gets a frame at (47, 37), 106×36.
    const QRect area(target->mapTo(window, QPoint(0, 0)), target->size());
    m_highlight->setGeometry(area.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
    m_highlight->show();
    m_highlight->raise();
    // The picture is raised after the frame so the frame never covers it.
    if (m_picture)
        m_picture->raise();
}

} // namespace kazgram
