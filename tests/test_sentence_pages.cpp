// The sentence-building pages Z16, Z28, Z50, Z59, Z107 and Z114 (the words of
// each sentence dragged into a row of boxes that closes up behind every word)
// and the sentence-slot page Z118 (an isolated word dragged into the slot at
// the start of each sentence, which moves the rest of the sentence along).
// Every drag is a real left press, moves and a release.
#include "common/colours.h"
#include "content/contenttable.h"
#include "exercises/dragdrop/dragcontroller.h"
#include "exercises/dragdrop/dragdropengine.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace kazgram;
using kazgram::dragdrop::Engine;
using kazgram::dragdrop::Item;

namespace testsupport {
// Every drop in these tests goes through this helper with a source and a target only, so the point
// argument always keeps its default of (-1, -1).
void dragTo(QWidget *source, QWidget *target, QPoint at = QPoint(-1, -1));
}
using testsupport::dragTo;

namespace {

// The three mark states are plain strings because the marks column of marksPerSentence spells them
// after '=' and compares them with markState's result as text, so these spellings must match the
// data rows.
const QString kTick = QStringLiteral("tick");
const QString kCross = QStringLiteral("cross");
const QString kNone = QStringLiteral("none");

// Reads the application's override cursor: the refuse cursor while a tile hangs over an example
// box, and ArrowCursor when no override cursor is set, which cleanup takes to mean no drag is
// still running.
Qt::CursorShape overrideShape()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// The pictures of a sheet: drawings, emoji and the cards they stand on.
QList<QRect> pictureRects(const PageDescription &d)
{
    // Collects the rectangles that controls must keep clear of in
    // widestRowsStayOnTheSheetAndClearOfPictures.
    QList<QRect> out;
    for (const ArtOp &op : d.background.art) {
        // A box counts only when it has a valid fill, so a box drawn as an outline alone is not
        // treated as a picture and controls may sit over it.
        if (op.type == ArtOp::Type::Emoji || op.type == ArtOp::Type::Drawing
            || (op.type == ArtOp::Type::Box && op.fill.isValid()))
            out.append(op.rect);
    }
    return out;
}

// The room a box gives its text: the box less its frame and the edit's own margins.
int textRoom(const QWidget *box)
{
    // A WordBox loses twice the style's default frame width and 4 more pixels; with a frame width
    // of 2, a 100 px box leaves 100 - 4 - 4 = 92 px for text. Every other widget, such as a label
    // tile or slot, gives its full width.
    if (qobject_cast<const WordBox *>(box))
        return box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
    return box->width();
}

} // namespace

// Each test starts from a fresh form built in init and dropped in cleanup; show() must run before
// w(), engine() or markState(), because they all read m_page.
class SentencePagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Order matters: the working directory is changed before the form is built, so the form is
    // created from the run directory, and the old directory is kept for cleanup.
    void init();
    void cleanup();

    void rowsCloseUpBehindEveryWord_data();
    void rowsCloseUpBehindEveryWord();
    void marksPerSentence_data();
    void marksPerSentence();
    void examplesTakeNoDrops_data();
    void examplesTakeNoDrops();
    void exampleTiles_data();
    void exampleTiles();
    void resetGivesBackTheStartLayout_data();
    void resetGivesBackTheStartLayout();
    void sentencePartOfLineNineIsATile();
    void refreshFeedsTilesAndRestoresLooks_data();
    void refreshFeedsTilesAndRestoresLooks();
    void contentStringsThatFeedNoTileStillJudge();
    void mendedWordsReachTheLearner_data();
    void mendedWordsReachTheLearner();
    void widestRowsStayOnTheSheetAndClearOfPictures_data();
    void widestRowsStayOnTheSheetAndClearOfPictures();
    void crowdedRowsCloseUpAndComeBack_data();
    void crowdedRowsCloseUpAndComeBack();
    void screenshots_data();
    void screenshots();

private:
    ExercisePage *show(const QString &page);
    QWidget *w(const QString &name) const { return m_page->control(name); }
    Engine *engine() const { return qobject_cast<Engine *>(m_page->engines().value(0)); }
    void drop(const QStringList &drops);
    void click(CommandButton::Role role) { QTest::mouseClick(m_page->button(role), Qt::LeftButton); }
    QString markState(const QString &name) const;
    void answerItem(int index, bool right);

    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    QString m_oldCwd;
};

void SentencePagesTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
}

