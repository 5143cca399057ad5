/*
 * Reads the frame block of a page: the names of its command buttons and rule link, their
 * positions, and the hint and pointing switches. Each non-empty name is checked against the
 * controls already indexed and the names reserved before it, then reserved itself. The page's
 * catalogue entry decides whether the fifth button is required or forbidden. With a fifth button,
 * the default check and reset positions move left to make room.
 */
#include "exercises/frame/descriptionparser.h"

#include "exercises/frame/catalogue.h"

// The command buttons and the rule link of a page description.

namespace kazgram::detail {

void Parser::parseFrame(const json::Node &n)
{
    n.allowOnly({"previous", "check", "reset", "fifth", "next", "ruleLink", "top", "previousLeft", "checkLeft",
                 "resetLeft", "fifthLeft", "nextLeft", "hints", "pointing", "pointingOn"});
    FrameSpec &f = d.frame;
    auto name = [&](const char *key, QString &out) {
        const json::Node v = n.field(QString::fromLatin1(key));
        out = v.toString();
        if (out.isEmpty())
            return;
        if (d.controlIndex.contains(out) || reserved.contains(out))
            v.error(QStringLiteral("duplicate control name \"%1\"").arg(out));
        reserved.insert(out);
    };
    name("previous", f.previous);
    name("check", f.check);
    name("reset", f.reset);
    name("next", f.next);
    name("ruleLink", f.ruleLink);
    const CatalogueEntry *entry = Catalogue::instance().entry(d.page);
    // A page missing from the catalogue counts as having no fifth button and is not checked
    // against it.
    const bool fifth = entry && entry->fifth;
    if (n.has(QStringLiteral("fifth"))) {
        name("fifth", f.fifth);
        if (entry && !fifth)
            n.field(QStringLiteral("fifth")).error(QStringLiteral("%1 has no fifth button in the catalogue").arg(d.page));
    } else if (fifth) {
        n.error(QStringLiteral("%1 has the fifth button in the catalogue: missing field \"fifth\"").arg(d.page));
    }
    f.top = n.optional(QStringLiteral("top")).toInt(577);
    f.previousLeft = n.optional(QStringLiteral("previousLeft")).toInt(68);
    f.checkLeft = n.optional(QStringLiteral("checkLeft")).toInt(fifth ? 236 : 290);
    f.resetLeft = n.optional(QStringLiteral("resetLeft")).toInt(fifth ? 360 : 430);
    f.fifthLeft = n.optional(QStringLiteral("fifthLeft")).toInt(484);
    f.nextLeft = n.optional(QStringLiteral("nextLeft")).toInt(662);
    f.hints = n.optional(QStringLiteral("hints")).toBool(true);
    f.pointing = n.optional(QStringLiteral("pointing")).toBool(true);
    // Only "leave" sets pointOnLeave; without the field it is left unchanged.
    if (n.has(QStringLiteral("pointingOn")))
        f.pointOnLeave = n.field(QStringLiteral("pointingOn")).toChoice({QStringLiteral("move"), QStringLiteral("leave")})
                         == QLatin1String("leave");
}

} // namespace kazgram::detail
