// Drag-and-drop exercises on their reference pages: Z11 (sentence rows with
// the fit-and-reflow drop) and Z1 (sorting words into two lists). Every drag
// is a real left press, moves and a release.
#include "common/colours.h"
#include "common/hints.h"
#include "content/contenttable.h"
#include "exercises/dragdrop/dragcontroller.h"
#include "exercises/dragdrop/dragdropengine.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace kazgram;

namespace testsupport {
void dragTo(QWidget *source, QWidget *target, QPoint at = QPoint(-1, -1));
}
using testsupport::dragTo;

namespace {

// The cursor the learner sees while a drag runs (none: the widgets' own).
Qt::CursorShape overrideShape()
{
    // Returns ArrowCursor while no override cursor is set, so a finished drag and no drag at all
    // look the same to the checks.
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// Starts a drag of `source` and moves the pointer to `at` in `target`, with
// the button still held; returns the position in the source's coordinates.
QPoint dragOver(QWidget *source, QWidget *target, QPoint at = QPoint(-1, -1))
{
    // Presses at the source's centre. When left at (-1, -1), the target point defaults to the
    // target's centre.
    const QPoint start = source->rect().center();
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    QTest::mousePress(source, Qt::LeftButton, {}, start);
    // Moving two pixels past the platform's drag distance starts the drag; with a distance of 10,
    // this move goes 12 pixels right.
    QTest::mouseMove(source, start + QPoint(QApplication::startDragDistance() + 2, 0));
    // Every event goes to the source, which keeps the mouse grab. So the target point is mapped
    // through global coordinates into the source's frame, and the caller releases at the returned
    // point.
    const QPoint end = source->mapFromGlobal(target->mapToGlobal(at));
    QTest::mouseMove(source, end);
    return end;
}

// Box names of rows 2 and 5 in left-to-right order, as their start places in
// resetRestoresTextsAndGeometry show: 79, 210, 340, and on row 5 also 470 and 601.
const QStringList kRow2{QStringLiteral("Edit46"), QStringLiteral("Edit47"), QStringLiteral("Edit48")};
const QStringList kRow5{QStringLiteral("Edit57"), QStringLiteral("Edit56"), QStringLiteral("Edit55"),
                        QStringLiteral("Edit58"), QStringLiteral("Edit59")};

} // namespace

// Drives the Z11 and Z1 drag-and-drop pages with real pointer events in a fresh window for each
// test. It checks cursors, drop results, reflow, marks, reset and hints.
class DragDropTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Z11
    void pressWithoutMovingStartsNothing_data();
    void pressWithoutMovingStartsNothing();
    void cursorWhileDragging_data();
    void cursorWhileDragging();
    void escapeCancelsTheDrag();
    void dragThroughTheWindow();
    void tileOfAnotherRowIsAcceptedWithoutEffect();
    void reflowWidths_data();
    void reflowWidths();
    void rowMarks_data();
    void rowMarks();
    void resetRestoresTextsAndGeometry();
    void boxesNeverKeepTheFocus();
    void refreshRestoresLookAndFeedsCaptions();
    void mendedWordsReachTheLearner();
    void pageKeepsItsStateWhenLeft();

    // What a drag shows (Z11 and Z1)
    void pictureFollowsAndTargetIsFramed_data();
    void pictureFollowsAndTargetIsFramed();
    void refusedPictureReturnsToItsTile_data();
    void refusedPictureReturnsToItsTile();

    // Z1
    void listDropAppendsWhereverDropped();
    void usedTileIsGreyStruckOutAndHintless();
    void fifteenthWordIsRefused();
    void listsShowNeitherFocusFrameNorSelection();
    void lineMarks_data();
    void lineMarks();
    void listResetMakesTilesUsableAgain();
    void missingCrossPictureStopsTheCheck();
    void tileHintShowsWithItsHidePause();
    void fedCaptionCountsForItsColumn();

private:
    ExercisePage *show(const QString &page);
    void useIniWith(const QString &line, const QString &replacement);
    // These lookups read controls of the shown page by name and type, so they need show to have
    // set m_page first.
    WordBox *box(const QString &name) { return m_page->controlAs<WordBox>(name); }
    TLabel *tile(const QString &name) { return m_page->controlAs<TLabel>(name); }
    PictureBox *mark(const QString &name) { return m_page->controlAs<PictureBox>(name); }
    ListBox *list(const QString &name) { return m_page->controlAs<ListBox>(name); }
    void click(CommandButton::Role role) { QTest::mouseClick(m_page->button(role), Qt::LeftButton); }
    // Two moves: the pointer may already rest where the first one goes.
    void pointAtSheet()
    {
        QTest::mouseMove(m_page->background(), QPoint(816, 622));
        QTest::mouseMove(m_page->background(), QPoint(820, 625));
    }