void SentencePagesTest::cleanup()
{
    // This runs before the form is reset, so it sees the cursor exactly as the test left it; an
    // unfinished press and move would still show the refuse or another override cursor here.
    QCOMPARE(overrideShape(), Qt::ArrowCursor); // no drag left behind
    // m_page was taken from the form's pages, so it is cleared before the form that holds it is
    // destroyed, and the directory is restored last.
    m_page = nullptr;
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *SentencePagesTest::show(const QString &page)
{
    // The page has to be shown before it is looked up; for an unknown name the result is null, no
    // pointer move is made, and callers stop on QVERIFY.
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    if (m_page)
        testsupport::moveOverSheet(*m_page); // the learner's pointer crosses the sheet first
    return m_page;
}

// Drops given as "tile>box", in order.
void SentencePagesTest::drop(const QStringList &drops)
{
    for (const QString &d : drops) {
        // The part before '>' names the dragged tile and the part after it the target box or slot;
        // a string without '>' would name the same control twice.
        const QStringList pair = d.split(u'>');
        QWidget *source = w(pair.first());
        QWidget *target = w(pair.last());
        QVERIFY2(source && target, qPrintable(d));
        dragTo(source, target);
    }
}

QString SentencePagesTest::markState(const QString &name) const
{
    auto *mark = m_page->controlAs<PictureBox>(name);
    // A mark that is missing or hidden reads as none; a visible mark reads as tick only when it
    // shows the tick file, and any other picture reads as cross.
    if (!mark || !mark->isVisible())
        return kNone;
    return mark->pictureFile() == ExercisePage::tickFile() ? kTick : kCross;
}

// Answers item `index` of the page with real drags: right (the tile of each
// key) or wrong (the words of the first two boxes swapped; a one-box item
// takes a tile that writes something else, the further down the tile order
// the further down the page).
void SentencePagesTest::answerItem(int index, bool right)
{
    Engine *e = engine();
    QVERIFY(e);
    const Item &item = e->config().items.at(index);
    // n is the number of tiles the item accepts, and it bounds the search for a tile for each box
    // below.
    const int n = int(item.accepts.size());
    for (int k = 0; k < item.boxes.size(); ++k) {
        const QString key = e->keyText(item.keys.at(k));
        // For a wrong answer with several boxes, box 0 wants the text of key 1 and box 1 the text
        // of key 0, while boxes from 2 on keep their own key; a one-box item keeps its key here
        // and is made wrong by the test below instead.
        const QString wanted = right || item.boxes.size() == 1 ? key : e->keyText(item.keys.at(k < 2 ? 1 - k : k));
        QWidget *tile = nullptr;
        for (int step = 0; step < n && !tile; ++step) {
            // A right answer scans the tiles from the first; a wrong one starts at (index + 1) mod
            // n and wraps, so for item 2 with five tiles the order is 3, 4, 0, 1, 2.
            QWidget *candidate = w(item.accepts.at(right ? step : (index + 1 + step) % n));
            // When the right side is true the tile must write the wanted text; only for a wrong
            // one-box item is it false, and then the first tile whose text differs from the key is
            // taken.
            if ((e->dropText(candidate) == wanted) == (right || item.boxes.size() > 1))
                tile = candidate;
        }
        // The box name goes into the failure message, so a missing tile points to the box that
        // could not be answered.
        QVERIFY2(tile, qPrintable(item.boxes.at(k)));
        dragTo(tile, w(item.boxes.at(k)));
    }
}

// ---------------------------------------------------------------- rows and slots

void SentencePagesTest::rowsCloseUpBehindEveryWord_data()
{
    // After the drops, each named control must have the matching rectangle of the rects column, in
    // the same order.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("drops");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QList<QRect>>("rects");
    // Boxes in a row stand 3 px apart: Edit129 ends at 101 + 31 = 132, so Edit128 starts at 135,
    // and 135 + 60 + 3 gives Edit127's 198.
    QTest::newRow("Z16 a sentence of three")
        << "Z16" << QStringList{"Label443>Edit129", "Label445>Edit128", "Label444>Edit127"}
        << QStringList{"Edit129", "Edit128", "Edit127"}
        << QList<QRect>{{101, 246, 31, 31}, {135, 246, 60, 31}, {198, 246, 72, 31}};
    // Only Edit324 widens, to 120 px; Edit325 moves from 401 = 278 + 120 + 3, while the two boxes
    // before it keep their places.
    QTest::newRow("Z28 a word in the middle moves only the boxes after it")
        << "Z28" << QStringList{"Label523>Edit324"} << QStringList{"Edit322", "Edit323", "Edit324", "Edit325"}
        << QList<QRect>{{98, 433, 87, 31}, {188, 433, 87, 31}, {278, 433, 120, 31}, {401, 433, 87, 31}};
    QTest::newRow("Z50 the widest word first in the last row")
        << "Z50" << QStringList{"Label760>Edit586"} << QStringList{"Edit586", "Edit587", "Edit588", "Edit589"}
        << QList<QRect>{{56, 461, 210, 31}, {269, 461, 124, 31}, {396, 461, 124, 31}, {523, 461, 124, 31}};
    QTest::newRow("Z59 a sentence of five")
        << "Z59"
        << QStringList{"Label799>Edit738", "Label802>Edit739", "Label800>Edit740", "Label798>Edit741", "Label801>Edit742"}
        << QStringList{"Edit738", "Edit739", "Edit740", "Edit741", "Edit742"}
        << QList<QRect>{{76, 256, 57, 31}, {136, 256, 82, 31}, {221, 256, 148, 31}, {372, 256, 122, 31}, {497, 256, 134, 31}};
    // The boxes start a little apart (88, 200, 314, 427); the first drop closes the row up.
    QTest::newRow("Z107 a wide word in the second box")
        << "Z107" << QStringList{"Label1193>Edit1062"} << QStringList{"Edit1061", "Edit1062", "Edit1063", "Edit1064"}
        << QList<QRect>{{88, 319, 105, 31}, {196, 319, 144, 31}, {343, 319, 105, 31}, {451, 319, 105, 31}};
    QTest::newRow("Z114 boxes keep their height")
        << "Z114" << QStringList{"Label1253>Edit1123", "Label1251>Edit1124"} << QStringList{"Edit1123", "Edit1124", "Edit1125"}
        << QList<QRect>{{79, 161, 199, 26}, {281, 161, 37, 26}, {321, 161, 100, 26}};
    // On Z118 the gap after a slot is 5 px: the 179 px slot at 67 pushes Label1332 to 67 + 179 + 5
    // = 251, while the parts of the other lines, Label1330 and Label1334, stay at 236.
    QTest::newRow("Z118 the widest word moves its sentence along")
        << "Z118" << QStringList{"Label1315>Label1331"} << QStringList{"Label1331", "Label1332", "Label1330", "Label1334"}
        << QList<QRect>{{67, 376, 179, 28}, {251, 376, 138, 28}, {236, 334, 238, 28}, {236, 417, 219, 28}};
    // The second word replaces the first in the same slot, so the slot shrinks to that word's 43
    // px and its sentence part follows at 67 + 43 + 5 = 115.
    QTest::newRow("Z118 a second word replaces the first")
        << "Z118" << QStringList{"Label1315>Label1323", "Label1319>Label1323"} << QStringList{"Label1323", "Label1324"}
        << QList<QRect>{{67, 210, 43, 28}, {115, 210, 98, 28}};
}

void SentencePagesTest::rowsCloseUpBehindEveryWord()
{
    QFETCH(QString, page);
    QFETCH(QStringList, drops);
    QFETCH(QStringList, controls);
    QFETCH(QList<QRect>, rects);
    QVERIFY(show(page));
    drop(drops);
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(w(controls.at(i))->geometry(), rects.at(i));
    // The dropped word is what the box (or slot) shows.
    const QStringList last = drops.last().split(u'>');
    // Engine::boxText reads tiles, boxes and slots alike, so the last target must show exactly the
    // text of the tile dropped on it.
    QCOMPARE(Engine::boxText(w(last.last())), Engine::boxText(w(last.first())));
}

void SentencePagesTest::marksPerSentence_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("drops");
    // Only the marks named in a row are checked; every other mark on the page may show anything.
    QTest::addColumn<QStringList>("marks"); // mark=state after the check
    QTest::newRow("Z16 no word: no mark") << "Z16" << QStringList{} << QStringList{"Image120=none"};
    QTest::newRow("Z16 one word of three: cross")
        << "Z16" << QStringList{"Label438>Edit123"} << QStringList{"Image120=cross", "Image119=none"};
    QTest::newRow("Z16 two right words of three: cross")
        << "Z16" << QStringList{"Label438>Edit123", "Label439>Edit122"} << QStringList{"Image120=cross"};
    QTest::newRow("Z16 the whole sentence: tick")
        << "Z16" << QStringList{"Label438>Edit123", "Label439>Edit122", "Label437>Edit121"} << QStringList{"Image120=tick"};
    // The same tile fills two boxes here, so a tile is not used up by a drop; the sentence is
    // still judged wrong as a whole.
    QTest::newRow("Z16 one word in two boxes: cross")
        << "Z16" << QStringList{"Label438>Edit123", "Label438>Edit122", "Label437>Edit121"} << QStringList{"Image120=cross"};
    // The tile of another line leaves Edit318 empty, so its line has no mark, while the same tile
    // in Edit314 fills one box of its own line, which gets a cross.
    QTest::newRow("Z28 a word of another line changes nothing")
        << "Z28" << QStringList{"Label518>Edit318", "Label518>Edit314"} << QStringList{"Image177=none", "Image176=cross"};
    QTest::newRow("Z28 literal keys met by the line's own tiles")
        << "Z28" << QStringList{"Label518>Edit314", "Label517>Edit315", "Label515>Edit316", "Label516>Edit317",
                                "Label520>Edit318", "Label519>Edit319", "Label522>Edit320", "Label521>Edit321"}
        << QStringList{"Image176=tick", "Image177=tick", "Image178=none"};
    QTest::newRow("Z50 in the order of the printed numbers")
        << "Z50" << QStringList{"Label754>Edit579", "Label752>Edit580", "Label753>Edit581"}
        << QStringList{"Image323=none", "Image324=tick", "Image325=none"};
    QTest::newRow("Z59 each line takes only its own барлық")
        << "Z59"
        << QStringList{"Label799>Edit738", "Label807>Edit739", "Label800>Edit740", "Label798>Edit741", "Label801>Edit742",
                       "Label808>Edit747", "Label807>Edit748", "Label809>Edit749", "Label810>Edit750"}
        << QStringList{"Image362=cross", "Image364=tick"};
    QTest::newRow("Z59 either барлық meets its line's key")
        << "Z59"
        << QStringList{"Label799>Edit738", "Label802>Edit739", "Label800>Edit740", "Label798>Edit741", "Label801>Edit742"}
        << QStringList{"Image362=tick"};
    QTest::newRow("Z107 literal отыр of line 6")
        << "Z107" << QStringList{"Label1203>Edit1074", "Label1206>Edit1075", "Label1204>Edit1076", "Label1205>Edit1077"}
        << QStringList{"Image711=tick", "Image706=none"};
    QTest::newRow("Z118 a filled slot gets a mark, an empty one none")
        << "Z118" << QStringList{"Label1318>Label1323", "Label1313>Label1325"}
        << QStringList{"Image807=tick", "Image808=cross", "Image809=none"};
    QTest::newRow("Z118 either пай-пай tile in lines 3 and 4")
        << "Z118" << QStringList{"Label1321>Label1327", "Label1313>Label1329"}
        << QStringList{"Image809=tick", "Image810=tick"};
}

