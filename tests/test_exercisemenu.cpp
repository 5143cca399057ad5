// The exercise menu: topic screens, topic column and exercise links, opened
// through the navigation bar with real mouse events.
#include "common/colours.h"
#include "app/form.h"
#include "content/contenttable.h"
#include "navigation/navigation.h"
#include "navigation/topics.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using testsupport::control;
namespace {
// Every test builds its own form with the menu page "zhat" as the start page, so no state carries
// over between tests; tests that need their own texts pass a path made by testsupport::writeIni,
// and the others pass the default empty path straight through.
std::unique_ptr<TForm1> makeForm(const QString &iniPath = QString())
{
    return testsupport::makeFormWithPage(QStringLiteral("zhat"), iniPath);
}
} // namespace

namespace {

// The right-hand topic column is the stacked widget sNotebook1; pageLayout checks that it holds 75
// pages named P0 to P74, so the page for topic n is "Pn".
QStackedWidget *topicColumn(TForm1 *form)
{
    return control<QStackedWidget>(form, "sNotebook1");
}

// Reports which topic page the column shows by its object name, for example "P14" in a fresh form
// or "P0" once a menu screen has been opened.
QString shownTopicPage(TForm1 *form)
{
    return topicColumn(form)->currentWidget()->objectName();
}

QAbstractButton *topicButton(TForm1 *form, const QString &name)
{
    return control<QAbstractButton>(form, name);
}

// Collects the labels link1 to link4 of page P<topic> in that order and skips any name the page
// lacks, so the list length is the topic's link count; for example, topic 4 gives three labels and
// topic 74 gives one.
QList<QLabel *> links(TForm1 *form, int topic)
{
    QList<QLabel *> result;
    QWidget *page = control(topicColumn(form), QStringLiteral("P%1").arg(topic));
    for (int k = 1; k <= 4; ++k) {
        if (auto *link = control<QLabel>(page, QStringLiteral("link%1").arg(k)))
            result.append(link);
    }
    return result;
}

// The heading label sits on the same topic page as the links, under the fixed name "heading".
QLabel *heading(TForm1 *form, int topic)
{
    return control<QLabel>(control(topicColumn(form), QStringLiteral("P%1").arg(topic)), "heading");
}

} // namespace

// Each slot works on its own form, so a screen, a topic choice or a hovered link in one test does
// not carry into the next.
class ExerciseMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void pageLayout();
    void topicButtonsAtTheirPlaces_data();
    void topicButtonsAtTheirPlaces();
    void barEntriesOpenTheirScreen_data();
    void barEntriesOpenTheirScreen();
    void arrowButtonOpensSecondScreenLikeTheBar();
    void topicChoiceThenOtherScreenEmptiesColumn();
    void topicHeadingsAreShiftedByOne_data();
    void topicHeadingsAreShiftedByOne();
    void linksOpenTheirExercisePages_data();
    void linksOpenTheirExercisePages();
    void linkFontFollowsThePointer();
    void everyHeadingShowsWholeAboveItsLinks();
    void longCaptionsKeepTheirSizeWhereTwoLinesFit_data();
    void longCaptionsKeepTheirSizeWhereTwoLinesFit();
    void comingBackShowsLastScreenWithEmptyColumn();
    void emptyContentKeepsEverythingWorking();
};

