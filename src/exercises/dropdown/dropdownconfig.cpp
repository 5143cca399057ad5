/*
 * Reads a page's drop-down block from JSON into a DropdownConfig: behaviour flags, each
 * drop-down's entry list, the items with their gaps, and the refresh looks. Parser::run reads the
 * behaviour, then the lists, then the items, so each gap can check that its drop-down has a list.
 * m_used records every drop-down a gap claims, which catches double use and lets run report lists
 * that no item uses. TextExpr keeps literal and content-string parts apart until value() joins
 * them. answerTexts later lists every text an answer control can come to hold, joining first and
 * second parts and, for appending gaps, the texts other engines put there first.
 */
#include "exercises/dropdown/dropdownconfig.h"

#include "content/contenttable.h"

#include <QSet>

namespace kazgram::dropdown {

// Joins the parts in order. A content part is passed to cs and its result is used; a literal part
// is used as written. An expression with no parts gives an empty string.
QString TextExpr::value() const
{
    QString out;
    for (const Part &p : parts)
        out += p.content ? cs(p.text) : p.text;
    return out;
}

// Builds a one-part expression whose single part is read as written and never looked up.
TextExpr TextExpr::literal(const QString &text)
{
    TextExpr e;
    e.parts.append(Part{false, text});
    return e;
}

// The first element is always combo, even when it is empty. second is added only for a two-part
// gap, so a one-part gap yields one name.
QStringList Gap::combos() const
{
    QStringList out{combo};
    if (!second.isEmpty())
        out.append(second);
    return out;
}

namespace {

// The usual option value: the list text without its leading hyphen.
QString defaultValue(const QString &text)
{
    // Only one leading hyphen is dropped: "-ed" gives "ed" and "--ed" gives "-ed". A text without
    // a hyphen comes back unchanged.
    return text.startsWith(u'-') ? text.mid(1) : text;
}

// A text as the page's design shows it: its literals, and where it reads a
// content string, what the list text shows without its hyphen ("(" + z113_1 +
// ")" shows the list text in brackets).
QString designText(const TextExpr &e, const QString &listText)
{
    // The content name is never looked up here, so the result does not depend on content strings.
    // With list text "-ed", the parts "(", a content part and ")" give "(ed)".
    QString out;
    for (const TextExpr::Part &p : e.parts)
        out += p.content ? defaultValue(listText) : p.text;
    return out;
}

// Kinds of control that a reference may name, passed to controlRef and controlRefs.
const QStringList kCombo{QStringLiteral("combo")};
const QStringList kLabel{QStringLiteral("label")};
// An answer may be either a label or an edit box.
const QStringList kAnswer{QStringLiteral("label"), QStringLiteral("edit")};
const QStringList kMark{QStringLiteral("mark")};

// A text: "literal", {"cs": "z7_1"}, or a list of such parts joined in order.
TextExpr parseText(const json::Node &n)
{
    // A string or an object becomes one part, and an array becomes one part per element in order.
    // An empty array gives an empty expression. Any other node is reported through error() and
    // adds no part.
    TextExpr e;
    auto part = [&e](const json::Node &p) {
        if (p.isString()) {
            e.parts.append(TextExpr::Part{false, p.toString()});
        } else if (p.isObject()) {
            p.allowOnly({"cs"});
            e.parts.append(TextExpr::Part{true, p.field(QStringLiteral("cs")).toContentName()});
        } else {
            p.error(QStringLiteral("expected a text, {\"cs\": name} or a list of them"));
        }
    };
    if (n.isArray()) {
        for (const json::Node &p : n.elements())
            part(p);
    } else {
        part(n);
    }
    return e;
}

// A bare string is short for an entry with only "text": its value is the text without its hyphen.
OptionEntry parseEntry(const json::Node &n)
{
    OptionEntry e;
    if (n.isString()) {
        e.text = n.toString();
        e.value = TextExpr::literal(defaultValue(e.text));
        return e;
    }
    n.allowOnly({"text", "value", "refresh", "onShow"});
    e.text = n.field(QStringLiteral("text")).toString();
    const json::Node value = n.optional(QStringLiteral("value"));
    // There are three cases. With no "value" field, the value is the text without its hyphen. An
    // explicit null leaves value unset, so choosing the entry writes nothing. Any other node is
    // parsed as a text.
    if (value.isMissing())
        e.value = TextExpr::literal(defaultValue(e.text));
    else if (!value.isNull())
        e.value = parseText(value);
    // refresh and onShow stay unset when they are absent, so setListTexts leaves those list texts
    // alone.
    if (n.has(QStringLiteral("refresh")))
        e.refresh = parseText(n.field(QStringLiteral("refresh")));
    if (n.has(QStringLiteral("onShow")))
        e.onShow = parseText(n.field(QStringLiteral("onShow")));
    return e;
}

// Holds references to the block, the page description and the config it fills, so it must not
// outlive them. It is used for a single run() in parseDropdown.
class Parser
{
public:
    Parser(const json::Node &block, const PageDescription &desc, DropdownConfig &config)
        : m_block(block)
        , m_desc(desc)
        , m_c(config)
    {
    }