void SentencePagesTest::marksPerSentence()
{
    QFETCH(QString, page);
    QFETCH(QStringList, drops);
    QFETCH(QStringList, marks);
    QVERIFY(show(page));
    drop(drops);
    // Checks are made after each of the two clicks, so a second Check on an unchanged page must
    // give the same marks as the first.
    for (int pass = 0; pass < 2; ++pass) { // checking twice gives the same marks
        click(CommandButton::Role::Check);
        for (const QString &m : marks) {
            const QStringList pair = m.split(u'=');
            QCOMPARE(markState(pair.first()), pair.last());
        }
    }
}

void SentencePagesTest::examplesTakeNoDrops_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QStringList>("boxes"); // box=text of the worked example
    QTest::newRow("Z16") << "Z16" << "Label445"
                         << QStringList{"Edit132=Бұл", "Edit131=орындық", "Edit130=кімдікі?"};
    QTest::newRow("Z28") << "Z28" << "Label515"
                         << QStringList{"Edit310=маған", "Edit311=сол", "Edit312=кітапты", "Edit313=көрсетіңізші"};
    QTest::newRow("Z59") << "Z59" << "Label798"
                         << QStringList{"Edit734=олардың", "Edit735=бәрі", "Edit736=қайда", "Edit737=кетті?"};
}

