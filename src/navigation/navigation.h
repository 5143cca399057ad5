#pragma once

#include "navigation/controls.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QLabel;
class QWidget;
class TForm1;

namespace kazgram {

class ExerciseMenu;
class RulesViewer;

// The help page: a file of the run directory, opened in the system's browser by
// the info panel's link.
inline const QString kHelpFile = QStringLiteral("help.html");

// The navigation bar along the left edge of the window, the home page, the
// info panel, the rules viewer and the exercise menu.
class Navigation : public QObject
{
    Q_OBJECT
public:
    explicit Navigation(TForm1 *form);
    ~Navigation() override;

    // Creates the bar, the info panel and the home, rules and menu pages; called
    // once by the window after Notebook1 and Panel6 exist.
    void build();

    // Shows the rules viewer with lesson 1, its node selected and focused.
    void openRulesAtLessonOne();
    // Shows the rules viewer with picture "page<lesson>.jpg". A node of 0 or
    // more gets the focus of the lesson list and is selected (which loads
    // nothing); a negative node leaves the list's focus and selection alone.
    void openLesson(int lesson, int node);
    // Shows the exercise menu on its first or second topic screen (1 or 2).
    void openMenuScreen(int screen);

private:
    void buildBar();
    void buildHomePage();
    void buildHomeCard(const QString &name, const QRect &geometry, QLabel *entry);
    void openHelpPage();
    void buildInfoPanel();
    QLabel *barLabel(const QString &name, int top, const QString &caption, const QColor &colour,
                     const QColor &background);

    // An entry of the bar that opens a page: its picture and label, the picture
    // files of its two states and of the home page while it is pointed at, the
    // label's own colour, and what a click opens.
    struct BarEntry
    {
        QLabel *picture;
        QLabel *label;
        const char *litFile;
        const char *restFile;
        const char *homeFile;
        QColor colour;
        std::function<void()> open;
    };
    // Rules, exercises (first screen), exercises (second screen).
    QVector<BarEntry> barEntries();
    PointerHandlers entryHandlers(const BarEntry &entry);
    void hideInfoPanel();

    // Handlers of the bar entries and the window background.
    void Image2MouseMove();
    void entryPointing(QLabel *picture, const QString &litFile, QLabel *label, const QString &homeFile);
    void entryLeaving(QLabel *picture, const QString &restFile, QLabel *label, const QColor &colour);
    void Image38MouseMove();

    TForm1 *m_form;
    QWidget *m_panel = nullptr;
    QLabel *Image38 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image5 = nullptr;
    QLabel *Label33 = nullptr;
    QLabel *Image4 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Image94 = nullptr;
    QLabel *Label220 = nullptr;
    QLabel *Image92 = nullptr;
    QLabel *Image96 = nullptr;
    QLabel *Image95 = nullptr;
    RulesViewer *rules();
    ExerciseMenu *menu();
    void showInfoPanel();

    bool m_panelBuilt = false;
    RulesViewer *m_rules = nullptr;
    ExerciseMenu *m_menu = nullptr;
};

} // namespace kazgram
