// The navigation bar, the home page and the info panel, driven with real mouse
// events on the real window.
#include "common/colours.h"
#include "app/form.h"
#include "common/picturefiles.h"
#include "content/contenttable.h"
#include "navigation/navigation.h"
#include "navigation/navigationart.h"
#include "navigation/rulesviewer.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QWindow>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace kazgram;
using testsupport::control;
using testsupport::makeForm;

namespace {

// The picture files copied to a directory of their own, which becomes the
// current directory; `missing` is deleted there.
class PictureDir
{
public:
    // Copies every .bmp and .jpg from the run directory into the temporary directory. If a name is
    // given, it deletes that file there. It then makes that directory current, so lookups through
    // the current directory see only these copies. With the default empty name nothing is deleted,
    // and the directory holds pictures only, without the run directory's other files.
    explicit PictureDir(const QString &missing = QString())
        : m_previous(QDir::currentPath())
    {
        const QDir run(testsupport::runDir());
        for (const QString &name : run.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg")}, QDir::Files))
            QFile::copy(run.filePath(name), m_dir.filePath(name));
        if (!missing.isEmpty())
            QFile::remove(m_dir.filePath(missing));
        QDir::setCurrent(m_dir.path());
    }
    // The body restores the previous current directory before m_dir is destroyed, so the temporary
    // directory is no longer current when it is removed.
    ~PictureDir() { QDir::setCurrent(m_previous); }

private:
    // Declared before m_previous, so it is created first and destroyed last, even though the
    // initialiser list names only m_previous.
    QTemporaryDir m_dir;
    // The current directory at construction, which the destructor puts back.
    QString m_previous;
};

// Loads the file relative to the current directory, which PictureDir may have switched.
// Transparent pictures go through transparentBitmap, as the bar's entries do. The others make a
// round trip through QPixmap, so both sides of a comparison come from a pixmap.
QImage fileImage(const QString &fileName, bool transparent)
{
    const QImage image(QDir::current().filePath(fileName));
    return transparent ? transparentBitmap(image).toImage() : QPixmap::fromImage(image).toImage();
}

// Whether a picture control shows the picture file (drawn as the bar draws it).
bool shows(const QLabel *picture, const QString &fileName, bool transparent)
{
    return picture->pixmap().toImage() == fileImage(fileName, transparent);
}

// Compares the home picture with the title card art, converted through a pixmap the same way the
// control holds it.
bool showsTitleCard(const QLabel *home)
{
    return home->pixmap().toImage() == QPixmap::fromImage(art::homePage(art::HomePage::TitleCard)).toImage();
}

// The text colour a control shows, read from its palette's WindowText role.
QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

// A point of the window background between the home and the rules entries.
const QPoint kBarBackground(40, 134);

// Successive moves land one pixel apart, so that each is a real move even when
// the pointer already stands at the target.
QPoint nudge()
{
    // The counter is shared by all tests in the run. The first call gives (0, 1), the second (0,
    // 0), the third (0, 1) again.
    static int moves = 0;
    return QPoint(0, ++moves % 2);
}

// Moves the pointer to the widget's centre, offset by nudge, so the widget sees a real move onto
// it.
void pointAt(QWidget *w)
{
    QTest::mouseMove(w, w->rect().center() + nudge());
}

// Moves to kBarBackground, a point where childAt finds Image38, the window background. Any entry
// that is lit therefore gets its leave.
void leaveToBackground(TForm1 *form)
{
    QTest::mouseMove(form, kBarBackground + nudge());
}

// Counts the close events the window accepted.
class CloseWatcher : public QObject
{
public:
    // Number of Close events the filter has seen, each marked accepted.
    int accepted = 0;

protected:
    // Returning false lets every event, Close included, go on to the watched window after it has
    // been counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            event->accept();
            ++accepted;
        }
        return false;
    }
};