void SentencePagesTest::examplesTakeNoDrops()
{
    QFETCH(QString, page);
    QFETCH(QString, tile);
    QFETCH(QStringList, boxes);
    QVERIFY(show(page));
    QList<QRect> before;
    for (const QString &b : boxes)
        before.append(w(b.section(u'=', 0, 0))->geometry());
    for (const QString &b : boxes) {
        QWidget *box = w(b.section(u'=', 0, 0));
        // The box shows the forbidden cursor even before a tile comes near it.
        QCOMPARE(box->cursor().shape(), Qt::ForbiddenCursor);
        // Held over an example box, the tile shows the no-drop cursor.
        QWidget *source = w(tile);
        const QPoint start = source->rect().center();
        QTest::mousePress(source, Qt::LeftButton, {}, start);
        // Moving two pixels past the drag distance after the press makes the move count as a drag
        // before the pointer goes on to the box.
        QTest::mouseMove(source, start + QPoint(QApplication::startDragDistance() + 2, 0));
        // The mouse events go to the source widget, so the box centre is taken through global
        // coordinates into the tile's own coordinates.
        const QPoint over = source->mapFromGlobal(box->mapToGlobal(box->rect().center()));
        QTest::mouseMove(source, over);
        QCOMPARE(overrideShape(), DragController::kRefuseCursor);
        QTest::mouseRelease(source, Qt::LeftButton, {}, over);
    }
    // Both Check and Reset run, so neither judging nor resetting may touch an example's text or
    // place.
    click(CommandButton::Role::Check);
    click(CommandButton::Role::Reset);
    for (int i = 0; i < boxes.size(); ++i) {
        QWidget *box = w(boxes.at(i).section(u'=', 0, 0));
        QCOMPARE(Engine::boxText(box), boxes.at(i).section(u'=', 1));
        QCOMPARE(box->geometry(), before.at(i));
    }
}

void SentencePagesTest::exampleTiles_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("box"); // a box of the first sentence to be solved
    // drags tells whether the press and move on the tile starts a drag at all; either way the
    // target box must stay empty and unmoved.
    QTest::addColumn<bool>("drags");
    QTest::newRow("Z16 starts a drag that no box acts on") << "Z16" << "Label447" << "Edit129" << true;
    QTest::newRow("Z28 маған") << "Z28" << "Label511" << "Edit314" << false;
    QTest::newRow("Z28 сол") << "Z28" << "Label514" << "Edit314" << false;
    QTest::newRow("Z59 кетті?") << "Z59" << "Label794" << "Edit738" << false;
    QTest::newRow("Z59 олардың") << "Z59" << "Label797" << "Edit743" << false;
}

void SentencePagesTest::exampleTiles()
{
    QFETCH(QString, page);
    QFETCH(QString, tile);
    QFETCH(QString, box);
    QFETCH(bool, drags);
    QVERIFY(show(page));
    QWidget *source = w(tile);
    QCOMPARE(source->cursor().shape(), Qt::ForbiddenCursor);
    const QPoint start = source->rect().center();
    QTest::mousePress(source, Qt::LeftButton, {}, start);
    QTest::mouseMove(source, start + QPoint(QApplication::startDragDistance() + 2, 0));
    QCOMPARE(DragController::instance().isDragging(), drags);
    const QPoint over = source->mapFromGlobal(w(box)->mapToGlobal(w(box)->rect().center()));
    QTest::mouseMove(source, over);
    QTest::mouseRelease(source, Qt::LeftButton, {}, over);
    QCOMPARE(Engine::boxText(w(box)), QString());
    // The box must still have the rectangle from the page description, so a refused drop neither
    // fills nor resizes it.
    QCOMPARE(w(box)->geometry(), m_page->description().control(box)->rect);
}

