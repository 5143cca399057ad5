/*
 * Reads a drag-and-drop block of a page description into a Config, then runs it as a page engine.
 * The Engine registers tiles as drag sources, and boxes, lists and the bank as drop targets, with
 * the DragController singleton. Each drop is routed by drop() to dropOnBox, dropOnList or
 * returnToBank, and the config's rule decides what happens to the box and the tile. The
 * constructor records each box's start text, geometry and font, and each tile's start state;
 * reset() restores them, and check() compares box texts with keys read at check time. Reflow rows
 * are laid out again after each drop by layOut, which tries placeRow variants until the row ends
 * before the limit from rowRight.
 */
#include "exercises/dragdrop/dragdropengine.h"

#include "common/hints.h"
#include "content/contenttable.h"
#include "exercises/dragdrop/dragcontroller.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/pagebackground.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace kazgram::dragdrop {

namespace {

// The control classes parseItem accepts as answer boxes.
const QStringList kBoxClasses{QStringLiteral("edit"), QStringLiteral("label")};

// A key: "мен", {"cs": name}, {"caption": control}; where `joined` allows
// it, also a list of these read one after the other ([{"cs": "z67_1"}, "ды"]).
Key parseKey(const json::Node &n, const PageDescription &desc, bool joined = false)
{
    // A key starts as a Literal, so a plain string needs only its text.
    Key k;
    // Parts are parsed with `joined` false, so a part cannot itself be a list; only a top-level
    // array of `keys` joins.
    if (joined && n.isArray()) {
        k.type = Key::Type::Joined;
        for (const json::Node &part : n.elements())
            k.parts.push_back(parseKey(part, desc));
        if (k.parts.empty())
            n.error(QStringLiteral("a joined key needs at least one part"));
        return k;
    }
    if (n.isString()) {
        k.text = n.toString();
        return k;
    }
    // If both fields are given, "cs" is checked first and wins.
    n.allowOnly({"cs", "caption"});
    if (n.has(QStringLiteral("cs"))) {
        k.type = Key::Type::Content;
        k.text = n.field(QStringLiteral("cs")).toContentName();
    } else if (n.has(QStringLiteral("caption"))) {
        k.type = Key::Type::Caption;
        k.text = desc.controlRef(n.field(QStringLiteral("caption")));
    } else {
        n.error(QStringLiteral("a key is a literal text, {\"cs\": name} or {\"caption\": control}"));
    }
    return k;
}

// The outer array holds one key per box (or the list's key set); each element may be an array,
// which joins its parts.
QList<Key> parseKeys(const json::Node &n, const PageDescription &desc)
{
    QList<Key> keys;
    for (const json::Node &k : n.elements())
        keys.append(parseKey(k, desc, true));
    return keys;
}

// Reads c.rule and c.tiles, so parse must set both before it parses the items.
Item parseItem(const json::Node &n, const PageDescription &desc, const Config &c)
{
    n.allowOnly({"boxes", "list", "mark", "marks", "keys", "accepts", "resetLefts", "trail", "lines", "reveal",
                 "judged", "reset"});
    Item item;
    // Both flags default to true when the field is absent.
    item.judged = n.optional(QStringLiteral("judged")).toBool(true);
    item.resettable = n.optional(QStringLiteral("reset")).toBool(true);
    // List items use "list", "marks" and "keys"; the box-only fields are reported as errors.
    if (c.rule == Rule::List) {
        for (const char *k : {"boxes", "mark", "resetLefts", "trail", "reveal"}) {
            if (n.has(QString::fromLatin1(k)))
                n.field(QString::fromLatin1(k)).error(QStringLiteral("not used by list drops"));
        }
        item.list = desc.controlRef(n.field(QStringLiteral("list")), {QStringLiteral("listbox")});
        item.marks = desc.controlRefs(n.field(QStringLiteral("marks")), {QStringLiteral("mark")});
        item.keys = parseKeys(n.field(QStringLiteral("keys")), desc);
        // The number of marks is the list's capacity: dropOnList refuses a drop once the list has
        // that many lines.
        if (item.marks.isEmpty())
            n.field(QStringLiteral("marks")).error(QStringLiteral("a list needs one mark per line"));
    } else {
        if (n.has(QStringLiteral("list")) || n.has(QStringLiteral("marks")))
            n.error(QStringLiteral("\"list\" and \"marks\" belong to list drops (\"rule\": \"list\")"));
        item.boxes = desc.controlRefs(n.field(QStringLiteral("boxes")), kBoxClasses);
        if (item.boxes.isEmpty())
            n.field(QStringLiteral("boxes")).error(QStringLiteral("an item needs at least one box"));
        // check() compares key k with box k, so the two lists must be the same length.
        if (item.judged) {
            item.mark = desc.controlRef(n.field(QStringLiteral("mark")), {QStringLiteral("mark")});
            item.keys = parseKeys(n.field(QStringLiteral("keys")), desc);
            if (item.keys.size() != item.boxes.size())
                n.field(QStringLiteral("keys")).error(
                    QStringLiteral("expected %1 keys, one per box").arg(item.boxes.size()));
        } else if (n.has(QStringLiteral("keys")) || n.has(QStringLiteral("mark"))) {
            n.error(QStringLiteral("an item that is not judged has no \"keys\" and no \"mark\""));
        }
        // The constructor moves each recorded start geometry to these left edges; e.g. [40, 120]
        // starts box 0 at x 40 and box 1 at x 120 after a reset.
        if (n.has(QStringLiteral("resetLefts"))) {
            item.resetLefts = n.field(QStringLiteral("resetLefts")).toIntList();
            if (item.resetLefts.size() != item.boxes.size())
                n.field(QStringLiteral("resetLefts")).error(
                    QStringLiteral("expected %1 left edges, one per box").arg(item.boxes.size()));
        }
        if (n.has(QStringLiteral("trail")))
            item.trail = desc.controlRefs(n.field(QStringLiteral("trail")));
        if (n.has(QStringLiteral("lines"))) {
            item.lines = n.field(QStringLiteral("lines")).toInt();
            // Zero or negative line counts are reported.
            if (item.lines < 1)
                n.field(QStringLiteral("lines")).error(QStringLiteral("expected a number of lines from 1"));
        }
        // These fields are read only by the reflow layout, so other rules report them.
        if ((n.has(QStringLiteral("resetLefts")) || n.has(QStringLiteral("trail")) || n.has(QStringLiteral("lines")))
            && c.rule != Rule::Reflow)
            n.error(QStringLiteral("\"resetLefts\", \"trail\" and \"lines\" belong to fit-and-reflow drops"));
        // dropOnBox reveals entry i after a drop on box i, so the list must match the boxes one to
        // one.
        if (n.has(QStringLiteral("reveal"))) {
            item.reveal = desc.controlRefs(n.field(QStringLiteral("reveal")));
            if (item.reveal.size() != item.boxes.size())
                n.field(QStringLiteral("reveal")).error(
                    QStringLiteral("expected %1 controls, one per box").arg(item.boxes.size()));
        }
    }
    // Every accepted name must be a tile of this engine; with no "accepts", an item takes all
    // tiles.
    if (n.has(QStringLiteral("accepts"))) {
        item.accepts = desc.controlRefs(n.field(QStringLiteral("accepts")), {QStringLiteral("label")});
        for (const QString &t : std::as_const(item.accepts)) {
            if (!c.tiles.contains(t))
                n.field(QStringLiteral("accepts")).error(QStringLiteral("\"%1\" is not one of the engine's tiles").arg(t));
        }
    } else {
        item.accepts = c.tiles;
    }
    return item;
}

// Order matters: rule and tiles are read before the items, which depend on both; "writes" is read
// last, since it checks the rule and the tile list.
std::shared_ptr<const EngineConfig> parse(const json::Node &block, const PageDescription &desc)
{
    block.allowOnly({"kind", "rule", "tiles", "items", "bank", "looks", "tileHint", "writes", "behaviour"});
    auto c = std::make_shared<Config>();
    const QString rule = block.field(QStringLiteral("rule"))
                             .toChoice({QStringLiteral("copy"), QStringLiteral("reflow"), QStringLiteral("fixed"),
                                        QStringLiteral("useUp"), QStringLiteral("move"), QStringLiteral("list")});
    // toChoice has already limited the name to these six, so the Copy fallback of value() is not
    // reached for a valid choice.
    static const QHash<QString, Rule> rules{{QStringLiteral("copy"), Rule::Copy},   {QStringLiteral("reflow"), Rule::Reflow},
                                            {QStringLiteral("fixed"), Rule::Fixed}, {QStringLiteral("useUp"), Rule::UseUp},
                                            {QStringLiteral("move"), Rule::Move},   {QStringLiteral("list"), Rule::List}};
    c->rule = rules.value(rule, Rule::Copy);
    c->tiles = desc.controlRefs(block.field(QStringLiteral("tiles")), {QStringLiteral("label")});

    const json::Node behaviour = block.optional(QStringLiteral("behaviour"));
    // Each behaviour field keeps its Behaviour default when absent.
    if (!behaviour.isMissing()) {
        behaviour.allowOnly({"gap", "extraWidth", "usedLosesHint", "unanswered", "boxesDrag"});
        Behaviour &b = c->behaviour;
        b.gap = behaviour.optional(QStringLiteral("gap")).toInt(b.gap);
        b.extraWidth = behaviour.optional(QStringLiteral("extraWidth")).toInt(b.extraWidth);
        b.usedLosesHint = behaviour.optional(QStringLiteral("usedLosesHint")).toBool(b.usedLosesHint);
        b.boxesDrag = behaviour.optional(QStringLiteral("boxesDrag")).toBool(b.boxesDrag);
        // "startText" sets the flag; "empty" clears it.
        if (behaviour.has(QStringLiteral("unanswered")))
            b.unansweredIsStartText = behaviour.field(QStringLiteral("unanswered"))
                                          .toChoice({QStringLiteral("empty"), QStringLiteral("startText")})
                                      == QLatin1String("startText");
    }

    for (const json::Node &i : block.field(QStringLiteral("items")).elements())
        c->items.append(parseItem(i, desc, *c));
    // Only move drops have a bank; returnToBank gives words from boxes back to their tiles.
    if (block.has(QStringLiteral("bank"))) {
        c->bank = desc.controlRef(block.field(QStringLiteral("bank")), {QStringLiteral("panel")});
        if (c->rule != Rule::Move)
            block.field(QStringLiteral("bank")).error(QStringLiteral("a word bank belongs to move drops"));
    }
    c->looks = parseRefreshLooks(block.optional(QStringLiteral("looks")), desc);
    const json::Node hint = block.optional(QStringLiteral("tileHint"));
    if (!hint.isMissing()) {
        hint.allowOnly({"hidePause"});
        c->tileHintHidePause = hint.field(QStringLiteral("hidePause")).toInt();
        // A zero or negative pause is reported only when the field is actually present.
        if (c->tileHintHidePause <= 0 && !hint.field(QStringLiteral("hidePause")).isMissing())
            hint.field(QStringLiteral("hidePause")).error(QStringLiteral("expected a positive number of milliseconds"));
    }
    const json::Node writes = block.optional(QStringLiteral("writes"));
    if (!writes.isMissing()) {
        if (c->rule != Rule::Fixed)
            writes.error(QStringLiteral("\"writes\" belongs to fixed-text drops"));
        // Each key of "writes" names a tile; its value is the text a drop of that tile writes.
        for (const QString &tile : writes.keys()) {
            // The key name is wrapped in a node with path "writes.<tile>", so controlRef can check
            // that it names a label.
            desc.controlRef(json::Node(nullptr, tile, writes.path() + u'.' + tile, writes.errors()), {QStringLiteral("label")});
            if (!c->tiles.contains(tile))
                writes.field(tile).error(QStringLiteral("\"%1\" is not one of the engine's tiles").arg(tile));
            // The value is parsed as a single key; a list here is not joined.
            c->writes.insert(tile, parseKey(writes.field(tile), desc));
        }
    }
    return c;
}

} // namespace