    // The picture following the pointer and the frame over an accepting
    // control, as the learner sees them (nullptr while none shows).
    QLabel *dragPicture() const { return shown<QLabel>(DragController::pictureName()); }
    QWidget *dropFrame() const { return shown<QWidget>(DragController::highlightName()); }
    template<typename T>
    T *shown(const QString &name) const
    {
        // The whole window is searched, where hidden objects with the same name may also exist.
        // Only a visible one counts as shown.
        for (T *w : m_form->findChildren<T *>(name)) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    // Where `w` stands in the window.
    QRect inWindow(const QWidget *w) const { return QRect(w->mapTo(m_form.get(), QPoint(0, 0)), w->size()); }

    // Rebuilt by init for every test, and replaced by useIniWith when a test needs a changed
    // kaz.ini.
    std::unique_ptr<TForm1> m_form;
    // Set by show and null until then, so the box, tile, mark and list helpers must follow a show.
    ExercisePage *m_page = nullptr;
    // The current directory from before init moved it, restored by cleanup.
    // missingCrossPictureStopsTheCheck also moves it and relies on that restore.
    QString m_oldCwd;
};

void DragDropTest::init()
{
    // The hint controller is shared across tests, and a used tile turns its hint off, so the
    // defaults are restored before each test.
    HintController::instance().resetToDefaults();
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
}

void DragDropTest::cleanup()
{
    // Fails the test that left an override cursor set, such as a drag never released.
    QCOMPARE(overrideShape(), Qt::ArrowCursor); // no drag left behind
    // m_page points into the window, so it is cleared before the window goes.
    m_page = nullptr;
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

// A new window whose kaz.ini is the shipped one with one line changed.
void DragDropTest::useIniWith(const QString &line, const QString &replacement)
{
    QTemporaryDir dir;
    QFile ini(testsupport::shippedIni());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(ini.readAll());
    // Fails at once if the shipped file lacks the line, instead of going on with an unchanged
    // kaz.ini.
    QVERIFY(text.contains(line));
    text.replace(line, replacement);
    // Assigning the new window destroys the one made by init.
    m_form = testsupport::makeForm(testsupport::writeIni(dir, text));
}

ExercisePage *DragDropTest::show(const QString &page)
{
    // Returns null for a page without an exercise page; the callers' QVERIFY turns that into a
    // failure.
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    return m_page;
}

// ---------------------------------------------------------------- Z11

void DragDropTest::pressWithoutMovingStartsNothing_data()
{
    // The button is stored as an int. move encodes the case: 0 means no move, -1 means one pixel
    // short of the drag distance, and any positive value means a move onto the centre of Edit46.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("move"); // pixels moved before the release
    QTest::newRow("left, no move") << int(Qt::LeftButton) << 0;
    QTest::newRow("left, just short of the drag distance") << int(Qt::LeftButton) << -1;
    QTest::newRow("right, moved onto the box") << int(Qt::RightButton) << 1000;
}

void DragDropTest::pressWithoutMovingStartsNothing()
{
    QFETCH(int, button);
    QFETCH(int, move);
    QVERIFY(show(QStringLiteral("Z11")));
    TLabel *t = tile(QStringLiteral("Label404"));
    WordBox *target = box(QStringLiteral("Edit46"));
    const QPoint start = t->rect().center();
    QPoint end = start;
    if (move == -1)
        end = start + QPoint(QApplication::startDragDistance() - 1, 0);
    else if (move > 0)
        end = t->mapFromGlobal(target->mapToGlobal(target->rect().center()));
    const auto b = Qt::MouseButton(button);
    QTest::mousePress(t, b, {}, start);
    // Without a move, only the press and the release are sent.
    if (end != start)
        QTest::mouseMove(t, end);
    // Checked while the button is still held: neither a short move nor a right-button move may
    // start a drag.
    QVERIFY(!DragController::instance().isDragging());
    QCOMPARE(overrideShape(), Qt::ArrowCursor);
    QTest::mouseRelease(t, b, {}, end);
    QCOMPARE(target->text(), QString());
    // Edit46 keeps its empty width of 125, and the tile stays at its start place.
    QCOMPARE(target->width(), 125);
    QCOMPARE(t->geometry(), QRect(78, 235, 185, 27));

    // A real drag right after still works.
    dragTo(t, target);
    // After the aborted press, the same tile still drags into Edit46, so no half-started state was
    // left behind.
    QCOMPARE(target->text(), QStringLiteral("компьютерлердің"));
}

void DragDropTest::cursorWhileDragging_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("accepted");
    // Label404 belongs to row 2, so Edit47 is in its own row. Edit55 on row 5 also shows the
    // accept cursor, though nothing is written there.
    QTest::newRow("a box of its row") << "Edit47" << true;
    QTest::newRow("a box of another row") << "Edit55" << true;
    QTest::newRow("an example box") << "Edit45" << false;
    QTest::newRow("another tile") << "Label405" << false;
    QTest::newRow("the sheet") << "Image87" << false;
    QTest::newRow("the check button") << "sSpeedButton1056" << false;
    QTest::newRow("the rule link") << "Panel311" << false;
}

void DragDropTest::cursorWhileDragging()
{
    QFETCH(QString, over);
    QFETCH(bool, accepted);
    QVERIFY(show(QStringLiteral("Z11")));
    TLabel *t = tile(QStringLiteral("Label404"));
    QWidget *target = m_page->widget()->findChild<QWidget *>(over);
    QVERIFY(target);
    // The sheet is aimed at a fixed point instead of its centre; every other target uses its
    // centre.
    const QPoint at = over == QLatin1String("Image87") ? QPoint(600, 560) : QPoint(-1, -1);
    const QPoint end = dragOver(t, target, at);
    QVERIFY(DragController::instance().isDragging());
    QCOMPARE(overrideShape(), accepted ? DragController::kAcceptCursor : DragController::kRefuseCursor);
    // Nothing changes before the drop.
    for (const QString &name : kRow2 + kRow5)
        QCOMPARE(box(name)->text(), QString());
    // Released where the pointer stands, so the drop goes to the widget under it.
    QTest::mouseRelease(t, Qt::LeftButton, {}, end);
    QVERIFY(!DragController::instance().isDragging());
    QCOMPARE(overrideShape(), Qt::ArrowCursor);
    // Only a box of the tile's own row takes it.
    QCOMPARE(box(QStringLiteral("Edit47"))->text(),
             over == QLatin1String("Edit47") ? QStringLiteral("компьютерлердің") : QString());
    // The example box and the other tile keep their texts after every one of these drops.
    QCOMPARE(box(QStringLiteral("Edit45"))->text(), QStringLiteral("ілулі тұр"));
    QCOMPARE(box(QStringLiteral("Edit55"))->text(), QString());
    QCOMPARE(tile(QStringLiteral("Label405"))->text(), QStringLiteral("қымбат"));
}

void DragDropTest::escapeCancelsTheDrag()
{
    QVERIFY(show(QStringLiteral("Z11")));
    TLabel *t = tile(QStringLiteral("Label404"));
    const QPoint end = dragOver(t, box(QStringLiteral("Edit46")));
    QCOMPARE(overrideShape(), DragController::kAcceptCursor);
    // Escape is sent to the tile that holds the grab. It ends the drag before the release and
    // brings back the arrow.
    QTest::keyClick(t, Qt::Key_Escape);
    QCOMPARE(overrideShape(), Qt::ArrowCursor);
    QTest::mouseRelease(t, Qt::LeftButton, {}, end);
    // The release after Escape drops nothing.
    QCOMPARE(box(QStringLiteral("Edit46"))->text(), QString());
}

// The same drag as the platform delivers it: events go to the window, which
// routes them to the tile under the pointer and keeps the grab on it.
void DragDropTest::dragThroughTheWindow()
{
    QVERIFY(show(QStringLiteral("Z11")));
    QWindow *window = m_form->windowHandle();
    QVERIFY(window);
    TLabel *t = tile(QStringLiteral("Label405"));
    WordBox *target = box(QStringLiteral("Edit46"));
    // Maps a point of any widget into window coordinates, the frame in which events sent to the
    // QWindow are given.
    const auto at = [&](QWidget *w, QPoint p) { return window->mapFromGlobal(w->mapToGlobal(p)); };
    const QPoint start = at(t, t->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // One pixel is below the drag distance, so no drag starts yet. One pixel past it starts the
    // drag, with the tile under the press as source.
    QTest::mouseMove(window, start + QPoint(1, 0));
    QVERIFY(!DragController::instance().isDragging());
    QTest::mouseMove(window, start + QPoint(QApplication::startDragDistance() + 1, 0));
    QVERIFY(DragController::instance().isDragging());
    QCOMPARE(DragController::instance().source(), t);
    QTest::mouseMove(window, at(target, target->rect().center()));
    QCOMPARE(overrideShape(), DragController::kAcceptCursor);
    QCOMPARE(target->text(), QString());
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(target, target->rect().center()));
    QCOMPARE(overrideShape(), Qt::ArrowCursor);
    QCOMPARE(target->text(), QStringLiteral("қымбат"));
    // The box takes the tile's width, 82, and Edit47 moves to 79 + 82 + 3 = 164.
    QCOMPARE(target->width(), 82);
    QCOMPARE(box(QStringLiteral("Edit47"))->x(), 164);
}

void DragDropTest::tileOfAnotherRowIsAcceptedWithoutEffect()
{
    QVERIFY(show(QStringLiteral("Z11")));
    // An example tile and a tile of row 2 dropped on a box of row 3.
    for (const QString &name : {QStringLiteral("Label401"), QStringLiteral("Label404")}) {
        // Edit50 belongs to row 3. The drop is accepted, but it writes nothing and moves no box of
        // that row.
        dragTo(tile(name), box(QStringLiteral("Edit50")));
        QCOMPARE(box(QStringLiteral("Edit50"))->text(), QString());
        QCOMPARE(box(QStringLiteral("Edit50"))->geometry(), QRect(210, 346, 125, 31));
        QCOMPARE(box(QStringLiteral("Edit49"))->geometry(), QRect(340, 346, 125, 31));
    }
    click(CommandButton::Role::Check);
    // With row 3 empty, its mark Image89 stays hidden after the check.
    QVERIFY(mark(QStringLiteral("Image89"))->isHidden());
}

void DragDropTest::reflowWidths_data()
{
    // Each drop is written "tile>box", split at the '>' and carried out in list order.
    QTest::addColumn<QStringList>("drops"); // tile>box, in order
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("widths");
    // After a drop, the row is packed from the first box's left edge, 79, with 3 pixels between
    // boxes, and an empty box keeps 125. E.g. a 185-wide first box puts Edit47 at 79 + 185 + 3 =
    // 267 and Edit48 at 267 + 125 + 3 = 395.
    QTest::newRow("widest tile into the first box")
        << QStringList{"Label404>Edit46"} << kRow2 << QList<int>{79, 267, 395} << QList<int>{185, 125, 125};
    QTest::newRow("a second tile replaces text and width")
        << QStringList{"Label404>Edit46", "Label405>Edit46"} << kRow2 << QList<int>{79, 164, 292}
        << QList<int>{82, 125, 125};
    QTest::newRow("every box after the first is laid out again")
        << QStringList{"Label406>Edit47"} << kRow2 << QList<int>{79, 207, 288} << QList<int>{125, 78, 125};
    QTest::newRow("one tile in two boxes")
        << QStringList{"Label405>Edit46", "Label405>Edit48"} << kRow2 << QList<int>{79, 164, 292}
        << QList<int>{82, 125, 82};
    // Five filled boxes: 79 + 43 + 3 = 125, 125 + 112 + 3 = 240, 240 + 81 + 3 = 324, 324 + 114 + 3
    // = 441.
    QTest::newRow("full row of five")
        << QStringList{"Label414>Edit57", "Label415>Edit56", "Label413>Edit55", "Label417>Edit58", "Label416>Edit59"}
        << kRow5 << QList<int>{79, 125, 240, 324, 441} << QList<int>{43, 112, 81, 114, 90};
}

void DragDropTest::reflowWidths()
{
    QFETCH(QStringList, drops);
    QFETCH(QStringList, row);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, widths);
    QVERIFY(show(QStringLiteral("Z11")));
    // Drops never move a box vertically, so the row's top is read once, from its first box.
    const int top = box(row.first())->y();
    for (const QString &d : drops) {
        const QStringList pair = d.split(u'>');
        dragTo(tile(pair.first()), box(pair.last()));
        // After each drop, the box shows exactly the tile's text.
        QCOMPARE(box(pair.last())->text(), tile(pair.first())->text());
    }
    for (int k = 0; k < row.size(); ++k)
        QCOMPARE(box(row.at(k))->geometry(), QRect(lefts.at(k), top, widths.at(k), 31));
}

