// Screenshots of the drag-and-drop reference pages, mid-exercise, in the
// middle of a drag and after a check, for review. Written only when KAZGRAM_SCREENSHOT_DIR names a folder.
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace kazgram;

namespace testsupport {
// Declared here so this test can call it. The only call in this file leaves `at` at its default.
void dragTo(QWidget *source, QWidget *target, QPoint at = QPoint(-1, -1));
}

class DragDropScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_data();
    void pages();

private:
    // The folder the screenshots are saved in. It is read once in initTestCase, and every row's
    // file names are joined onto it.
    QString m_out;
};

void DragDropScreens::initTestCase()
{
    m_out = qEnvironmentVariable("KAZGRAM_SCREENSHOT_DIR");
    // QSKIP in initTestCase skips every row of pages(), so without the variable no form is built
    // and nothing is written.
    if (m_out.isEmpty())
        QSKIP("KAZGRAM_SCREENSHOT_DIR is not set");
    // The run directory is made current before any form is built by the rows.
    QDir::setCurrent(testsupport::runDir());
}

void DragDropScreens::pages_data()
{
    // Each drop is written "tile>target" and split on '>' in pages(). The first entry of
    // "finished" is the one held mid-drag, so that list must not be empty.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("start");    // tile>target drops shown mid-exercise
    QTest::addColumn<QStringList>("finished"); // further drops before the check
    // Z11: three drops before the first picture. Label405>Edit48 is then held mid-drag, and the
    // other ten drops follow before the check.
    QTest::newRow("Z11") << "Z11"
                         << QStringList{"Label404>Edit46", "Label406>Edit47", "Label407>Edit51"}
                         << QStringList{"Label405>Edit48", "Label409>Edit50", "Label408>Edit49", "Label410>Edit54",
                                        "Label411>Edit53", "Label412>Edit52", "Label414>Edit57", "Label415>Edit56",
                                        "Label413>Edit55", "Label417>Edit58", "Label416>Edit59"};
    // Z1 drops every tile into one of two lists, ListBox1 or ListBox2. Label37>ListBox2 is the
    // drop held mid-drag.
    QTest::newRow("Z1") << "Z1"
                        << QStringList{"Label2>ListBox1", "Label3>ListBox1", "Label34>ListBox2", "Label35>ListBox1",
                                       "Label36>ListBox2"}
                        << QStringList{"Label37>ListBox2", "Label38>ListBox1", "Label39>ListBox2", "Label40>ListBox1",
                                       "Label41>ListBox1", "Label42>ListBox1", "Label43>ListBox2", "Label44>ListBox2",
                                       "Label45>ListBox2", "Label46>ListBox1", "Label47>ListBox2", "Label48>ListBox2",
                                       "Label49>ListBox1", "Label50>ListBox1", "Label51>ListBox2", "Label52>ListBox2"};
}

void DragDropScreens::pages()
{
    QFETCH(QString, page);
    QFETCH(QStringList, start);
    QFETCH(QStringList, finished);
    auto form = testsupport::makeForm();
    form->showPage(page);
    ExercisePage *p = form->exercisePages()->page(page);
    QVERIFY(p);
    QTest::mouseMove(p->background(), QPoint(810, 620));
    QTest::mouseMove(p->background(), QPoint(815, 625));
    // For "Label404>Edit46" the split gives {"Label404", "Edit46"}: first() is dragged onto
    // last(). An entry without '>' would make first and last the same control.
    const auto drop = [&](const QStringList &drops) {
        for (const QString &d : drops) {
            const QStringList pair = d.split(u'>');
            testsupport::dragTo(p->control(pair.first()), p->control(pair.last()));
        }
    };
    drop(start);
    QTest::qWait(50); // the lists lay their lines out on the next turns of the event loop
    // QVERIFY fails the row when the PNG cannot be written, for example when the folder does not
    // exist.
    QVERIFY(p->widget()->grab().save(QDir(m_out).filePath(page + QStringLiteral("-start.png"))));
    // Mid-drag: the next word held over its target (the picture and the frame
    // belong to the window, so the window's view of the page is taken).
    const QStringList next = finished.first().split(u'>');
    QWidget *tile = p->control(next.first());
    QWidget *target = p->control(next.last());
    // The tile is gripped 8 px in from its left edge, halfway down.
    const QPoint grip(8, tile->height() / 2);
    QTest::mousePress(tile, Qt::LeftButton, {}, grip);
    // The pointer is moved two pixels past the platform's drag distance, so that the press turns
    // into a drag before the pointer goes over the target.
    QTest::mouseMove(tile, grip + QPoint(QApplication::startDragDistance() + 2, 0));
    // The mouse events go to the tile, so the point one third across and halfway down the target
    // is mapped through global coordinates into the tile's own coordinates.
    const QPoint over = tile->mapFromGlobal(target->mapToGlobal(QPoint(target->width() / 3, target->height() / 2)));
    QTest::mouseMove(tile, over);
    // The page's rectangle in the form's coordinates. Grabbing the form cut to it keeps the
    // picture to the page alone.
    const QRect pageArea(p->widget()->mapTo(form.get(), QPoint(0, 0)), p->widget()->size());
    QVERIFY(form->grab(pageArea).save(QDir(m_out).filePath(page + QStringLiteral("-dragging.png"))));
    // The release completes the held drop, so the first entry of "finished" is already done; that
    // is why only finished.mid(1) is dropped after it.
    QTest::mouseRelease(tile, Qt::LeftButton, {}, over);
    drop(finished.mid(1));
    QTest::mouseClick(p->button(CommandButton::Role::Check), Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(p->widget()->grab().save(QDir(m_out).filePath(page + QStringLiteral("-checked.png"))));
}

QTEST_MAIN(DragDropScreens)
#include "test_dragdrop_screens.moc"