// Registered as the URL handler for the file scheme, it records each URL that QDesktopServices is
// asked to open, so no outside program starts.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // The slot named by the string "open" passed to setUrlHandler; it only appends.
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// Every test builds its own form with makeForm, finds controls by object name through control, and
// drives them with QTest mouse and key events. Each function ending in _data feeds rows to the
// test of the same name.
class NavigationBarTest : public QObject
{
    Q_OBJECT

private slots:
    void barControlsAtTheirPlaces_data();
    void barControlsAtTheirPlaces();
    void labelsStartTransparentWithTheirColours();
    void pagesAndPanelLieAboveTheBar();
    void homePageStartsWithTitleCard();
    void pointingAndLeavingAnEntry_data();
    void pointingAndLeavingAnEntry();
    void movingStraightFromRulesToExercises();
    void pointingAtHomeLeavesLabelsOpaqueForTheRun();
    void clicks_data();
    void clicks();
    void infoPanelStaysOnTopUntilClosed_data();
    void infoPanelStaysOnTopUntilClosed();
    void infoPanelShowsTheTrainerAndNothingInvented();
    void helpLinkOpensTheShippedHelpPage();
    void missingHelpPageShowsTheErrorBox();
    void escapeClosesTheInfoPanel_data();
    void escapeClosesTheInfoPanel();
    void homeCardsWorkLikeTheirBarEntries_data();
    void homeCardsWorkLikeTheirBarEntries();
    void windowBackgroundWritesTit1();
    void emptyTit1EmptiesExerciseLabels();
    void missingPictureStopsTheHandler_data();
    void missingPictureStopsTheHandler();
    void closeImageAndTitleBarEndAlike_data();
    void closeImageAndTitleBarEndAlike();
};

// Expected geometry of each navigation bar control in window coordinates; every one must be a
// direct child of the form.
void NavigationBarTest::barControlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Image2") << "Image2" << QRect(17, 67, 50, 50);
    QTest::newRow("Image5") << "Image5" << QRect(20, 151, 40, 40);
    QTest::newRow("Label33") << "Label33" << QRect(2, 197, 76, 19);
    QTest::newRow("Image4") << "Image4" << QRect(20, 249, 40, 40);
    QTest::newRow("Label1") << "Label1" << QRect(2, 296, 76, 19);
    QTest::newRow("Image94") << "Image94" << QRect(20, 328, 40, 40);
    QTest::newRow("Label220") << "Label220" << QRect(2, 374, 76, 19);
    QTest::newRow("Image92") << "Image92" << QRect(17, 431, 50, 50);
    QTest::newRow("Image96") << "Image96" << QRect(17, 504, 50, 50);
}

void NavigationBarTest::barControlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto form = makeForm();
    auto *w = control<QLabel>(form.get(), name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), form.get());
    QCOMPARE(w->geometry(), geometry);
    // Every entry, picture or label, shows the pointing hand cursor.
    QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(w->isVisible());
    // Only the pictures carry a pixmap; labels skip the alpha checks.
    if (name.startsWith(QLatin1String("Image"))) {
        QVERIFY(!w->pixmap().isNull());
        // Transparent drawing: the bottom-left pixel's colour is not drawn.
        const QImage shown = w->pixmap().toImage();
        QCOMPARE(qAlpha(shown.pixel(0, shown.height() - 1)), 0);
        // The centre pixel must stay opaque, which shows the whole picture was not made
        // transparent.
        QCOMPARE(qAlpha(shown.pixel(shown.width() / 2, shown.height() / 2)), 255);
    }
}

void NavigationBarTest::labelsStartTransparentWithTheirColours()
{
    auto form = makeForm();
    // Expected text and background colour of each label. The background colour sits in the palette
    // while autoFillBackground is off, so it only shows once a label is made opaque.
    const struct
    {
        const char *name;
        QColor text;
        QColor back;
    } labels[] = {{"Label33", colours::clGreen, colours::clInfoBk},
                  {"Label1", colours::clBlue, colours::clBtnFace},
                  {"Label220", colours::clBlue, colours::clInfoBk}};
    for (const auto &l : labels) {
        auto *label = control<QLabel>(form.get(), QString::fromLatin1(l.name));
        QVERIFY(label);
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(textColour(label), l.text);
        QCOMPARE(label->palette().color(QPalette::Window), l.back);
        // All three labels share font, wrapping, centring and plain text; 9 points is the rest
        // size that pointing raises to 12.
        QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(label->font().pointSize(), 9);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // Label1 and Label220 start with the same text; that is the text a tit1 value replaces when
    // the pointer reaches the background.
    QCOMPARE(control<QLabel>(form.get(), "Label33")->text(), QStringLiteral("ЕРЕЖЕ"));
    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(), QStringLiteral("ЖАТТЫҒУ"));
    QCOMPARE(control<QLabel>(form.get(), "Label220")->text(), QStringLiteral("ЖАТТЫҒУ"));
}

void NavigationBarTest::pagesAndPanelLieAboveTheBar()
{
    auto form = makeForm();
    auto *image38 = control<QLabel>(form.get(), "Image38");
    QVERIFY(image38);
    // Image38 covers the whole 912 by 640 window beneath everything else. Bar points such as (40,
    // 134) and (40, 5) hit it directly.
    QCOMPARE(image38->geometry(), QRect(0, 0, 912, 640));
    QVERIFY(!image38->pixmap().isNull());
    // Inside the page stack the page is seen, not the window background.
    QVERIFY(form->notebook()->isAncestorOf(form->childAt(400, 300)));
    QCOMPARE(form->childAt(40, 134), image38);
    QCOMPARE(form->childAt(40, 5), image38);
    // Once shown, Panel6 spans x 258 to 750 and y 96 to 570, so (300, 200) lands on it or on one
    // of its children.
    QWidget *panel = control(form.get(), "Panel6");
    panel->show();
    QVERIFY(panel->isAncestorOf(form->childAt(300, 200)) || form->childAt(300, 200) == panel);
}

