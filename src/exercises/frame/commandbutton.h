#pragma once

#include <QAbstractButton>

namespace kazgram {

// A flat command button of an exercise page: a drawn icon with its Kazakh word.
class CommandButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Role { Previous, Check, Reset, Fifth, Next };
    CommandButton(Role role, QWidget *parent = nullptr);
    Role role() const { return m_role; }
    // The word(s) the button's picture shows.
    static QString wordFor(Role role);
    // Paints the button's picture (also used by the artwork tool for previews).
    static void paintPicture(QPainter &p, const QRectF &r, Role role, bool hover, bool down);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    Role m_role;
    bool m_hover = false;
};

// The stored picture of a result mark: a small green tick (shown only by a
// mark that a check could not load a picture into).
QPixmap storedMarkPicture(const QSize &size);

} // namespace kazgram