// Shown by dropOnList when a list column is full; the static is built once and the same object is
// returned each time.
const QString &Engine::fullListMessage()
{
    // The Latin i in the first word is part of the text.
    static const QString text = QStringLiteral("Келесi бағанға өтіңіз!!!");
    return text;
}

// m_config is held by reference, so the Config must outlive the engine.
Engine::Engine(ExercisePage &page, const Config &config)
    : PageEngine(page)
    , m_config(config)
{
    DragController &drags = DragController::instance();
    // Box and list targets accept only TLabel sources; drop() narrows this further to the item's
    // accepted tiles.
    const auto isLabel = [](QWidget *source) { return qobject_cast<TLabel *>(source) != nullptr; };

    // Records each tile's start state for reset(): enabled and font as they are now, visibility
    // and hint from the design (visible when the design has no entry).
    for (const QString &name : m_config.tiles) {
        QWidget *tile = page.control(name);
        if (!tile)
            continue;
        const ControlSpec *design = page.description().control(name);
        m_tileStart.insert(name, TileStart{tile->isEnabled(), design ? design->visible : true, tile->font(),
                                           design && design->hint});
        drags.addSource(tile);
        // The hint is attached only for a positive pause; the lambda captures the pause by value
        // and sets up the shared HintController each time it runs.
        if (m_config.tileHintHidePause > 0) {
            const int hidePause = m_config.tileHintHidePause;
            HintController::instance().attach(
                tile,
                [hidePause] {
                    HintController &h = HintController::instance();
                    h.setHidePause(hidePause);
                    h.setHintPause(10);
                    h.setFormHint(cs(QStringLiteral("in7")));
                },
                design && design->hint);
        }
    }

    for (const Item &item : m_config.items) {
        // A list item has no boxes to record; its list only becomes a drop target.
        if (!item.list.isEmpty()) {
            if (QWidget *list = page.control(item.list)) {
                drags.addTarget(list, isLabel, [this, list](QWidget *source) { drop(list, source); });
            }
            continue;
        }
        // Trailing controls are recorded too, since reflow moves them with the row and reset()
        // puts them back.
        QStringList geometryControls = item.boxes;
        geometryControls += item.trail;
        for (const QString &name : std::as_const(geometryControls)) {
            if (QWidget *w = page.control(name))
                m_boxStart.insert(name, BoxStart{boxText(w), w->geometry(), w->font()});
        }
        // resetLefts overrides only the recorded left edge, so reset() and layOut start the row
        // from it; operator[] adds a default entry if the box is not on the page.
        for (int k = 0; k < item.resetLefts.size(); ++k)
            m_boxStart[item.boxes.at(k)].geometry.moveLeft(item.resetLefts.at(k));
        for (const QString &name : item.boxes) {
            QWidget *box = page.control(name);
            if (!box)
                continue;
            drags.addTarget(box, isLabel, [this, box](QWidget *source) { drop(box, source); });
            // With boxesDrag, filled boxes can be dragged to the bank.
            if (m_config.behaviour.boxesDrag)
                drags.addSource(box);
        }
    }

    // The bank accepts only WordBox sources, and their drop goes to returnToBank.
    if (QWidget *bank = page.control(m_config.bank)) {
        const auto isBox = [](QWidget *source) { return qobject_cast<WordBox *>(source) != nullptr; };
        drags.addTarget(bank, isBox, [this, bank](QWidget *source) { drop(bank, source); });
    }
}

