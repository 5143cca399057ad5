#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

class QPainter;

// The controls of the exercise pages. Each keeps its state in the widget's
// own properties (text, palette, font, visibility, enabled flag, cursor) and
// reports the learner's mouse actions as signals the exercise engines use.

namespace kazgram {

// Mouse reporting shared by the controls: press (any button), click (left
// press and release inside), double click, every mouse move, and leaving.
#define KAZGRAM_MOUSE_SIGNALS                                                                      \
    void pressed(QMouseEvent *event);                                                              \
    void clicked();                                                                                \
    void doubleClicked();                                                                          \
    void pointed(QMouseEvent *event);                                                              \
    void released(QMouseEvent *event);                                                             \
    void left();

#define KAZGRAM_MOUSE_OVERRIDES                                                                    \
    void mousePressEvent(QMouseEvent *e) override;                                                 \
    void mouseReleaseEvent(QMouseEvent *e) override;                                               \
    void mouseDoubleClickEvent(QMouseEvent *e) override;                                           \
    void mouseMoveEvent(QMouseEvent *e) override;                                                  \
    void leaveEvent(QEvent *e) override;

// A caption label: plain text only. With auto-size on, every caption change
// fits the label to its text (see setCaption).
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool slashed READ slashed WRITE setSlashed)
    // The rest of a printed word that follows an answer written into its middle.
    Q_PROPERTY(QString trail READ trail)
public:
    explicit TLabel(QWidget *parent = nullptr);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // Sets the caption (as plain text) and applies auto-size.
    void setCaption(const QString &text);
    // A red slash across the whole label, over its text: how a single letter
    // is shown wrong (a strike-out would read as part of some letters, о as ө).
    bool slashed() const { return m_slashed; }
    void setSlashed(bool on);

    // Shows `text` in its own font and colour right after the caption, on
    // the caption's baseline, or `room` pixels from the left edge while the
    // caption is empty: the rest of a word whose gap the caption fills. The
    // caption alone stays the label's text.
    void setTrail(const QString &text, const QFont &font, const QColor &colour, int room);
    QString trail() const { return m_trail; }
    // Where the trail starts now.
    int trailLeft() const;
    // Room for the caption and, after it, the trail: an auto-sized label
    // keeps the rest of its word in view.
    QSize sizeHint() const override;

signals:
    KAZGRAM_MOUSE_SIGNALS

protected:
    void paintEvent(QPaintEvent *e) override;
    KAZGRAM_MOUSE_OVERRIDES

private:
    bool m_autoSize = false;
    bool m_slashed = false;
    bool m_pressed = false;
    QString m_trail;
    QFont m_trailFont;
    QColor m_trailColour;
    int m_room = 0;
};

// The red slash of a letter shown wrong, from the bottom left to the top
// right corner of `box` (labels and the legends that explain them).
void paintLetterSlash(QPainter &p, const QRectF &box);

// A one-line box the learner can never type into. It never keeps the keyboard
// focus (a click or Tab gives it away at once), shows no caret, takes no keys
// and selects no text; clicks and presses are reported as signals.
class WordBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit WordBox(QWidget *parent = nullptr);
    // Changes the text only when it differs, so an unchanged refresh repaints nothing.
    void setTextIfChanged(const QString &text);
    // A raised 3-D edge (light above and left, shadow below and right) drawn
    // over the frame: the box stands out of the sheet.
    bool raised() const { return m_raised; }
    void setRaised(bool on);

signals:
    KAZGRAM_MOUSE_SIGNALS

protected:
    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    KAZGRAM_MOUSE_OVERRIDES
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    bool m_pressed = false;
    bool m_raised = false;
};

// A picture control: marks, illustrations and the legends of some pages.
class PictureBox : public QLabel
{
    Q_OBJECT
    // The picture file last loaded into it ("galochka.bmp"), empty while it shows its stored picture.
    Q_PROPERTY(QString pictureFile READ pictureFile)
public:
    explicit PictureBox(QWidget *parent = nullptr);
    QString pictureFile() const { return m_file; }
    void setPictureFromFile(const QPixmap &pixmap, const QString &fileName);

signals:
    KAZGRAM_MOUSE_SIGNALS

protected:
    KAZGRAM_MOUSE_OVERRIDES

private:
    QString m_file;
    bool m_pressed = false;
};

// A plain panel (optionally with a bevel) that may hold other controls.
class Panel : public QFrame
{
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr);

signals:
    KAZGRAM_MOUSE_SIGNALS

protected:
    KAZGRAM_MOUSE_OVERRIDES

private:
    bool m_pressed = false;
};

// The editable drop-down of the choice exercises. Only what the learner does
// to this drop-down answers its gap: it takes the keyboard focus from a click
// into it and from nothing else (not by Tab, not by the wheel, not when
// another drop-down closes), gives the focus away to no other control when it
// is hidden (a choice hides it), and the mouse wheel never changes its entry.
// Neither its edit field nor its list has the toolkit's edit or scroll menu:
// a right click opens nothing.
class ChoiceBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget *parent = nullptr);
    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void childEvent(QChildEvent *e) override;
};

// A list box of lines the learner only reads: it takes no keyboard focus,
// marks no line as selected and has no menu on its scroll bars.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

signals:
    void pointed(QMouseEvent *event);
};

// A drawn shape (rectangle, rounded rectangle or ellipse).
class ShapeBox : public QWidget
{
    Q_OBJECT
public:
    enum class Shape { Rectangle, RoundRect, Ellipse };
    explicit ShapeBox(QWidget *parent = nullptr);
    void setShape(Shape s, const QColor &pen, const QColor &brush, int penWidth);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    Shape m_shape = Shape::Rectangle;
    QColor m_pen;
    QColor m_brush;
    int m_penWidth = 1;
};

// Font colour of a control (its palette's text colour).
QColor fontColour(const QWidget *w);
void setFontColour(QWidget *w, const QColor &c);
// Background colour of a control (its palette's window / base colour).
QColor backgroundColour(const QWidget *w);
void setBackgroundColour(QWidget *w, const QColor &c);
// Opaque: the control fills its background; transparent: the page shows through.
void setOpaque(QWidget *w, bool opaque);
// Font style bits.
void setFontStyle(QWidget *w, bool bold, bool italic, bool underline, bool strikeOut);
void setStrikeOut(QWidget *w, bool on);
void setUnderline(QWidget *w, bool on);
// A widget's caption, whatever its class (label, box, drop-down).
QString captionOf(const QWidget *w);

} // namespace kazgram