void DragDropTest::rowMarks_data()
{
    QTest::addColumn<QStringList>("drops");
    QTest::addColumn<QString>("row2"); // expected mark picture, or "" for no mark
    QTest::addColumn<QString>("row3");
    // The picture names come from ExercisePage, so the rows compare against the very files the
    // page uses.
    const QString tick = ExercisePage::tickFile();
    const QString cross = ExercisePage::crossFile();
    QTest::newRow("nothing dropped") << QStringList{} << "" << "";
    QTest::newRow("right sentence")
        << QStringList{"Label404>Edit46", "Label406>Edit47", "Label405>Edit48"} << tick << "";
    // A row gets a tick only when every box holds the right tile in the right order. A partial
    // row, a tile used twice or a swapped order each give a cross.
    QTest::newRow("row partly filled") << QStringList{"Label404>Edit46", "Label406>Edit47"} << cross << "";
    QTest::newRow("one tile in two boxes")
        << QStringList{"Label404>Edit46", "Label404>Edit47", "Label405>Edit48"} << cross << "";
    QTest::newRow("words in the wrong order")
        << QStringList{"Label404>Edit46", "Label405>Edit47", "Label406>Edit48"} << cross << "";
    QTest::newRow("row 3 keyed on a tile's caption")
        << QStringList{"Label407>Edit51", "Label409>Edit50", "Label408>Edit49"} << "" << tick;
}

