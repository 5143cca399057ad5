#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kazgram {

// Drags of word tiles (and, on word-bank pages, of answer boxes) inside the
// one main window.
//
// The drag runs inside the window itself rather than through the platform's
// drag and drop: a left-button press on a source arms it; once the pointer,
// with the button held, has moved the system drag distance
// (QApplication::startDragDistance()) the drag is active. While it is active
// the control under the pointer is looked up with the window's childAt(), the
// pointer shows the drag cursor over a control that accepts the source and the
// no-drop cursor elsewhere (an override cursor, restored at the end); the
// release drops the source on the accepting control under the pointer, Escape
// cancels. Nothing changes on the page before the drop.
//
// What the learner sees while dragging: a picture of the dragged control
// follows the pointer (held where it was pressed), and a control that would
// accept the drop is framed and tinted while the pointer is over it. Both are
// children of the window drawn over everything, transparent for the mouse.
// A drop on an accepting control removes the picture at once; a drop anywhere
// else, or Escape, sends the picture back onto the control it came from,
// where it vanishes: the learner sees that nothing was dropped.
//
// The moves and the release are followed wherever they are delivered (to the
// source, which holds the implicit mouse grab, or to the control under the
// pointer) by their global position.
class DragController : public QObject
{
    Q_OBJECT
public:
    using Accepts = std::function<bool(QWidget *source)>;
    using Drop = std::function<void(QWidget *source)>;

    static DragController &instance();

    // A control that starts drags of itself.
    void addSource(QWidget *source);
    // A control that takes drops: `accepts` decides the cursor, `drop` applies
    // the drop rule. A control registered twice keeps the last registration.
    void addTarget(QWidget *target, Accepts accepts, Drop drop);

    // State of the drag, for what the learner sees and for tests.
    bool isDragging() const { return m_state == State::Dragging; }
    QWidget *source() const { return m_source; }
    // The cursor the pointer shows: the override cursor while a drag runs,
    // Qt::ArrowCursor otherwise.
    Qt::CursorShape cursorShape() const;
    // The control under a global position that takes drops, or nullptr.
    QWidget *targetAt(const QPoint &globalPos) const;
    // Whether `target` accepts `source`.
    bool accepts(QWidget *target, QWidget *source) const;

    static constexpr Qt::CursorShape kAcceptCursor = Qt::DragMoveCursor;
    static constexpr Qt::CursorShape kRefuseCursor = Qt::ForbiddenCursor;
    // Names of the picture that follows the pointer and of the frame over an
    // accepting control (children of the window while they show).
    static const QString &pictureName();
    static const QString &highlightName();
    // How long a refused picture takes to return to its control.
    static constexpr int kReturnMs = 180;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Idle, Armed, Dragging, Cancelled };
    struct Target
    {
        Accepts accepts;
        Drop drop;
    };

    explicit DragController(QObject *parent);
    void arm(QWidget *source, const QPoint &globalPos);
    void follow(const QPoint &globalPos);
    void finish(const QPoint &globalPos);
    void cancel();
    void stop();
    // The picture of the source: shown when the drag starts, moved with the
    // pointer; at the end removed at once or sent back to the source.
    void showPicture(const QPoint &globalPos);
    void endPicture(bool sendBack);
    // Frames `target` (nullptr: no frame).
    void highlight(QWidget *target);

    QHash<const QWidget *, Target> m_targets;
    State m_state = State::Idle;
    QPointer<QWidget> m_source;
    QPoint m_pressAt;
    bool m_cursorSet = false;
    QPointer<QWidget> m_picture;
    QPointer<QWidget> m_highlight;
};

} // namespace kazgram