void NavigationBarTest::homePageStartsWithTitleCard()
{
    auto form = makeForm();
    auto *home = control<QLabel>(form.get(), "Image95");
    QVERIFY(home);
    // The home picture is a child of the "glav" page, not of the window, and is sized 833 by 635.
    QCOMPARE(home->parentWidget(), form->page("glav"));
    QCOMPARE(home->geometry(), QRect(0, 0, 833, 635));
    QVERIFY(showsTitleCard(home));
    // The form starts on the home page.
    QCOMPARE(form->currentPageName(), QStringLiteral("glav"));
}

// Each entry appears twice, once pointed at by its picture and once by its label, since both must
// light the same pair. litFile and restFile are the picture's pointed and rest images; homeFile is
// the home picture shown meanwhile.
void NavigationBarTest::pointingAndLeavingAnEntry_data()
{
    QTest::addColumn<QString>("pointed");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("litFile");
    QTest::addColumn<QString>("restFile");
    QTest::addColumn<QString>("homeFile");
    QTest::addColumn<QColor>("restColour");
    QTest::newRow("rules picture") << "Image5" << "Image5" << "Label33" << "K2.bmp" << "K1.bmp" << "fon_glav_er.bmp"
                                   << colours::clGreen;
    QTest::newRow("rules label") << "Label33" << "Image5" << "Label33" << "K2.bmp" << "K1.bmp" << "fon_glav_er.bmp"
                                 << colours::clGreen;
    QTest::newRow("first screen picture") << "Image4" << "Image4" << "Label1" << "K1-2.bmp" << "K1-1.bmp"
                                          << "fon_glav_zhat.bmp" << colours::clBlue;
    QTest::newRow("first screen label") << "Label1" << "Image4" << "Label1" << "K1-2.bmp" << "K1-1.bmp"
                                        << "fon_glav_zhat.bmp" << colours::clBlue;
    QTest::newRow("second screen picture") << "Image94" << "Image94" << "Label220" << "K2-2.bmp" << "K2-1.bmp"
                                           << "fon_glav_zhat.bmp" << colours::clBlue;
    QTest::newRow("second screen label") << "Label220" << "Image94" << "Label220" << "K2-2.bmp" << "K2-1.bmp"
                                         << "fon_glav_zhat.bmp" << colours::clBlue;
}

void NavigationBarTest::pointingAndLeavingAnEntry()
{
    QFETCH(QString, pointed);
    QFETCH(QString, picture);
    QFETCH(QString, label);
    QFETCH(QString, litFile);
    QFETCH(QString, restFile);
    QFETCH(QString, homeFile);
    QFETCH(QColor, restColour);
    auto form = makeForm();
    auto *target = control<QLabel>(form.get(), pointed);
    auto *pic = control<QLabel>(form.get(), picture);
    auto *lab = control<QLabel>(form.get(), label);
    auto *home = control<QLabel>(form.get(), "Image95");

    // Pointing lights the entry: the lit picture, the label at 12 points in red, and that entry's
    // home picture.
    pointAt(target);
    QVERIFY(shows(pic, litFile, true));
    QCOMPARE(lab->font().pointSize(), 12);
    QCOMPARE(textColour(lab), colours::clRed);
    QVERIFY(shows(home, homeFile, false));

    // Leaving restores the rest picture, 9 points, the label's own colour and the plain home
    // picture.
    leaveToBackground(form.get());
    QVERIFY(shows(pic, restFile, true));
    QCOMPARE(lab->font().pointSize(), 9);
    QCOMPARE(textColour(lab), restColour);
    QVERIFY(shows(home, QStringLiteral("fon_glav.bmp"), false));
    // Pointing changes the home picture even while another page is shown.
    form->showPage(QStringLiteral("Z7"));
    pointAt(target);
    QVERIFY(shows(home, homeFile, false));
    // Pointing does not navigate: the page stays Z7.
    QCOMPARE(form->currentPageName(), QStringLiteral("Z7"));
}

