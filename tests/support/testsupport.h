#pragma once

#include "app/form.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace kazgram {
class ExercisePage;
}

namespace testsupport {

// The run directory of the build: program, kaz.ini and picture files.
QString runDir();
// The repository's kaz.ini.
QString shippedIni();

// Writes `text` as kaz.ini content into `dir` (UTF-8) and returns its path.
QString writeIni(const QTemporaryDir &dir, const QString &text, const QString &name = QStringLiteral("kaz.ini"));

// Silences the offscreen platform's note on every fade-in step (installed once).
void quietOffscreenNotes();

// A main window built like the program builds it, with the content table read
// from `iniPath` (the shipped kaz.ini by default), shown and exposed.
std::unique_ptr<TForm1> makeForm(const QString &iniPath = QString(), bool show = true);
// The same window with `page` already built, as it is once the learner first opened it.
std::unique_ptr<TForm1> makeFormWithPage(const QString &page, const QString &iniPath = QString());

// Finds a control of the window by its objectName; fails the test when absent.
template<typename T = QWidget>
T *control(const QObject *root, const QString &name)
{
    return root->findChild<T *>(name);
}

// Watches for a modal message box for up to `timeoutMs`, records its text and
// closes it with its default button. Call before the action that opens it.
class MessageBoxCatcher
{
public:
    explicit MessageBoxCatcher(int timeoutMs = 5000);
    ~MessageBoxCatcher();
    // Texts of every box seen so far.
    QStringList texts() const;
    // The window each box stood over (its parent), in the same order.
    QList<QWidget *> owners() const;
    int count() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Mouse-wheel notches (positive: away from the learner) at `pos` of `w`,
// delivered to the window as the platform delivers them: the window hands
// each to the control under the pointer, which may pass it on to its parents.
void wheelThroughWindow(QWidget *w, const QPoint &pos, int notches);

// Text typed on the keyboard, delivered to the window as the platform
// delivers keys: to the control that has the keyboard focus, or to the window.
void typeThroughWindow(QWidget *window, const QString &text);

// The text of the hint (tooltip) window showing on the screen, or a null
// string when none shows.
QString shownHint();

// Runs pending events (deferred deletes included) a few times.
void settle();

// A left click in the middle of `w`.
void clickMiddle(QWidget *w);

// A real pointer move over the page's sheet, to a spot where the pointer is
// not yet, so the sheet's mouse move (its background refresh) runs.
void moveOverSheet(const kazgram::ExercisePage &page);

} // namespace testsupport