// Checks the menu page as it is first built: the background picture fills 833 by 635 pixels, the
// two screens overlap at nearly the same place, and only the first screen is shown.
void ExerciseMenuTest::pageLayout()
{
    auto form = makeForm();
    QWidget *zhat = form->page("zhat");
    auto *background = control<QLabel>(zhat, "Image93");
    QVERIFY(background);
    QCOMPARE(background->geometry(), QRect(0, 0, 833, 635));
    QVERIFY(!background->pixmap().isNull());
    auto *box1 = control<QScrollArea>(zhat, "sScrollBox1");
    auto *box2 = control<QScrollArea>(zhat, "sScrollBox2");
    QCOMPARE(box1->geometry(), QRect(36, 27, 638, 547));
    QCOMPARE(box2->geometry(), QRect(36, 27, 638, 549));
    for (QScrollArea *box : {box1, box2}) {
        QCOMPARE(box->widget()->palette().color(QPalette::Window), colours::clSkyBlue);
        QVERIFY(box->widget()->autoFillBackground());
    }
    QVERIFY(!box1->isHidden());
    QVERIFY(box2->isHidden());
    QStackedWidget *column = topicColumn(form.get());
    QCOMPARE(column->geometry(), QRect(680, 56, 129, 261));
    // The 75 pages are P0, which holds no children and is the page the column shows when no topic
    // is chosen, and then P1 to P74 for the 74 topics.
    QCOMPARE(column->count(), 75);
    for (int i = 0; i <= 74; ++i)
        QCOMPARE(column->widget(i)->objectName(), QStringLiteral("P%1").arg(i));
    // P0 is empty.
    QVERIFY(column->widget(0)->children().isEmpty());
    auto *arrow = control<QAbstractButton>(box1->widget(), "sSpeedButton557");
    QCOMPARE(arrow->geometry(), QRect(528, 489, 99, 48));
    QVERIFY(arrow->text().isEmpty());
    QVERIFY(!arrow->icon().isNull());
    QCOMPARE(arrow->cursor().shape(), Qt::PointingHandCursor);
}

// storedCaption is the text a button carries in a fresh form, before its screen is opened; topic
// 44's caption has no number, and topic 43's caption holds a line break.
void ExerciseMenuTest::topicButtonsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("storedCaption");
    QTest::newRow("topic 1") << "sSpeedButton1" << 1 << QRect(9, 3, 150, 48) << "1. Дыбыстар";
    QTest::newRow("topic 3") << "sSpeedButton7" << 1 << QRect(321, 3, 150, 48) << "3. Зат есім";
    QTest::newRow("topic 4") << "sSpeedButton48" << 1 << QRect(477, 3, 150, 48) << "4. Көптік жалғау";
    QTest::newRow("topic 5") << "sSpeedButton50" << 1 << QRect(9, 57, 150, 48) << "5. Тәуелдік жалғау";
    QTest::newRow("topic 8, Latin i") << "sSpeedButton121" << 1 << QRect(477, 57, 150, 48)
                                      << QStringLiteral("8. Iлiк септiгi");
    QTest::newRow("topic 37") << "sSpeedButton554" << 1 << QRect(9, 489, 150, 48) << "37. Нақ осы шақтың жай түрі";
    QTest::newRow("topic 39, wide") << "sSpeedButton556" << 1 << QRect(321, 489, 192, 48)
                                    << "39. Жедел өткен шақтың болымсыз түрі";
    QTest::newRow("topic 40") << "sSpeedButton522" << 2 << QRect(9, 3, 150, 48) << "40. Бұрынғы өткен шақ";
    QTest::newRow("topic 43, two lines") << "sSpeedButton525" << 2 << QRect(477, 3, 150, 48)
                                         << "43. Ауыспалы\nосы шақ";
    QTest::newRow("topic 44, tall") << "sSpeedButton558" << 2 << QRect(9, 57, 150, 58)
                                    << "Ауыспалы осы шақтың болымсыз түрі";
    QTest::newRow("topic 47, tall") << "sSpeedButton561" << 2 << QRect(477, 57, 150, 58) << "47. Шартты рай";
    QTest::newRow("topic 48") << "sSpeedButton562" << 2 << QRect(9, 124, 150, 48) << "48. Қалау рай";
    QTest::newRow("topic 72") << "sSpeedButton585" << 2 << QRect(9, 448, 150, 48) << "72. Салалас құрмалас сөйлем";
    QTest::newRow("topic 74") << "sSpeedButton583" << 2 << QRect(321, 448, 150, 48) << "74. Оқшау сөздер";
}

// The parent check places each button on the contents widget of sScrollBox1 or sScrollBox2, so the
// screen column says which menu screen the button belongs to.
void ExerciseMenuTest::topicButtonsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(int, screen);
    QFETCH(QRect, geometry);
    QFETCH(QString, storedCaption);
    auto form = makeForm();
    QAbstractButton *button = topicButton(form.get(), name);
    QVERIFY(button);
    auto *box = control<QScrollArea>(form.get(), QStringLiteral("sScrollBox%1").arg(screen));
    QCOMPARE(button->parentWidget(), box->widget());
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->text(), storedCaption);
    QCOMPARE(button->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(button->font().pointSize(), 12);
    QCOMPARE(button->palette().color(QPalette::ButtonText), colours::clNavy);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(button->icon().isNull());
    QVERIFY(button->toolTip().isEmpty());
}

