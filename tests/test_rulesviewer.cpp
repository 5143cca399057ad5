// The rules viewer: lesson list, browser, previous/next and print, driven with
// real clicks and keys on the real window.
#include "common/colours.h"
#include "app/form.h"
#include "navigation/navigation.h"
#include "navigation/rulesviewer.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

using namespace kazgram;
using testsupport::control;
namespace {
// Every test builds its own window already showing the page named erezhe, so the lesson list and
// browser are laid out and can take real clicks. The optional iniPath is passed on unchanged to
// the test support helper, and an empty path is passed as it is.
std::unique_ptr<TForm1> makeForm(const QString &iniPath = QString())
{
    return testsupport::makeFormWithPage(QStringLiteral("erezhe"), iniPath);
}
} // namespace

namespace {

QTreeWidget *lessonList(TForm1 *form)
{
    // The lesson list and the browser are found by object name inside the whole form. The
    // control<T> helper comes from testsupport, so these names must match the page's controls
    // exactly.
    return control<QTreeWidget>(form, "sTreeView1");
}

LessonBrowser *browser(TForm1 *form)
{
    return control<LessonBrowser>(form, "WebBrowser1");
}

QString lessonFile(int lesson)
{
    // Lesson pictures are resolved against the current directory at call time. Tests that call
    // QDir::setCurrent therefore change which file this names: lesson 17 becomes <cwd>/page17.jpg.
    // That is why copies into a temporary directory are made before switching to it.
    return QDir::currentPath() + QStringLiteral("/page%1.jpg").arg(lesson);
}

// Index of the one selected node, or -1.
int selectedNode(TForm1 *form)
{
    // More than one selected item gives -2. That value matches neither a node index nor -1, so
    // such a state fails every comparison the tests make.
    const QList<QTreeWidgetItem *> selected = lessonList(form)->selectedItems();
    if (selected.size() != 1)
        return selected.isEmpty() ? -1 : -2;
    // The result is the index among top-level items. Node 0 is captioned "1 сабақ", so a node
    // index is one less than the lesson number in its caption.
    return lessonList(form)->indexOfTopLevelItem(selected.first());
}

void clickNode(TForm1 *form, int node)
{
    QTreeWidget *tree = lessonList(form);
    QTreeWidgetItem *item = tree->topLevelItem(node);
    // Scrolling first puts the node inside the viewport. Without it, visualItemRect of a
    // scrolled-away node such as 92 would lie outside the visible list, and the click would miss
    // it.
    tree->scrollToItem(item);
    // The click goes to the viewport, which receives the tree view's mouse input, at the centre of
    // the node's row rectangle. An empty modifier set means a plain left click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

void clickButton(TForm1 *form, const char *name)
{
    // The button is found by name and clicked at its centre, the QTest default point when no
    // position is given.
    QTest::mouseClick(control<QToolButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
}

// The browser shows exactly this lesson's picture file, at its natural size.
void verifyShowsLesson(TForm1 *form, int lesson)
{
    LessonBrowser *b = browser(form);
    // The location must be the full path from lessonFile. A picture from another directory or with
    // another number fails here before any pixels are compared.
    QCOMPARE(b->location(), lessonFile(lesson));
    QVERIFY(b->showsPicture());
    const QImage file(lessonFile(lesson));
    QVERIFY(!file.isNull());
    // The file's image is converted to whatever format the browser's image has, so only the pixels
    // are compared and a difference of format alone does not fail.
    QCOMPARE(b->shownContent().toImage(), file.convertToFormat(b->shownContent().toImage().format()));
    // The content widget has the picture's own pixel size, so the browser shows the picture
    // unscaled.
    QCOMPARE(b->widget()->size(), file.size());
}

// Rejects the print dialog as soon as it shows; remembers that it did.
class PrintDialogCatcher : public QObject
{
public:
    PrintDialogCatcher()
    {
        // The timer polls every 10 ms instead of waiting for a signal. A modal print dialog runs
        // its own event loop inside the mouse click, and the timer still fires in that nested
        // loop, so the dialog is found and rejected before the click returns.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                // Only visible print dialogs are counted. A dialog already rejected and hidden is
                // not counted again on a later tick, even if it still exists as a top-level
                // widget.
                if (auto *dialog = qobject_cast<QPrintDialog *>(w); dialog && dialog->isVisible()) {
                    ++seen;
                    dialog->reject();
                }
            }
        });
        m_timer.start(10);
    }
    // Number of print dialogs rejected so far. A single print click is expected to raise it to
    // exactly 1.
    int seen = 0;

private:
    // The timer is a member of the catcher, so it stops when the catcher goes out of scope at the
    // end of the test.
    QTimer m_timer;
};

} // namespace

