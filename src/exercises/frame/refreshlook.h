#pragma once

#include "exercises/frame/pagedescription.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <optional>

namespace kazgram {

class ExercisePage;

// What a page's background refresh restores on some of its controls: the font
// colour, the background colour, opaque drawing and the font style. Fields
// left out are not touched.
struct RefreshLook
{
    QStringList controls;
    QColor fontColour;
    QColor colour;
    std::optional<bool> opaque;
    std::optional<FontSpec> style; // only its style bits count
};

// Reads a list of looks: [{"controls": names, "fontColour": colour,
// "colour": colour, "opaque": bool, <styleKey>: ["italic", ...]}].
QList<RefreshLook> parseRefreshLooks(const json::Node &list, const PageDescription &desc,
                                     const QString &styleKey = QStringLiteral("style"));
// Applies the looks in order; properties that already hold repaint nothing.
void applyRefreshLooks(const ExercisePage &page, const QList<RefreshLook> &looks);

} // namespace kazgram
