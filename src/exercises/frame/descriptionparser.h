#pragma once

// The page description reader, one section of the format per source file:
// pagedescription.cpp (top level, styles, fonts), description_controls.cpp
// (controls, series, rows), description_sentences.cpp (sentence lines),
// description_art.cpp (background and art), description_frame.cpp (command
// buttons and rule link), description_engines.cpp (engine blocks).

#include "exercises/frame/pagedescription.h"

#include <QSet>

namespace kazgram::detail {

// Fields a control (or a style, row cell or series) may carry.
const QStringList &controlFields();
Qt::Alignment parseAlign(const json::Node &n);
// "Image58..Image66" or a list of names.
QStringList expandNames(const json::Node &n);
// The name `offset` places after `first` ("Edit229" + 2 = "Edit231"); empty
// when `first` does not end in a number.
QString nthName(const QString &first, int offset);

// One piece of a sentence line: printed text, a gap (its answer control with
// the drop-downs and the mark that belong to it), a control standing in the
// text, or a jump to a fixed position.
// Where a gap's result mark stands: in the block's mark column, over the
// gap, or in the text before or after the word that holds the gap.
enum class MarkPlace { Column, Above, Before, After };

struct SentencePart
{
    enum class Type { Text, Gap, Control, Tab };
    Type type = Type::Text;
    QString path;
    QString text;          // printed text
    FontSpec font;         // printed text
    QColor colour;         // printed text
    QString control;       // gap: its answer control; control: the control
    QStringList combos;    // gap: the drop-downs over it, side by side
    QString separator;     // gap: a label created between its first and second drop-down
    QString mark;          // gap or control: its result mark
    int markLeft = -1;     // gap or control: a column of the mark's own (-1: the block's)
    QString widest;        // gap: the widest answer, where the line states it
    int width = -1;        // gap or control: a stated width
    int left = -1;         // gap: a stated left edge of its answer control
    int top = -1;          // gap: a stated top of its answer control
    int height = -1;       // gap or control: a stated height of the control
    int tab = 0;           // tab: where the next part starts
    bool restFollows = false; // gap: its answer label shows the rest of the line after the answer
    MarkPlace markAt = MarkPlace::Column; // gap: where its mark stands (the block's place unless it says)
};

struct SentenceLine
{
    QString path;
    QString number;        // printed at the block's left edge
    int top = -1;          // a top of its own (the lines after it follow it)
    QList<SentencePart> parts;
};

struct SentenceBlock
{
    QString path;
    FontSpec font;
    QColor colour;
    int left = 0;
    int top = -1;
    int step = 0;
    int right = 815;
    bool wrap = false;
    int indent = 0;
    int pad = 0;
    bool underline = true;
    QColor underlineColour;
    QPoint dropdownShift;
    bool dropdownsAfter = false; // the drop-downs stand after the answer's room, not over it
    int markLeft = 0;
    MarkPlace markAt = MarkPlace::Column; // where the gaps' marks stand
    bool roomForDropdowns = false; // a gap's room reaches past its drop-downs
    QList<SentenceLine> lines;
};

class Parser
{
public:
    Parser(const json::Source &source, json::Errors &errors, PageDescription &desc);
    ~Parser();
    void run();

private:
    // Top level and styles (pagedescription.cpp).
    json::Node withStyle(const json::Node &n);
    // A node made of the given object, at `path`.
    json::Node nodeAt(const QJsonObject &object, const json::Node &at) const;
    void addControl(ControlSpec c, const json::Node &at);
    // An error at a field path, for checks made after the fields were read.
    void errorAt(const QString &path, const QString &message) const;

    // Controls, series, rows (description_controls.cpp).
    void fillControl(ControlSpec &c, const json::Node &n);
    void parseControlEntry(const json::Node &raw);
    void parseRow(const json::Node &raw);
    void checkParents();

    // Sentence lines (description_sentences.cpp).
    void parseSentences(const json::Node &raw);
    // Lays every sentence line out; `final`: with the answers the engines
    // know, reporting what does not fit and painting the printed text.
    void layOutSentences(bool final);

    // Background and art (description_art.cpp).
    void parseBackground(const json::Node &n);
    ArtOp parseArt(const json::Node &n);

    // Command buttons and rule link (description_frame.cpp).
    void parseFrame(const json::Node &n);

    // Engine blocks (description_engines.cpp).
    void parseEngine(const json::Node &n);

    const json::Source &src;
    json::Errors &errs;
    PageDescription &d;
    json::Node styles;
    QSet<QString> reserved;
    QList<SentenceBlock> sentences;
};

} // namespace kazgram::detail