    void run()
    {
        m_block.allowOnly({"kind", "behaviour", "lists", "items", "paint"});
        // Lists must be read before items, because comboRef checks each gap's drop-down against
        // m_c.lists.
        parseBehaviour(m_block.optional(QStringLiteral("behaviour")));
        for (const json::Node &l : m_block.field(QStringLiteral("lists")).elements())
            parseList(l);
        for (const json::Node &i : m_block.field(QStringLiteral("items")).elements())
            parseItem(i);
        m_c.paints = parseRefreshLooks(m_block.optional(QStringLiteral("paint")), m_desc, QStringLiteral("fontStyle"));
        // Runs after all items. Any drop-down that has a list but was never claimed by comboRef is
        // reported on the "lists" node, in list order.
        for (const QString &combo : std::as_const(m_c.comboOrder)) {
            if (!m_used.contains(combo))
                m_block.field(QStringLiteral("lists"))
                    .error(QStringLiteral("drop-down \"%1\" has a list but belongs to no item").arg(combo));
        }
    }

private:
    void parseBehaviour(const json::Node &n)
    {
        // A missing behaviour block keeps every default of Behaviour.
        if (n.isMissing())
            return;
        n.allowOnly({"judge", "choiceColour", "marksFirst", "fifthSkipsEmpty", "fifthKeepsIndex", "resetKeepsIndex",
                     "resetShowsSeparators", "resetDropDowns", "cutToInside", "listInAnswerFont"});
        Behaviour &b = m_c.behaviour;
        // toChoice limits judge to "key" or "values".
        if (n.has(QStringLiteral("judge")))
            b.judge = n.field(QStringLiteral("judge")).toChoice({QStringLiteral("key"), QStringLiteral("values")});
        if (n.has(QStringLiteral("choiceColour")))
            b.choiceColour = n.field(QStringLiteral("choiceColour")).toColour();
        // toBool gets the current default, so an absent flag keeps it.
        b.marksFirst = n.optional(QStringLiteral("marksFirst")).toBool(b.marksFirst);
        b.fifthSkipsEmpty = n.optional(QStringLiteral("fifthSkipsEmpty")).toBool(b.fifthSkipsEmpty);
        b.fifthKeepsIndex = n.optional(QStringLiteral("fifthKeepsIndex")).toBool(b.fifthKeepsIndex);
        b.resetKeepsIndex = n.optional(QStringLiteral("resetKeepsIndex")).toBool(b.resetKeepsIndex);
        b.resetShowsSeparators = n.optional(QStringLiteral("resetShowsSeparators")).toBool(b.resetShowsSeparators);
        if (n.has(QStringLiteral("resetDropDowns")))
            b.resetDropDowns = n.field(QStringLiteral("resetDropDowns"))
                                   .toChoice({QStringLiteral("all"), QStringLiteral("design")});
        b.cutToInside = n.optional(QStringLiteral("cutToInside")).toBool(b.cutToInside);
        b.listInAnswerFont = n.optional(QStringLiteral("listInAnswerFont")).toBool(b.listInAnswerFont);
    }

    // One list can serve several drop-downs; each named drop-down is given the same entries.
    void parseList(const json::Node &n)
    {
        n.allowOnly({"combos", "entries"});
        const json::Node combosNode = n.field(QStringLiteral("combos"));
        const QStringList combos = m_desc.controlRefs(combosNode, kCombo);
        QList<OptionEntry> entries;
        for (const json::Node &e : n.field(QStringLiteral("entries")).elements())
            entries.append(parseEntry(e));
        // An empty entries array is reported.
        if (entries.isEmpty())
            n.field(QStringLiteral("entries")).error(QStringLiteral("a drop-down needs at least one entry"));
        for (const QString &combo : combos) {
            // An empty name in combos is skipped.
            if (combo.isEmpty())
                continue;
            // A drop-down named in two lists keeps its first list. The later one is reported and
            // not stored.
            if (m_c.lists.contains(combo)) {
                combosNode.error(QStringLiteral("drop-down \"%1\" already has a list").arg(combo));
                continue;
            }
            // A drop-down whose description already carries items is reported, but it still
            // receives this list.
            if (const ControlSpec *declared = m_desc.control(combo); declared && !declared->items.isEmpty())
                combosNode.error(QStringLiteral("drop-down \"%1\" lists \"items\" of its own; its entries belong "
                                                "in this list")
                                     .arg(combo));
            m_c.lists.insert(combo, entries);
            m_c.comboOrder.append(combo);
        }
    }