// Moving from one entry to another without crossing the background must run the first entry's
// leave as well as the second entry's pointing.
void NavigationBarTest::movingStraightFromRulesToExercises()
{
    auto form = makeForm();
    pointAt(control(form.get(), "Image5"));
    pointAt(control(form.get(), "Image4"));
    // Afterwards the home picture belongs to the exercises entry, Image5 is back at rest and only
    // Label1 is lit.
    QVERIFY(shows(control<QLabel>(form.get(), "Image95"), QStringLiteral("fon_glav_zhat.bmp"), false));
    QVERIFY(shows(control<QLabel>(form.get(), "Image5"), QStringLiteral("K1.bmp"), true));
    QCOMPARE(control(form.get(), "Label33")->font().pointSize(), 9);
    QCOMPARE(textColour(control(form.get(), "Label1")), colours::clRed);
}

// Pointing at the home entry makes all three labels opaque, with a clInfoBk background and blue
// text, and nothing turns the background back. Each label's own leave restores only its text
// colour, here green for Label33.
void NavigationBarTest::pointingAtHomeLeavesLabelsOpaqueForTheRun()
{
    auto form = makeForm();
    auto *image2 = control<QLabel>(form.get(), "Image2");
    const QStringList labels{QStringLiteral("Label1"), QStringLiteral("Label33"), QStringLiteral("Label220")};
    pointAt(image2);
    QVERIFY(shows(image2, QStringLiteral("glav2.bmp"), true));
    for (const QString &name : labels) {
        QWidget *l = control(form.get(), name);
        QVERIFY(l->autoFillBackground());
        QCOMPARE(l->palette().color(QPalette::Window), colours::clInfoBk);
        QCOMPARE(textColour(l), colours::clBlue);
    }
    leaveToBackground(form.get());
    QVERIFY(shows(image2, QStringLiteral("glav1.bmp"), true));
    // Still opaque; the rules label stays blue until it is pointed at and left.
    auto *label33 = control(form.get(), "Label33");
    QVERIFY(label33->autoFillBackground());
    QCOMPARE(textColour(label33), colours::clBlue);
    pointAt(control(form.get(), "Image5"));
    leaveToBackground(form.get());
    // Label33's own leave restores green, but all backgrounds stay opaque clInfoBk.
    QCOMPARE(textColour(label33), colours::clGreen);
    for (const QString &name : labels) {
        QVERIFY(control(form.get(), name)->autoFillBackground());
        QCOMPARE(control(form.get(), name)->palette().color(QPalette::Window), colours::clInfoBk);
    }
}

// Which page each click leads to. Screen 0 means no scroll box is checked; 1 and 2 name the
// exercise screen whose scroll box must be the only one visible.
void NavigationBarTest::clicks_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("screen");
    QTest::newRow("home") << "Image2" << "glav" << 0;
    QTest::newRow("rules picture") << "Image5" << "erezhe" << 0;
    QTest::newRow("rules label") << "Label33" << "erezhe" << 0;
    QTest::newRow("first screen picture") << "Image4" << "zhat" << 1;
    QTest::newRow("first screen label") << "Label1" << "zhat" << 1;
    QTest::newRow("second screen picture") << "Image94" << "zhat" << 2;
    QTest::newRow("second screen label") << "Label220" << "zhat" << 2;
}

void NavigationBarTest::clicks()
{
    QFETCH(QString, clicked);
    QFETCH(QString, page);
    QFETCH(int, screen);
    auto form = makeForm();
    // Starting on Z20, an exercise page, so every row's click has to change the page.
    form->showPage(QStringLiteral("Z20"));
    QTest::mouseClick(control(form.get(), clicked), Qt::LeftButton);
    QCOMPARE(form->currentPageName(), page);
    // The rules viewer opens on page1.jpg in the current directory.
    if (page == QLatin1String("erezhe")) {
        auto *browser = control<LessonBrowser>(form.get(), "WebBrowser1");
        QCOMPARE(browser->location(), QDir::currentPath() + QStringLiteral("/page1.jpg"));
    }
    if (screen != 0) {
        // Screen 1 shows only sScrollBox1, and screen 2 only sScrollBox2.
        QCOMPARE(control(form.get(), "sScrollBox1")->isVisible(), screen == 1);
        QCOMPARE(control(form.get(), "sScrollBox2")->isVisible(), screen == 2);
    }
}

// Each row clicks a different control at a point inside it, and every such click must hide the
// panel. Clicks on bar entries in between leave it open.
void NavigationBarTest::infoPanelStaysOnTopUntilClosed_data()
{
    QTest::addColumn<QString>("closer");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("panel picture") << "Image97" << QPoint(50, 50);
    QTest::newRow("home page picture") << "Image95" << QPoint(40, 40);
    QTest::newRow("window background") << "Image38" << kBarBackground;
    QTest::newRow("home entry") << "Image2" << QPoint(25, 25);
}

