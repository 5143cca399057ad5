#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

// The pictures of the navigation bar, the home page, the info panel, the rules
// viewer and the exercise menu, drawn in code. The window uses them as its
// stored pictures; the artwork tool writes the same drawings as the picture
// files that the bar loads from the current directory.
namespace kazgram::art {

// The course palette.
namespace palette {
inline const QColor tealDark{14, 82, 92};
inline const QColor teal{22, 128, 138};
inline const QColor barBack{214, 236, 234};
inline const QColor cream{251, 246, 233};
inline const QColor creamDeep{242, 231, 204};
inline const QColor green{58, 155, 76};
inline const QColor greenLight{124, 197, 118};
inline const QColor gold{224, 168, 58};
inline const QColor red{205, 70, 62};
inline const QColor ink{29, 53, 87};
} // namespace palette

// The six entries of the navigation bar.
enum class BarIcon { Home, Rules, ExercisesFirst, ExercisesSecond, Info, Close };

// One bar entry, at rest or lit up (pointed at). Home, info and close are
// 50 x 50, the others 40 x 40. The bottom-left pixel carries the bar colour,
// which transparent drawing leaves out.
QImage barIcon(BarIcon icon, bool lit);

// The variants of the home page picture (833 x 635).
enum class HomePage { TitleCard, Plain, Rules, Exercises };
QImage homePage(HomePage variant);
// Where the home page draws its rules card and its exercises card.
QRect homePageCard(bool exercises);

// The window background behind the navigation bar (912 x 640).
QImage windowBackground();
// The info panel picture (492 x 474): the course, its size, the help icon.
QImage infoPanel();
// Background of the rules viewer page (833 x 635).
QImage rulesBackground();
// Background of the exercise menu page (833 x 635).
QImage menuBackground();

// Green arrow glyph of the step buttons, pointing right or left.
QImage arrowGlyph(QSize size, bool right);
// The printer picture of the rules viewer (34 x 34).
QImage printerGlyph();
// The icon beside every lesson of the rules tree (16 x 16).
QImage lessonIcon();

} // namespace kazgram::art