    // Resolves a gap's drop-down and claims it. It reports a name with no list, or one already
    // claimed by another gap, yet still returns the name and marks it used. An empty name is
    // returned without checks and is not claimed.
    QString comboRef(const json::Node &n)
    {
        const QString combo = m_desc.controlRef(n, kCombo);
        if (combo.isEmpty())
            return combo;
        if (!m_c.lists.contains(combo))
            n.error(QStringLiteral("drop-down \"%1\" has no list in \"lists\"").arg(combo));
        if (m_used.contains(combo))
            n.error(QStringLiteral("drop-down \"%1\" belongs to another gap already").arg(combo));
        m_used.insert(combo);
        return combo;
    }

    Gap parseGap(const json::Node &n, bool judged)
    {
        Gap g;
        g.label = m_desc.controlRef(n.field(QStringLiteral("label")), kAnswer);
        g.combo = comboRef(n.field(QStringLiteral("combo")));
        g.appends = n.optional(QStringLiteral("appends")).toBool(false);
        // Only a two-part gap may be chained or have a separator, and a chained gap may not have a
        // separator. On a one-part gap, the else branch reports either key.
        if (n.has(QStringLiteral("second"))) {
            g.second = comboRef(n.field(QStringLiteral("second")));
            g.chained = n.optional(QStringLiteral("chained")).toBool(false);
            if (n.has(QStringLiteral("separator")))
                g.separator = m_desc.controlRef(n.field(QStringLiteral("separator")), kLabel);
            if (g.chained && !g.separator.isEmpty())
                n.field(QStringLiteral("separator")).error(QStringLiteral("chained parts have no separator"));
        } else {
            for (const char *k : {"chained", "separator"}) {
                if (n.has(QString::fromLatin1(k)))
                    n.field(QString::fromLatin1(k)).error(QStringLiteral("only two-part gaps (with \"second\") take this field"));
            }
        }
        // opens names a dependent drop-down that a choice in this gap enables and shows.
        if (n.has(QStringLiteral("opens")))
            g.opens = m_desc.controlRef(n.field(QStringLiteral("opens")), kCombo);
        // A judged gap must carry a key, read through field(). A gap that is not judged must not
        // carry one.
        if (judged)
            g.key = parseText(n.field(QStringLiteral("key")));
        else if (n.has(QStringLiteral("key")))
            n.field(QStringLiteral("key")).error(QStringLiteral("a gap that is not judged has no key"));
        return g;
    }

    // Handles three shapes. An object with "marks" is a series of simple items. One with "gaps"
    // lists several gaps under one mark. Otherwise the object is itself the single gap. judged
    // defaults to true.
    void parseItem(const json::Node &n)
    {
        if (n.has(QStringLiteral("marks"))) {
            parseSeries(n);
            return;
        }
        Item item;
        item.judged = n.optional(QStringLiteral("judged")).toBool(true);
        if (n.has(QStringLiteral("gaps"))) {
            n.allowOnly({"mark", "gaps", "judged"});
            for (const json::Node &g : n.field(QStringLiteral("gaps")).elements()) {
                g.allowOnly({"label", "combo", "second", "separator", "chained", "opens", "appends", "key"});
                item.gaps.append(parseGap(g, item.judged));
            }
            if (item.gaps.isEmpty())
                n.field(QStringLiteral("gaps")).error(QStringLiteral("an item needs at least one gap"));
        } else {
            n.allowOnly({"mark", "label", "combo", "second", "separator", "chained", "opens", "appends", "key", "judged"});
            item.gaps.append(parseGap(n, item.judged));
        }
        // Only a judged item takes a mark; a mark on an item that is not judged is reported.
        if (item.judged)
            item.mark = m_desc.controlRef(n.field(QStringLiteral("mark")), kMark);
        else if (n.has(QStringLiteral("mark")))
            n.field(QStringLiteral("mark")).error(QStringLiteral("an item that is not judged has no mark"));
        m_c.items.append(item);
    }