void DragDropTest::rowMarks()
{
    QFETCH(QStringList, drops);
    QFETCH(QString, row2);
    QFETCH(QString, row3);
    QVERIFY(show(QStringLiteral("Z11")));
    pointAtSheet();
    for (const QString &d : drops) {
        const QStringList pair = d.split(u'>');
        dragTo(tile(pair.first()), box(pair.last()));
    }
    for (int round = 0; round < 2; ++round) { // checking twice gives the same marks
        click(CommandButton::Role::Check);
        for (const auto &[name, expected] : {std::pair{QStringLiteral("Image88"), row2}, {QStringLiteral("Image89"), row3}}) {
            // A mark shows exactly when a picture is expected, and then it must show that file.
            QCOMPARE(mark(name)->isVisible(), !expected.isEmpty());
            if (!expected.isEmpty())
                QCOMPARE(mark(name)->pictureFile(), expected);
        }
        // Marks Image90 and Image91 stay hidden in every row of this data.
        QVERIFY(mark(QStringLiteral("Image90"))->isHidden());
        QVERIFY(mark(QStringLiteral("Image91"))->isHidden());
    }
    // The check changes no box.
    QCOMPARE(box(QStringLiteral("Edit45"))->text(), QStringLiteral("ілулі тұр"));
}

void DragDropTest::resetRestoresTextsAndGeometry()
{
    QVERIFY(show(QStringLiteral("Z11")));
    // Label404 goes into two boxes of row 2 and two tiles go into row 5, so both rows are reflowed
    // before the reset.
    dragTo(tile(QStringLiteral("Label404")), box(QStringLiteral("Edit48")));
    dragTo(tile(QStringLiteral("Label404")), box(QStringLiteral("Edit46")));
    dragTo(tile(QStringLiteral("Label417")), box(QStringLiteral("Edit59")));
    dragTo(tile(QStringLiteral("Label415")), box(QStringLiteral("Edit57")));
    click(CommandButton::Role::Check);
    // The row 2 mark shows, so the reset has a mark to hide.
    QVERIFY(mark(QStringLiteral("Image88"))->isVisible());
    click(CommandButton::Role::Reset);
    struct Start
    {
        const char *name;
        QRect geometry;
    };
    // Edit48 stands at 341 by design and goes back to 340.
    const QList<Start> starts{{"Edit46", {79, 272, 125, 31}},  {"Edit47", {210, 272, 125, 31}},
                              {"Edit48", {340, 272, 125, 31}}, {"Edit57", {79, 501, 125, 31}},
                              {"Edit56", {210, 501, 125, 31}}, {"Edit55", {340, 501, 125, 31}},
                              {"Edit58", {470, 501, 125, 31}}, {"Edit59", {601, 501, 125, 31}}};
    // Each box returns to its start geometry with no text, including row 5, which no check ever
    // marked.
    for (const Start &s : starts) {
        QCOMPARE(box(QString::fromLatin1(s.name))->geometry(), s.geometry);
        QCOMPARE(box(QString::fromLatin1(s.name))->text(), QString());
    }
    for (const char *m : {"Image88", "Image89", "Image90", "Image91"})
        QVERIFY(mark(QString::fromLatin1(m))->isHidden());
    // The reset leaves example boxes and the tiles as they started: text, place and enabled state.
    QCOMPARE(box(QStringLiteral("Edit43"))->text(), QStringLiteral("Көйлектер"));
    QCOMPARE(box(QStringLiteral("Edit45"))->geometry(), QRect(340, 196, 125, 31));
    QCOMPARE(tile(QStringLiteral("Label404"))->geometry(), QRect(78, 235, 185, 27));
    QVERIFY(tile(QStringLiteral("Label404"))->isEnabled());
}

void DragDropTest::boxesNeverKeepTheFocus()
{
    QVERIFY(show(QStringLiteral("Z11")));
    dragTo(tile(QStringLiteral("Label404")), box(QStringLiteral("Edit46")));
    WordBox *b = box(QStringLiteral("Edit46"));
    // Neither a click nor a tab-reason setFocus gives the box focus. So typed keys and Backspace
    // never reach it, and its dropped text stays.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(!b->hasFocus());
    b->setFocus(Qt::TabFocusReason);
    QVERIFY(!b->hasFocus());
    QTest::keyClicks(b, QStringLiteral("abc"));
    QTest::keyClick(b, Qt::Key_Backspace);
    QCOMPARE(b->text(), QStringLiteral("компьютерлердің"));
}

void DragDropTest::refreshRestoresLookAndFeedsCaptions()
{
    // Only the value of Z11_3 in kaz.ini changes; the window still starts with the shipped
    // caption.
    useIniWith(QStringLiteral("Z11_3=компьютерлердің"), QStringLiteral("Z11_3=ноутбуктердің"));
    QVERIFY(show(QStringLiteral("Z11")));
    TLabel *t = tile(QStringLiteral("Label404"));
    QCOMPARE(t->text(), QStringLiteral("компьютерлердің"));
    // The tile is recoloured and made transparent so that the refresh can be seen restoring its
    // look.
    setFontColour(t, colours::clRed);
    setBackgroundColour(t, colours::clWhite);
    setOpaque(t, false);
    // Moving over the sheet makes the page take the fed caption and restore the tile's own look.
    pointAtSheet();
    QCOMPARE(t->text(), QStringLiteral("ноутбуктердің"));
    // Label403 keeps its shipped text, so only the changed ini entry reaches a tile.
    QCOMPARE(tile(QStringLiteral("Label403"))->text(), QStringLiteral("шкафта")); // not fed
    QCOMPARE(fontColour(t), colours::clMaroon);
    QCOMPARE(backgroundColour(t), colours::clInfoBk);
    QVERIFY(t->autoFillBackground());
    // The key is the content string, so the fed word is right.
    dragTo(t, box(QStringLiteral("Edit46")));
    dragTo(tile(QStringLiteral("Label406")), box(QStringLiteral("Edit47")));
    dragTo(tile(QStringLiteral("Label405")), box(QStringLiteral("Edit48")));
    QCOMPARE(box(QStringLiteral("Edit46"))->text(), QStringLiteral("ноутбуктердің"));
    click(CommandButton::Role::Check);
    // A right sentence built with the fed word still gets the tick.
    QCOMPARE(mark(QStringLiteral("Image88"))->pictureFile(), ExercisePage::tickFile());
}

