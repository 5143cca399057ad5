/*
 * Parses the JSON block of a "selection" page into a `SelectionConfig` and registers the kind with
 * a factory for `SelectionEngine`. Helpers read box lists, the two answer lists and the behaviour
 * options. `parseSelection` reads the fields first and then cross-checks them. The checks cover:
 * each box plays one part, groups are uniform and disjoint, there is one mark per candidate line,
 * and opened controls belong to right words. Problems are reported through `error` on the JSON
 * node where they were found, and the config is returned afterwards.
 */
#include "exercises/kinds.h"
#include "exercises/selection/selectiondrawings.h"
#include "exercises/selection/selectionengine.h"

#include "common/colours.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace kazgram {

namespace {

// Names of a list field: each element is one name or a range ("Edit242..Edit251").
QStringList boxNames(const json::Node &node, const PageDescription &desc)
{
    // Every name must refer to a control of the "edit" type.
    const QStringList edit{QStringLiteral("edit")};
    QStringList out;
    for (const json::Node &e : node.elements()) {
        // A string containing ".." goes to `controlRefs`, which may yield several names. Any other
        // element yields exactly one.
        if (e.isString() && e.toString().contains(QLatin1String("..")))
            out += desc.controlRefs(e, edit);
        else
            out.append(desc.controlRef(e, edit));
    }
    return out;
}

SelectionConfig::AnswerList answerList(const json::Node &node, const PageDescription &desc)
{
    node.allowOnly({"list", "boxes"});
    SelectionConfig::AnswerList list;
    // Most pages name their lists ("z24", "z24z"); the line pages have none.
    const json::Node name = node.optional(QStringLiteral("list"));
    list.name = name.toString(QString());
    // A missing "list" leaves the name empty, but a present "list" that reads as empty is an
    // error.
    if (!name.isMissing() && list.name.isEmpty())
        name.error(QStringLiteral("a control list needs a name"));
    const json::Node boxes = node.field(QStringLiteral("boxes"));
    list.boxes = boxNames(boxes, desc);
    // An empty "boxes" array is rejected. A missing one is left to `field`, which treats the field
    // as required.
    if (!boxes.isMissing() && list.boxes.isEmpty())
        boxes.error(QStringLiteral("an answer list holds at least one box"));
    return list;
}

SelectionConfig::Behaviour behaviour(const json::Node &node)
{
    SelectionConfig::Behaviour b;
    // A missing "behaviour" block leaves every default, with yellow as the selection colour.
    b.selectColour = colours::clYellow;
    if (node.isMissing())
        return b;
    node.allowOnly({"selectBy", "selectColour", "judgeBy", "clickClearsVerdict", "checkClearsHighlight", "strikeOut",
                    "rightBackground", "exampleAtCheck", "exampleAtReset", "refreshSelectsExample"});
    if (node.has(QStringLiteral("selectBy"))) {
        const QString v = node.field(QStringLiteral("selectBy"))
                              .toChoice({QStringLiteral("background"), QStringLiteral("fontColour"), QStringLiteral("underline")});
        // `toChoice` limits the value to the three listed, so the final branch stands for
        // "background".
        b.selectBy = v == QLatin1String("fontColour")  ? SelectionConfig::SelectBy::FontColour
                     : v == QLatin1String("underline") ? SelectionConfig::SelectBy::Underline
                                                       : SelectionConfig::SelectBy::Background;
    }
    // The default colour depends on `selectBy`: the highlight colour for font-colour selection and
    // yellow otherwise. An explicit "selectColour" overrides it on the next lines.
    b.selectColour = b.selectBy == SelectionConfig::SelectBy::FontColour ? colours::clHighlight : colours::clYellow;
    if (node.has(QStringLiteral("selectColour")))
        b.selectColour = node.field(QStringLiteral("selectColour")).toColour();
    if (node.has(QStringLiteral("judgeBy"))) {
        const QString v = node.field(QStringLiteral("judgeBy"))
                              .toChoice({QStringLiteral("colours"), QStringLiteral("marks"), QStringLiteral("click")});
        b.judgeBy = v == QLatin1String("marks")   ? SelectionConfig::JudgeBy::Marks
                    : v == QLatin1String("click") ? SelectionConfig::JudgeBy::Click
                                                  : SelectionConfig::JudgeBy::Colours;
    }
    // Each flag keeps its `Behaviour` default when its key is absent.
    b.clickClearsVerdict = node.optional(QStringLiteral("clickClearsVerdict")).toBool(b.clickClearsVerdict);
    b.checkClearsHighlight = node.optional(QStringLiteral("checkClearsHighlight")).toBool(b.checkClearsHighlight);
    b.strikeOut = node.optional(QStringLiteral("strikeOut")).toBool(b.strikeOut);
    b.refreshSelectsExample = node.optional(QStringLiteral("refreshSelectsExample")).toBool(b.refreshSelectsExample);
    if (node.has(QStringLiteral("rightBackground")))
        b.rightBackground = node.field(QStringLiteral("rightBackground")).toColour();
    if (node.has(QStringLiteral("exampleAtCheck"))) {
        const QString v = node.field(QStringLiteral("exampleAtCheck"))
                              .toChoice({QStringLiteral("none"), QStringLiteral("green"), QStringLiteral("greenOnWindow"),
                                         QStringLiteral("asRight")});
        // The final branch covers "asRight", the only choice left.
        b.exampleAtCheck = v == QLatin1String("none")            ? SelectionConfig::ExampleAtCheck::None
                           : v == QLatin1String("green")         ? SelectionConfig::ExampleAtCheck::Green
                           : v == QLatin1String("greenOnWindow") ? SelectionConfig::ExampleAtCheck::GreenOnWindow
                                                                 : SelectionConfig::ExampleAtCheck::AsRight;
    }
    if (node.has(QStringLiteral("exampleAtReset"))) {
        const QString v = node.field(QStringLiteral("exampleAtReset"))
                              .toChoice({QStringLiteral("none"), QStringLiteral("black"), QStringLiteral("yellow"),
                                         QStringLiteral("yellowBlack"), QStringLiteral("blackOnWindow")});
        // The final branch covers "yellowBlack". The order of the branches does not match the
        // order of the choice list, but each literal is matched exactly.
        b.exampleAtReset = v == QLatin1String("none")          ? SelectionConfig::ExampleAtReset::None
                           : v == QLatin1String("black")       ? SelectionConfig::ExampleAtReset::Black
                           : v == QLatin1String("yellow")      ? SelectionConfig::ExampleAtReset::Yellow
                           : v == QLatin1String("blackOnWindow") ? SelectionConfig::ExampleAtReset::BlackOnWindow
                                                               : SelectionConfig::ExampleAtReset::YellowBlack;
    }
    return b;
}

} // namespace

