/*
 * Implements the exercise-page controls: caption labels, read-only word boxes, picture boxes,
 * panels, choice drop-downs, read-only list boxes and drawn shapes. It also holds free functions
 * that read or set a control's colours, font style and caption. One macro writes the mouse
 * handlers for the four signal-bearing classes. Each of those classes keeps its own m_pressed flag
 * from press to release, so clicked fires only when a left press is released inside the same
 * control. The colour helpers pick the palette role by widget class: edit-like widgets use Text
 * and Base, the rest WindowText and Window. The palette and font setters first compare with the
 * current value and leave the widget alone when nothing would change.
 */
#include "exercises/frame/controls.h"

#include "common/colours.h"
#include "common/stockmenus.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace kazgram {

// Shared mouse bookkeeping: a click is a left press followed by a release
// inside the control; a double click sends doubleClicked and no second click.
#define KAZGRAM_MOUSE_HANDLERS(Class, Base)                                                        \
    void Class::mousePressEvent(QMouseEvent *e)                                                    \
    {                                                                                              \
        m_pressed = e->button() == Qt::LeftButton;                                                 \
        emit pressed(e);                                                                           \
    }                                                                                              \
    void Class::mouseReleaseEvent(QMouseEvent *e)                                                  \
    {                                                                                              \
        const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()); \
        m_pressed = false;                                                                         \
        emit released(e);                                                                          \
        if (click)                                                                                 \
            emit clicked();                                                                        \
    }                                                                                              \
    void Class::mouseDoubleClickEvent(QMouseEvent *e)                                              \
    {                                                                                              \
        m_pressed = false;                                                                         \
        if (e->button() == Qt::LeftButton)                                                         \
            emit doubleClicked();                                                                  \
    }                                                                                              \
    void Class::mouseMoveEvent(QMouseEvent *e)                                                     \
    {                                                                                              \
        emit pointed(e);                                                                           \
    }                                                                                              \
    void Class::leaveEvent(QEvent *e)                                                              \
    {                                                                                              \
        Base::leaveEvent(e);                                                                       \
        emit left();                                                                               \
    }

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    // With plain text, a caption that contains markup characters is shown exactly as written,
    // never as rich text.
    setTextFormat(Qt::PlainText);
    // Mouse tracking delivers mouseMoveEvent, and so the pointed signal, on every move, not only
    // while a button is held.
    setMouseTracking(true);
}

void TLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    // Turning auto-size on fits the label at once; turning it off keeps whatever size the label
    // has now.
    if (on)
        adjustSize();
}

void TLabel::setCaption(const QString &text)
{
    // An unchanged caption returns early, so a refresh that repeats the same text causes no resize
    // and no repaint.
    if (this->text() == text)
        return;
    setText(text);
    if (m_autoSize)
        adjustSize();
}

void TLabel::setSlashed(bool on)
{
    if (m_slashed == on)
        return;
    m_slashed = on;
    update();
}

void TLabel::setTrail(const QString &text, const QFont &font, const QColor &colour, int room)
{
    // The trail is always stored and repainted, with no equality check. adjustSize reads sizeHint,
    // which counts the trail.
    m_trail = text;
    m_trailFont = font;
    m_trailColour = colour;
    m_room = room;
    if (m_autoSize)
        adjustSize();
    update();
}

QSize TLabel::sizeHint() const
{
    QSize size = QLabel::sizeHint();
    if (!m_trail.isEmpty()) {
        // The trail's right edge is its start plus its advance rounded up. Example: caption 40 px
        // wide, trail advance 25.3 → 40 + 26 = 66, so the width becomes at least 67; the +1 keeps
        // the trail's last pixel column inside the label.
        const int trailRight = trailLeft() + int(std::ceil(QFontMetricsF(m_trailFont).horizontalAdvance(m_trail)));
        size.setWidth(std::max(size.width(), trailRight + 1));
    }
    return size;
}

