#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QWidget;

namespace kazgram {

// Application-wide hints (tooltips) with a settable hint pause (how long the
// pointer rests before a hint shows) and hide pause (how long it stays).
// The text of a hint is the window's hint text, which the pointing handler of
// a control sets on every mouse move before the hint is shown, so a hint always
// shows the text of the control under the pointer. Empty text shows no hint.
// The hint is a window of its own in the tooltip look that shows and hides at
// once: when the pointer leaves a control its hint is gone before the next
// control is entered.
class HintController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultHintPause = 500;
    static constexpr int kDefaultHidePause = 2500;

    static HintController &instance();

    int hintPause() const { return m_hintPause; }
    int hidePause() const { return m_hidePause; }
    void setHintPause(int ms) { m_hintPause = ms; }
    void setHidePause(int ms) { m_hidePause = ms; }

    QString formHint() const { return m_formHint; }
    void setFormHint(const QString &text) { m_formHint = text; }

    // When the pointing handler of a control runs.
    enum class PointingOn { Move, Leave };

    // Calls `pointing` on every mouse move over `w` (or, with PointingOn::Leave,
    // each time the pointer leaves `w`); when `hintsOn`, shows the window's hint
    // beside `w` after the hint pause and hides it after the hide pause. A hint
    // shows the window's hint text as it is: with PointingOn::Leave, the first
    // hint over `w` is the text the control pointed at before it set.
    void attach(QWidget *w, std::function<void()> pointing, bool hintsOn, PointingOn on = PointingOn::Move);
    // Switches the hint display of an attached control on or off.
    static void setHintsOn(QWidget *w, bool on);
    static bool hintsOn(const QWidget *w);

    // The control whose hint is showing (or has shown its hide pause long
    // while the pointer stays on it), if any.
    QWidget *shownFor() const { return m_shownFor; }
    QString shownText() const { return m_shownText; }

    // Back to the start values (for tests that build several windows).
    void resetToDefaults();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HintController(QObject *parent = nullptr);
    void point(QObject *control); // runs the control's pointing handler
    void show();
    void hide();
    // The hint window, a window of its own owned by the window of `control`:
    // it goes with that window.
    QLabel *hintWindow(QWidget *control);

    int m_hintPause = kDefaultHintPause;
    int m_hidePause = kDefaultHidePause;
    QString m_formHint;
    QTimer m_wait;
    QTimer m_hideAfter;
    QPointer<QLabel> m_window;
    QPointer<QWidget> m_pending;
    QPointer<QWidget> m_shownFor;
    QString m_shownText;
};

} // namespace kazgram