void DragDropTest::mendedWordsReachTheLearner()
{
    QVERIFY(show(QStringLiteral("Z11")));
    // The example tile, the example box and Label407 show these words from the start, before any
    // pointer move.
    QCOMPARE(tile(QStringLiteral("Label401"))->text(), QStringLiteral("ілулі тұр"));
    QCOMPARE(box(QStringLiteral("Edit45"))->text(), QStringLiteral("ілулі тұр"));
    QCOMPARE(tile(QStringLiteral("Label407"))->text(), QStringLiteral("гүлзарда"));
    pointAtSheet();
    // The value looked up under "z11_1" equals the shown word, and the tile keeps it after the
    // pointer passes over the sheet.
    QCOMPARE(cs(QStringLiteral("z11_1")), QStringLiteral("ілулі тұр"));
    QCOMPARE(tile(QStringLiteral("Label401"))->text(), QStringLiteral("ілулі тұр"));
}

void DragDropTest::pageKeepsItsStateWhenLeft()
{
    QVERIFY(show(QStringLiteral("Z11")));
    dragTo(tile(QStringLiteral("Label404")), box(QStringLiteral("Edit46")));
    click(CommandButton::Role::Check);
    // Switching to Z1 and back must keep the drops, the reflow and the marks: Edit47 stays at 79 +
    // 185 + 3 = 267 and the cross still shows.
    m_form->showPage(QStringLiteral("Z1"));
    m_form->showPage(QStringLiteral("Z11"));
    QCOMPARE(box(QStringLiteral("Edit46"))->text(), QStringLiteral("компьютерлердің"));
    QCOMPARE(box(QStringLiteral("Edit47"))->x(), 267);
    QCOMPARE(mark(QStringLiteral("Image88"))->pictureFile(), ExercisePage::crossFile());
    QVERIFY(mark(QStringLiteral("Image88"))->isVisible());
}

// ---------------------------------------------------------------- what a drag shows

void DragDropTest::pictureFollowsAndTargetIsFramed_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("source");
    // The target always accepts the source. On a box of another row the drop writes nothing, and
    // on Z1 the word becomes the first line of either list.
    QTest::addColumn<QString>("target"); // accepts the source
    QTest::addColumn<QString>("written"); // what the drop writes
    QTest::newRow("Z11 word over a box of its row") << "Z11" << "Label404" << "Edit46" << "компьютерлердің";
    QTest::newRow("Z11 word over a box of another row") << "Z11" << "Label404" << "Edit55" << "";
    QTest::newRow("Z1 word over the left column") << "Z1" << "Label2" << "ListBox1" << "қала";
    QTest::newRow("Z1 word over the right column") << "Z1" << "Label2" << "ListBox2" << "қала";
}

// While dragging, a picture of the tile hangs under the pointer where it was
// gripped; a control that takes the drop is framed while the pointer is over
// it, and nothing else is.
void DragDropTest::pictureFollowsAndTargetIsFramed()
{
    QFETCH(QString, page);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, written);
    QVERIFY(show(page));
    TLabel *t = tile(source);
    QWidget *to = m_page->control(target);
    QVERIFY(t && to);
    QVERIFY(!dragPicture());
    // Gripped 6 pixels from the left edge, halfway down, so that the picture's offset from the
    // pointer can be checked.
    const QPoint grip(6, t->height() / 2);
    QTest::mousePress(t, Qt::LeftButton, {}, grip);
    // One pixel short of the drag distance, no picture shows yet.
    QTest::mouseMove(t, grip + QPoint(QApplication::startDragDistance() - 1, 0));
    QVERIFY(!dragPicture()); // not dragging yet
    // Four pixels past the distance and three down starts the drag away from the grip point.
    const QPoint first = grip + QPoint(QApplication::startDragDistance() + 4, 3);
    QTest::mouseMove(t, first);
    QLabel *picture = dragPicture();
    QVERIFY(picture);
    QVERIFY(picture->size().width() >= t->width() && picture->size().height() >= t->height());
    // The picture's grip point lies under the pointer in window coordinates, so the picture keeps
    // the offset at which the tile was gripped.
    QCOMPARE(picture->mapTo(m_form.get(), grip), t->mapTo(m_form.get(), first));
    QVERIFY(!dropFrame()); // over the page, where nothing takes a drop
    QVERIFY(t->isVisible()); // the tile itself stays where it is
    // The tile's geometry still matches the page description.
    QCOMPARE(t->geometry(), m_page->description().control(source)->rect);

    // Over the target: framed, the picture on top at the pointer.
    const QPoint over = t->mapFromGlobal(to->mapToGlobal(QPoint(to->width() / 2, to->height() / 2)));
    QTest::mouseMove(t, over);
    QCOMPARE(picture->mapTo(m_form.get(), grip), t->mapTo(m_form.get(), over));
    QWidget *frame = dropFrame();
    QVERIFY(frame);
    // The frame covers the whole target, and the frame inset by 4 pixels still overlaps it.
    QVERIFY(frame->geometry().contains(inWindow(to)));
    QVERIFY(frame->geometry().adjusted(4, 4, -4, -4).intersects(inWindow(to)));
    // The learner sees the frame's colour just outside the target's edge.
    const QImage window = m_form->grab().toImage();
    // Two pixels left of the target's left edge, at its vertical middle, the pixel must read
    // bluish, with blue above red by more than 60.
    const QColor edge = window.pixelColor(inWindow(to).left() - 2, inWindow(to).center().y());
    QVERIFY2(edge.blue() > edge.red() + 60, qPrintable(edge.name()));

    // Off the target again: no frame; the picture goes on following.
    const QPoint away = t->mapFromGlobal(m_page->background()->mapToGlobal(QPoint(800, 560)));
    QTest::mouseMove(t, away);
    QVERIFY(!dropFrame());
    QCOMPARE(picture->mapTo(m_form.get(), grip), t->mapTo(m_form.get(), away));

    // Dropped on the target: picture and frame are gone at once.
    QTest::mouseMove(t, over);
    QVERIFY(dropFrame());
    // Unlike a refused drop, an accepted drop removes the picture and the frame without any wait.
    QTest::mouseRelease(t, Qt::LeftButton, {}, over);
    QVERIFY(!dragPicture());
    QVERIFY(!dropFrame());
    // A list shows the drop as its first line, a box as its text.
    if (auto *list = qobject_cast<ListBox *>(to))
        QCOMPARE(list->item(0)->text(), written);
    else
        QCOMPARE(box(target)->text(), written);
}

