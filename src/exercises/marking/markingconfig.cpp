/*
 * Turns the marking block of an exercise's JSON description into a MarkingConfig, and reads texts
 * and answers back out of it. parseMarkingConfig checks the block's keys and hands the one way
 * present (options, pairs or letters) to its parser. It then reads the refresh looks and the
 * behaviour settings over defaults it sets first. Control names are checked against the
 * PageDescription as they are read, and problems are reported on the JSON node at fault.
 * MarkingText::resolve builds a text at the moment of use, while answerTexts rebuilds the texts an
 * options item can write from the design's captions, with no widget involved.
 */
#include "exercises/marking/markingconfig.h"

#include "common/colours.h"
#include "content/contenttable.h"
#include "exercises/frame/controls.h"

#include <QRegularExpression>

namespace kazgram {

// Joins the parts in order: literals as they stand, Content parts looked up through cs each time
// the text is resolved, and Caption parts as the caption of the given control. With a null control
// a Caption part adds nothing, so a text made only of a caption resolves to an empty string.
QString MarkingText::resolve(const QWidget *caption) const
{
    QString out;
    for (const auto &[part, value] : parts) {
        if (part == Part::Literal)
            out += value;
        else if (part == Part::Content)
            out += cs(value);
        else if (caption)
            out += captionOf(caption);
    }
    return out;
}

// Concatenates the labels of every list in list order; a label claimed by two lists with the same
// bracket appears twice, and with no lists the result is empty.
QStringList MarkingConfig::letterLabels() const
{
    QStringList out;
    for (const MarkingLetterList &l : lists)
        out += l.labels;
    return out;
}

// Lists every text the options items answering into `control` can write, built from the captions
// declared in the design rather than from live widgets. For a two-step item whose first options
// write "a" and "b" and whose one second option writes "x", the result is a, b, x, ax, bx: each
// second step alone and appended to each first-step text. Items answering elsewhere add nothing,
// so a control no item answers into gives an empty list.
QStringList MarkingConfig::answerTexts(const QString &control, const PageDescription &page) const
{
    // What an option writes as the page's design shows it: a content string
    // reads as the option's caption without its leading hyphen.
    auto shown = [&page](const MarkingOption &o) {
        const ControlSpec *label = page.control(o.label);
        // An option whose label is not in the design reads as an empty caption, so its Content and
        // Caption parts add nothing.
        const QString caption = label ? label->text : QString();
        QString out;
        for (const auto &[part, value] : o.writes.parts) {
            // A Caption part keeps the hyphen: for a caption "-ing" a Content part adds "ing"
            // while a Caption part adds "-ing".
            if (part == MarkingText::Part::Literal)
                out += value;
            else if (part == MarkingText::Part::Content)
                out += caption.startsWith(u'-') ? caption.mid(1) : caption;
            else
                out += caption;
        }
        return out;
    };
    QStringList out;
    for (const MarkingOptionItem &item : items) {
        if (item.answer != control)
            continue;
        QStringList first;
        for (const MarkingOption &o : item.options)
            first.append(shown(o));
        out += first;
        for (const MarkingOption &o : item.then) {
            const QString second = shown(o);
            out.append(second);
            // Each second-step text is appended to every first-step text of the same item, never
            // to texts of other items.
            for (const QString &f : std::as_const(first))
                out.append(f + second);
        }
    }
    return out;
}

namespace {

// Control classes controlRef accepts for option and answer labels, and for marks.
const QStringList kLabel{QStringLiteral("label")};
const QStringList kMark{QStringLiteral("mark")};

// "н", {"content": "z5_22"}, {"caption": true}, or a list of these joined.
MarkingText parseText(const json::Node &n)
{
    MarkingText t;
    // A lone node is treated as a one-part list, so a single string and a one-element list holding
    // it parse alike. An object must carry exactly one of content or caption; allowOnly rejects
    // any other key beside it.
    const QList<json::Node> parts = n.isArray() ? n.elements() : QList<json::Node>{n};
    for (const json::Node &p : parts) {
        if (p.isString()) {
            t.parts.append({MarkingText::Part::Literal, p.toString()});
        } else if (p.isObject() && p.has(QStringLiteral("content"))) {
            p.allowOnly({"content"});
            t.parts.append({MarkingText::Part::Content, p.field(QStringLiteral("content")).toContentName()});
        } else if (p.isObject() && p.has(QStringLiteral("caption"))) {
            p.allowOnly({"caption"});
            if (!p.field(QStringLiteral("caption")).toBool())
                p.error(QStringLiteral("\"caption\" is only ever true"));
            t.parts.append({MarkingText::Part::Caption, QString()});
        } else {
            p.error(QStringLiteral("expected a text, {\"content\": name} or {\"caption\": true}"));
        }
    }
    return t;
}

// Steps the number at the end of a control name: nthName("lbl7", 3) gives "lbl10". The number goes
// through toInt and back, so leading zeros are lost ("a07" with offset 1 gives "a8"). A name that
// is not Latin letters followed by digits gives an empty string.
QString nthName(const QString &first, int offset)
{
    static const QRegularExpression re(QStringLiteral("^([A-Za-z]+)(\\d+)$"));
    const auto m = re.match(first);
    return m.hasMatch() ? m.captured(1) + QString::number(m.captured(2).toInt() + offset) : QString();
}

// Each option's label must be a declared label control; a list of fewer than two options is
// reported on the list node.
QList<MarkingOption> parseOptionList(const json::Node &n, const PageDescription &desc)
{
    QList<MarkingOption> out;
    for (const json::Node &o : n.elements()) {
        o.allowOnly({"label", "writes"});
        out.append({desc.controlRef(o.field(QStringLiteral("label")), kLabel), parseText(o.field(QStringLiteral("writes")))});
    }
    if (out.size() < 2)
        n.error(QStringLiteral("an item offers at least two options"));
    return out;
}

// Reads each gap: answer and mark must be declared label and mark controls, and key is a text.
// "then" is read only when present, so an item without it stays one-step (twoStep() is false).
void parseOptions(const json::Node &n, const PageDescription &desc, MarkingConfig &c)
{
    for (const json::Node &item : n.elements()) {
        item.allowOnly({"answer", "options", "then", "key", "mark"});
        MarkingOptionItem it;
        it.answer = desc.controlRef(item.field(QStringLiteral("answer")), kLabel);
        it.options = parseOptionList(item.field(QStringLiteral("options")), desc);
        if (item.has(QStringLiteral("then")))
            it.then = parseOptionList(item.field(QStringLiteral("then")), desc);
        it.key = parseText(item.field(QStringLiteral("key")));
        it.mark = desc.controlRef(item.field(QStringLiteral("mark")), kMark);
        c.items.append(it);
    }
}

// Reads pairs: the members may be labels or edits, fits picks a member by index ("left" gives 0,
// "right" gives 1), and mark must be a declared mark control.
void parsePairs(const json::Node &n, const PageDescription &desc, MarkingConfig &c)
{
    for (const json::Node &item : n.elements()) {
        item.allowOnly({"labels", "fits", "mark", "answer", "writes"});
        MarkingPair p;
        p.labels = desc.controlRefs(item.field(QStringLiteral("labels")), {QStringLiteral("label"), QStringLiteral("edit")});
        // controlRefs returns however many names the node lists, so the count of two is checked
        // here.
        if (p.labels.size() != 2)
            item.field(QStringLiteral("labels")).error(QStringLiteral("a pair is two labels"));
        p.fits = item.field(QStringLiteral("fits")).toChoice({QStringLiteral("left"), QStringLiteral("right")})
                     == QLatin1String("right");
        p.mark = desc.controlRef(item.field(QStringLiteral("mark")), kMark);
        // An answer label and what each member writes into it come together.
        if (item.has(QStringLiteral("answer")) || item.has(QStringLiteral("writes"))) {
            p.answer = desc.controlRef(item.field(QStringLiteral("answer")), kLabel);
            const json::Node writes = item.field(QStringLiteral("writes"));
            // A writes node that is not an array yields no texts, so it fails the count of two
            // below unless the field is missing altogether.
            for (const json::Node &w : writes.isArray() ? writes.elements() : QList<json::Node>())
                p.writes.append(parseText(w));
            if (!writes.isMissing() && p.writes.size() != 2)
                writes.error(QStringLiteral("a pair writes two texts, one per member"));
        }
        c.pairs.append(p);
    }
}

// {"colour": background, "fontColour": text colour}; a missing field keeps the default.
MarkingPairLook parsePairLook(const json::Node &n, MarkingPairLook look)
{
    // The defaults arrive by value and come back untouched when the node is missing; otherwise
    // only the fields given replace them.
    if (n.isMissing())
        return look;
    n.allowOnly({"colour", "fontColour"});
    if (n.has(QStringLiteral("colour")))
        look.colour = n.field(QStringLiteral("colour")).toColour();
    if (n.has(QStringLiteral("fontColour")))
        look.fontColour = n.field(QStringLiteral("fontColour")).toColour();
    return look;
}

// A pattern spells one row of letter labels; a letter in brackets belongs to
// the list that claims the bracket ("[т]", "{р}"), "<т>" is a marked letter of
// the worked example, "(.)" belongs to no list, and every other letter to the
// list that claims "rest" (if any, and unless the row says "rest": false).
// Blanks only separate words.
void parseLetterRow(const json::Node &row, const PageDescription &desc, MarkingConfig &c)
{
    row.allowOnly({"first", "pattern", "click", "rest"});
    const QString first = row.field(QStringLiteral("first")).toString();
    const json::Node patternNode = row.field(QStringLiteral("pattern"));
    const QString pattern = patternNode.toString();
    // click: false keeps the row's letters out of clickLetters; both flags default to true.
    const bool click = row.optional(QStringLiteral("click")).toBool(true);
    const bool rest = row.optional(QStringLiteral("rest")).toBool(true);
    static const QString opening = QStringLiteral("[{<(");
    static const QString closing = QStringLiteral("]}>)");
    int index = 0;
    // Walks the pattern one letter at a time, numbering labels from `first`. With first "a1" and
    // pattern "x [y] <z>": x becomes a1 in the rest list, [y] becomes a2 in the [] lists, and <z>
    // becomes a3 and an example letter. Blanks take no number.
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern.at(i);
        if (ch.isSpace())
            continue;
        QString bracket = QStringLiteral("rest");
        QChar letter = ch;
        const int b = opening.indexOf(ch);
        if (b >= 0) {
            // A bracket needs exactly one character between its ends, so "[ab]", or an opening
            // bracket among the last two characters, is reported as unclosed and the rest of the
            // row is not read.
            if (i + 2 >= pattern.size() || pattern.at(i + 2) != closing.at(b)) {
                patternNode.error(QStringLiteral("unclosed %1 at character %2").arg(ch).arg(i + 1));
                return;
            }
            // The kind is stored as its two bracket characters ("[]", "{}", "<>", "()"). Lists can
            // only claim "[]", "{}" or "rest", so "<>" and "()" letters join no list.
            bracket = QString(ch) + closing.at(b);
            letter = pattern.at(i + 1);
            i += 2;
        }
        // Every non-blank token, bracketed or not, takes the next number, so label names follow
        // the letter order of the pattern and not character positions.
        const QString name = nthName(first, index++);
        const ControlSpec *declared = desc.control(name);
        // The label must exist, be of class label and show exactly the pattern's letter, which
        // keeps the patterns and the page design in step. index has already been incremented here,
        // so the messages count letters from 1.
        if (!declared || declared->cls != QLatin1String("label")) {
            patternNode.error(QStringLiteral("letter %1 (\"%2\") has no label %3").arg(index).arg(letter).arg(name));
            return;
        }
        if (declared->text != QString(letter)) {
            patternNode.error(QStringLiteral("letter %1 is \"%2\" but label %3 shows \"%4\"")
                                  .arg(index)
                                  .arg(letter)
                                  .arg(name, declared->text));
            return;
        }
        if (bracket == QLatin1String("<>"))
            c.examples.append(name);
        // With rest: false, plain letters get an empty bracket that no list can claim, so they
        // join no list.
        if (bracket == QLatin1String("rest") && !rest)
            bracket.clear();
        // Every list with the matching bracket gets the label, so two lists sharing a bracket both
        // receive it.
        for (MarkingLetterList &l : c.lists) {
            if (l.bracket == bracket)
                l.labels.append(name);
        }
        // Example letters and non-letters such as the "." in "(.)" are never clickable; a letter
        // inside parentheses still is when click is on.
        if (click && letter.isLetter() && bracket != QLatin1String("<>"))
            c.clickLetters.append(name);
    }
}

// Order matters here: lists are read before the rows because the rows fill the lists' labels, and
// doubleClickOnly after the rows because it moves names out of clickLetters.
void parseLetters(const json::Node &n, const PageDescription &desc, MarkingConfig &c)
{
    n.allowOnly({"mark", "lists", "rows", "doubleClickOnly", "examples", "legend"});
    // mark decides how each list's expect is read: under underline it is "underline" or "none",
    // under colour it is a colour or "none", which leaves expectColour invalid.
    c.letterMark = n.field(QStringLiteral("mark")).toChoice({QStringLiteral("underline"), QStringLiteral("colour")})
                           == QLatin1String("colour")
                       ? MarkingConfig::LetterMark::Colour
                       : MarkingConfig::LetterMark::Underline;
    for (const json::Node &l : n.field(QStringLiteral("lists")).elements()) {
        l.allowOnly({"name", "bracket", "expect", "colourAtCreation"});
        MarkingLetterList list;
        list.name = l.field(QStringLiteral("name")).toString();
        list.bracket = l.field(QStringLiteral("bracket")).toChoice({QStringLiteral("[]"), QStringLiteral("{}"),
                                                                    QStringLiteral("rest")});
        const json::Node expect = l.field(QStringLiteral("expect"));
        if (c.letterMark == MarkingConfig::LetterMark::Underline)
            list.expectMarked = expect.toChoice({QStringLiteral("underline"), QStringLiteral("none")})
                                == QLatin1String("underline");
        else if (expect.toString() != QLatin1String("none"))
            list.expectColour = expect.toColour();
        if (l.has(QStringLiteral("colourAtCreation")))
            list.colourAtCreation = l.field(QStringLiteral("colourAtCreation")).toColour();
        c.lists.append(list);
    }
    for (const json::Node &row : n.field(QStringLiteral("rows")).elements())
        parseLetterRow(row, desc, c);
    if (n.has(QStringLiteral("doubleClickOnly"))) {
        c.doubleClickOnly = desc.controlRefs(n.field(QStringLiteral("doubleClickOnly")), kLabel);
        // Each double-click name must be a clickable letter from some row; naming one twice fails
        // the second removal and is reported.
        for (const QString &name : std::as_const(c.doubleClickOnly)) {
            if (!c.clickLetters.removeOne(name))
                n.field(QStringLiteral("doubleClickOnly")).error(QStringLiteral("%1 is no clickable letter").arg(name));
        }
    }
    // The examples block is optional. When it is given, checked is read with field, reset is read
    // only when present (invalid meaning unchanged), and refreshRestores defaults to false.
    const json::Node ex = n.optional(QStringLiteral("examples"));
    if (!ex.isMissing()) {
        ex.allowOnly({"checked", "reset", "refreshRestores"});
        c.exampleChecked = ex.field(QStringLiteral("checked")).toColour();
        if (ex.has(QStringLiteral("reset")))
            c.exampleReset = ex.field(QStringLiteral("reset")).toColour();
        c.refreshRestoresExamples = ex.optional(QStringLiteral("refreshRestores")).toBool(false);
    }
    // The legend must be a picture control.
    if (n.has(QStringLiteral("legend")))
        c.legend = desc.controlRef(n.field(QStringLiteral("legend")), {QStringLiteral("picture")});
}

} // namespace