// Resolved each time it is called, so content strings and captions reflect their current values. A
// joined key concatenates its parts recursively; e.g. [{"cs": "z67_1"}, "ды"] gives cs("z67_1")
// followed by "ды".
QString Engine::keyText(const Key &key) const
{
    switch (key.type) {
    case Key::Type::Content: return cs(key.text);
    case Key::Type::Caption: return boxText(page().control(key.text));
    case Key::Type::Joined: {
        QString out;
        for (const Key &part : key.parts)
            out += keyText(part);
        return out;
    }
    case Key::Type::Literal: break;
    }
    return key.text;
}

// A null box, such as a missing control, reads as empty text.
QString Engine::boxText(const QWidget *box)
{
    return box ? captionOf(box) : QString();
}

// Only TLabel and WordBox boxes take text; a control of any other class is left unchanged.
void Engine::setBoxText(QWidget *box, const QString &text)
{
    if (auto *l = qobject_cast<TLabel *>(box))
        l->setCaption(text);
    else if (auto *e = qobject_cast<WordBox *>(box))
        e->setTextIfChanged(text);
}

// The bank is checked first. Then the first item whose list or boxes contain the target's name
// handles the drop, and the search stops there.
void Engine::drop(QWidget *target, QWidget *source)
{
    const QString targetName = target->objectName();
    if (targetName == m_config.bank) {
        returnToBank(source);
        return;
    }
    for (const Item &item : m_config.items) {
        if (item.list == targetName) {
            // The source must be one of the item's accepted tiles and the very widget the page
            // holds under that name.
            if (item.accepts.contains(source->objectName()) && page().control(source->objectName()) == source)
                dropOnList(item, source);
            return;
        }
        const int index = item.boxes.indexOf(targetName);
        if (index >= 0) {
            // Only the tiles of the box's own group act; any other caption label
            // was accepted while dragging and changes nothing.
            if (item.accepts.contains(source->objectName()) && page().control(source->objectName()) == source)
                dropOnBox(item, index, target, source);
            return;
        }
    }
}