void DragDropTest::refusedPictureReturnsToItsTile_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("over");    // where the pointer ends
    QTest::addColumn<bool>("escape");     // Escape pressed before the release
    // The rows cover the sheet, another tile, a command button, and an Escape over an accepting
    // box.
    QTest::newRow("Z11 on the sheet") << "Z11" << "Label404" << "Image87" << false;
    QTest::newRow("Z11 on another word") << "Z11" << "Label404" << "Label416" << false;
    QTest::newRow("Z11 Escape over a box") << "Z11" << "Label406" << "Edit47" << true;
    QTest::newRow("Z1 on the sheet") << "Z1" << "Label36" << "Image7" << false;
    QTest::newRow("Z1 on the check button") << "Z1" << "Label36" << "sSpeedButton8" << false;
}

// A drop that nothing takes changes nothing, and shows it: the picture
// travels back onto its tile and vanishes there.
void DragDropTest::refusedPictureReturnsToItsTile()
{
    QFETCH(QString, page);
    QFETCH(QString, source);
    QFETCH(QString, over);
    QFETCH(bool, escape);
    QVERIFY(show(page));
    TLabel *t = tile(source);
    QWidget *where = m_page->widget()->findChild<QWidget *>(over);
    QVERIFY(t && where);
    // On the sheet, a fixed point is aimed at rather than its centre.
    const QPoint at = qobject_cast<PageBackground *>(where) ? QPoint(780, 555) : QPoint(-1, -1);
    const QPoint end = dragOver(t, where, at);
    // The QPointer becomes null when the picture is deleted, which QTRY_VERIFY below waits for.
    QPointer<QLabel> picture = dragPicture();
    QVERIFY(picture);
    // The picture stands away from the tile before the release, so its way back shows up in Move
    // events.
    QVERIFY(!inWindow(t).contains(picture->geometry().topLeft()));
    QList<QPoint> moves; // where the picture stands, move by move
    // Records each place the picture is moved to. It never filters an event, since it always
    // returns false.
    struct Recorder : QObject
    {
        QList<QPoint> *moves;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Move)
                moves->append(static_cast<QWidget *>(o)->pos());
            return false;
        }
    } recorder;
    recorder.moves = &moves;
    picture->installEventFilter(&recorder);
    if (escape)
        QTest::keyClick(t, Qt::Key_Escape);
    QTest::mouseRelease(t, Qt::LeftButton, {}, end);
    QVERIFY(!DragController::instance().isDragging());
    QVERIFY(!dropFrame());
    // Waits until the picture is gone, after it has moved back onto the tile.
    QTRY_VERIFY(picture.isNull());
    QVERIFY(!moves.isEmpty());
    // The last move puts the picture on the tile's top-left corner in the window.
    QCOMPARE(moves.constLast(), inWindow(t).topLeft());
    // Nothing on the page changed.
    QVERIFY(t->isEnabled());
    QVERIFY(!t->font().strikeOut());
    const QStringList examples{"Edit43", "Edit44", "Edit45"};
    // Only Z11's example boxes, Edit43 to Edit45, may hold text. Every other word box and every
    // list must be empty.
    for (WordBox *b : m_page->widget()->findChildren<WordBox *>()) {
        if (!examples.contains(b->objectName()))
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
    }
    for (ListBox *l : m_page->widget()->findChildren<ListBox *>())
        QCOMPARE(l->count(), 0);
}

// ---------------------------------------------------------------- Z1

void DragDropTest::listDropAppendsWhereverDropped()
{
    QVERIFY(show(QStringLiteral("Z1")));
    ListBox *left = list(QStringLiteral("ListBox1"));
    // Dropped near the top, at the bottom and on the first line, the words still end up in drop
    // order at the end of the list.
    dragTo(tile(QStringLiteral("Label2")), left, QPoint(40, 5));
    dragTo(tile(QStringLiteral("Label3")), left, QPoint(40, 250));
    // Dropped on the first line: still the last line.
    dragTo(tile(QStringLiteral("Label35")), left, QPoint(40, 8));
    QCOMPARE(left->count(), 3);
    QCOMPARE(left->item(0)->text(), QStringLiteral("қала"));
    QCOMPARE(left->item(1)->text(), QStringLiteral("тақырып"));
    QCOMPARE(left->item(2)->text(), QStringLiteral("олар"));
    QCOMPARE(list(QStringLiteral("ListBox2"))->count(), 0);
    // The left column writes in red and the right column in blue.
    QCOMPARE(fontColour(left), colours::clRed);
    QCOMPARE(fontColour(list(QStringLiteral("ListBox2"))), colours::clBlue);
}