// Builds the config for one marking block. Exactly one way must be present: zero ways, or two or
// more, is reported on the block.
std::shared_ptr<const EngineConfig> parseMarkingConfig(const json::Node &block, const PageDescription &desc)
{
    block.allowOnly({"kind", "options", "pairs", "letters", "refresh", "behaviour"});
    auto c = std::make_shared<MarkingConfig>();
    int ways = 0;
    for (const char *k : {"options", "pairs", "letters"})
        ways += block.has(QString::fromLatin1(k)) ? 1 : 0;
    if (ways != 1)
        block.error(QStringLiteral("a marking block has exactly one of \"options\", \"pairs\", \"letters\""));
    if (block.has(QStringLiteral("options"))) {
        c->way = MarkingConfig::Way::Options;
        parseOptions(block.field(QStringLiteral("options")), desc, *c);
    } else if (block.has(QStringLiteral("pairs"))) {
        c->way = MarkingConfig::Way::Pairs;
        parsePairs(block.field(QStringLiteral("pairs")), desc, *c);
    } else if (block.has(QStringLiteral("letters"))) {
        c->way = MarkingConfig::Way::Letters;
        parseLetters(block.field(QStringLiteral("letters")), desc, *c);
    }
    // Refresh looks are read for every way, from an optional node.
    c->refresh = parseRefreshLooks(block.optional(QStringLiteral("refresh")), desc);
    // The pair looks get their default backgrounds before behaviour is read, so parsePairLook only
    // overrides the fields the block gives.
    c->pairChosen.colour = colours::clYellow;
    c->pairOther.colour = colours::clWindow;
    const json::Node b = block.optional(QStringLiteral("behaviour"));
    if (!b.isMissing()) {
        b.allowOnly({"answerColourOnClick", "hideUnansweredMark", "optionStyle", "pairChosen", "pairOther"});
        c->pairChosen = parsePairLook(b.optional(QStringLiteral("pairChosen")), c->pairChosen);
        c->pairOther = parsePairLook(b.optional(QStringLiteral("pairOther")), c->pairOther);
        // The backgrounds are compared after both overrides, and only when a behaviour block is
        // present.
        if (c->pairChosen.colour == c->pairOther.colour)
            b.error(QStringLiteral("a chosen pair member needs a background of its own (pairChosen, pairOther)"));
        if (b.has(QStringLiteral("answerColourOnClick")))
            c->answerColourOnClick = b.field(QStringLiteral("answerColourOnClick")).toColour();
        // hideUnansweredMark is true by default both here and when there is no behaviour block.
        c->hideUnansweredMark = b.optional(QStringLiteral("hideUnansweredMark")).toBool(true);
        const json::Node style = b.optional(QStringLiteral("optionStyle"));
        // The empty style is used only when optionStyle is given as "empty"; a missing field or
        // "declared" keeps the declared style.
        c->emptyOptionStyle = !style.isMissing()
                              && style.toChoice({QStringLiteral("declared"), QStringLiteral("empty")})
                                     == QLatin1String("empty");
    }
    return c;
}

} // namespace kazgram