void SentencePagesTest::resetGivesBackTheStartLayout_data()
{
    QTest::addColumn<QString>("page");
    for (const char *page : {"Z16", "Z28", "Z50", "Z59", "Z107", "Z114", "Z118"})
        QTest::newRow(page) << QString::fromLatin1(page);
}

// Every box (and every sentence after a slot) goes back to the place, width
// and text it had at the start, whatever was dropped, however often.
void SentencePagesTest::resetGivesBackTheStartLayout()
{
    QFETCH(QString, page);
    QVERIFY(show(page));
    Engine *e = engine();
    QVERIFY(e);
    // Round 1 shifts the first tile by one, so a box gets other words than in round 0; each box
    // always gets a second drop of the item's last tile on top, testing a drop over a filled box.
    for (int round = 0; round < 2; ++round) {
        for (const Item &item : e->config().items) {
            for (int k = 0; k < item.boxes.size(); ++k) {
                // With three accepted tiles, box 1 gets tile 1 in round 0 and tile 2 in round 1,
                // each time followed by tile 2.
                dragTo(w(item.accepts.at((k + round) % item.accepts.size())), w(item.boxes.at(k)));
                dragTo(w(item.accepts.last()), w(item.boxes.at(k)));
            }
        }
        click(CommandButton::Role::Check);
        click(CommandButton::Role::Reset);
        for (const Item &item : e->config().items) {
            QCOMPARE(markState(item.mark), kNone);
            // The trail controls are checked with the boxes, so every sentence part moved along by
            // a slot must also return to its designed rectangle and text.
            for (const QString &name : item.boxes + item.trail) {
                const ControlSpec *design = m_page->description().control(name);
                QCOMPARE(w(name)->geometry(), design->rect);
                QCOMPARE(Engine::boxText(w(name)), design->text);
            }
        }
    }
}

// The rest of the ninth sentence stands in its line and is a tile too: any
// slot takes it, and in its own slot it moves itself along.
void SentencePagesTest::sentencePartOfLineNineIsATile()
{
    QVERIFY(show(QStringLiteral("Z118")));
    QWidget *part = w(QStringLiteral("Label1322"));
    // Of the sentence parts, only this one shows the pointing hand that marks it as a tile.
    QCOMPARE(part->cursor().shape(), Qt::PointingHandCursor);
    // The other sentence parts start no drag.
    QWidget *other = w(QStringLiteral("Label1324"));
    QTest::mousePress(other, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(other, QPoint(40, 10));
    QVERIFY(!DragController::instance().isDragging());
    QTest::mouseRelease(other, Qt::LeftButton, {}, QPoint(40, 10));

    dragTo(part, w(QStringLiteral("Label1333")));
    QCOMPARE(Engine::boxText(w(QStringLiteral("Label1333"))), QStringLiteral("өтіп кетейін!"));
    QCOMPARE(w(QStringLiteral("Label1333"))->width(), 133);
    QCOMPARE(w(QStringLiteral("Label1334"))->x(), 67 + 133 + 5);
    QCOMPARE(part->x(), 236);

    dragTo(part, w(QStringLiteral("Label1339")));
    QCOMPARE(Engine::boxText(w(QStringLiteral("Label1339"))), QStringLiteral("өтіп кетейін!"));
    // Dropped into its own slot, the part moves itself along to 205 = 67 + 133 + 5, so its own
    // line's slot is also 133 px wide.
    QCOMPARE(part->geometry(), QRect(205, 542, 130, 28));
    click(CommandButton::Role::Check);
    QCOMPARE(markState(QStringLiteral("Image815")), kCross);
    QCOMPARE(markState(QStringLiteral("Image812")), kCross);
    QCOMPARE(markState(QStringLiteral("Image807")), kNone);

    // Moved along, it is still dragged from where it stands now.
    dragTo(part, w(QStringLiteral("Label1323")));
    QCOMPARE(Engine::boxText(w(QStringLiteral("Label1323"))), QStringLiteral("өтіп кетейін!"));
    dragTo(w(QStringLiteral("Label1316")), w(QStringLiteral("Label1339")));
    QCOMPARE(part->geometry(), QRect(67 + 96 + 5, 542, 130, 28));
    click(CommandButton::Role::Check);
    QCOMPARE(markState(QStringLiteral("Image815")), kTick);

    click(CommandButton::Role::Reset);
    // Reset puts the part back at 236 with its own text, after it had stood at 205 and 168.
    QCOMPARE(part->geometry(), QRect(236, 542, 130, 28));
    QCOMPARE(Engine::boxText(part), QStringLiteral("өтіп кетейін!"));
}

void SentencePagesTest::refreshFeedsTilesAndRestoresLooks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("font");
    QTest::addColumn<QColor>("background"); // invalid: left alone
    QTest::newRow("Z16 example tile") << "Z16" << "Label448" << colours::clMaroon << colours::clInfoBk;
    QTest::newRow("Z28 example tile") << "Z28" << "Label514" << colours::clMaroon << colours::clInfoBk;
    QTest::newRow("Z50 tile") << "Z50" << "Label760" << colours::clMaroon << colours::clInfoBk;
    QTest::newRow("Z59 tile") << "Z59" << "Label815" << colours::clMaroon << colours::clInfoBk;
    QTest::newRow("Z107 tile") << "Z107" << "Label1206" << colours::clMaroon << colours::clInfoBk;
    QTest::newRow("Z114 tile") << "Z114" << "Label1276" << colours::clMaroon << colours::clInfoBk;
    QTest::newRow("Z118 tile") << "Z118" << "Label1315" << colours::clMaroon << colours::clInfoBk;
    QTest::newRow("Z118 slot") << "Z118" << "Label1339" << colours::clBlue << colours::clYellow;
    // A sentence part has only its font colour restored; its background is not compared at all.
    QTest::newRow("Z118 sentence part") << "Z118" << "Label1326" << colours::clBlue << QColor();
}