void DragDropTest::usedTileIsGreyStruckOutAndHintless()
{
    QVERIFY(show(QStringLiteral("Z1")));
    TLabel *t = tile(QStringLiteral("Label34"));
    // The tile's hint is on before the drop.
    QVERIFY(HintController::hintsOn(t));
    dragTo(t, list(QStringLiteral("ListBox2")));
    // A used tile is disabled and struck out but keeps bold and italic, and its hint goes off.
    QVERIFY(!t->isEnabled());
    QVERIFY(t->font().strikeOut());
    QVERIFY(t->font().bold());
    QVERIFY(t->font().italic());
    QVERIFY(!HintController::hintsOn(t));
    // A used tile starts no drag.
    dragTo(t, list(QStringLiteral("ListBox1")));
    QCOMPARE(list(QStringLiteral("ListBox1"))->count(), 0);
    QCOMPARE(list(QStringLiteral("ListBox2"))->count(), 1);
    // The examples are greyed and struck out from the start and start nothing.
    for (const char *name : {"Label60", "Label61"}) {
        TLabel *example = tile(QString::fromLatin1(name));
        QVERIFY(!example->isEnabled());
        QVERIFY(example->font().strikeOut());
        dragTo(example, list(QStringLiteral("ListBox1")));
    }
    QCOMPARE(list(QStringLiteral("ListBox1"))->count(), 0);
}

void DragDropTest::fifteenthWordIsRefused()
{
    QVERIFY(show(QStringLiteral("Z1")));
    ListBox *left = list(QStringLiteral("ListBox1"));
    const QStringList fourteen{"Label2",  "Label3",  "Label35", "Label38", "Label40", "Label41", "Label42",
                               "Label46", "Label50", "Label53", "Label55", "Label56", "Label57", "Label59"};
    // Fourteen words fill the left column.
    for (const QString &name : fourteen)
        dragTo(tile(name), left);
    QCOMPARE(left->count(), 14);
    TLabel *extra = tile(QStringLiteral("Label47"));
    {
        // Catches message boxes while in scope, so the refusal of the fifteenth word can be
        // counted and read.
        testsupport::MessageBoxCatcher boxes;
        dragTo(extra, left);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.texts().constFirst(), QStringLiteral("Келесi бағанға өтіңіз!!!"));
        QVERIFY(boxes.texts().constFirst().contains(QChar(0x0069))); // the Latin i of the text
    }
    // The refused word stays usable: enabled, not struck out, and no drag cursor remains.
    QCOMPARE(left->count(), 14);
    QVERIFY(extra->isEnabled());
    QVERIFY(!extra->font().strikeOut());
    QCOMPARE(overrideShape(), Qt::ArrowCursor);
    // The other column takes it.
    dragTo(extra, list(QStringLiteral("ListBox2")));
    QCOMPARE(list(QStringLiteral("ListBox2"))->count(), 1);
    QVERIFY(!extra->isEnabled());
}

// The columns are for reading: after the full-column message they have no
// focus (no frame around line 1), and a click on a line marks nothing.
void DragDropTest::listsShowNeitherFocusFrameNorSelection()
{
    QVERIFY(show(QStringLiteral("Z1")));
    // The window must be active for focus to be tested.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    ListBox *left = list(QStringLiteral("ListBox1"));
    ListBox *right = list(QStringLiteral("ListBox2"));
    const QStringList fourteen{"Label2",  "Label3",  "Label35", "Label38", "Label40", "Label41", "Label42",
                               "Label46", "Label50", "Label53", "Label55", "Label56", "Label57", "Label59"};
    for (const QString &name : fourteen)
        dragTo(tile(name), left);
    // One word goes to the right column first, so both lists have a first line to click.
    dragTo(tile(QStringLiteral("Label47")), right);
    {
        testsupport::MessageBoxCatcher boxes;
        // The left column is full, so this drop brings up the message box.
        dragTo(tile(QStringLiteral("Label49")), left);
        QCOMPARE(boxes.count(), 1);
    }
    // The window system gives the window back its activation.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    testsupport::settle();
    for (ListBox *l : {left, right}) {
        QVERIFY2(!l->hasFocus(), qPrintable(l->objectName()));
        // A click on its first line, through the window.
        const QPoint at = l->viewport()->mapTo(m_form.get(), l->visualItemRect(l->item(0)).center());
        QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY2(!l->hasFocus(), qPrintable(l->objectName()));
        QVERIFY(l->selectedItems().isEmpty());
        // Nothing on the line is drawn in the selection colour.
        const QRect line = l->visualItemRect(l->item(0));
        const QImage shot = l->viewport()->grab(line).toImage();
        const QColor highlight = l->palette().color(QPalette::Active, QPalette::Highlight);
        // Counts the pixels of the grabbed line that exactly equal the active highlight colour;
        // any such pixel fails the test.
        int highlighted = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                highlighted += shot.pixelColor(x, y) == highlight ? 1 : 0;
        }
        QCOMPARE(highlighted, 0);
    }
}

void DragDropTest::lineMarks_data()
{
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    // left and right name the tiles dropped, in order, into ListBox1 and ListBox2.
    QTest::newRow("empty lists") << QStringList{} << QStringList{};
    QTest::newRow("three lines, one misplaced")
        << QStringList{"Label2", "Label34", "Label42"} << QStringList{};
    QTest::newRow("both columns") << QStringList{"Label59"} << QStringList{"Label49", "Label53"};
}

void DragDropTest::lineMarks()
{
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QVERIFY(show(QStringLiteral("Z1")));
    pointAtSheet();
    // The words that belong in the left column; a word not listed here belongs in the right one.
    const QStringList leftWords{"қала", "тақырып", "орындық", "ақпарат", "Қазақстан", "ағаш", "жылқы",
                                "қызанақ", "олар", "Атырау", "Астана", "аспан", "алма", "шалбар"};
    for (const QString &name : left)
        dragTo(tile(name), list(QStringLiteral("ListBox1")));
    for (const QString &name : right)
        dragTo(tile(name), list(QStringLiteral("ListBox2")));
    click(CommandButton::Role::Check);
    const auto expectMarks = [&](int first, const QStringList &tiles, bool leftColumn) {
        // Each column has 14 marks, numbered from first: Image816 to Image829 on the left,
        // Image830 to Image843 on the right. The mark for line n shows only when that line holds a
        // word, with a tick when the word is in its own column. E.g. three left lines show
        // Image816 to Image818 and hide Image819 to Image829.
        for (int line = 0; line < 14; ++line) {
            PictureBox *m = mark(QStringLiteral("Image%1").arg(first + line));
            QCOMPARE(m->isVisible(), line < tiles.size());
            if (line < tiles.size()) {
                const bool isLeftWord = leftWords.contains(tile(tiles.at(line))->text());
                QCOMPARE(m->pictureFile(),
                         isLeftWord == leftColumn ? ExercisePage::tickFile() : ExercisePage::crossFile());
            }
        }
    };
    expectMarks(816, left, true);
    expectMarks(830, right, false);
    QCOMPARE(list(QStringLiteral("ListBox1"))->count(), left.size()); // the check changes no list
}