// Each slot builds a fresh window with makeForm. Selection, browser content and focus therefore
// start from the freshly built state in every test.
class RulesViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void pageLayout();
    void lessonListNodes();
    void pointingAtANodeShowsTheLessonTitle();
    void barOpensLessonOneWhateverWasShown();
    void clickingLesson17ThenNext();
    void nextOnLastLessonClearsSelectionThenDoesNothing();
    void previousOnFirstLessonClearsSelection();
    void previousStepsBack();
    void arrowKeysMoveSelectionWithoutLoading();
    void clickOnSelectedNodeReadsFileAgain();
    void openLessonSelectsItsNodeWithoutLoading();
    void openLessonWithoutNodeLeavesListAlone();
    void missingLessonShowsErrorPageNamingFile();
    void stateSurvivesOtherPages();
    void printAsksWithPrintDialog();
    void lessonsOneToTwentyOneAreBuilt();
};

void RulesViewerTest::pageLayout()
{
    // Every geometry here is an exact rectangle. Moving any control by one pixel fails the test.
    auto form = makeForm();
    QWidget *erezhe = form->page("erezhe");
    auto *background = control<QLabel>(erezhe, "Image3");
    QCOMPARE(background->geometry(), QRect(0, 0, 833, 635));
    QVERIFY(background->hasScaledContents());
    QVERIFY(!background->pixmap().isNull());
    QCOMPARE(lessonList(form.get())->geometry(), QRect(12, 51, 138, 500));
    QCOMPARE(browser(form.get())->geometry(), QRect(151, 51, 668, 500));
    // sSpeedButton4 steps to the previous lesson and sSpeedButton3 to the next, as the later tests
    // use them.
    QCOMPARE(control(erezhe, "sSpeedButton4")->geometry(), QRect(224, 556, 39, 34));
    QCOMPARE(control(erezhe, "sSpeedButton3")->geometry(), QRect(689, 556, 41, 34));
    // The print control is a picture label, not a button. A mouse click on it opens the print
    // dialog, as printAsksWithPrintDialog checks.
    auto *print = control<QLabel>(erezhe, "Image6");
    QCOMPARE(print->geometry(), QRect(462, 556, 34, 34));
    QVERIFY(print->hasScaledContents());
    for (const char *name : {"sSpeedButton4", "sSpeedButton3", "Image6"})
        QCOMPARE(control(erezhe, QString::fromLatin1(name))->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!control<QToolButton>(erezhe, "sSpeedButton3")->icon().isNull());
    // The next button must show an icon and have no tooltip text.
    QVERIFY(control<QToolButton>(erezhe, "sSpeedButton3")->toolTip().isEmpty());
}