void SentencePagesTest::refreshFeedsTilesAndRestoresLooks()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QColor, font);
    QFETCH(QColor, background);
    QVERIFY(show(page));
    QWidget *c = w(control);
    QCOMPARE(fontColour(c), font);
    // The colours are spoiled on purpose, red font and white background with the fill switched
    // off, so the refresh run by the pointer crossing the sheet must bring them back.
    setFontColour(c, colours::clRed);
    if (background.isValid()) {
        QCOMPARE(backgroundColour(c), background);
        setBackgroundColour(c, colours::clWhite);
        setOpaque(c, false);
    }
    testsupport::moveOverSheet(*m_page);
    QCOMPARE(fontColour(c), font);
    if (background.isValid()) {
        QCOMPARE(backgroundColour(c), background);
        // The refresh must also switch background filling back on, which setOpaque(c, false)
        // switched off.
        QVERIFY(c->autoFillBackground());
    }
}

// Content strings feed the tiles that name them, and keys read them at check
// time, so another text in kaz.ini keeps the page answerable; on Z114 they are
// keys only and feed nothing.
void SentencePagesTest::contentStringsThatFeedNoTileStillJudge()
{
    QTemporaryDir dir;
    QFile ini(testsupport::shippedIni());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(ini.readAll());
    // Each original line is first asserted to be in the shipped file, so a changed kaz.ini fails
    // the test instead of leaving the replacement undone and the test passing on the old text.
    for (const auto &[from, to] : {std::pair{"Z59_8=барлық", "Z59_8=бүкіл"}, std::pair{"Z114_4=ұнатады", "Z114_4=жақсы көреді"},
                                   std::pair{"Z118_2=қарағым,", "Z118_2=балам,"}}) {
        QVERIFY(text.contains(QString::fromUtf8(from)));
        text.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    }
    // The form is rebuilt from the edited ini written into the temporary directory, replacing the
    // one made in init; show() is called afterwards so m_page points into the new form.
    m_form = testsupport::makeForm(testsupport::writeIni(dir, text));

    QVERIFY(show(QStringLiteral("Z59")));
    // Both барлық tiles of Z59 now show the new word, so the content string feeds every tile that
    // names it.
    QCOMPARE(Engine::boxText(w(QStringLiteral("Label802"))), QStringLiteral("бүкіл"));
    QCOMPARE(Engine::boxText(w(QStringLiteral("Label807"))), QStringLiteral("бүкіл"));
    drop({"Label808>Edit747", "Label807>Edit748", "Label809>Edit749", "Label810>Edit750"});
    click(CommandButton::Role::Check);
    QCOMPARE(markState(QStringLiteral("Image364")), kTick);

    // The tile keeps its own word; the key is the content string, so the
    // tile's word is judged wrong there.
    QVERIFY(show(QStringLiteral("Z114")));
    // On Z114 the tile keeps its own word while the key takes the new string, so the right tiles
    // in the right order earn a cross.
    QCOMPARE(Engine::boxText(w(QStringLiteral("Label1255"))), QStringLiteral("ұнатады"));
    drop({"Label1254>Edit1127", "Label1256>Edit1128", "Label1255>Edit1129"});
    click(CommandButton::Role::Check);
    QCOMPARE(markState(QStringLiteral("Image763")), kCross);

    QVERIFY(show(QStringLiteral("Z118")));
    QCOMPARE(Engine::boxText(w(QStringLiteral("Label1316"))), QStringLiteral("балам,"));
    drop({"Label1316>Label1339"});
    click(CommandButton::Role::Check);
    QCOMPARE(markState(QStringLiteral("Image815")), kTick);
}

void SentencePagesTest::mendedWordsReachTheLearner_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("Z28 example tile") << "Z28" << "Label512" << "кітапты";
    QTest::newRow("Z28 example box") << "Z28" << "Edit312" << "кітапты";
    QTest::newRow("Z118 sentence of line 2") << "Z118" << "Label1326" << "Алматыға барып емделгеніңіз дұрыс.";
}

void SentencePagesTest::mendedWordsReachTheLearner()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QVERIFY(show(page));
    // The learner's text and the page description must agree, so the words are mended in the
    // description itself, not only on screen.
    QCOMPARE(Engine::boxText(w(control)), text);
    QCOMPARE(m_page->description().control(control)->text, text);
}