int TLabel::trailLeft() const
{
    // The trail starts at x = m_room while there is no caption. Otherwise it starts at the
    // caption's advance in the label's own font, measured from the label's left edge.
    return text().isEmpty() ? m_room : qRound(QFontMetricsF(font()).horizontalAdvance(text()));
}

void TLabel::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    // Nothing to add over the base painting: no painter is opened.
    if (m_trail.isEmpty() && !m_slashed)
        return;
    QPainter p(this);
    if (!m_trail.isEmpty()) {
        // The caption is centred vertically: its baseline lies half the spare height below the top.
        const QFontMetricsF fm(font());
        // Example: label height 30, font height 20, ascent 16 → 5 + 16 = 21, so the trail shares
        // the centred caption's baseline.
        const qreal baseline = (height() - fm.height()) / 2.0 + fm.ascent();
        p.setFont(m_trailFont);
        p.setPen(m_trailColour);
        p.drawText(QPointF(trailLeft(), baseline), m_trail);
    }
    if (m_slashed)
        paintLetterSlash(p, rect());
}

void paintLetterSlash(QPainter &p, const QRectF &box)
{
    // The stroke is one eighth of the box's shorter side, but never under 2 px. Example: a 24×40
    // box gives 3 px. Insetting by half the stroke keeps the round caps inside the box.
    const qreal width = qMax(2.0, qMin(box.width(), box.height()) / 8);
    const qreal inset = width / 2;
    // save/restore hands the caller's painter back with its pen and render hints unchanged, since
    // legends share this painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colours::clRed, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(box.left() + inset, box.bottom() - inset), QPointF(box.right() - inset, box.top() + inset));
    p.restore();
}

// TLabel gets the shared press, click, double-click, move and leave reporting.
KAZGRAM_MOUSE_HANDLERS(TLabel, QLabel)

WordBox::WordBox(QWidget *parent)
    : QLineEdit(parent)
{
    // Read-only, with no context menu and no input method, the box accepts no text however it is
    // reached.
    setReadOnly(true);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void WordBox::setTextIfChanged(const QString &text)
{
    if (this->text() != text) {
        setText(text);
        // After a change the view scrolls back to the start, so a long word shows its beginning.
        setCursorPosition(0);
    }
}

void WordBox::setRaised(bool on)
{
    if (m_raised == on)
        return;
    m_raised = on;
    update();
}

void WordBox::paintEvent(QPaintEvent *e)
{
    QLineEdit::paintEvent(e);
    if (!m_raised)
        return;
    QPainter p(this);
    // A non-sunken shade panel with a 2 px line, drawn over the line edit's own frame once it has
    // painted.
    qDrawShadePanel(&p, rect(), palette(), false, 2);
}

void WordBox::focusInEvent(QFocusEvent *e)
{
    // The base handler runs first and the focus is then dropped, so no widget is left holding it.
    QLineEdit::focusInEvent(e);
    // The box hands the focus straight back: no caret, no keys.
    clearFocus();
}

void WordBox::keyPressEvent(QKeyEvent *e)
{
    // An ignored key travels on to the parent widget instead of editing the box.
    e->ignore();
}

void WordBox::inputMethodEvent(QInputMethodEvent *e)
{
    e->ignore();
}

void WordBox::contextMenuEvent(QContextMenuEvent *e)
{
    e->ignore();
}

// WordBox gets the same mouse signals as the other controls.
KAZGRAM_MOUSE_HANDLERS(WordBox, QLineEdit)

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setMouseTracking(true);
    // Scaled contents stretch the pixmap to the control's size, whatever the picture's own size.
    setScaledContents(true);
}

void PictureBox::setPictureFromFile(const QPixmap &pixmap, const QString &fileName)
{
    setPixmap(pixmap);
    // The file name is only recorded; the pixmap passed in is what shows.
    m_file = fileName;
}

KAZGRAM_MOUSE_HANDLERS(PictureBox, QLabel)