void NavigationBarTest::infoPanelStaysOnTopUntilClosed()
{
    QFETCH(QString, closer);
    QFETCH(QPoint, where);
    auto form = makeForm();
    QWidget *panel = control(form.get(), "Panel6");
    QTest::mouseClick(control(form.get(), "Image92"), Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->geometry(), QRect(258, 96, 492, 474));
    // Image97 covers the panel's whole 492 by 474 area.
    QCOMPARE(control(form.get(), "Image97")->geometry(), QRect(0, 0, 492, 474));

    // The rules viewer opens under the still-open panel.
    QTest::mouseClick(control(form.get(), "Label33"), Qt::LeftButton);
    QCOMPARE(form->currentPageName(), QStringLiteral("erezhe"));
    QVERIFY(panel->isVisible());
    // (400, 300) lies inside the panel's area of x 258 to 750 and y 96 to 570, so the panel, not
    // the viewer, is on top there.
    QVERIFY(panel->isAncestorOf(form->childAt(400, 300)));
    // The exercise entry leads to "zhat" and also leaves the panel open.
    QTest::mouseClick(control(form.get(), "Image4"), Qt::LeftButton);
    QVERIFY(panel->isVisible());

    // Image95 lives on the "glav" page, while the last click left "zhat" showing, so the home page
    // is shown before Image95 is clicked.
    if (closer == QLatin1String("Image95"))
        form->showPage(QStringLiteral("glav"));
    // The click lands at where, in the closer's own coordinates; for Image38 that is
    // kBarBackground, outside the panel.
    QTest::mouseClick(control(form.get(), closer), Qt::LeftButton, {}, where);
    QVERIFY(panel->isHidden());
}

void NavigationBarTest::infoPanelShowsTheTrainerAndNothingInvented()
{
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image92"), Qt::LeftButton);
    QWidget *panel = control(form.get(), "Panel6");
    // The version the project declares.
    QFile project(QStringLiteral(KAZGRAM_SOURCE_DIR "/CMakeLists.txt"));
    QVERIFY(project.open(QIODevice::ReadOnly));
    // Takes the first capture group after "project(kazgram VERSION ", the digits and dots of the
    // declared version. An empty result fails the check that follows.
    const QString declared = QRegularExpression(QStringLiteral("project\\(kazgram VERSION ([0-9.]+)"))
                                 .match(QString::fromUtf8(project.readAll()))
                                 .captured(1);
    QVERIFY(!declared.isEmpty());
    auto *version = control<QLabel>(panel, "infoVersion");
    QVERIFY(version->isVisible());
    // The version appears twice in the line, with both %1 places filled by the same value.
    QCOMPARE(version->text(), QStringLiteral("Нұсқа %1 · Версия %1").arg(declared));
    QCOMPARE(version->textFormat(), Qt::PlainText);
    // Checked in panel coordinates: the label must lie wholly within the panel's 492 by 474 area.
    QVERIFY(QRect(0, 0, 492, 474).contains(version->geometry()));
    // No address, telephone, web site or mail address that nobody answers.
    QVERIFY(!control(panel, "sWebLabel2"));
    // Every label in the panel, at any depth, is scanned for these fragments; a failure prints the
    // offending text.
    for (const QLabel *label : panel->findChildren<QLabel *>()) {
        for (const char *invented : {"@", "mailto", "http", "example", "+7", "Тел"})
            QVERIFY2(!label->text().contains(QLatin1String(invented)), qPrintable(label->text()));
    }
    // A click on the version line is a click on the panel's picture.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, version->mapTo(form.get(), version->rect().center()));
    QVERIFY(panel->isHidden());
}

