// The course audit's solver for drag-and-drop pages: it drags the tile of
// each key onto its box or list with real mouse presses, moves and releases,
// then a wrong arrangement, and checks marks and start state. Where a drop
// shows a drop-down that appends a suffix to the box, it drags the stem and
// then chooses the suffix that completes the key.
#include "exercises/dragdrop/dragdropengine.h"
#include "exercises/dropdown/dropdownengine.h"
#include "exercises/frame/pagebackground.h"
#include "support/solver_dropdown.h"
#include "support/solvers.h"

#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QTest>

#include <optional>

using namespace kazgram;
using kazgram::dragdrop::Engine;
using kazgram::dragdrop::Item;

namespace testsupport {

// Drags `source` onto `target` as a learner does: left press on the source,
// a move past the drag distance, a move to `at` in the target (its centre by
// default) and the release there. The source holds the mouse grab, so every
// event goes to it.
void dragTo(QWidget *source, QWidget *target, QPoint at = QPoint(-1, -1))
{
    const QPoint start = source->rect().center();
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    const QPoint end = source->mapFromGlobal(target->mapToGlobal(at));
    QTest::mousePress(source, Qt::LeftButton, {}, start);
    QTest::mouseMove(source, start + QPoint(QApplication::startDragDistance() + 2, 0));
    QTest::mouseMove(source, end);
    QTest::mouseRelease(source, Qt::LeftButton, {}, end);
}

namespace {

Engine *dragEngine(PageEngine &engine)
{
    auto *e = qobject_cast<Engine *>(&engine);
    if (!e)
        QTest::qFail("not a drag-and-drop engine", __FILE__, __LINE__);
    return e;
}

bool usable(const QWidget *tile)
{
    return tile && tile->isEnabled() && tile->isVisible();
}

void answerLists(ExercisePage &page, Engine &e, bool correct)
{
    const QList<Item> &items = e.config().items;
    for (int i = 0; i < items.size(); ++i) {
        const Item &item = items.at(i);
        QWidget *list = page.control(correct ? item.list : items.at((i + 1) % items.size()).list);
        for (const auto &key : item.keys) {
            const QString word = e.keyText(key);
            for (const QString &name : item.accepts) {
                QWidget *tile = page.control(name);
                if (usable(tile) && e.dropText(tile) == word) {
                    dragTo(tile, list);
                    break;
                }
            }
        }
    }
}

// On a word-bank page every box first takes a word out of the bank and gives
// it back (dragged onto the bank): the box is empty again and the word stands
// in the bank again.
void fillAndReturn(ExercisePage &page, Engine &e)
{
    QWidget *bank = page.control(e.config().bank);
    QVERIFY2(bank, "a move page has its word bank");
    for (const Item &item : e.config().items) {
        for (const QString &boxName : item.boxes) {
            QWidget *box = page.control(boxName);
            for (const QString &name : item.accepts) {
                QWidget *tile = page.control(name);
                if (!usable(tile))
                    continue;
                dragTo(tile, box);
                QVERIFY2(!Engine::boxText(box).isEmpty() && tile->isHidden(), qPrintable(boxName));
                dragTo(box, bank);
                QVERIFY2(Engine::boxText(box).isEmpty() && tile->isVisible(), qPrintable(boxName));
                break;
            }
        }
    }
}

// The drop-down that a drop on box `k` of the item shows, when a drop-down
// engine of the page appends its choice to that box, with the values of its
// entries (none where an entry writes nothing).
struct Suffixes
{
    QComboBox *combo = nullptr;
    QList<std::optional<QString>> values;
};

Suffixes suffixesOf(ExercisePage &page, const Item &item, int k)
{
    Suffixes s;
    if (k >= item.reveal.size())
        return s;
    const QString name = item.reveal.at(k);
    for (PageEngine *engine : page.engines()) {
        const auto *choices = qobject_cast<const dropdown::DropdownEngine *>(engine);
        if (!choices)
            continue;
        for (const dropdown::Item &i : choices->config().items) {
            for (const dropdown::Gap &g : i.gaps) {
                if (g.combo != name || !g.appends || g.label != item.boxes.at(k))
                    continue;
                s.combo = page.controlAs<QComboBox>(name);
                for (const dropdown::OptionEntry &entry : choices->entries(name))
                    s.values.append(entry.value ? std::optional<QString>(entry.value->value()) : std::nullopt);
            }
        }
    }
    return s;
}

// The entry whose value completes `stem` to `key`, or -1.
int completing(const Suffixes &s, const QString &stem, const QString &key)
{
    for (int j = 0; j < s.values.size(); ++j) {
        if (s.values.at(j) && stem + *s.values.at(j) == key)
            return j;
    }
    return -1;
}

void answerBoxes(ExercisePage &page, Engine &e, bool correct)
{
    if (e.config().rule == dragdrop::Rule::Move && correct)
        fillAndReturn(page, e);
    QSet<QString> used;
    const QList<Item> &items = e.config().items;
    for (int i = 0; i < items.size(); ++i) {
        const Item &item = items.at(i);
        if (!item.judged)
            continue;
        for (int k = 0; k < item.boxes.size(); ++k) {
            const QString key = e.keyText(item.keys.at(k));
            const Suffixes suffixes = suffixesOf(page, item, k);
            const int n = int(item.accepts.size());
            // A box whose suffix is chosen after the drop can also be answered
            // wrong with its own stem (and a wrong suffix): the last pass when
            // the tiles used up before left no other.
            const int passes = suffixes.combo && !correct ? 2 : 1;
            bool done = false;
            for (int pass = 0; pass < passes && !done; ++pass) {
                for (int step = 0; step < n && !done; ++step) {
                    // Right: the first tile that writes the key. Wrong: a tile of the
                    // group that writes something else, tried from a place that moves
                    // on with the item and the box, so that on pages whose items share
                    // their tiles every tile gets dragged somewhere, and tiles used up
                    // by a drop leave a wrong one for the last box too.
                    const QString name = item.accepts.at(correct ? step : (i + k + 1 + step) % n);
                    QWidget *tile = page.control(name);
                    if (!usable(tile) || (e.consumesTiles() && used.contains(name)))
                        continue;
                    const QString stem = e.dropText(tile);
                    const int suffix = suffixes.combo ? completing(suffixes, stem, key) : -1;
                    if (pass == 0 && (suffixes.combo ? suffix >= 0 : stem == key) != correct)
                        continue;
                    QWidget *box = page.control(item.boxes.at(k));
                    dragTo(tile, box);
                    used.insert(name);
                    done = true;
                    if (!suffixes.combo)
                        continue;
                    // The drop shows the drop-down; the right suffix, or one that
                    // makes some other word.
                    QVERIFY2(suffixes.combo->isVisible(), qPrintable(suffixes.combo->objectName()));
                    int entry = suffix;
                    const int m = int(suffixes.values.size());
                    for (int j = 0; !correct && j < m; ++j) {
                        entry = (i + step + j) % m;
                        if (suffixes.values.at(entry).value_or(QString()).size() > 0
                            && stem + *suffixes.values.at(entry) != key)
                            break;
                    }
                    chooseByKeyboard(suffixes.combo, entry);
                    if (QTest::currentTestFailed())
                        return;
                    QCOMPARE(Engine::boxText(box), stem + suffixes.values.at(entry).value_or(QString()));
                    QVERIFY2(suffixes.combo->isHidden(), qPrintable(suffixes.combo->objectName()));
                }
            }
        }
    }
}

void answer(ExercisePage &page, PageEngine &engine, bool correct)
{
    Engine *e = dragEngine(engine);
    if (!e)
        return;
    pointAtSheet(page); // the background refresh feeds the tiles
    if (e->config().rule == dragdrop::Rule::List)
        answerLists(page, *e, correct);
    else
        answerBoxes(page, *e, correct);
}

void verifyJudged(ExercisePage &page, PageEngine &engine, bool correct)
{
    Engine *e = dragEngine(engine);
    if (!e)
        return;
    const QString expected = correct ? ExercisePage::tickFile() : ExercisePage::crossFile();
    for (const Item &item : e->config().items) {
        if (!item.list.isEmpty()) {
            auto *list = page.controlAs<ListBox>(item.list);
            QCOMPARE(list->count(), int(item.keys.size()));
            for (int line = 0; line < item.marks.size(); ++line) {
                auto *mark = page.controlAs<PictureBox>(item.marks.at(line));
                QCOMPARE(mark->isVisible(), line < list->count());
                if (line < list->count())
                    QCOMPARE(mark->pictureFile(), expected);
            }
            continue;
        }
        if (!item.judged)
            continue;
        auto *mark = page.controlAs<PictureBox>(item.mark);
        QVERIFY2(mark->isVisible(), qPrintable(item.mark));
        QCOMPARE(mark->pictureFile(), expected);
    }
}

void verifyStart(ExercisePage &page, PageEngine &engine)
{
    Engine *e = dragEngine(engine);
    if (!e)
        return;
    for (const Item &item : e->config().items) {
        if (!item.list.isEmpty()) {
            QCOMPARE(page.controlAs<ListBox>(item.list)->count(), 0);
            for (const QString &m : item.marks)
                QVERIFY2(page.control(m)->isHidden(), qPrintable(m));
            continue;
        }
        if (!item.mark.isEmpty())
            QVERIFY2(page.control(item.mark)->isHidden(), qPrintable(item.mark));
        if (!item.resettable)
            continue;
        for (const QString &box : item.boxes) {
            QCOMPARE(Engine::boxText(page.control(box)), e->startText(box));
            if (e->config().rule == dragdrop::Rule::Reflow)
                QCOMPARE(page.control(box)->geometry(), e->startGeometry(box));
        }
        // What follows a row (the rest of a sentence after its slot) is back in place too.
        for (const QString &control : item.trail)
            QCOMPARE(page.control(control)->geometry(), e->startGeometry(control));
        // What the drops revealed is put away again; a drop-down with no entry selected.
        for (const QString &control : item.reveal) {
            QCOMPARE(page.control(control)->isVisibleTo(page.widget()), page.description().control(control)->visible);
            if (const auto *combo = page.controlAs<QComboBox>(control))
                QCOMPARE(combo->currentIndex(), -1);
        }
    }
    if (e->consumesTiles()) {
        for (const QString &name : e->config().tiles) {
            const ControlSpec *design = page.description().control(name);
            QCOMPARE(page.control(name)->isEnabled(), design->enabled);
            QCOMPARE(page.control(name)->isVisibleTo(page.widget()), design->visible);
            QCOMPARE(page.control(name)->font().strikeOut(), design->font && design->font->strikeOut);
        }
    }
}

} // namespace

void registerDragDropSolver()
{
    registerSolver(QStringLiteral("dragdrop"), Solver{answer, verifyJudged, verifyStart});
}

} // namespace testsupport
