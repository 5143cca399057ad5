#pragma once

#include "exercises/frame/pagedescription.h"
#include "exercises/frame/refreshlook.h"
#include "exercises/frame/pageengine.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QStringList>

#include <optional>
#include <vector>

namespace kazgram {

class ExercisePage;

namespace dragdrop {

// What a drop on a box (or list) of the engine does.
enum class Rule {
    Copy,   // box text := the tile's caption; the tile stays usable
    Reflow, // as copy; the box takes the tile's width and its row is laid out again
    Fixed,  // box text := the text that belongs to the tile ("writes")
    UseUp,  // as copy; the tile is disabled and struck out
    Move,   // only into an empty box; the tile is hidden (a word bank gives it back)
    List,   // the caption becomes the last line of a list; the tile is used up
};

// An answer key: a literal, a content string read at check time, the
// current caption of a control of the page, or several of these joined
// (a stem's content string and the suffix a drop-down appends to it).
struct Key
{
    enum class Type { Literal, Content, Caption, Joined };
    Type type = Type::Literal;
    QString text;           // the literal, the content string name, or the control name
    std::vector<Key> parts; // joined: the parts, read one after the other
};

// The unit one result mark judges (or, on a list, one line mark per line).
struct Item
{
    QStringList boxes;      // answer boxes (edit boxes or caption labels), left to right
    QString list;           // or: a list that collects dropped words
    QString mark;           // its result mark (boxes)
    QStringList marks;      // one mark per list line (lists: their number is the list's capacity)
    QList<Key> keys;        // one per box; or the key set of the list
    QStringList accepts;    // the tiles its boxes act on (default: all tiles of the engine)
    QList<int> resetLefts;  // reflow: left edge of each box after the reset (default: its design left)
    QStringList trail;      // reflow: controls laid out behind the last box, moved with the row
    int lines = 1;          // reflow: lines the row may take (the page leaves room beneath it)
    QStringList reveal;     // controls shown after any drop on the box of the same index (a drop-down afresh)
    bool judged = true;     // false: takes drops but never gets a mark
    bool resettable = true; // false: the reset leaves its boxes alone
};


struct Behaviour
{
    int gap = 3;                     // reflow: pixels between the boxes of a row
    int extraWidth = 0;              // reflow: a box becomes the tile's width plus this
    bool usedLosesHint = false;      // use-up and list drops switch the tile's hint display off
    bool unansweredIsStartText = false; // an item whose boxes all show their start text gets no mark
    bool boxesDrag = false;          // answer boxes start drags of themselves (word-bank pages)
};

struct Config : EngineConfig
{
    Rule rule = Rule::Copy;
    QStringList tiles;                 // drag sources, in the page's tile order
    QList<Item> items;                 // in check order
    QString bank;                      // word bank panel (move pages)
    QList<RefreshLook> looks;                 // background refresh
    int tileHintHidePause = 0;         // > 0: tiles point at the hint `in7` with this hide pause
    QHash<QString, Key> writes;        // fixed-text drops: the text each tile writes
    Behaviour behaviour;

    QStringList answerTexts(const QString &control, const PageDescription &page) const override;
};

// Drag-and-drop exercises: word tiles dragged onto answer boxes, sentence rows,
// lists or a word bank, judged per item with result marks.
class Engine : public PageEngine
{
    Q_OBJECT
public:
    Engine(ExercisePage &page, const Config &config);

    bool check() override;
    void reset() override;
    void refresh() override;

    const Config &config() const { return m_config; }
    // The current text of a key (content strings and captions read now).
    QString keyText(const Key &key) const;
    // The text of a box or list line, whatever its class.
    static QString boxText(const QWidget *box);

    // The text a drop of `tile` writes into a box.
    QString dropText(const QWidget *tile) const;
    // A box's (or trailing control's) text and geometry after the reset.
    QString startText(const QString &box) const { return m_boxStart.value(box).text; }
    QRect startGeometry(const QString &box) const { return m_boxStart.value(box).geometry; }
    // Whether the engine's drops use tiles up or take them away (use-up, list, move).
    bool consumesTiles() const;

    // The drop of `source` on `target` (a box, list or the bank of this engine),
    // as the drag ends there.
    void drop(QWidget *target, QWidget *source);

    static const QString &fullListMessage();

private:
    struct BoxStart
    {
        QString text;
        QRect geometry;
        QFont font;
    };
    struct TileStart
    {
        bool enabled = true;
        bool visible = true;
        QFont font;
        bool hint = false;
    };

    void dropOnBox(const Item &item, int index, QWidget *box, QWidget *tile);
    void dropOnList(const Item &item, QWidget *tile);
    void returnToBank(QWidget *box);
    void useUp(QWidget *tile);
    void reveal(QWidget *control, bool visible);
    void layOut(const Item &item);
    int placeRow(const Item &item, bool snug, int pixelSize, int lines, int limit);
    int rowRight(const Item &item) const;
    bool itemUnanswered(const Item &item) const;
    static void setBoxText(QWidget *box, const QString &text);

    const Config &m_config;
    QHash<QString, BoxStart> m_boxStart;
    QHash<QString, int> m_dropWidth; // reflow: the width a box took from its last tile
    QHash<QString, TileStart> m_tileStart;
};

void registerKind();

} // namespace dragdrop
} // namespace kazgram
