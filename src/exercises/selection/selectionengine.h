#pragma once

#include "exercises/frame/controls.h"
#include "exercises/frame/pagedescription.h"
#include "exercises/frame/pageengine.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kazgram {

// Word selection: a click highlights a word box in yellow, a second click
// removes the highlight; the check colours the highlighted boxes of the
// page's two answer lists (distractors red, correct words green), or marks
// selected lines with a tick or a cross, or (judged at the click) the click
// itself shows the verdict and a right word opens its question; the reset
// returns every candidate to black on the window colour.
struct SelectionConfig : EngineConfig
{
    // A fixed, 1-based control list of the page, named after it ("z24", "z24z").
    struct AnswerList
    {
        QString name;
        QStringList boxes;
    };

    // What the check does to the pre-selected example words.
    enum class ExampleAtCheck {
        None,          // leaves them alone
        Green,         // green text, background as it is
        GreenOnWindow, // green text on the window colour
        AsRight,       // the look the check gives a right word on this page
    };
    // What the reset does to them.
    enum class ExampleAtReset {
        None,        // leaves them alone
        Black,       // black text, background as it is
        Yellow,      // yellow background, text colour as it is
        YellowBlack, // black text on yellow
        BlackOnWindow, // black text on the window colour
    };
    // The click of an example box that has one.
    enum class ExampleClick {
        Toggle,                 // the click of the candidates
        SelectDoubleClickClears // a click makes it yellow, a double click the window colour
    };

    // How a box shows that it is selected.
    enum class SelectBy {
        Background, // background `selectColour` (yellow) against the window colour
        FontColour, // text `selectColour` against black
        Underline,  // font style exactly underline against exactly none
    };
    // How the check answers.
    enum class JudgeBy {
        Colours, // highlighted words turn red or green
        Marks,   // each candidate line gets a result mark: tick when selected as expected, cross otherwise
        Click,   // the click itself shows the verdict: a right word green, a wrong one red
    };

    // Judged at the click: the drop-down and answer label a right word opens
    // (its question), shown while the word is selected.
    struct Opens
    {
        QString combo;
        QString label;
    };

    struct Behaviour
    {
        SelectBy selectBy = SelectBy::Background;
        QColor selectColour;    // clYellow, or clHighlight when selecting by text colour
        JudgeBy judgeBy = JudgeBy::Colours;
        bool clickClearsVerdict = false;
        bool checkClearsHighlight = false;
        bool strikeOut = true;
        QColor rightBackground; // background the check gives right words (invalid: unchanged)
        ExampleAtCheck exampleAtCheck = ExampleAtCheck::Green;
        ExampleAtReset exampleAtReset = ExampleAtReset::YellowBlack;
        bool refreshSelectsExample = false;
    };

    // Boxes selected and judged as one line: a click on any of them gives them
    // all the clicked box's new look. The check of a rightly selected group
    // underlines its `underlineWhenRight` box (if any); the reset removes it.
    struct Group
    {
        QStringList boxes;
        QString underlineWhenRight;
    };

    AnswerList distractors;
    AnswerList correct;
    QList<Group> groups;                                  // candidate groups, and the example's
    QStringList example;                                  // pre-selected example words, touched by check and reset
    QList<QPair<QString, ExampleClick>> exampleClicks;    // boxes outside the lists with a click of their own
    QList<QPair<QString, QString>> marks;                 // judged by marks: candidate -> its mark, top to bottom
    QList<QPair<QString, Opens>> opens;                   // judged at the click: right word -> what it opens
    Behaviour behaviour;
};

class SelectionEngine : public PageEngine
{
    Q_OBJECT
public:
    SelectionEngine(ExercisePage &page, const SelectionConfig &config);

    bool check() override;
    void reset() override;
    void refresh() override;

    const SelectionConfig &config() const { return m_config; }
    // The page's control lists, filled once when the page is built.
    const QList<WordBox *> &distractors() const { return m_distractors; }
    const QList<WordBox *> &correct() const { return m_correct; }
    const QList<WordBox *> &example() const { return m_example; }
    // Judged by marks: each candidate line with its mark, top to bottom.
    const QList<QPair<WordBox *, PictureBox *>> &marks() const { return m_marks; }
    // Judged at the click: the drop-down and answer label a right word opens
    // (nullptr for a word that opens nothing).
    ChoiceBox *opensDropDown(const WordBox *box) const { return m_opens.value(box).first; }
    TLabel *opensLabel(const WordBox *box) const { return m_opens.value(box).second; }
    // The boxes selected together with `box` (itself alone when it is in no group).
    QList<WordBox *> groupOf(WordBox *box) const;
    // The box the check underlines when the group of `box` is judged right (null: none).
    WordBox *underlineWhenRight(const WordBox *box) const;

    // Whether a box shows the page's selected look (yellow, or the selection text colour).
    bool isSelected(const WordBox *box) const;

private:
    void toggle(WordBox *box);
    void judgeAtClick(WordBox *box, bool right);
    void select(WordBox *box, bool on) const;
    bool checkByMarks();

    const SelectionConfig &m_config;
    QList<WordBox *> m_distractors;
    QList<WordBox *> m_correct;
    QList<WordBox *> m_example;
    QList<QPair<WordBox *, PictureBox *>> m_marks;
    QHash<const WordBox *, QPair<ChoiceBox *, TLabel *>> m_opens;
    QList<QList<WordBox *>> m_groups;
    QList<WordBox *> m_groupUnderlines; // per group, or null
};

// Reads a "selection" engine block (see src/exercises/selection/README.md).
std::shared_ptr<const EngineConfig> parseSelection(const json::Node &block, const PageDescription &desc);

} // namespace kazgram
