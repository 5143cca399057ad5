#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace kazgram {

// The named colours of the course. The system colours use the standard
// Windows defaults: this program draws the same on every platform.
namespace colours {
inline const QColor clBlack{0, 0, 0};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clNavy{0, 0, 128};
inline const QColor clRed{255, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clYellow{255, 255, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clCream{255, 251, 240};
inline const QColor clMoneyGreen{192, 220, 192};
inline const QColor clWindow{255, 255, 255};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clBtnFace{240, 240, 240};
inline const QColor clBtnHighlight{255, 255, 255};
inline const QColor clHighlight{0, 120, 215};
inline const QColor clHighlightText{255, 255, 255};
inline const QColor clInfoBk{255, 255, 225};
inline const QColor clInfoText{0, 0, 0};
inline const QColor clInactiveCaption{191, 205, 219};
inline const QColor clGradientInactiveCaption{215, 228, 242};
inline const QColor clGrayText{109, 109, 109};
} // namespace colours

// Looks a colour up by its name ("clInfoBk"); `ok` tells whether the name is known.
QColor namedColour(const QString &name, bool *ok = nullptr);
// Every name namedColour() knows, for error messages.
const QStringList &colourNames();

} // namespace kazgram
