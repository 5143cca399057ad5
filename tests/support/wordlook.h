#pragma once

#include "common/colours.h"
#include "exercises/frame/controls.h"

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QTest>

namespace testsupport {

// What a learner sees of one word box: its text, background, text colour and strike-out.
struct Look
{
    QString text;
    QColor background;
    QColor font;
    bool strikeOut = false;
    bool operator==(const Look &o) const = default;
};

inline Look lookOf(const kazgram::WordBox *box)
{
    return {box->text(), kazgram::backgroundColour(box), kazgram::fontColour(box), box->font().strikeOut()};
}

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::Look)

namespace QTest {
template<>
inline char *toString(const testsupport::Look &l)
{
    return qstrdup(qPrintable(QStringLiteral("\"%1\" %2 on %3%4")
                                  .arg(l.text, l.font.name(), l.background.name(),
                                       l.strikeOut ? QStringLiteral(", struck out") : QString())));
}
} // namespace QTest