void SentencePagesTest::widestRowsStayOnTheSheetAndClearOfPictures_data()
{
    QTest::addColumn<QString>("page");
    // Every box takes the widest word of its row (a word can fill several
    // boxes); else each word wider than its box goes into a box of its own.
    QTest::addColumn<bool>("sameWordEverywhere");
    // Only Z118 gives each box the next widest tile; all other pages give every box the widest
    // one.
    for (const char *page : {"Z118"})
        QTest::newRow(page) << QString::fromLatin1(page) << false;
    for (const char *page : {"Z11", "Z16", "Z28", "Z50", "Z59", "Z107", "Z114"})
        QTest::newRow(page) << QString::fromLatin1(page) << true;
}

// Each row at its widest (see the data) stays on the sheet, clear of the pictures and of every other
// control; every word is whole in its tile or box; nothing reaches into the
// band of the command buttons.
void SentencePagesTest::widestRowsStayOnTheSheetAndClearOfPictures()
{
    QFETCH(QString, page);
    QFETCH(bool, sameWordEverywhere);
    QVERIFY(show(page));
    Engine *e = engine();
    QVERIFY(e);
    // Every word on the page, tiles, examples and sentences, is whole.
    for (const ControlSpec &c : m_page->description().controls) {
        // Every control with text is checked before any drop, so tiles, examples and sentence
        // parts must fit their text as designed.
        const QWidget *control = w(c.name);
        const QString text = Engine::boxText(control);
        if (!text.isEmpty())
            QVERIFY2(control->fontMetrics().horizontalAdvance(text) <= textRoom(control),
                     qPrintable(QStringLiteral("%1: %2 px of text in %3 px").arg(c.name).arg(control->fontMetrics().horizontalAdvance(text)).arg(textRoom(control))));
    }
    for (const Item &item : e->config().items) {
        QList<QWidget *> tiles;
        for (const QString &name : item.accepts)
            tiles.append(w(name));
        // Tiles are sorted widest first, so index 0 is the widest tile and index k the k-th
        // widest.
        std::sort(tiles.begin(), tiles.end(), [](QWidget *a, QWidget *b) { return a->width() > b->width(); });
        for (int k = 0; k < item.boxes.size(); ++k) {
            QWidget *box = w(item.boxes.at(k));
            // With tiles of 120, 87 and 60 px and boxes of 87 px, every box gets the 120 px tile
            // when the flag is set; otherwise box 0 gets it, and boxes 1 and 2 get no drop because
            // their tiles are not wider. tiles.value gives null past the end.
            QWidget *tile = tiles.value(sameWordEverywhere || item.boxes.size() == 1 ? 0 : k);
            if (tile && tile->width() > box->width())
                dragTo(tile, box);
            const QString shown = Engine::boxText(box);
            if (!shown.isEmpty())
                QVERIFY2(box->fontMetrics().horizontalAdvance(shown) <= textRoom(box), qPrintable(shown));
        }
    }
    const QList<QRect> pictures = pictureRects(m_page->description());
    QList<QWidget *> controls;
    for (const ControlSpec &c : m_page->description().controls) {
        QWidget *control = w(c.name);
        // Controls hidden within the page and the background itself are left out, since the
        // background covers every other control.
        if (control && control->isVisibleTo(m_page->widget()) && control != m_page->background())
            controls.append(control);
    }
    for (int i = 0; i < controls.size(); ++i) {
        const QRect r = controls.at(i)->geometry();
        const QString name = controls.at(i)->objectName();
        // right() is x + width - 1, so a control may reach up to x + width = 826; bottom below 577
        // keeps everything clear of the command buttons' band.
        QVERIFY2(r.right() < 826 && r.bottom() < 577, qPrintable(name));
        for (const QRect &picture : pictures)
            QVERIFY2(!r.intersects(picture), qPrintable(name));
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!r.intersects(controls.at(j)->geometry()), qPrintable(name + u' ' + controls.at(j)->objectName()));
    }
}

void SentencePagesTest::crowdedRowsCloseUpAndComeBack_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("item");
    QTest::newRow("Z28 line 5 over the command buttons") << "Z28" << 3;
    QTest::newRow("Z50 line 4 beside the castle") << "Z50" << 3;
    QTest::newRow("Z59 line 2 at the sheet's edge") << "Z59" << 0;
    QTest::newRow("Z107 line 2 beside the pot") << "Z107" << 1;
    QTest::newRow("Z114 line 3, five long words") << "Z114" << 2;
}