void RulesViewerTest::lessonListNodes()
{
    auto form = makeForm();
    QTreeWidget *tree = lessonList(form.get());
    // The list is flat: 93 top-level nodes, one per lesson, captioned "<n> сабақ" with n from 1 to
    // 93.
    QCOMPARE(tree->topLevelItemCount(), 93);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("1 сабақ"));
    QCOMPARE(tree->topLevelItem(16)->text(0), QStringLiteral("17 сабақ"));
    QCOMPARE(tree->topLevelItem(92)->text(0), QStringLiteral("93 сабақ"));
    // Icons are compared as 16 by 16 renderings. Node 0's rendering serves as the reference that
    // every node must match.
    const QImage icon = tree->topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    QVERIFY(!icon.isNull());
    for (int i = 0; i < 93; ++i) {
        QCOMPARE(tree->topLevelItem(i)->childCount(), 0);
        QCOMPARE(tree->topLevelItem(i)->icon(0).pixmap(16, 16).toImage(), icon);
    }
    QCOMPARE(tree->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(tree->indentation(), 19);
    QCOMPARE(tree->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(tree->font().pointSize(), 8);
    QCOMPARE(tree->palette().color(QPalette::Text), colours::clWindowText);
    QCOMPARE(tree->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // A freshly built window has no selected node.
    QCOMPARE(selectedNode(form.get()), -1);
}

void RulesViewerTest::pointingAtANodeShowsTheLessonTitle()
{
    auto form = makeForm();
    form->navigation()->openRulesAtLessonOne();
    QTreeWidget *tree = lessonList(form.get());
    // The titles as the lesson sources write them: the <h1> and the Russian line.
    const auto titleOf = [](int lesson) {
        // Lesson sources use a two-digit, zero-padded number: lesson 7 reads lesson07.html, while
        // lesson 93 reads lesson93.html.
        QFile source(QStringLiteral(KAZGRAM_SOURCE_DIR "/data/lessons/lesson%1.html").arg(lesson, 2, 10, QLatin1Char('0')));
        // An unreadable source yields an empty title, which the size check below rejects.
        if (!source.open(QIODevice::ReadOnly))
            return QString();
        const QString text = QString::fromUtf8(source.readAll());
        const QRegularExpression kazakh(QStringLiteral("<h1>([^<]*)</h1>"));
        const QRegularExpression russian(QStringLiteral("<p class=\"ru\">([^<]*)</p>"));
        // Only the first <h1> and the first Russian paragraph are taken, joined by a newline, to
        // form the expected tooltip text.
        return kazakh.match(text).captured(1) + QLatin1Char('\n') + russian.match(text).captured(1);
    };
    int moves = 0;
    // The order 1, 17, 16, 93 moves to a far node, then to its upper neighbour, then far down
    // again. Each tooltip must therefore replace the previous one.
    for (int lesson : {1, 17, 16, 93}) {
        QTreeWidgetItem *item = tree->topLevelItem(lesson - 1);
        tree->scrollToItem(item);
        const QString expected = titleOf(lesson);
        // Requiring more than 2 characters rules out a missing file, which gives an empty string,
        // and two failed matches, which give only the newline.
        QVERIFY(expected.size() > 2);
        // The y offset alternates with ++moves: 1 % 2 adds one pixel on the first move, 2 % 2 adds
        // none on the second. Two consecutive targets therefore never coincide, and each move is a
        // real one.
        QTest::mouseMove(tree->viewport(), tree->visualItemRect(item).center() + QPoint(0, ++moves % 2));
        // Tooltips appear after a delay, so the check polls for up to 5000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text() == expected, 5000);
        // The caption stays the lesson's number.
        QCOMPARE(item->text(0), QStringLiteral("%1 сабақ").arg(lesson));
    }
    // Moving onto the background picture, away from the list, must hide the tooltip.
    QTest::mouseMove(control(form.get(), "Image3"), QPoint(400, 600));
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
}

void RulesViewerTest::barOpensLessonOneWhateverWasShown()
{
    auto form = makeForm();
    // Start from another lesson (picture 17, node 40) and another page, so the bar's click has to
    // replace both the page and the lesson.
    form->navigation()->openLesson(17, 40);
    form->showPage(QStringLiteral("Z5"));
    // Whatever was shown before, the click on Image5 leads to the rules page with lesson 1 loaded,
    // node 0 selected and the list focused.
    QTest::mouseClick(control(form.get(), "Image5"), Qt::LeftButton);
    QCOMPARE(form->currentPageName(), QStringLiteral("erezhe"));
    verifyShowsLesson(form.get(), 1);
    QCOMPARE(selectedNode(form.get()), 0);
    QCOMPARE(form->focusWidget(), lessonList(form.get()));
}

void RulesViewerTest::clickingLesson17ThenNext()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Label33"), Qt::LeftButton);
    // Node 16 is "17 сабақ". A click both selects it and loads page17.
    clickNode(form.get(), 16);
    QCOMPARE(selectedNode(form.get()), 16);
    verifyShowsLesson(form.get(), 17);
    // Next selects node 17 and loads lesson 18, and the keyboard focus stays in the list.
    clickButton(form.get(), "sSpeedButton3");
    verifyShowsLesson(form.get(), 18);
    QCOMPARE(selectedNode(form.get()), 17);
    QCOMPARE(lessonList(form.get())->selectedItems().first()->text(0), QStringLiteral("18 сабақ"));
    QCOMPARE(form->focusWidget(), lessonList(form.get()));
}

void RulesViewerTest::nextOnLastLessonClearsSelectionThenDoesNothing()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Label33"), Qt::LeftButton);
    clickNode(form.get(), 92);
    QCOMPARE(selectedNode(form.get()), 92);
    QCOMPARE(browser(form.get())->location(), lessonFile(93));
    // Node 92 is the last node. Next finds no following node, so the selection is cleared while
    // page93 stays shown.
    clickButton(form.get(), "sSpeedButton3");
    QCOMPARE(selectedNode(form.get()), -1);
    QCOMPARE(browser(form.get())->location(), lessonFile(93));
    // With nothing selected, neither next nor previous selects a node or changes the picture.
    clickButton(form.get(), "sSpeedButton3");
    QCOMPARE(selectedNode(form.get()), -1);
    QCOMPARE(browser(form.get())->location(), lessonFile(93));
    clickButton(form.get(), "sSpeedButton4");
    QCOMPARE(selectedNode(form.get()), -1);
    QCOMPARE(browser(form.get())->location(), lessonFile(93));
}

