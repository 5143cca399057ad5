#pragma once

#include "exercises/frame/pagedescription.h"
#include "exercises/frame/refreshlook.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kazgram::dropdown {

// A text built at the moment of use from literals and content strings, in
// order: "(" + z60_29 + ")" is three parts.
struct TextExpr
{
    struct Part
    {
        bool content = false; // true: `text` names a content string
        QString text;
    };
    QList<Part> parts;

    QString value() const;
    bool isEmpty() const { return parts.isEmpty(); }
    static TextExpr literal(const QString &text);
};

// One entry of a drop-down: the list text the learner reads, the option value
// choosing it writes (none: the label stays as it is), and the texts the
// background refresh and the window's first show put into the list.
struct OptionEntry
{
    QString text;
    std::optional<TextExpr> value;
    std::optional<TextExpr> refresh;
    std::optional<TextExpr> onShow;
};

// One gap of an item: the answer label (or answer box), the drop-down that writes into it and,
// for two-part answers, the second-part drop-down that appends to it.
struct Gap
{
    QString label;
    QString combo;
    QString second;    // two-part answers: appends its value
    QString separator; // side-by-side parts: the "+" between them, hidden by a second-part choice
    bool chained = false; // the second part stays hidden until a first-part choice
    QString opens;     // a drop-down any choice here shows and enables (a dependent item)
    bool appends = false; // the drop-down appends its value to what the answer holds
    TextExpr key;

    QStringList combos() const;
};

// One judged item: its result mark and its gaps (most items have one; a
// word with two gaps is judged by one mark). An item that is not judged has
// neither mark nor key: its drop-down writes into an answer that another
// engine of the page owns, judges and resets (a suffix after a dropped stem).
struct Item
{
    QString mark;
    QList<Gap> gaps;
    bool judged = true;
};


struct Behaviour
{
    // "key": a label equal to its key gets the tick, any other text the cross.
    // "values": the cross only for a label that holds an option value of its
    // drop-down; any other text gets no mark.
    QString judge = QStringLiteral("key");
    // Colour a choice gives its answer label (invalid: the colour stays).
    QColor choiceColour;
    // The check shows every mark before it judges the first item; otherwise
    // it shows each mark as it judges it.
    bool marksFirst = true;
    // The fifth button leaves items with an empty label alone.
    bool fifthSkipsEmpty = false;
    // The fifth button keeps the selected entry of the drop-downs it shows.
    bool fifthKeepsIndex = false;
    // The reset keeps the selected entry of the drop-downs.
    bool resetKeepsIndex = false;
    // The reset shows the separator labels again.
    bool resetShowsSeparators = true;
    // "all": the reset shows every drop-down; "design": it gives each
    // drop-down back the visibility and enabled state of its description.
    QString resetDropDowns = QStringLiteral("all");
    // Each drop-down is cut to its inner rectangle (1, 5)-(width - 1, height - 5)
    // when the page is built: only its list button shows, clicks beside it
    // reach the page.
    bool cutToInside = false;
    // The open list shows its entries in the font of the gap's answer, as
    // they will stand in the word, and is as wide as they need.
    bool listInAnswerFont = false;
};

class DropdownConfig : public EngineConfig
{
public:
    QHash<QString, QList<OptionEntry>> lists; // drop-down -> its entries
    QStringList comboOrder;                   // drop-downs in list order
    QList<Item> items;
    QList<RefreshLook> paints;
    Behaviour behaviour;

    QStringList answerTexts(const QString &control, const PageDescription &page) const override;
};

std::shared_ptr<const EngineConfig> parseDropdown(const json::Node &block, const PageDescription &desc);

} // namespace kazgram::dropdown
