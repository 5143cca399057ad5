#pragma once

#include "exercises/frame/pagedescription.h"
#include "exercises/frame/refreshlook.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace kazgram {

// A text an option writes or a key holds: literals, content strings (read at
// the moment of use) and the clicked option's own caption, joined in order.
struct MarkingText
{
    enum class Part { Literal, Content, Caption };
    QList<QPair<Part, QString>> parts;

    // The text now; `caption` is the control whose caption a Caption part reads.
    QString resolve(const QWidget *caption = nullptr) const;
};

struct MarkingOption
{
    QString label;
    MarkingText writes;
};

// Option choice: one gap with its answer label, the options and the key.
// A two-step item also has second-step options (`then`): the first step writes
// its text and keeps it as the item's step text, the second writes the step
// text followed by its own.
struct MarkingOptionItem
{
    QString answer;
    QList<MarkingOption> options;
    QList<MarkingOption> then;
    MarkingText key;
    QString mark;

    bool twoStep() const { return !then.isEmpty(); }
};

// Pair highlight: two labels (or word boxes), the index of the one that fits,
// the mark; optionally an answer label that each member fills with its text
// when it is chosen.
struct MarkingPair
{
    QStringList labels;
    int fits = 0;
    QString mark;
    QString answer;
    QList<MarkingText> writes; // per member, with `answer`
};

// How a pair member looks chosen or not: its background and, where given, its
// text colour (invalid: left as it is).
struct MarkingPairLook
{
    QColor colour;
    QColor fontColour;
};

// Letter marking: a control list and what its letters must show to be right.
struct MarkingLetterList
{
    QString name;                // arr, ar, as1, ...
    QString bracket;             // "[]", "{}" or "rest": how the patterns assign letters to it
    bool expectMarked = false;   // underline way: the letters must be underlined
    QColor expectColour;         // colour way: the colour they must be marked with (invalid: none)
    QColor colourAtCreation;     // set when the page is built (invalid: none)
    QStringList labels;          // in the order of the patterns
};

// One look the background refresh gives to a set of controls.

class MarkingConfig : public EngineConfig
{
public:
    enum class Way { Options, Pairs, Letters };
    enum class LetterMark { Underline, Colour };

    Way way = Way::Options;

    // Options.
    QList<MarkingOptionItem> items;
    // Option click also colours the answer label (invalid: leaves it).
    QColor answerColourOnClick;
    // The check hides the mark of an item without an answer.
    bool hideUnansweredMark = true;
    // The options' normal style is the empty style (the chosen one is struck
    // out only), not the style they were declared with.
    bool emptyOptionStyle = false;

    // Pairs.
    QList<MarkingPair> pairs;
    MarkingPairLook pairChosen; // yellow by default
    MarkingPairLook pairOther;  // the window colour by default

    // Letters.
    LetterMark letterMark = LetterMark::Underline;
    QList<MarkingLetterList> lists;
    QStringList clickLetters;       // act on a click
    QStringList doubleClickOnly;    // act on a double click instead (underline way)
    QStringList examples;           // the worked example's marked letters
    QColor exampleChecked;          // their colour after a check
    QColor exampleReset;            // their colour after a reset (invalid: unchanged)
    bool refreshRestoresExamples = false;
    QString legend;

    // Background refresh looks, in order.
    QList<RefreshLook> refresh;

    // Every labelled control the engine judges, for tests and the course audit.
    QStringList letterLabels() const;

    QStringList answerTexts(const QString &control, const PageDescription &page) const override;
};

std::shared_ptr<const EngineConfig> parseMarkingConfig(const json::Node &block, const PageDescription &desc);

} // namespace kazgram