std::shared_ptr<const EngineConfig> parseSelection(const json::Node &block, const PageDescription &desc)
{
    block.allowOnly({"kind", "distractors", "correct", "example", "exampleClicks", "marks", "groups", "opens",
                     "behaviour"});
    auto c = std::make_shared<SelectionConfig>();
    c->distractors = answerList(block.field(QStringLiteral("distractors")), desc);
    c->correct = answerList(block.field(QStringLiteral("correct")), desc);
    const json::Node example = block.optional(QStringLiteral("example"));
    if (!example.isMissing())
        c->example = boxNames(example, desc);
    c->behaviour = behaviour(block.optional(QStringLiteral("behaviour")));

    const json::Node clicks = block.optional(QStringLiteral("exampleClicks"));
    // Each key is itself a box name. It is wrapped in a node carrying the action's path and error
    // sink, so that an unknown control is reported at that key.
    for (const QString &name : clicks.isMissing() ? QStringList() : clicks.keys()) {
        const json::Node action = clicks.field(name);
        desc.controlRef(json::Node(nullptr, name, action.path(), action.errors()), {QStringLiteral("edit")});
        const QString v = action.toChoice({QStringLiteral("toggle"), QStringLiteral("selectDoubleClickClears")});
        c->exampleClicks.append({name, v == QLatin1String("toggle") ? SelectionConfig::ExampleClick::Toggle
                                                                    : SelectionConfig::ExampleClick::SelectDoubleClickClears});
    }

    // Judged by marks: every candidate line (a single box or a group) has a mark, checked top to bottom.
    const json::Node marks = block.optional(QStringLiteral("marks"));
    const bool byMarks = c->behaviour.judgeBy == SelectionConfig::JudgeBy::Marks;
    const json::Node groups = block.optional(QStringLiteral("groups"));
    // Groups only make sense with marks, since a group shares one mark.
    if (!groups.isMissing() && !byMarks)
        groups.error(QStringLiteral("groups are judged by marks (\"judgeBy\": \"marks\")"));
    for (const json::Node &g : groups.elementsOrEmpty()) {
        g.allowOnly({"boxes", "underlineWhenRight"});
        SelectionConfig::Group group;
        const json::Node boxes = g.field(QStringLiteral("boxes"));
        group.boxes = boxNames(boxes, desc);
        // A group needs at least two boxes: one box is just a single candidate line.
        if (!boxes.isMissing() && group.boxes.size() < 2)
            boxes.error(QStringLiteral("a group holds at least two boxes"));
        const json::Node underline = g.optional(QStringLiteral("underlineWhenRight"));
        if (!underline.isMissing()) {
            group.underlineWhenRight = desc.controlRef(underline, {QStringLiteral("edit")});
            // The box to underline must be one of the group's own boxes.
            if (!group.underlineWhenRight.isEmpty() && !group.boxes.contains(group.underlineWhenRight))
                underline.error(QStringLiteral("\"%1\" is not a box of its group").arg(group.underlineWhenRight));
        }
        c->groups.append(group);
    }
    // Reading it with `field` rather than `optional` treats "marks" as required on pages judged by
    // marks.
    if (byMarks && marks.isMissing())
        block.field(QStringLiteral("marks"));
    else if (!byMarks && !marks.isMissing())
        marks.error(QStringLiteral("marks belong to pages judged by marks (\"judgeBy\": \"marks\")"));
    for (const QString &name : marks.isMissing() ? QStringList() : marks.keys()) {
        const json::Node mark = marks.field(name);
        desc.controlRef(json::Node(nullptr, name, mark.path(), mark.errors()), {QStringLiteral("edit")});
        // Each entry pairs a box with its mark control, and the mark name must refer to a control
        // of the "mark" type.
        c->marks.append({name, desc.controlRef(mark, {QStringLiteral("mark")})});
    }
    // Judged at the click: a right word may open a drop-down and its answer label.
    const json::Node opens = block.optional(QStringLiteral("opens"));
    const bool atClick = c->behaviour.judgeBy == SelectionConfig::JudgeBy::Click;
    // Openers only make sense when words are judged at the click.
    if (!atClick && !opens.isMissing())
        opens.error(QStringLiteral("only words judged at the click (\"judgeBy\": \"click\") open anything"));
    for (const QString &name : opens.isMissing() ? QStringList() : opens.keys()) {
        const json::Node what = opens.field(name);
        desc.controlRef(json::Node(nullptr, name, what.path(), what.errors()), {QStringLiteral("edit")});
        what.allowOnly({"combo", "label"});
        SelectionConfig::Opens o;
        // Both "combo" and "label" are read with `field`, so each opener names both.
        o.combo = desc.controlRef(what.field(QStringLiteral("combo")), {QStringLiteral("combo")});
        o.label = desc.controlRef(what.field(QStringLiteral("label")), {QStringLiteral("label")});
        c->opens.append({name, o});
    }

    // A box missing from the description sorts as if at the top, 0.
    auto top = [&desc](const QPair<QString, QString> &m) {
        const ControlSpec *box = desc.control(m.first);
        return box ? box->rect.top() : 0;
    };
    // The sort is stable, so marks on boxes with equal tops keep their JSON order. Tops 120, 40
    // and 40 sort as the first 40, the second 40, then 120.
    std::stable_sort(c->marks.begin(), c->marks.end(), [&top](const auto &a, const auto &b) { return top(a) < top(b); });

    // Every box plays one part: a candidate of one list, or an example box.
    if (!c->distractors.name.isEmpty() && c->distractors.name == c->correct.name)
        block.field(QStringLiteral("correct")).field(QStringLiteral("list"))
            .error(QStringLiteral("the two answer lists need different names"));
    QSet<QString> seen;
    // Empty names are skipped, so a failed reference does not raise a duplicate error as well.
    auto claim = [&seen](const QString &name, const json::Node &where, const QString &what) {
        if (name.isEmpty())
            return;
        if (seen.contains(name))
            where.error(QStringLiteral("\"%1\" %2").arg(name, what));
        seen.insert(name);
    };
    for (const QString &n : std::as_const(c->distractors.boxes))
        claim(n, block.field(QStringLiteral("distractors")), QStringLiteral("appears twice in the distractors"));
    for (const QString &n : std::as_const(c->correct.boxes))
        claim(n, block.field(QStringLiteral("correct")), QStringLiteral("is in both answer lists, or twice in one"));
    // This snapshot of all candidate boxes is taken before examples are looked at, so examples are
    // only tested against it and are not claimed.
    const QSet<QString> candidates = seen;
    for (const QString &n : std::as_const(c->example)) {
        if (candidates.contains(n))
            example.error(QStringLiteral("\"%1\" is a candidate and cannot be an example word").arg(n));
    }
    // A group is a line of candidates of one list, or of example words; a box is in one group at most.
    QHash<QString, int> groupOf;
    for (int i = 0; i < c->groups.size(); ++i) {
        // Indexes match because each group element was appended once, in order.
        const json::Node where = groups.elementsOrEmpty().at(i).field(QStringLiteral("boxes"));
        const QStringList &boxes = c->groups.at(i).boxes;
        int inDistractors = 0, inCorrect = 0, inExample = 0;
        for (const QString &n : boxes) {
            if (groupOf.contains(n))
                where.error(QStringLiteral("\"%1\" is in two groups, or twice in one").arg(n));
            groupOf.insert(n, i);
            inDistractors += c->distractors.boxes.contains(n) ? 1 : 0;
            inCorrect += c->correct.boxes.contains(n) ? 1 : 0;
            inExample += c->example.contains(n) ? 1 : 0;
        }
        // The counts must equal the group size for at least one category. With three boxes, two
        // correct and one distractor, all three counts differ from 3 and the group is rejected.
        if (inDistractors != boxes.size() && inCorrect != boxes.size() && inExample != boxes.size())
            where.error(QStringLiteral("the boxes of a group are all distractors, all correct or all example words"));
    }
    // One mark per line: a single candidate, or one box of a candidate group.
    QSet<QString> marked;
    for (const auto &[box, mark] : std::as_const(c->marks)) {
        // All boxes of group i share the key "#i", so a second mark on any box of the same group
        // is reported.
        const QString line = groupOf.contains(box) ? QStringLiteral("#%1").arg(groupOf.value(box)) : box;
        if (marked.contains(line))
            marks.field(box).error(QStringLiteral("\"%1\" is in a group that has a mark already").arg(box));
        marked.insert(line);
        if (!candidates.contains(box))
            marks.field(box).error(QStringLiteral("\"%1\" is in neither answer list").arg(box));
    }
    // After every mark is placed, any candidate line still without a mark is reported.
    if (byMarks && !marks.isMissing()) {
        for (const QString &n : candidates) {
            const QString line = groupOf.contains(n) ? QStringLiteral("#%1").arg(groupOf.value(n)) : n;
            if (!marked.contains(line)) {
                marks.error(QStringLiteral("the candidate \"%1\" has no mark").arg(n));
                // Inserting the line means a group missing its mark is reported once, not once per
                // box.
                marked.insert(line);
            }
        }
    }
    // Only words from the correct list may open a question.
    const QSet<QString> right(c->correct.boxes.cbegin(), c->correct.boxes.cend());
    QSet<QString> opened;
    for (const auto &[n, o] : std::as_const(c->opens)) {
        if (!right.contains(n))
            opens.field(n).error(QStringLiteral("\"%1\" is not in the correct list: only a right word opens its question").arg(n));
        for (const QString &w : {o.combo, o.label}) {
            if (!w.isEmpty() && opened.contains(w))
                opens.field(n).error(QStringLiteral("\"%1\" is opened by another word too").arg(w));
            // Empty names are inserted too, but the check above skips them, so they never clash.
            opened.insert(w);
        }
    }
    for (const auto &[n, action] : std::as_const(c->exampleClicks)) {
        Q_UNUSED(action);
        // Example click actions apply only to non-candidate boxes.
        if (candidates.contains(n))
            clicks.field(n).error(QStringLiteral("\"%1\" is a candidate: it has the candidates' click already").arg(n));
    }
    return c;
}

void registerSelectionKind()
{
    registerSelectionDrawings();
    // The factory's cast relies on `parseSelection` having built a `SelectionConfig`.
    registerEngineKind({QStringLiteral("selection"), parseSelection,
                        [](ExercisePage &page, const EngineConfig &config) -> PageEngine * {
                            return new SelectionEngine(page, static_cast<const SelectionConfig &>(config));
                        }});
}

} // namespace kazgram