void ExerciseMenuTest::barEntriesOpenTheirScreen_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("screen");
    QTest::newRow("first screen picture") << "Image4" << 1;
    QTest::newRow("first screen label") << "Label1" << 1;
    QTest::newRow("second screen picture") << "Image94" << 2;
    QTest::newRow("second screen label") << "Label220" << 2;
}

// Both the picture and the label of a bar entry open the same screen. Opening a screen moves the
// column from the stored P14 to the empty P0 and shows only the chosen scroll box.
void ExerciseMenuTest::barEntriesOpenTheirScreen()
{
    QFETCH(QString, entry);
    QFETCH(int, screen);
    auto form = makeForm();
    // The stored topic page is P14 until the first opening.
    QCOMPARE(shownTopicPage(form.get()), QStringLiteral("P14"));
    QTest::mouseClick(control(form.get(), entry), Qt::LeftButton);
    QCOMPARE(form->currentPageName(), QStringLiteral("zhat"));
    QCOMPARE(shownTopicPage(form.get()), QStringLiteral("P0"));
    QCOMPARE(control(form.get(), "sScrollBox1")->isVisible(), screen == 1);
    QCOMPARE(control(form.get(), "sScrollBox2")->isVisible(), screen == 2);
    // The opened screen's captions come from but<n>; the other screen keeps its own.
    const QString opened = screen == 1 ? QStringLiteral("sSpeedButton7") : QStringLiteral("sSpeedButton558");
    const QString other = screen == 1 ? QStringLiteral("sSpeedButton558") : QStringLiteral("sSpeedButton7");
    // Only the screen being opened gets its captions refreshed. Topic 44's button keeps its stored
    // caption while the first screen is opened, and topic 3's keeps its own while the second is
    // opened.
    QCOMPARE(topicButton(form.get(), opened)->text(), cs(screen == 1 ? QStringLiteral("but3") : QStringLiteral("but44")));
    QCOMPARE(topicButton(form.get(), other)->text(),
             screen == 1 ? QStringLiteral("Ауыспалы осы шақтың болымсыз түрі") : QStringLiteral("3. Зат есім"));
    QCOMPARE(topicButton(form.get(), screen == 1 ? "sSpeedButton556" : "sSpeedButton583")->text(),
             cs(screen == 1 ? QStringLiteral("but39") : QStringLiteral("but74")));
}

// The arrow on the first screen behaves like the second bar entry. After topic 1 has filled the
// column, clicking the arrow still hides screen 1, shows screen 2 and empties the column back to
// P0.
void ExerciseMenuTest::arrowButtonOpensSecondScreenLikeTheBar()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image4"), Qt::LeftButton);
    QTest::mouseClick(topicButton(form.get(), "sSpeedButton1"), Qt::LeftButton);
    QCOMPARE(shownTopicPage(form.get()), QStringLiteral("P1"));
    QTest::mouseClick(control(form.get(), "sSpeedButton557"), Qt::LeftButton);
    QCOMPARE(form->currentPageName(), QStringLiteral("zhat"));
    QVERIFY(control(form.get(), "sScrollBox1")->isHidden());
    QVERIFY(control(form.get(), "sScrollBox2")->isVisible());
    QCOMPARE(shownTopicPage(form.get()), QStringLiteral("P0"));
    QCOMPARE(topicButton(form.get(), "sSpeedButton525")->text(), cs(QStringLiteral("but43")));
}

// A topic chosen on one screen does not stay in the column: opening the other screen through the
// bar resets the column to P0.
void ExerciseMenuTest::topicChoiceThenOtherScreenEmptiesColumn()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image4"), Qt::LeftButton);
    QTest::mouseClick(topicButton(form.get(), "sSpeedButton7"), Qt::LeftButton);
    QCOMPARE(shownTopicPage(form.get()), QStringLiteral("P3"));
    QTest::mouseClick(control(form.get(), "Label220"), Qt::LeftButton);
    QVERIFY(control(form.get(), "sScrollBox2")->isVisible());
    QCOMPARE(shownTopicPage(form.get()), QStringLiteral("P0"));
}

