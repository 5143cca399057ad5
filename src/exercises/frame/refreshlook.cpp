/*
 * Reads and applies refresh looks: lists of controls with a font colour, background colour,
 * opacity and font style to set during the background refresh. parseRefreshLooks reads the list,
 * with the style field under a key the caller chooses. applyRefreshLooks applies the looks in list
 * order, so a later look overrides an earlier one on the same control.
 */
#include "exercises/frame/refreshlook.h"

#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"

namespace kazgram {

QList<RefreshLook> parseRefreshLooks(const json::Node &list, const PageDescription &desc, const QString &styleKey)
{
    QList<RefreshLook> looks;
    // An absent list gives no looks. Only the fields present are set; the rest stay invalid or
    // empty, and applying skips them.
    for (const json::Node &n : list.elementsOrEmpty()) {
        n.allowOnly(QStringList{QStringLiteral("controls"), QStringLiteral("fontColour"), QStringLiteral("colour"),
                                QStringLiteral("opaque"), styleKey});
        RefreshLook look;
        look.controls = desc.controlRefs(n.field(QStringLiteral("controls")));
        if (n.has(QStringLiteral("fontColour")))
            look.fontColour = n.field(QStringLiteral("fontColour")).toColour();
        if (n.has(QStringLiteral("colour")))
            look.colour = n.field(QStringLiteral("colour")).toColour();
        if (n.has(QStringLiteral("opaque")))
            look.opaque = n.field(QStringLiteral("opaque")).toBool();
        if (n.has(styleKey)) {
            // Style bits are read into an all-false FontSpec; only bold, italic, underline and
            // strike-out are used.
            FontSpec style;
            parseFontStyle(n.field(styleKey), style);
            look.style = style;
        }
        looks.append(look);
    }
    return looks;
}

void applyRefreshLooks(const ExercisePage &page, const QList<RefreshLook> &looks)
{
    for (const RefreshLook &look : looks) {
        for (const QString &name : look.controls) {
            QWidget *w = page.control(name);
            // Names with no widget on the page are skipped.
            if (!w)
                continue;
            if (look.fontColour.isValid())
                setFontColour(w, look.fontColour);
            if (look.colour.isValid())
                setBackgroundColour(w, look.colour);
            if (look.opaque)
                setOpaque(w, *look.opaque);
            if (look.style)
                setFontStyle(w, look.style->bold, look.style->italic, look.style->underline, look.style->strikeOut);
        }
    }
}

} // namespace kazgram