Panel::Panel(QWidget *parent)
    : QFrame(parent)
{
    setMouseTracking(true);
}

KAZGRAM_MOUSE_HANDLERS(Panel, QFrame)

ChoiceBox::ChoiceBox(QWidget *parent)
    : QComboBox(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    // Editable with NoInsert: text typed into the edit field never adds an entry to the list.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Index -1 starts the drop-down empty, with no entry chosen.
    setCurrentIndex(-1);
    // ClickFocus: only a click gives it the keyboard focus, never Tab or the wheel.
    setFocusPolicy(Qt::ClickFocus);
}

void ChoiceBox::wheelEvent(QWheelEvent *e)
{
    // Over a closed drop-down the wheel chooses nothing (its open list scrolls
    // by itself); the page under it gets the event.
    e->ignore();
}

void ChoiceBox::hideEvent(QHideEvent *e)
{
    // A hidden control that keeps the focus would hand it to the next control
    // in the window's focus chain, often the next drop-down, which would then
    // take keys the learner never meant for it. The focus goes to no control.
    QWidget *focus = QApplication::focusWidget();
    // The check runs before the base handler hides the box, while the focus still sits on it or on
    // its edit field.
    if (focus && (focus == this || isAncestorOf(focus)))
        focus->clearFocus();
    QComboBox::hideEvent(e);
}

void ChoiceBox::showPopup()
{
    // Scroll-bar menus are switched off on the list view before the base class opens it.
    withoutScrollBarMenus(view());
    QComboBox::showPopup();
    // A list as narrow as a small drop-down would cut its entries short
    // ("-т…ы"): it grows to the right until every entry shows whole.
    QWidget *list = view()->window();
    // A list that shares the drop-down's own window is no separate popup, so there is nothing to
    // widen.
    if (list == window())
        return;
    // needed is the widest entry plus the list's frame and scroll-bar width (list width minus
    // viewport width) plus 4. Example: entries 80, list 60, viewport 56 → 88. The list is widened
    // to 88, its left edge and height unchanged.
    const int needed = view()->sizeHintForColumn(modelColumn()) + list->width() - view()->viewport()->width() + 4;
    if (list->width() < needed)
        list->resize(needed, list->height());
}