// The heading for topic n comes from key na(n-1), and topic 1 wraps round to na74. linkCount is
// how many links each topic page shows.
void ExerciseMenuTest::topicHeadingsAreShiftedByOne_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("headingKey");
    QTest::addColumn<int>("linkCount");
    QTest::newRow("topic 1 takes the last heading") << 1 << "sSpeedButton1" << 1 << "na74" << 4;
    QTest::newRow("topic 2") << 1 << "sSpeedButton2" << 2 << "na1" << 2;
    QTest::newRow("topic 4") << 1 << "sSpeedButton48" << 4 << "na3" << 3;
    QTest::newRow("topic 39") << 1 << "sSpeedButton556" << 39 << "na38" << 2;
    QTest::newRow("topic 40") << 2 << "sSpeedButton522" << 40 << "na39" << 2;
    QTest::newRow("topic 74") << 2 << "sSpeedButton583" << 74 << "na73" << 1;
}

// Every na key gets its own text, so the heading shows which key it was read from. For example,
// topic 4 expects "heading 3", because "na3".mid(2) gives "3".
void ExerciseMenuTest::topicHeadingsAreShiftedByOne()
{
    QFETCH(int, screen);
    QFETCH(QString, button);
    QFETCH(int, topic);
    QFETCH(QString, headingKey);
    QFETCH(int, linkCount);
    // Distinct texts for every key show which one each caption came from.
    QString ini = QStringLiteral("[Main]\n");
    for (int n = 1; n <= 74; ++n)
        ini += QStringLiteral("na%1=heading %1\n").arg(n);
    for (int k = 1; k <= 4; ++k)
        ini += QStringLiteral("d%1=exercise %1\n").arg(k);
    QTemporaryDir dir;
    auto form = makeForm(testsupport::writeIni(dir, ini));
    // The screen is opened through the navigation object rather than a bar click; the topic button
    // is still clicked with the mouse.
    form->navigation()->openMenuScreen(screen);
    QTest::mouseClick(topicButton(form.get(), button), Qt::LeftButton);
    QCOMPARE(shownTopicPage(form.get()), QStringLiteral("P%1").arg(topic));
    QLabel *head = heading(form.get(), topic);
    QCOMPARE(head->text(), QStringLiteral("heading %1").arg(headingKey.mid(2)));
    QCOMPARE(head->textFormat(), Qt::PlainText);
    QCOMPARE(head->width(), 129);
    // The heading keeps the column's width of 129 px but may grow in height for wrapped text, from
    // 17 up to 52 px.
    QVERIFY(head->height() >= 17 && head->height() <= 52);
    QVERIFY(head->autoFillBackground());
    QCOMPARE(head->palette().color(QPalette::Window), colours::clHighlight);
    QCOMPARE(head->palette().color(QPalette::WindowText), colours::clWhite);
    QCOMPARE(head->font().pointSize(), 11);
    const QList<QLabel *> shown = links(form.get(), topic);
    QCOMPARE(shown.size(), linkCount);
    for (int k = 0; k < shown.size(); ++k) {
        QCOMPARE(shown[k]->text(), QStringLiteral("exercise %1").arg(k + 1));
        QCOMPARE(shown[k]->width(), 115);
        // Links must start below the heading's bottom edge, and each link must start below the one
        // before it, so none of them overlap.
        QVERIFY(shown[k]->y() >= head->geometry().bottom());
        if (k > 0)
            QVERIFY(shown[k]->y() > shown[k - 1]->geometry().bottom());
    }
}

// Exercise page numbers are not consecutive across topics: topic 4 ends at Z11 and topic 5 starts
// at Z13.
void ExerciseMenuTest::linksOpenTheirExercisePages_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("topic 1") << 1 << "sSpeedButton1" << QStringList{"Z1", "Z2", "Z3", "Z4"};
    QTest::newRow("topic 4 skips nothing") << 1 << "sSpeedButton48" << QStringList{"Z9", "Z10", "Z11"};
    QTest::newRow("topic 5 starts at Z13") << 1 << "sSpeedButton50" << QStringList{"Z13", "Z14"};
    QTest::newRow("topic 39") << 1 << "sSpeedButton556" << QStringList{"Z69", "Z70"};
    QTest::newRow("topic 43") << 2 << "sSpeedButton525" << QStringList{"Z75", "Z76"};
    QTest::newRow("topic 74") << 2 << "sSpeedButton583" << QStringList{"Z118"};
}