void RulesViewerTest::previousOnFirstLessonClearsSelection()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image5"), Qt::LeftButton);
    QCOMPARE(selectedNode(form.get()), 0);
    // Previous from node 0 has no node to go back to. It clears the selection and leaves lesson 1
    // shown.
    clickButton(form.get(), "sSpeedButton4");
    QCOMPARE(selectedNode(form.get()), -1);
    verifyShowsLesson(form.get(), 1);
}

void RulesViewerTest::previousStepsBack()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image5"), Qt::LeftButton);
    // Node 5 is lesson 6. Previous selects node 4 and shows lesson 5.
    clickNode(form.get(), 5);
    clickButton(form.get(), "sSpeedButton4");
    QCOMPARE(selectedNode(form.get()), 4);
    verifyShowsLesson(form.get(), 5);
}

void RulesViewerTest::arrowKeysMoveSelectionWithoutLoading()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image5"), Qt::LeftButton);
    clickNode(form.get(), 2);
    verifyShowsLesson(form.get(), 3);
    QTreeWidget *tree = lessonList(form.get());
    // Two Down keys move the selection from node 2 to node 4 in the list only. The browser keeps
    // lesson 3 because keys do not load.
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(selectedNode(form.get()), 4);
    verifyShowsLesson(form.get(), 3);
    // The next button steps from the selected node, not from the picture.
    clickButton(form.get(), "sSpeedButton3");
    // Next from node 4 selects node 5 and loads lesson 6, not lesson 4.
    verifyShowsLesson(form.get(), 6);
}

void RulesViewerTest::clickOnSelectedNodeReadsFileAgain()
{
    // A temporary run directory holds only page2.jpg, so the picture can be replaced without
    // touching the shared lesson files.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The copy is made before setCurrent, while lessonFile still resolves in the original
    // directory.
    QFile::copy(lessonFile(2), dir.filePath(QStringLiteral("page2.jpg")));
    QDir::setCurrent(dir.path());
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image5"), Qt::LeftButton);
    clickNode(form.get(), 1);
    verifyShowsLesson(form.get(), 2);
    // Another picture under the same name is read on the next click.
    QImage other(120, 80, QImage::Format_RGB32);
    other.fill(Qt::darkCyan);
    QFile::remove(dir.filePath(QStringLiteral("page2.jpg")));
    QVERIFY(other.save(dir.filePath(QStringLiteral("page2.jpg")), "JPG"));
    clickNode(form.get(), 1);
    // The 120 by 80 size shows that the second click on the already selected node read the file
    // again instead of keeping the loaded picture.
    QCOMPARE(browser(form.get())->widget()->size(), QSize(120, 80));
    // The original current directory is restored for the tests that follow.
    QDir::setCurrent(previous);
}

void RulesViewerTest::openLessonSelectsItsNodeWithoutLoading()
{
    auto form = makeForm();
    // As the rule link of Z63 asks: picture 42, node 42 ("43 сабақ").
    form->navigation()->openLesson(42, 42);
    QCOMPARE(form->currentPageName(), QStringLiteral("erezhe"));
    QCOMPARE(browser(form.get())->location(), lessonFile(42));
    QCOMPARE(selectedNode(form.get()), 42);
    QCOMPARE(form->focusWidget(), lessonList(form.get()));
    // Next steps from the selected node 42 to node 43 and loads that node's picture. Node n loads
    // picture n + 1, so it loads lesson 44, not picture 43.
    clickButton(form.get(), "sSpeedButton3");
    QCOMPARE(selectedNode(form.get()), 43);
    QCOMPARE(browser(form.get())->location(), lessonFile(44));
    // Z76: picture 51, node 49.
    form->navigation()->openLesson(51, 49);
    QCOMPARE(browser(form.get())->location(), lessonFile(51));
    QCOMPARE(selectedNode(form.get()), 49);
    // Previous goes from node 49 to node 48 and loads picture 48 + 1 = 49.
    clickButton(form.get(), "sSpeedButton4");
    QCOMPARE(browser(form.get())->location(), lessonFile(49));
    QCOMPARE(selectedNode(form.get()), 48);
}