// On fixed-text pages, a tile with no "writes" entry falls back to its design caption; the other
// rules copy the tile's current caption.
QString Engine::dropText(const QWidget *tile) const
{
    if (m_config.rule == Rule::Fixed) {
        // The text that belongs to the tile: its content string, or its design caption.
        const auto it = m_config.writes.constFind(tile->objectName());
        if (it != m_config.writes.constEnd())
            return keyText(*it);
        const ControlSpec *design = page().description().control(tile->objectName());
        return design ? design->text : QString();
    }
    return boxText(tile);
}

bool Engine::consumesTiles() const
{
    return m_config.rule == Rule::UseUp || m_config.rule == Rule::List || m_config.rule == Rule::Move;
}

// A dropped tile's text replaces the box's text under every rule; the rule then decides what else
// happens to the box, the tile and the row.
void Engine::dropOnBox(const Item &item, int index, QWidget *box, QWidget *tile)
{
    const QString caption = dropText(tile);
    switch (m_config.rule) {
    case Rule::Copy:
    case Rule::Fixed:
    case Rule::List:
        setBoxText(box, caption);
        break;
    case Rule::Reflow:
        setBoxText(box, caption);
        // The drop width is stored before layOut, because placeRow reads m_dropWidth to size the
        // box.
        m_dropWidth.insert(box->objectName(), tile->width() + m_config.behaviour.extraWidth);
        layOut(item);
        break;
    case Rule::UseUp:
        setBoxText(box, caption);
        useUp(tile);
        break;
    case Rule::Move:
        // An occupied box refuses a move drop; returning here also skips the reveal below.
        if (!boxText(box).isEmpty())
            return;
        setBoxText(box, caption);
        tile->hide();
        break;
    }
    // Items without "reveal" have an empty list, so no control is shown.
    if (index < item.reveal.size())
        reveal(page().control(item.reveal.at(index)), true);
}