    // Simple items of one shape: marks, labels and drop-downs as ranges or
    // lists, one key per item.
    void parseSeries(const json::Node &n)
    {
        n.allowOnly({"marks", "labels", "combos", "keys"});
        const QStringList marks = m_desc.controlRefs(n.field(QStringLiteral("marks")), kMark);
        const QStringList labels = m_desc.controlRefs(n.field(QStringLiteral("labels")), kAnswer);
        const json::Node combosNode = n.field(QStringLiteral("combos"));
        const QStringList combos = m_desc.controlRefs(combosNode, kCombo);
        const QList<json::Node> keys = n.field(QStringLiteral("keys")).elements();
        // All four lists must be the same length. For example, 3 marks, 3 labels, 2 combos and 3
        // keys are reported as "(3, 3, 2, 3)", and the series adds no item.
        if (labels.size() != marks.size() || combos.size() != marks.size() || keys.size() != marks.size()) {
            n.error(QStringLiteral("marks, labels, combos and keys need one entry per item (%1, %2, %3, %4)")
                        .arg(marks.size())
                        .arg(labels.size())
                        .arg(combos.size())
                        .arg(keys.size()));
            return;
        }
        for (int i = 0; i < marks.size(); ++i) {
            Gap g;
            g.label = labels.at(i);
            // comboRef takes a node, so one is built from the name with the combos node's path and
            // error list. This makes the list and claim checks run for each item.
            g.combo = comboRef(json::Node(nullptr, combos.at(i), combosNode.path(), combosNode.errors()));
            g.key = parseText(keys.at(i));
            // Series items are always judged and always have exactly one gap.
            m_c.items.append(Item{marks.at(i), {g}, true});
        }
    }


    // These are references, not copies, and they are valid only during run().
    const json::Node &m_block;
    const PageDescription &m_desc;
    DropdownConfig &m_c;
    // Drop-downs already claimed by a gap, filled by comboRef.
    QSet<QString> m_used;
};

} // namespace

std::shared_ptr<const EngineConfig> parseDropdown(const json::Node &block, const PageDescription &desc)
{
    // Builds an empty config and fills it in place with a single Parser run.
    auto config = std::make_shared<DropdownConfig>();
    Parser(block, desc, *config).run();
    return config;
}

// Collects, in design form, every text the named answer control can hold through this page's
// drop-downs, taken from every gap whose label is that control.
QStringList DropdownConfig::answerTexts(const QString &control, const PageDescription &page) const
{
    // Entries without a value are skipped, because choosing them writes nothing. A drop-down
    // missing from lists gives no texts.
    auto values = [this](const QString &combo) {
        QStringList out;
        for (const OptionEntry &e : lists.value(combo)) {
            if (e.value)
                out.append(designText(*e.value, e.text));
        }
        return out;
    };
    QStringList out;
    for (const Item &item : items) {
        for (const Gap &gap : item.gaps) {
            if (gap.label != control)
                continue;
            QStringList texts = values(gap.combo);
            // For a two-part gap the result is the first texts alone, the second texts alone, then
            // each first text followed by each second text. For example, firsts {a, b} and seconds
            // {x} give a, b, x, ax, bx.
            if (!gap.second.isEmpty()) {
                const QStringList first = texts;
                const QStringList second = values(gap.second);
                texts += second;
                for (const QString &f : first) {
                    for (const QString &s : second)
                        texts.append(f + s);
                }
            }
            if (gap.appends) {
                // What the answer holds before the choice: whatever the page's
                // engines of other kinds write into it (a dropped stem), or,
                // where none does, its design text.
                QStringList bases;
                for (const EngineBlock &e : page.engines) {
                    // Only engines of other kinds are asked, because asking a drop-down config,
                    // this one included, would come back into this method.
                    if (e.config && e.kind != QLatin1String("dropdown"))
                        bases += e.config->answerTexts(control, page);
                }
                // When no other engine writes the answer, its design caption is the base. A
                // missing control gives an empty base, so the texts stay as they are.
                if (bases.isEmpty()) {
                    const ControlSpec *answer = page.control(control);
                    bases.append(answer ? answer->text : QString());
                }
                // Every base is followed by every text: base {"walk"} and texts {"ed", "s"} give
                // "walked" and "walks".
                QStringList joined;
                for (const QString &base : std::as_const(bases)) {
                    for (const QString &t : std::as_const(texts))
                        joined.append(base + t);
                }
                texts = joined;
            }
            out += texts;
        }
    }
    return out;
}

} // namespace kazgram::dropdown