void RulesViewerTest::openLessonWithoutNodeLeavesListAlone()
{
    auto form = makeForm();
    // Select node 30 first, with picture 9, so there is a selection that must survive the next
    // call.
    form->navigation()->openLesson(9, 30);
    // Another control of the page holds the focus when the rule link of Z3 is used.
    QWidget *other = control(form.get(), "sSpeedButton3");
    other->setFocus();
    QCOMPARE(form->focusWidget(), other);
    // A node of -1 loads picture 2 but leaves node 30 selected and the focus on the control that
    // held it.
    form->navigation()->openLesson(2, -1);
    QCOMPARE(form->currentPageName(), QStringLiteral("erezhe"));
    verifyShowsLesson(form.get(), 2);
    QCOMPARE(selectedNode(form.get()), 30);
    QCOMPARE(form->focusWidget(), other);
}

void RulesViewerTest::missingLessonShowsErrorPageNamingFile()
{
    // A run directory that holds lesson 21 but not lesson 22.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The copy comes before setCurrent, while lessonFile still names the original directory.
    QVERIFY(QFile::copy(lessonFile(21), dir.filePath(QStringLiteral("page21.jpg"))));
    QDir::setCurrent(dir.path());
    auto form = makeForm();
    // lessonFile now resolves in the temporary directory, where page22.jpg is absent.
    QVERIFY(!QFile::exists(lessonFile(22)));
    form->navigation()->openLesson(22, 21);
    LessonBrowser *b = browser(form.get());
    QCOMPARE(b->location(), lessonFile(22));
    QVERIFY(!b->showsPicture());
    // For a missing file the browser swaps its content widget for the error page instead of a
    // picture, while location still names the requested file.
    QCOMPARE(b->widget(), b->errorPage());
    QVERIFY(b->errorPage()->isVisible());
    auto *file = control<QLabel>(b->errorPage(), "errorFile");
    QVERIFY(file->text().contains(lessonFile(22)));
    // The file label is plain text, so the path is shown as written and is never read as rich-text
    // markup.
    QCOMPARE(file->textFormat(), Qt::PlainText);
    // The viewer goes on: the next lesson with a picture shows again.
    clickButton(form.get(), "sSpeedButton4");
    verifyShowsLesson(form.get(), 21);
    QDir::setCurrent(previous);
}

void RulesViewerTest::stateSurvivesOtherPages()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image5"), Qt::LeftButton);
    clickNode(form.get(), 6);
    // Image4 leads to the page named zhat. Coming back with showPage must find lesson 7 and node 6
    // as they were left.
    QTest::mouseClick(control(form.get(), "Image4"), Qt::LeftButton);
    QCOMPARE(form->currentPageName(), QStringLiteral("zhat"));
    form->showPage(QStringLiteral("erezhe"));
    verifyShowsLesson(form.get(), 7);
    QCOMPARE(selectedNode(form.get()), 6);
}

void RulesViewerTest::printAsksWithPrintDialog()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image5"), Qt::LeftButton);
    // The catcher starts polling before the print click, because the dialog is modal and the click
    // does not return until the dialog closes.
    PrintDialogCatcher catcher;
    QTest::mouseClick(control(form.get(), "Image6"), Qt::LeftButton);
    QCOMPARE(catcher.seen, 1);
    // Rejecting the dialog prints nothing and changes nothing.
    verifyShowsLesson(form.get(), 1);
}

void RulesViewerTest::lessonsOneToTwentyOneAreBuilt()
{
    // These checks read the built picture files in the current directory: each of lessons 1 to 21
    // must be 650 pixels wide and more than 300 pixels tall.
    for (int lesson = 1; lesson <= 21; ++lesson) {
        const QImage page(lessonFile(lesson));
        // The failure message names the file that could not be read.
        QVERIFY2(!page.isNull(), qPrintable(lessonFile(lesson)));
        QCOMPARE(page.width(), 650);
        QVERIFY(page.height() > 300);
    }
}

// QTEST_MAIN supplies main(), which creates the application object and runs the private slots.
QTEST_MAIN(RulesViewerTest)
#include "test_rulesviewer.moc"