// Clicking a link leaves the menu and resets the column, so each pass reopens the screen and the
// topic. The topic number is read back from the shown page's name, so "P4".mid(1).toInt() gives 4.
void ExerciseMenuTest::linksOpenTheirExercisePages()
{
    QFETCH(int, screen);
    QFETCH(QString, button);
    QFETCH(QStringList, pages);
    auto form = makeForm();
    for (int k = 0; k < pages.size(); ++k) {
        QTest::mouseClick(control(form.get(), screen == 1 ? "Image4" : "Image94"), Qt::LeftButton);
        QTest::mouseClick(topicButton(form.get(), button), Qt::LeftButton);
        QLabel *link = links(form.get(), shownTopicPage(form.get()).mid(1).toInt()).value(k);
        QVERIFY(link);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(form->currentPageName(), pages[k]);
        QCOMPARE(shownTopicPage(form.get()), QStringLiteral("P0"));
    }
}

// A link under the pointer grows from 11 to 12 pt and turns from navy to red, and its neighbours
// stay unchanged. Moving the pointer onto another link returns the first link to 11 pt navy.
void ExerciseMenuTest::linkFontFollowsThePointer()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image4"), Qt::LeftButton);
    QTest::mouseClick(topicButton(form.get(), "sSpeedButton48"), Qt::LeftButton);
    const QList<QLabel *> shown = links(form.get(), 4);
    QLabel *link = shown[1];
    QCOMPARE(link->font().pointSize(), 11);
    QCOMPARE(link->palette().color(QPalette::WindowText), colours::clNavy);
    QTest::mouseMove(link, link->rect().center());
    QCOMPARE(link->font().pointSize(), 12);
    QCOMPARE(link->palette().color(QPalette::WindowText), colours::clRed);
    QCOMPARE(shown[0]->font().pointSize(), 11);
    // Moving on to the next link leaves this one.
    QTest::mouseMove(shown[2], shown[2]->rect().center());
    QCOMPARE(link->font().pointSize(), 11);
    QCOMPARE(link->palette().color(QPalette::WindowText), colours::clNavy);
    QCOMPARE(shown[2]->palette().color(QPalette::WindowText), colours::clRed);
}

// Topics 1 to 39 live on the first screen and 40 to 74 on the second. Each topic's button name
// comes from topics() at index topic - 1.
void ExerciseMenuTest::everyHeadingShowsWholeAboveItsLinks()
{
    // With the course's own texts: topic 44's stored caption has no number, and
    // its heading takes three lines.
    auto form = makeForm();
    for (int topic = 1; topic <= 74; ++topic) {
        form->navigation()->openMenuScreen(topic <= 39 ? 1 : 2);
        QTest::mouseClick(topicButton(form.get(), QString::fromLatin1(topics()[topic - 1].button)), Qt::LeftButton);
        QCOMPARE(shownTopicPage(form.get()), QStringLiteral("P%1").arg(topic));
        QLabel *head = heading(form.get(), topic);
        const QString text = head->text();
        QVERIFY(!text.isEmpty());
        const QFontMetrics metrics(head->font());
        // The 1000 px height only gives the word-wrapped text room, so the measured height is the
        // full wrapped height and not cut to the label's own height.
        const QRect needed = metrics.boundingRect(QRect(0, 0, head->contentsRect().width(), 1000),
                                                  Qt::AlignCenter | Qt::TextWordWrap, text);
        // The leading under the last line may fall outside.
        QVERIFY2(needed.height() - metrics.leading() <= head->contentsRect().height(),
                 qPrintable(QStringLiteral("topic %1: \"%2\" needs %3 px, the heading is %4 px high")
                                .arg(topic)
                                .arg(text)
                                .arg(needed.height())
                                .arg(head->height())));
        const QList<QLabel *> shown = links(form.get(), topic);
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown.constFirst()->y() > head->geometry().bottom());
        // The last link must end inside the column, which pageLayout shows is 261 px high, so even
        // a three-line heading leaves room for every link.
        QVERIFY(shown.constLast()->geometry().bottom() < topicColumn(form.get())->height());
    }
}