void ChoiceBox::childEvent(QChildEvent *e)
{
    QComboBox::childEvent(e);
    // The edit field is made anew whenever the box becomes editable; it is
    // polished before it can be shown, and so before any right click reaches it.
    if (e->type() == QEvent::ChildPolished) {
        // Any QLineEdit child, including one made again later, loses its context menu when it is
        // polished.
        if (auto *edit = qobject_cast<QLineEdit *>(e->child()))
            edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    // The list box is its own view, so its scroll-bar menus are switched off here once.
    withoutScrollBarMenus(this);
    setMouseTracking(true);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // Its lines are only read: no focus (so no focus frame around a line)
    // and no selection bar on a clicked line.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    // No edit triggers: a double click never opens a line for editing.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

ShapeBox::ShapeBox(QWidget *parent)
    : QWidget(parent)
{
    // Mouse events pass through the shape to whatever widget lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::setShape(Shape s, const QColor &pen, const QColor &brush, int penWidth)
{
    m_shape = s;
    m_pen = pen;
    m_brush = brush;
    m_penWidth = penWidth;
    // setShape always repaints, even when the values are unchanged.
    update();
}

void ShapeBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // An invalid colour means no pen or no brush, so a shape can be outline-only or fill-only.
    p.setPen(m_pen.isValid() ? QPen(m_pen, m_penWidth) : QPen(Qt::NoPen));
    p.setBrush(m_brush.isValid() ? QBrush(m_brush) : QBrush(Qt::NoBrush));
    const qreal half = m_pen.isValid() ? m_penWidth / 2.0 : 0;
    // The rectangle shrinks by half the pen width so the stroke stays inside the widget. Example:
    // pen 4 on 100×50 → rectangle (2, 2, 96×46).
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    switch (m_shape) {
    case Shape::Rectangle: p.drawRect(r); break;
    // Rounded corners use a fixed 8 px radius in both directions.
    case Shape::RoundRect: p.drawRoundedRect(r, 8, 8); break;
    case Shape::Ellipse: p.drawEllipse(r); break;
    }
}

namespace {
QPalette::ColorRole textRole(const QWidget *w)
{
    // Line edits, drop-downs and item views draw their text in Text; every other widget uses
    // WindowText.
    return (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
            || qobject_cast<const QAbstractItemView *>(w))
        ? QPalette::Text
        : QPalette::WindowText;
}

QPalette::ColorRole backRole(const QWidget *w)
{
    // The same split as textRole: edit-like widgets fill with Base, the rest with Window.
    return (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
            || qobject_cast<const QAbstractItemView *>(w))
        ? QPalette::Base
        : QPalette::Window;
}
} // namespace

QColor fontColour(const QWidget *w)
{
    return w->palette().color(textRole(w));
}

void setFontColour(QWidget *w, const QColor &c)
{
    const QPalette::ColorRole role = textRole(w);
    // Only the Active and Inactive groups are compared and set; the Disabled colour is left as it
    // was.
    if (w->palette().color(QPalette::Active, role) == c && w->palette().color(QPalette::Inactive, role) == c)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, role, c);
    pal.setColor(QPalette::Inactive, role, c);
    // For Text widgets ButtonText follows as well, since a drop-down draws its current text with
    // that role.
    if (role == QPalette::Text)
        pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

QColor backgroundColour(const QWidget *w)
{
    return w->palette().color(backRole(w));
}

void setBackgroundColour(QWidget *w, const QColor &c)
{
    const QPalette::ColorRole role = backRole(w);
    // A locked drop-down shows the button face: it reads as one that cannot be opened yet.
    const QColor locked = qobject_cast<const QComboBox *>(w) ? colours::clBtnFace : c;
    if (w->palette().color(QPalette::Active, role) == c && w->palette().color(QPalette::Inactive, role) == c
        && w->palette().color(QPalette::Disabled, role) == locked)
        return;
    QPalette pal = w->palette();
    // All groups get c first, and then Disabled is overwritten with the locked colour.
    pal.setColor(QPalette::All, role, c);
    pal.setColor(QPalette::Disabled, role, locked);
    if (role == QPalette::Base) {
        // Edit-like widgets also take c on Button, whose colour a drop-down's face uses.
        pal.setColor(QPalette::All, QPalette::Button, c);
        pal.setColor(QPalette::Disabled, QPalette::Button, locked);
    }
    w->setPalette(pal);
}

void setOpaque(QWidget *w, bool opaque)
{
    // setAutoFillBackground is called only when the flag actually changes.
    if (w->autoFillBackground() != opaque)
        w->setAutoFillBackground(opaque);
}

void setFontStyle(QWidget *w, bool bold, bool italic, bool underline, bool strikeOut)
{
    QFont f = w->font();
    // When all four bits already match, the font is not reassigned, so no font-change event
    // reaches the widget.
    if (f.bold() == bold && f.italic() == italic && f.underline() == underline && f.strikeOut() == strikeOut)
        return;
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    w->setFont(f);
}

void setStrikeOut(QWidget *w, bool on)
{
    const QFont f = w->font();
    // The other three bits are read from the current font and passed through unchanged.
    setFontStyle(w, f.bold(), f.italic(), f.underline(), on);
}

void setUnderline(QWidget *w, bool on)
{
    const QFont f = w->font();
    // As with setStrikeOut, only the underline bit changes.
    setFontStyle(w, f.bold(), f.italic(), on, f.strikeOut());
}

QString captionOf(const QWidget *w)
{
    // The three classes are tried in turn; any other widget yields an empty string.
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    return QString();
}

} // namespace kazgram