// A revealed drop-down offers its entries afresh: no entry selected, its edit
// field empty, whatever was chosen there before the drop.
void Engine::reveal(QWidget *control, bool visible)
{
    if (!control)
        return;
    // The drop-down is cleared before it becomes visible, so a new drop never shows an earlier
    // choice.
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    control->setVisible(visible);
}

void Engine::dropOnList(const Item &item, QWidget *tile)
{
    auto *list = page().controlAs<ListBox>(item.list);
    if (!list)
        return;
    // With 3 marks and 3 lines already in the list, a fourth drop only shows the message and the
    // tile is not used up.
    if (list->count() >= item.marks.size()) {
        // The column is full: say so; the tile stays usable.
        QMessageBox box(QMessageBox::Information, QString(), fullListMessage(), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    auto *line = new QListWidgetItem(boxText(tile));
    // A positive "itemHeight" property sets each line's height, at the viewport's width; otherwise
    // the list's own sizing applies.
    const int height = list->property("itemHeight").toInt();
    if (height > 0)
        line->setSizeHint(QSize(list->viewport()->width(), height));
    list->addItem(line);
    // The tile is used up only after its line has been added.
    useUp(tile);
}

void Engine::useUp(QWidget *tile)
{
    // The tile stays visible but can no longer start a drag: it is disabled and struck out.
    tile->setEnabled(false);
    setStrikeOut(tile, true);
    if (m_config.behaviour.usedLosesHint)
        HintController::setHintsOn(tile, false);
}

// Only a box of one of the items, which is also the page's own control of that name, is returned.
void Engine::returnToBank(QWidget *box)
{
    bool ours = false;
    for (const Item &item : m_config.items)
        ours |= item.boxes.contains(box->objectName());
    if (!ours || page().control(box->objectName()) != box)
        return;
    const QString word = boxText(box);
    if (word.isEmpty())
        return;
    // The first tile whose text equals the word gets it back and is shown again, and the box is
    // emptied; if no tile matches, the box keeps its word.
    for (const QString &name : m_config.tiles) {
        auto *tile = page().controlAs<TLabel>(name);
        if (tile && tile->text() == word) {
            tile->setCaption(word);
            tile->show();
            setBoxText(box, QString());
            return;
        }
    }
}

// Each box after the first stands `gap` pixels behind its predecessor; the
// trailing controls follow the last box the same way. A filled box is as wide
// as the tile it took. A row must end at its right limit (a word can fill
// several boxes, so a row can hold its widest word in every box); a row that
// would pass it closes up: its filled boxes become only as wide as their
// words. Where the page leaves room beneath a row for more `lines`, a box
// that would still pass the limit starts the next line, `gap` pixels below,
// under the first box. A row that passes the limit all the same gets a
// smaller font, a pixel at a time, until it fits.
void Engine::layOut(const Item &item)
{
    // Tries in order: tile widths on one line, snug on one line, tile widths over all allowed
    // lines, then snug with a shrinking font. Each try moves the widgets, so the last try tried is
    // the layout that stays.
    const int limit = rowRight(item);
    // A box missing from m_boxStart gives a default font, whose pixel size is -1.
    const int designPixels = m_boxStart.value(item.boxes.value(0)).font.pixelSize();
    if (placeRow(item, false, designPixels, 1, limit) <= limit || placeRow(item, true, designPixels, 1, limit) <= limit)
        return;
    if (item.lines > 1 && placeRow(item, false, designPixels, item.lines, limit) <= limit)
        return;
    constexpr int kSmallestPixels = 12;
    // E.g. from 16 px the row is tried at 16, 15, and so on, stopping at the first size that fits
    // or at 12, which stays even if it still overflows. A point-sized font (pixel size -1) ends
    // the loop after one try and is never shrunk.
    for (int pixels = designPixels; placeRow(item, true, pixels, item.lines, limit) > limit && pixels > kSmallestPixels;)
        --pixels;
}

// Lays the row out over at most `lines` lines with the boxes' fonts at
// `pixelSize` (-1: as designed), each filled box as wide as its tile or,
// `snug`, as its word; returns the right end of its longest line.
int Engine::placeRow(const Item &item, bool snug, int pixelSize, int lines, int limit)
{
    // Boxes come first, then the trailing controls; line heights come from the first box's start
    // geometry.
    QStringList order = item.boxes;
    order += item.trail;
    const QRect first = m_boxStart.value(item.boxes.value(0)).geometry;
    const int gap = m_config.behaviour.gap;
    QWidget *previous = nullptr;
    int line = 0;
    int right = 0;
    for (const QString &name : std::as_const(order)) {
        QWidget *w = page().control(name);
        if (!w)
            continue;
        if (item.boxes.contains(name)) {
            QFont font = m_boxStart.value(name).font;
            if (pixelSize > 0 && font.pixelSize() > 0)
                font.setPixelSize(pixelSize);
            w->setFont(font);
            // A box without a drop keeps its current width.
            int width = m_dropWidth.value(name, w->width());
            const QString text = boxText(w);
            // Only a filled box that took a tile's width is narrowed. E.g. a label with extraWidth
            // 0 and a 37.2 px word gets ceil(37.2) + 4 = 42, i.e. min(60, 42) under a 60 px drop
            // width.
            if (snug && m_dropWidth.contains(name) && !text.isEmpty()) {
                // The word, the box's frame and inner margins, and a little air.
                int chrome = 4 + m_config.behaviour.extraWidth;
                // Edit boxes also add both frame widths and 4 pixels of inner margin.
                if (qobject_cast<WordBox *>(w))
                    chrome += 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) + 4;
                width = std::min(width, int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + chrome);
            }
            w->resize(width, w->height());
        }
        // The first control stays where it is; each next one follows the previous one after `gap`.
        if (previous) {
            int x = previous->x() + previous->width() + gap;
            if (x + w->width() > limit && line + 1 < lines) {
                ++line;
                x = first.left();
            }
            // y is the control's own start top plus one line height (first box height + gap) per
            // line.
            w->move(x, m_boxStart.value(name).geometry.top() + line * (first.height() + gap));
        }
        // The right end covers every line, the first control included, so the caller can compare
        // it with the limit.
        right = std::max(right, w->x() + w->width());
        previous = w;
    }
    return right;
}

// Where a row must end: a few pixels before the first picture of the sheet
// beside it (a drawing, an emoji or a filled card whose height meets the
// row's), else at the sheet's writing edge.
int Engine::rowRight(const Item &item) const
{
    // The limit starts at kSheetWritingRight and is lowered by each picture to the row's right.
    constexpr int kClearance = 6;
    const QWidget *first = page().control(item.boxes.value(0));
    if (!first)
        return kSheetWritingRight;
    const QRect start = m_boxStart.value(first->objectName()).geometry;
    int right = kSheetWritingRight;
    for (const ArtOp &op : page().description().background.art) {
        const bool picture = op.type == ArtOp::Type::Emoji || op.type == ArtOp::Type::Drawing
                             || (op.type == ArtOp::Type::Box && op.fill.isValid());
        // A picture counts when it starts right of the row's start and overlaps it vertically.
        // E.g. a row at left 40, top 100, bottom 124 and a drawing at left 300, top 90 give a
        // limit of min(kSheetWritingRight, 294).
        if (picture && op.rect.left() > start.left() && op.rect.top() <= start.bottom()
            && op.rect.bottom() >= start.top())
            right = std::min(right, op.rect.left() - kClearance);
    }
    return right;
}

// True only when every box shows the unanswered text: empty, or its recorded start text under
// "unanswered": "startText".
bool Engine::itemUnanswered(const Item &item) const
{
    for (const QString &name : item.boxes) {
        const QString text = boxText(page().control(name));
        const QString unanswered = m_config.behaviour.unansweredIsStartText ? m_boxStart.value(name).text : QString();
        if (text != unanswered)
            return false;
    }
    return true;
}

// All marks are shown first, then each item's mark is set. A false from setMark ends the check at
// once with false, and later items' marks are not set.
bool Engine::check()
{
    ExercisePage &p = page();
    for (const Item &item : m_config.items) {
        for (const QString &m : item.marks)
            ExercisePage::showMark(p.controlAs<PictureBox>(m));
        if (item.judged)
            ExercisePage::showMark(p.controlAs<PictureBox>(item.mark));
    }
    for (const Item &item : m_config.items) {
        if (!item.list.isEmpty()) {
            auto *list = p.controlAs<ListBox>(item.list);
            QStringList keys;
            for (const Key &k : item.keys)
                keys.append(keyText(k));
            // Mark lines beyond the list's length are hidden. A line is right if its text equals
            // any key, whatever its position, so a key word dropped twice is marked right both
            // times.
            for (int line = 0; line < item.marks.size(); ++line) {
                auto *mark = p.controlAs<PictureBox>(item.marks.at(line));
                if (!list || line >= list->count()) {
                    ExercisePage::hideMark(mark);
                    continue;
                }
                if (!p.setMark(mark, keys.contains(list->item(line)->text())))
                    return false;
            }
            continue;
        }
        if (!item.judged)
            continue;
        bool correct = true;
        // Stops at the first box that differs from its key.
        for (int k = 0; k < item.boxes.size() && correct; ++k)
            correct = boxText(p.control(item.boxes.at(k))) == keyText(item.keys.at(k));
        auto *mark = p.controlAs<PictureBox>(item.mark);
        if (!p.setMark(mark, correct))
            return false;
        // The mark is set first, then hidden for an item that still shows only its unanswered
        // text.
        if (itemUnanswered(item))
            ExercisePage::hideMark(mark);
    }
    return true;
}

// Marks are hidden and lists cleared for every item; a non-resettable item keeps its box texts,
// geometry and revealed controls.
void Engine::reset()
{
    ExercisePage &p = page();
    for (const Item &item : m_config.items) {
        for (const QString &m : item.marks)
            ExercisePage::hideMark(p.controlAs<PictureBox>(m));
        ExercisePage::hideMark(p.controlAs<PictureBox>(item.mark));
        if (auto *list = p.controlAs<ListBox>(item.list))
            list->clear();
        if (!item.resettable)
            continue;
        // Controls a drop revealed go back to their design visibility.
        for (const QString &name : item.reveal) {
            if (const ControlSpec *design = p.description().control(name))
                reveal(p.control(name), design->visible);
        }
        QStringList geometryControls = item.boxes;
        geometryControls += item.trail;
        for (const QString &name : std::as_const(geometryControls)) {
            QWidget *w = p.control(name);
            const BoxStart start = m_boxStart.value(name);
            if (!w)
                continue;
            if (item.boxes.contains(name))
                setBoxText(w, start.text);
            // Reflow restores the recorded geometry (with any resetLefts), the start font, and
            // drops the stored drop width, so snug sizing no longer applies.
            if (m_config.rule == Rule::Reflow) {
                w->setGeometry(start.geometry);
                if (item.boxes.contains(name)) {
                    w->setFont(start.font);
                    m_dropWidth.remove(name);
                }
            }
        }
    }
    // Tiles change only under use-up, list and move rules, so only then are they restored; the
    // hint is restored only if the constructor attached one.
    if (consumesTiles()) {
        for (const QString &name : m_config.tiles) {
            QWidget *tile = p.control(name);
            const auto it = m_tileStart.constFind(name);
            if (!tile || it == m_tileStart.constEnd())
                continue;
            tile->setEnabled(it->enabled);
            tile->setFont(it->font);
            tile->setVisible(it->visible);
            if (m_config.tileHintHidePause > 0)
                HintController::setHintsOn(tile, it->hint);
        }
    }
}

void Engine::refresh()
{
    applyRefreshLooks(page(), m_config.looks);
}

// The static_cast relies on parse having produced a Config for every "dragdrop" block.
void registerKind()
{
    registerEngineKind(EngineKind{
        QStringLiteral("dragdrop"), parse, [](ExercisePage &page, const EngineConfig &config) -> PageEngine * {
            return new Engine(page, static_cast<const Config &>(config));
        }});
}

// The words a box can come to hold, as the page's design shows them: the
// captions of the tiles it accepts (on fixed-text pages the literal a tile
// writes, or the caption it names).
QStringList Config::answerTexts(const QString &control, const PageDescription &page) const
{
    // Reads design captions from the page description, not the live controls.
    auto captionOf = [&page](const QString &name) {
        const ControlSpec *c = page.control(name);
        return c ? c->text : QString();
    };
    QStringList out;
    for (const Item &item : items) {
        if (!item.boxes.contains(control))
            continue;
        // On fixed-text pages, a tile with no "writes" entry, or with a content key, gives its
        // design caption; a literal gives its text, and any other key gives the design caption of
        // the control it names.
        for (const QString &tile : item.accepts.isEmpty() ? tiles : item.accepts) {
            const auto w = writes.constFind(tile);
            if (rule != Rule::Fixed || w == writes.constEnd() || w->type == Key::Type::Content)
                out.append(captionOf(tile));
            else
                out.append(w->type == Key::Type::Literal ? w->text : captionOf(w->text));
        }
    }
    return out;
}

} // namespace kazgram::dragdrop
