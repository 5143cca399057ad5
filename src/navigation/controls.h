#pragma once

#include <functional>

class QWidget;

namespace kazgram {

// The three mouse handlers of a navigation control: a click (left button
// pressed and released over the control), pointing (every mouse move over it)
// and leaving. Missing handlers are left out.
struct PointerHandlers
{
    std::function<void()> click;
    std::function<void()> pointing;
    std::function<void()> leaving;
};

// Attaches the handlers to `control` and turns on mouse tracking so that every
// move over it counts as pointing.
void attachPointerHandlers(QWidget *control, PointerHandlers handlers);

} // namespace kazgram

class QColor;
class QFont;
class QImage;
class QLabel;
class QRect;
class QString;

namespace kazgram {

// Sets the point size and text colour of a label, keeping its family and style.
void setTextLook(QWidget *label, int pointSize, const QColor &colour);

// Times New Roman at a point size, the font of the menu and bar texts.
QFont timesNewRoman(int pointSize);

// A picture control showing a stored picture, optionally drawn with transparency.
QLabel *pictureControl(QWidget *parent, const QString &name, const QRect &geometry, const QImage &picture,
                       bool transparent = false);

} // namespace kazgram
