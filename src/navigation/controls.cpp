/*
 * Gives navigation controls their mouse behaviour and supplies a few helpers for their look.
 * attachPointerHandlers turns on mouse tracking and installs a PointerFilter, parented to the
 * control so that it is deleted with it. The filter turns moves, leaves and left press/release
 * pairs into the pointing, leaving and click handlers, and it never consumes an event.
 * setTextLook, timesNewRoman and pictureControl set text size and colour, build the menu font and
 * create picture labels.
 */
#include "navigation/controls.h"

#include "common/picturefiles.h"

#include <QLabel>

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace kazgram {

namespace {

class PointerFilter : public QObject
{
public:
    PointerFilter(QWidget *control, PointerHandlers handlers)
        : QObject(control)
        , m_handlers(std::move(handlers))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is installed only on the control it is parented to, so the watched object is
        // always that widget.
        auto *control = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::MouseMove:
            run(m_handlers.pointing);
            break;
        case QEvent::Leave:
            // A message box opening over the window takes the mouse away from
            // the control without the pointer moving: that is no leaving.
            if (!blockedByModal(control))
                run(m_handlers.leaving);
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                m_pressed = true;
            break;
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // A click needs a left press seen here and a left release inside the control's rect,
            // so pressing and then dragging off before releasing gives no click.
            const bool click = m_pressed && mouse->button() == Qt::LeftButton
                               && control->rect().contains(mouse->position().toPoint());
            // Cleared on every release, so a later release without a fresh press cannot count as a
            // click.
            m_pressed = false;
            if (click)
                run(m_handlers.click);
            break;
        }
        default:
            break;
        }
        // Returning false lets the control itself still receive every event.
        return false;
    }

private:
    static bool blockedByModal(const QWidget *control)
    {
        const QWidget *modal = QApplication::activeModalWidget();
        // The leave counts as blocked only when a modal widget exists and belongs to a window
        // other than the control's.
        return modal && modal->window() != control->window();
    }

    // One handler at a time per control: the enter and leave events that Qt
    // sends around a message box shown by a handler do not start it again.
    void run(const std::function<void()> &handler)
    {
        if (!handler || m_running)
            return;
        m_running = true;
        handler();
        m_running = false;
    }

    PointerHandlers m_handlers;
    bool m_pressed = false;
    bool m_running = false;
};

} // namespace

void attachPointerHandlers(QWidget *control, PointerHandlers handlers)
{
    control->setMouseTracking(true);
    control->installEventFilter(new PointerFilter(control, std::move(handlers)));
}

} // namespace kazgram

namespace kazgram {

void setTextLook(QWidget *label, int pointSize, const QColor &colour)
{
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace kazgram

namespace kazgram {

QFont timesNewRoman(int pointSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(pointSize);
    return font;
}

QLabel *pictureControl(QWidget *parent, const QString &name, const QRect &geometry, const QImage &picture,
                       bool transparent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(transparent ? transparentBitmap(picture) : QPixmap::fromImage(picture));
    return label;
}

} // namespace kazgram