void DragDropTest::listResetMakesTilesUsableAgain()
{
    QVERIFY(show(QStringLiteral("Z1")));
    // Label2 goes into the right column, so the check shows Image830, the first right mark.
    dragTo(tile(QStringLiteral("Label2")), list(QStringLiteral("ListBox2")));
    dragTo(tile(QStringLiteral("Label36")), list(QStringLiteral("ListBox2")));
    click(CommandButton::Role::Check);
    QVERIFY(mark(QStringLiteral("Image830"))->isVisible());
    click(CommandButton::Role::Reset);
    QCOMPARE(list(QStringLiteral("ListBox1"))->count(), 0);
    QCOMPARE(list(QStringLiteral("ListBox2"))->count(), 0);
    // All 28 line marks, 14 per column, hide on reset.
    for (int k = 816; k <= 843; ++k)
        QVERIFY(mark(QStringLiteral("Image%1").arg(k))->isHidden());
    for (const char *name : {"Label2", "Label36"}) {
        TLabel *t = tile(QString::fromLatin1(name));
        QVERIFY(t->isEnabled());
        // Used tiles return to bold italic without strike-out, enabled and with hints on.
        QVERIFY(t->font().bold() && t->font().italic() && !t->font().strikeOut());
        QVERIFY(HintController::hintsOn(t));
    }
    // The example Label60 stays disabled and struck out after the reset.
    QVERIFY(!tile(QStringLiteral("Label60"))->isEnabled());
    QVERIFY(tile(QStringLiteral("Label60"))->font().strikeOut());
    // Usable again: the word goes into the right column now.
    dragTo(tile(QStringLiteral("Label2")), list(QStringLiteral("ListBox1")));
    QCOMPARE(list(QStringLiteral("ListBox1"))->count(), 1);
}

void DragDropTest::missingCrossPictureStopsTheCheck()
{
    // The temporary directory holds only the tick picture.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QDir(testsupport::runDir()).filePath(ExercisePage::tickFile()),
                        dir.filePath(ExercisePage::tickFile())));
    // cleanup restores the directory saved in init.
    QDir::setCurrent(dir.path()); // no krestik.bmp here
    QVERIFY(show(QStringLiteral("Z1")));
    for (const char *name : {"Label2", "Label34", "Label3"})
        dragTo(tile(QString::fromLatin1(name)), list(QStringLiteral("ListBox1")));
    testsupport::MessageBoxCatcher boxes;
    click(CommandButton::Role::Check);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.texts().constFirst().contains(ExercisePage::crossFile()));
    QCOMPARE(mark(QStringLiteral("Image816"))->pictureFile(), ExercisePage::tickFile());
    // The check stopped at line 2: the later marks stay shown with their stored picture.
    for (const char *name : {"Image817", "Image818", "Image829", "Image830", "Image843"}) {
        QVERIFY(mark(QString::fromLatin1(name))->isVisible());
        QCOMPARE(mark(QString::fromLatin1(name))->pictureFile(), QString());
    }
    click(CommandButton::Role::Reset);
    // The reset still hides the marks that were left showing.
    QVERIFY(mark(QStringLiteral("Image817"))->isHidden());
}

void DragDropTest::tileHintShowsWithItsHidePause()
{
    QVERIFY(show(QStringLiteral("Z1")));
    HintController &hints = HintController::instance();
    TLabel *t = tile(QStringLiteral("Label37"));
    // Resting the pointer on the tile lets its hint show once the hint pause has passed.
    QTest::mouseMove(t, QPoint(5, 5));
    QCOMPARE(hints.hidePause(), 3000);
    QCOMPARE(hints.hintPause(), 10);
    QCOMPARE(hints.formHint(), cs(QStringLiteral("in7")));
    // QTRY_COMPARE waits, since the hint appears only after the pause.
    QTRY_COMPARE(hints.shownFor(), t);
    QCOMPARE(testsupport::shownHint(), cs(QStringLiteral("in7")));
    // A used tile shows none.
    dragTo(t, list(QStringLiteral("ListBox2")));
    // Once the tile is used, moving over it again shows no hint for it, even after a short wait.
    QTest::mouseMove(t, QPoint(6, 6));
    QTest::qWait(50);
    QVERIFY(hints.shownFor() != t);
}

void DragDropTest::fedCaptionCountsForItsColumn()
{
    // The trailing newline makes the match cover the whole Z1_3 line, not just the start of a
    // longer entry.
    useIniWith(QStringLiteral("Z1_3=қала\n"), QStringLiteral("Z1_3=қалашық\n"));
    QVERIFY(show(QStringLiteral("Z1")));
    pointAtSheet();
    // After the pointer passes over the sheet, the tile shows the fed caption on a white
    // background.
    QCOMPARE(tile(QStringLiteral("Label2"))->text(), QStringLiteral("қалашық"));
    QCOMPARE(backgroundColour(tile(QStringLiteral("Label2"))), colours::clWhite);
    dragTo(tile(QStringLiteral("Label2")), list(QStringLiteral("ListBox1")));
    QCOMPARE(list(QStringLiteral("ListBox1"))->item(0)->text(), QStringLiteral("қалашық"));
    click(CommandButton::Role::Check);
    // The fed word counts for the left column and gets the tick.
    QCOMPARE(mark(QStringLiteral("Image816"))->pictureFile(), ExercisePage::tickFile());
}

// Generates main, which runs every private slot of DragDropTest, each wrapped by init and cleanup.
QTEST_MAIN(DragDropTest)
#include "test_dragdrop.moc"