void NavigationBarTest::helpLinkOpensTheShippedHelpPage()
{
    // Registered before the form is built, so the help link's open request for the file scheme
    // reaches the catcher.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image92"), Qt::LeftButton);
    auto *help = control<QLabel>(form.get(), "sWebLabel1");
    QVERIFY(help->isVisible());
    QCOMPARE(help->text(), QStringLiteral("Анықтама · Справка"));
    // Centred in the panel: 246 is half of its 492 width, with one pixel of rounding allowed.
    QCOMPARE(help->y(), 360);
    QVERIFY(qAbs(help->geometry().center().x() - 246) <= 1);
    QCOMPARE(help->font().pointSize(), 11);
    QVERIFY(help->font().underline());
    QCOMPARE(textColour(help), colours::clBlue);
    QCOMPARE(help->cursor().shape(), Qt::PointingHandCursor);
    // Pointing turns the link red; moving onto the panel's picture turns it blue again.
    pointAt(help);
    QCOMPARE(textColour(help), colours::clRed);
    QTest::mouseMove(control(form.get(), "Image97"), QPoint(20, 20));
    QCOMPARE(textColour(help), colours::clBlue);
    QTest::mouseClick(help, Qt::LeftButton);
    // Unregistered as soon as the click is done, before the checks of what was caught.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    // The link must ask, exactly once, for help.html in the current directory as an absolute local
    // file URL.
    const QString page = QDir::current().absoluteFilePath(QStringLiteral("help.html"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(page)});
    // Opening the help does not close the panel.
    QVERIFY(control(form.get(), "Panel6")->isVisible());
    // The page the build put there is the one in the sources, in both languages.
    QFile shipped(page);
    QFile source(QStringLiteral(KAZGRAM_SOURCE_DIR "/data/help.html"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray text = shipped.readAll();
    // The shipped file must be byte-for-byte equal to the source copy, and then contain each
    // listed word.
    QCOMPARE(text, source.readAll());
    for (const char *word : {"ТЕКСЕРУ", "ҚАЙТАЛАУ", "ҚАТЕНІ ТҮЗЕУ", "КЕЛЕСІ", "Проверить ответы"})
        QVERIFY2(text.contains(word), word);
}

void NavigationBarTest::missingHelpPageShowsTheErrorBox()
{
    PictureDir pictures; // pictures only: no help page there
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    auto form = makeForm();
    QTest::mouseClick(control(form.get(), "Image92"), Qt::LeftButton);
    {
        // The catcher is scoped to the one click; exactly one box must appear, and its text must
        // name help.html.
        testsupport::MessageBoxCatcher boxes;
        QTest::mouseClick(control(form.get(), "sWebLabel1"), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.texts().constFirst().contains(QLatin1String("help.html")));
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // With the page missing, nothing is handed to the URL handler and the panel stays open.
    QVERIFY(catcher.urls.isEmpty());
    QVERIFY(control(form.get(), "Panel6")->isVisible());
}

// Each row puts a different page under the panel. The rules row reaches its page by clicking
// Label33, which leaves the lesson list focused as its row name says.
void NavigationBarTest::escapeClosesTheInfoPanel_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("home page") << "glav";
    QTest::newRow("rules viewer, lesson list focused") << "erezhe";
    QTest::newRow("exercise page") << "Z24";
}

void NavigationBarTest::escapeClosesTheInfoPanel()
{
    QFETCH(QString, page);
    auto form = makeForm();
    if (page == QLatin1String("erezhe"))
        QTest::mouseClick(control(form.get(), "Label33"), Qt::LeftButton);
    else
        form->showPage(page);
    QWidget *panel = control(form.get(), "Panel6");
    QTest::mouseClick(control(form.get(), "Image92"), Qt::LeftButton);
    QVERIFY(panel->isVisible());
    // Escape goes to whichever widget has focus, or to the form if none does, so the key arrives
    // where a real key press would.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(panel->isHidden());
    QCOMPARE(form->currentPageName(), page);
    // With the panel closed, Escape changes nothing.
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(panel->isHidden());
    QCOMPARE(form->currentPageName(), page);
    // The panel can still be opened again after Escape closed it.
    QTest::mouseClick(control(form.get(), "Image92"), Qt::LeftButton);
    QVERIFY(panel->isVisible());
}

// Each home card is paired with its bar entry, that entry's picture, the entry's lit picture and
// the home picture it shows.
void NavigationBarTest::homeCardsWorkLikeTheirBarEntries_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("entryPicture");
    QTest::addColumn<QString>("litFile");
    QTest::addColumn<QString>("homeFile");
    QTest::newRow("rules card") << "rulesCard" << "Label33" << "Image5" << "K2.bmp" << "fon_glav_er.bmp";
    QTest::newRow("exercises card") << "exercisesCard" << "Label1" << "Image4" << "K1-2.bmp" << "fon_glav_zhat.bmp";
}

void NavigationBarTest::homeCardsWorkLikeTheirBarEntries()
{
    QFETCH(QString, card);
    QFETCH(QString, entry);
    QFETCH(QString, entryPicture);
    QFETCH(QString, litFile);
    QFETCH(QString, homeFile);
    auto form = makeForm();
    auto *home = control<QLabel>(form.get(), "Image95");
    // Cards are looked up among the children of the "glav" page.
    QWidget *c = control(form->page("glav"), card);
    QVERIFY(c);
    QVERIFY(c->isVisible());
    QCOMPARE(c->cursor().shape(), Qt::PointingHandCursor);
    // The card stands where the home picture draws it, inside the page.
    QVERIFY(home->geometry().contains(c->geometry()));
    // childAt at the card's centre, mapped to form coordinates, must find the card itself, so
    // nothing covers it.
    QCOMPARE(form->childAt(c->mapTo(form.get(), c->rect().center())), c);

    // Pointing at the card lights it and its bar entry; leaving puts both out.
    leaveToBackground(form.get());
    pointAt(c);
    QVERIFY(shows(home, homeFile, false));
    QVERIFY(shows(control<QLabel>(form.get(), entryPicture), litFile, true));
    QCOMPARE(textColour(control(form.get(), entry)), colours::clRed);
    // Moving to (40, 40) on the home picture, away from the card, is the leave; the entry drops
    // back to 9 points.
    QTest::mouseMove(home, QPoint(40, 40));
    QVERIFY(shows(home, QStringLiteral("fon_glav.bmp"), false));
    QCOMPARE(control(form.get(), entry)->font().pointSize(), 9);

    // Where the bar entry leads, with what it shows there.
    const auto shownState = [&form] {
        QStringList state{form->currentPageName()};
        if (form->currentPageName() == QLatin1String("erezhe"))
            state << control<LessonBrowser>(form.get(), "WebBrowser1")->location();
        if (form->currentPageName() == QLatin1String("zhat"))
            state << QString::number(control(form.get(), "sScrollBox1")->isVisible())
                  << QString::number(control(form.get(), "sScrollBox2")->isVisible());
        return state;
    };
    QTest::mouseClick(control(form.get(), entry), Qt::LeftButton);
    const QStringList byEntry = shownState();
    // The entry must have navigated away from home, or the later comparison would prove nothing.
    QVERIFY(byEntry.constFirst() != QLatin1String("glav"));
    // Away to the other screen or lesson, then home and the card.
    form->navigation()->openMenuScreen(2);
    form->navigation()->openLesson(5, 4);
    QTest::mouseClick(control(form.get(), "Image2"), Qt::LeftButton);
    QCOMPARE(form->currentPageName(), QStringLiteral("glav"));
    // The card must bring back the same page, and the same screen or location, as its bar entry
    // did.
    QTest::mouseClick(c, Qt::LeftButton);
    QCOMPARE(shownState(), byEntry);
}

// The form is built from an ini with tit1 set. Leaving to the background copies tit1 into both
// exercise labels, while the rules label keeps its own text.
void NavigationBarTest::windowBackgroundWritesTit1()
{
    QTemporaryDir dir;
    auto form = makeForm(testsupport::writeIni(dir, QStringLiteral("[Main]\ntit1=Жаттығулар\n")));
    leaveToBackground(form.get());
    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(), QStringLiteral("Жаттығулар"));
    QCOMPARE(control<QLabel>(form.get(), "Label220")->text(), QStringLiteral("Жаттығулар"));
    QCOMPARE(control<QLabel>(form.get(), "Label33")->text(), QStringLiteral("ЕРЕЖЕ"));
}