// When twelvePoints is true, the caption must be drawn at 12 pt. Otherwise two lines at 12 pt are
// too wide for the button, and a smaller size is expected.
void ExerciseMenuTest::longCaptionsKeepTheirSizeWhereTwoLinesFit_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("twelvePoints");
    QTest::newRow("topic 1, one line") << 1 << "sSpeedButton1" << true;
    QTest::newRow("topic 39, wide button") << 1 << "sSpeedButton556" << true;
    QTest::newRow("topic 61, two lines fill the button") << 2 << "sSpeedButton580" << true;
    // Two lines at 12 pt are wider than the button: the largest size that fits.
    QTest::newRow("topic 20") << 1 << "sSpeedButton536" << false;
    QTest::newRow("topic 52") << 2 << "sSpeedButton566" << false;
    QTest::newRow("topic 55") << 2 << "sSpeedButton569" << false;
    QTest::newRow("topic 70") << 2 << "sSpeedButton587" << false;
}

// grab() paints the button off screen so that captionPointSize holds the size the painting chose.
// The fits check then measures the wrapped caption at a given size inside the button less 2 px at
// the sides and 1 px at the top and bottom.
void ExerciseMenuTest::longCaptionsKeepTheirSizeWhereTwoLinesFit()
{
    QFETCH(int, screen);
    QFETCH(QString, button);
    QFETCH(bool, twelvePoints);
    auto form = makeForm();
    form->navigation()->openMenuScreen(screen);
    QAbstractButton *b = topicButton(form.get(), button);
    b->grab(); // drawn as on the screen
    const qreal drawnSize = b->property("captionPointSize").toReal();
    const QRect inside = b->rect().adjusted(2, 1, -2, -1);
    const auto fits = [&](qreal pointSize) {
        QFont font = b->font();
        font.setPointSizeF(pointSize);
        const QRect needed = QFontMetrics(font).boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, b->text());
        return inside.contains(needed);
    };
    QVERIFY(fits(drawnSize));
    if (twelvePoints) {
        QCOMPARE(drawnSize, 12.0);
    } else {
        QVERIFY(drawnSize < 12.0);
        QVERIFY(drawnSize >= 10.0);
        // For a shrunk caption the drawn size must be at least 10 pt, and the next size half a
        // point larger must not fit, so no larger size in half-point steps fits the button.
        QVERIFY(!fits(drawnSize + 0.5));
    }
}

// The column is reset on return to the menu, but the screen is not. After Z118 is opened from
// topic 74, showing "zhat" by name brings back the second screen with the column at P0.
void ExerciseMenuTest::comingBackShowsLastScreenWithEmptyColumn()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image94"), Qt::LeftButton);
    QTest::mouseClick(topicButton(form.get(), "sSpeedButton583"), Qt::LeftButton);
    QTest::mouseClick(links(form.get(), 74).constFirst(), Qt::LeftButton);
    QCOMPARE(form->currentPageName(), QStringLiteral("Z118"));
    // The next-exercise button of Z118 switches to the menu by name.
    form->showPage(QStringLiteral("zhat"));
    QVERIFY(control(form.get(), "sScrollBox2")->isVisible());
    QVERIFY(control(form.get(), "sScrollBox1")->isHidden());
    QCOMPARE(shownTopicPage(form.get()), QStringLiteral("P0"));
}

// An ini with only an empty [Main] section leaves the captions, the heading and the link texts
// empty. The button keeps its place at 165, 3, and the empty second link of topic 2 still opens
// Z6.
void ExerciseMenuTest::emptyContentKeepsEverythingWorking()
{
    QTemporaryDir dir;
    auto form = makeForm(testsupport::writeIni(dir, QStringLiteral("[Main]\n")));
    QTest::mouseClick(control(form.get(), "Label1"), Qt::LeftButton);
    QAbstractButton *button = topicButton(form.get(), "sSpeedButton2");
    QCOMPARE(button->text(), QString());
    QCOMPARE(button->geometry(), QRect(165, 3, 150, 48));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(heading(form.get(), 2)->text(), QString());
    QLabel *link = links(form.get(), 2).value(1);
    QCOMPARE(link->text(), QString());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(form->currentPageName(), QStringLiteral("Z6"));
}

QTEST_MAIN(ExerciseMenuTest)
#include "test_exercisemenu.moc"
