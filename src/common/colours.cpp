/*
 * Maps the names of the course colours to the QColor constants of colours.h. One fixed table of
 * name and pointer pairs feeds both a lookup hash, built on first use, and the ordered list of
 * names. A new colour needs its constant and a row here.
 */
#include "common/colours.h"

#include <QHash>

namespace kazgram {

namespace {
struct Entry
{
    const char *name;
    const QColor *colour;
};

// The order of these rows is the order colourNames() returns.
const Entry kEntries[] = {
    {"clBlack", &colours::clBlack},
    {"clMaroon", &colours::clMaroon},
    {"clGreen", &colours::clGreen},
    {"clNavy", &colours::clNavy},
    {"clRed", &colours::clRed},
    {"clBlue", &colours::clBlue},
    {"clFuchsia", &colours::clFuchsia},
    {"clYellow", &colours::clYellow},
    {"clWhite", &colours::clWhite},
    {"clSkyBlue", &colours::clSkyBlue},
    {"clCream", &colours::clCream},
    {"clMoneyGreen", &colours::clMoneyGreen},
    {"clWindow", &colours::clWindow},
    {"clWindowText", &colours::clWindowText},
    {"clBtnFace", &colours::clBtnFace},
    {"clBtnHighlight", &colours::clBtnHighlight},
    {"clHighlight", &colours::clHighlight},
    {"clHighlightText", &colours::clHighlightText},
    {"clInfoBk", &colours::clInfoBk},
    {"clInfoText", &colours::clInfoText},
    {"clInactiveCaption", &colours::clInactiveCaption},
    {"clGradientInactiveCaption", &colours::clGradientInactiveCaption},
    {"clGrayText", &colours::clGrayText},
};

const QHash<QString, QColor> &table()
{
    // Built once, on the first lookup, by copying each colour the table points to.
    static const QHash<QString, QColor> t = [] {
        QHash<QString, QColor> h;
        for (const Entry &e : kEntries)
            h.insert(QString::fromLatin1(e.name), *e.colour);
        return h;
    }();
    return t;
}
} // namespace

QColor namedColour(const QString &name, bool *ok)
{
    // The lookup is case-sensitive: "clblack" is unknown and gives an invalid QColor with ok set
    // to false.
    const auto it = table().constFind(name);
    if (ok)
        *ok = it != table().constEnd();
    return it == table().constEnd() ? QColor() : it.value();
}

const QStringList &colourNames()
{
    static const QStringList names = [] {
        QStringList l;
        for (const Entry &e : kEntries)
            l.append(QString::fromLatin1(e.name));
        return l;
    }();
    return names;
}

} // namespace kazgram