// The form is built from an ini without a tit1 key. The same leave empties both exercise labels,
// yet the entries still light up and navigate.
void NavigationBarTest::emptyTit1EmptiesExerciseLabels()
{
    QTemporaryDir dir;
    auto form = makeForm(testsupport::writeIni(dir, QStringLiteral("[Main]\nga=x\n")));
    leaveToBackground(form.get());
    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(), QString());
    QCOMPARE(control<QLabel>(form.get(), "Label220")->text(), QString());
    pointAt(control(form.get(), "Image4"));
    QVERIFY(shows(control<QLabel>(form.get(), "Image4"), QStringLiteral("K1-2.bmp"), true));
    QTest::mouseClick(control(form.get(), "Image94"), Qt::LeftButton);
    QCOMPARE(form->currentPageName(), QStringLiteral("zhat"));
}

// missing is deleted from the pictures, and pointed is the control to point at. leave says whether
// the failing picture is one the leave needs, so that the pointer moves on to the background.
void NavigationBarTest::missingPictureStopsTheHandler_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("pointed");
    QTest::addColumn<bool>("leave");
    QTest::newRow("lit rules picture") << "K2.bmp" << "Image5" << false;
    QTest::newRow("rules home picture") << "fon_glav_er.bmp" << "Label33" << false;
    QTest::newRow("rest rules picture") << "K1.bmp" << "Image5" << true;
    QTest::newRow("plain home picture") << "fon_glav.bmp" << "Image94" << true;
    QTest::newRow("lit home entry") << "glav2.bmp" << "Image2" << false;
    QTest::newRow("lit info entry") << "info2.bmp" << "Image92" << false;
    QTest::newRow("rest close entry") << "close1.bmp" << "Image96" << true;
}