// A row with its widest word in every box closes up or goes on beneath to fit
// (the widest-row test checks where it ends); the right answer afterwards gives every box its
// tile's width and the row its own font again, and so does the reset. With
// KAZGRAM_WRITE_SCREENSHOTS set the crowded page goes to docs/screenshots.
void SentencePagesTest::crowdedRowsCloseUpAndComeBack()
{
    QFETCH(QString, page);
    QFETCH(int, item);
    QVERIFY(show(page));
    const Item &row = engine()->config().items.at(item);
    QWidget *widest = nullptr;
    for (const QString &name : row.accepts) {
        // The strict comparison keeps the first of several equally wide tiles.
        if (!widest || w(name)->width() > widest->width())
            widest = w(name);
    }
    const auto fillWithWidest = [&] {
        for (const QString &box : row.boxes)
            dragTo(widest, w(box));
    };
    fillWithWidest();
    QWidget *last = w(row.boxes.last());
    // Either the last box is narrower than the widest tile, so the row closed up, or it stands
    // lower than the first box, so the row goes on beneath.
    QVERIFY2(last->width() < widest->width() || last->y() > w(row.boxes.first())->y(),
             "the crowded row closes up or goes on beneath");
    for (const QString &box : row.boxes) {
        QCOMPARE(Engine::boxText(w(box)), Engine::boxText(widest));
        // Each box must have the same font as the first box, so a row that shrinks its font
        // shrinks it along the whole row.
        QCOMPARE(w(box)->font(), w(row.boxes.first())->font()); // one font along the row
        QVERIFY(w(box)->fontMetrics().horizontalAdvance(Engine::boxText(widest)) <= textRoom(w(box)));
    }
    if (qEnvironmentVariableIsSet("KAZGRAM_WRITE_SCREENSHOTS")) {
        testsupport::moveOverSheet(*m_page);
        QVERIFY(m_page->widget()->grab().save(QStringLiteral(KAZGRAM_SOURCE_DIR "/docs/screenshots/") + page
                                              + QStringLiteral("-widest.png")));
    }

    answerItem(item, true);
    // Boxes are laid out from the first box's start position, each as wide as the tile that writes
    // its key; with a gap of 3, tiles of 87 and 120 px starting at 98 put the boxes at 98 and 188.
    int left = engine()->startGeometry(row.boxes.first()).left();
    for (int k = 0; k < row.boxes.size(); ++k) {
        QWidget *box = w(row.boxes.at(k));
        QWidget *tile = nullptr;
        for (const QString &name : row.accepts) {
            if (!tile && engine()->dropText(w(name)) == engine()->keyText(row.keys.at(k)))
                tile = w(name);
        }
        QVERIFY(tile);
        // The box keeps its own height and its start position's top even when the crowded row had
        // moved it beneath.
        QCOMPARE(box->geometry(), QRect(left, engine()->startGeometry(row.boxes.at(k)).top(), tile->width(), box->height()));
        // The font pixel size goes back to the design's size once the crowding words are replaced.
        QCOMPARE(box->font().pixelSize(), m_page->description().control(row.boxes.at(k))->font->pixelSize);
        left += tile->width() + engine()->config().behaviour.gap;
    }
    click(CommandButton::Role::Check);
    QCOMPARE(markState(row.mark), kTick);

    // The row is crowded again before Reset, so the reset has to undo the crowded layout, not the
    // right answer.
    fillWithWidest();
    click(CommandButton::Role::Reset);
    for (const QString &box : row.boxes) {
        QCOMPARE(w(box)->geometry(), engine()->startGeometry(box));
        QCOMPARE(w(box)->font().pixelSize(), m_page->description().control(box)->font->pixelSize);
        QCOMPARE(Engine::boxText(w(box)), QString());
    }
}

// ---------------------------------------------------------------- pictures for review

void SentencePagesTest::screenshots_data()
{
    QTest::addColumn<QString>("page");
    // Items are indices into the engine's item list and answerItem answers them in that order, so
    // index 0 is the first sentence.
    QTest::addColumn<QList<int>>("wrong"); // items answered wrongly; the rest right
    QTest::newRow("Z16") << "Z16" << QList<int>{2};
    QTest::newRow("Z28") << "Z28" << QList<int>{1};
    QTest::newRow("Z50") << "Z50" << QList<int>{2};
    QTest::newRow("Z59") << "Z59" << QList<int>{0, 3};
    QTest::newRow("Z107") << "Z107" << QList<int>{1, 4};
    QTest::newRow("Z114") << "Z114" << QList<int>{2, 5};
    QTest::newRow("Z118") << "Z118" << QList<int>{1, 8};
}

// Each page after a check with most sentences right and a couple wrong. With
// KAZGRAM_WRITE_SCREENSHOTS set the pictures go to docs/screenshots.
void SentencePagesTest::screenshots()
{
    QFETCH(QString, page);
    QFETCH(QList<int>, wrong);
    QVERIFY(show(page));
    QTemporaryDir tmp;
    const bool publish = qEnvironmentVariableIsSet("KAZGRAM_WRITE_SCREENSHOTS");
    const QDir out(publish ? QStringLiteral(KAZGRAM_SOURCE_DIR "/docs/screenshots") : tmp.path());
    const int items = int(engine()->config().items.size());
    for (int i = 0; i < items; ++i)
        answerItem(i, !wrong.contains(i));
    click(CommandButton::Role::Check);
    for (int i = 0; i < items; ++i)
        QCOMPARE(markState(engine()->config().items.at(i).mark), wrong.contains(i) ? kCross : kTick);
    // The pointer crosses the sheet again before the grab, so the refresh has run on the checked
    // page that is pictured.
    testsupport::moveOverSheet(*m_page);
    const QImage shot = m_page->widget()->grab().toImage();
    QCOMPARE(shot.size(), QSize(833, 635));
    const QString file = out.filePath(page + QStringLiteral("-checked.png"));
    QVERIFY(shot.save(file));
    // The saved picture must stay under 250 KiB on disk.
    QVERIFY(QFileInfo(file).size() < 250 * 1024);
}

QTEST_MAIN(SentencePagesTest)
#include "test_sentence_pages.moc"