void NavigationBarTest::missingPictureStopsTheHandler()
{
    QFETCH(QString, missing);
    QFETCH(QString, pointed);
    QFETCH(bool, leave);
    PictureDir pictures(missing);
    auto form = makeForm();
    auto *target = control<QLabel>(form.get(), pointed);
    auto *home = control<QLabel>(form.get(), "Image95");
    // The label paired with pointed: Image5 and Label33 go with Label33, Image94 with Label220,
    // and every other control with Label1.
    const QString label = pointed == QLatin1String("Image5") || pointed == QLatin1String("Label33") ? QStringLiteral("Label33")
                          : pointed == QLatin1String("Image94")                                    ? QStringLiteral("Label220")
                                                                                                   : QStringLiteral("Label1");
    auto *lab = control<QLabel>(form.get(), label);
    // Start from the window background, so that no entry is left on the way.
    leaveToBackground(form.get());
    // Snapshot of the home picture after the leave, used where the home picture must not change.
    const QImage homeBefore = home->pixmap().toImage();
    {
        // Exactly one error box must appear over the whole pointing and optional leave, and its
        // text must name the missing file.
        testsupport::MessageBoxCatcher boxes;
        pointAt(target);
        if (leave)
            leaveToBackground(form.get());
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.texts().constFirst().contains(missing));
    }
    if (missing == QLatin1String("K2.bmp")) {
        // Neither the label nor the home picture changed.
        QCOMPARE(lab->font().pointSize(), 9);
        QCOMPARE(textColour(lab), colours::clGreen);
        QCOMPARE(home->pixmap().toImage(), homeBefore);
    } else if (missing == QLatin1String("fon_glav_er.bmp")) {
        QVERIFY(shows(control<QLabel>(form.get(), "Image5"), QStringLiteral("K2.bmp"), true));
        QCOMPARE(lab->font().pointSize(), 12);
        QCOMPARE(home->pixmap().toImage(), homeBefore);
    } else if (missing == QLatin1String("K1.bmp")) {
        // The leave stopped at once: the label stays large and red.
        QVERIFY(shows(target, QStringLiteral("K2.bmp"), true));
        QCOMPARE(lab->font().pointSize(), 12);
        QVERIFY(shows(home, QStringLiteral("fon_glav_er.bmp"), false));
    } else if (missing == QLatin1String("fon_glav.bmp")) {
        QVERIFY(shows(target, QStringLiteral("K2-1.bmp"), true));
        QCOMPARE(lab->font().pointSize(), 9);
        QVERIFY(shows(home, QStringLiteral("fon_glav_zhat.bmp"), false));
    } else if (missing == QLatin1String("glav2.bmp")) {
        for (const char *name : {"Label1", "Label33", "Label220"})
            QVERIFY(!control(form.get(), QString::fromLatin1(name))->autoFillBackground());
    }
    // The program goes on: other entries and clicks still work.
    pointAt(control(form.get(), "Image4"));
    QVERIFY(shows(control<QLabel>(form.get(), "Image4"), QStringLiteral("K1-2.bmp"), true));
    QTest::mouseClick(control(form.get(), "Label1"), Qt::LeftButton);
    QCOMPARE(form->currentPageName(), QStringLiteral("zhat"));
    // The window is still open after the error box.
    QVERIFY(form->isVisible());
}

// Closing through the close picture or through the window system must each lead to exactly one
// accepted close event.
void NavigationBarTest::closeImageAndTitleBarEndAlike_data()
{
    QTest::addColumn<bool>("throughImage");
    QTest::newRow("close image") << true;
    QTest::newRow("title bar close box") << false;
}

void NavigationBarTest::closeImageAndTitleBarEndAlike()
{
    QFETCH(bool, throughImage);
    auto form = makeForm();
    CloseWatcher closes;
    // Installed before the close, so every Close event that reaches the form is counted.
    form->installEventFilter(&closes);
    if (throughImage) {
        pointAt(control(form.get(), "Image96"));
        // Pointing first lights the close picture, just as a real click is preceded by a move.
        QVERIFY(shows(control<QLabel>(form.get(), "Image96"), QStringLiteral("close2.bmp"), true));
        QTest::mouseClick(control(form.get(), "Image96"), Qt::LeftButton);
    } else {
        // What the title bar's close box asks of the window.
        QVERIFY(form->windowHandle()->close());
    }
    // Either way the window ends hidden after one close event; a second event on the image path
    // would make the count 2.
    QVERIFY(!form->isVisible());
    QCOMPARE(closes.accepted, 1);
}

// Creates the application object and runs every private slot of NavigationBarTest, each data row
// included.
QTEST_MAIN(NavigationBarTest)
#include "test_navigationbar.moc"
