/*
 * Builds the window's left navigation bar, the home page cards and the info panel, and opens the
 * rules viewer and the exercise menu when asked. build() makes the bar and the home page, then
 * registers a page builder so the "erezhe" and "zhat" pages create their RulesViewer and
 * ExerciseMenu lazily through rules() and menu(). Each BarEntry from barEntries() bundles a
 * picture, a label, three picture files, a colour and a click action. entryHandlers turns an entry
 * into click, point and leave handlers, which the bar picture, its label and the matching home
 * card all share. Pointing and leaving swap pictures loaded from files, recolour labels and
 * repaint Image95, the home picture created by buildHomePage. The info panel's contents are built
 * on its first show, guarded by m_panelBuilt.
 */
#include "navigation/navigation.h"

#include "common/colours.h"
#include "app/form.h"
#include "app/version.h"
#include "common/outsidefiles.h"
#include "common/picturefiles.h"
#include "content/contenttable.h"
#include "navigation/exercisemenu.h"
#include "navigation/navigationart.h"
#include "navigation/controls.h"
#include "navigation/rulesviewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QShortcut>
#include <QStackedWidget>
#include <QUrl>

namespace kazgram {

namespace {

// Bar pictures start from the unlit drawing of their icon (barIcon with lit false). Their pointing
// handlers later replace it with pictures loaded from files.
QLabel *barPicture(QWidget *parent, const QString &name, const QRect &geometry, art::BarIcon icon)
{
    QLabel *label = pictureControl(parent, name, geometry, art::barIcon(icon, false), true);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Bar label point sizes: entryLeaving restores 9 and entryPointing sets 12. The help link keeps 11
// in both its states and changes only its colour.
constexpr int kLabelRestSize = 9;
constexpr int kLabelLitSize = 12;
constexpr int kLinkSize = 11;

} // namespace

// Parented to the form as a QObject, so the form's destruction deletes this object.
Navigation::Navigation(TForm1 *form)
    : QObject(form)
    , m_form(form)
{
}

Navigation::~Navigation() = default;

void Navigation::build()
{
    // Panel6 is found by object name and is never null-checked. It must exist before build() runs,
    // because the raise below, showInfoPanel and hideInfoPanel all dereference it.
    m_panel = m_form->findChild<QWidget *>(QStringLiteral("Panel6"));
    buildBar();
    buildHomePage();
    // The rules viewer, the exercise menu and the info panel's contents are
    // built the first time they are needed, so start-up stays light.
    m_form->addPageBuilder([this](QWidget *page) {
        // The builder returns true only for the two page names it handles, and false for any other
        // page.
        if (page->objectName() == QLatin1String("erezhe")) {
            rules();
            return true;
        }
        if (page->objectName() == QLatin1String("zhat")) {
            menu();
            return true;
        }
        return false;
    });
    // The bar and the window background lie beneath the two child windows.
    m_form->notebook()->raise();
    // Raised after the notebook so that, where the two overlap, the info panel is drawn on top.
    m_panel->raise();
}

// Makes a 76×19 caption at x 2, centred and wrapping. The background colour goes into the palette,
// but auto-fill stays off, so it is not painted until Image2MouseMove turns fill on.
QLabel *Navigation::barLabel(const QString &name, int top, const QString &caption, const QColor &colour,
                             const QColor &background)
{
    auto *label = new QLabel(caption, m_form);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(2, top, 76, 19);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(timesNewRoman(kLabelRestSize));
    label->setCursor(Qt::PointingHandCursor);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Window, background);
    label->setPalette(pal);
    label->setAutoFillBackground(false);
    return label;
}

void Navigation::buildBar()
{
    using art::BarIcon;
    // Covers the whole client area and is created before the other bar widgets. Qt stacks later
    // siblings above earlier ones, so every bar picture lies on top of this background.
    Image38 = pictureControl(m_form, QStringLiteral("Image38"), QRect(0, 0, TForm1::kClientWidth, TForm1::kClientHeight),
                             art::windowBackground(), false);
    Image38->setScaledContents(true);
    // The handler sets are {click, point, leave}. Clicking the background hides the info panel,
    // pointing at it resets the exercise labels' text, and it has no leave handler.
    attachPointerHandlers(Image38, {[this] { hideInfoPanel(); }, [this] { Image38MouseMove(); }, {}});

    // The home, info and close pictures are 50 px and the rest 40 px. These match the two sides
    // barIcon draws.
    Image2 = barPicture(m_form, QStringLiteral("Image2"), QRect(17, 67, 50, 50), BarIcon::Home);
    Image5 = barPicture(m_form, QStringLiteral("Image5"), QRect(20, 151, 40, 40), BarIcon::Rules);
    // Each label sits just under its picture; for example, Image5 ends at y 191 and Label33 starts
    // at 197.
    Label33 = barLabel(QStringLiteral("Label33"), 197, QStringLiteral("ЕРЕЖЕ"), colours::clGreen, colours::clInfoBk);
    Image4 = barPicture(m_form, QStringLiteral("Image4"), QRect(20, 249, 40, 40), BarIcon::ExercisesFirst);
    Label1 = barLabel(QStringLiteral("Label1"), 296, QStringLiteral("ЖАТТЫҒУ"), colours::clBlue, colours::clBtnFace);
    Image94 = barPicture(m_form, QStringLiteral("Image94"), QRect(20, 328, 40, 40), BarIcon::ExercisesSecond);
    Label220 = barLabel(QStringLiteral("Label220"), 374, QStringLiteral("ЖАТТЫҒУ"), colours::clBlue, colours::clInfoBk);
    Image92 = barPicture(m_form, QStringLiteral("Image92"), QRect(17, 431, 50, 50), BarIcon::Info);
    Image96 = barPicture(m_form, QStringLiteral("Image96"), QRect(17, 504, 50, 50), BarIcon::Close);
    // The bar's pictures show no word a screen reader could read: each is named.
    Image2->setAccessibleName(QStringLiteral("Басты бет / Главная страница"));
    Image5->setAccessibleName(QStringLiteral("Ережелер / Правила"));
    Image4->setAccessibleName(QStringLiteral("Жаттығулар: 1–39 тақырыптар / Упражнения: темы 1–39"));
    Image94->setAccessibleName(QStringLiteral("Жаттығулар: 40–74 тақырыптар / Упражнения: темы 40–74"));
    Image92->setAccessibleName(QStringLiteral("Ақпарат / Информация"));
    Image96->setAccessibleName(QStringLiteral("Жабу / Закрыть"));

    // Home: a click shows the "glav" page and hides the panel, pointing lights the labels, and
    // leaving reloads glav1.bmp.
    attachPointerHandlers(Image2, {[this] {
                                       m_form->showPage(QStringLiteral("glav"));
                                       hideInfoPanel();
                                   },
                                   [this] { Image2MouseMove(); },
                                   [this] { loadPictureInto(Image2, QStringLiteral("glav1.bmp"), true); }});

    // The picture and the label of one entry share their handlers.
    for (const BarEntry &e : barEntries()) {
        // Each call to entryHandlers builds fresh closures that hold their own copy of the entry.
        attachPointerHandlers(e.picture, entryHandlers(e));
        attachPointerHandlers(e.label, entryHandlers(e));
    }

    // Info: a click shows the panel, and pointing and leaving swap between info2.bmp and
    // info1.bmp.
    attachPointerHandlers(Image92, {[this] { showInfoPanel(); },
                                    [this] { loadPictureInto(Image92, QStringLiteral("info2.bmp"), true); },
                                    [this] { loadPictureInto(Image92, QStringLiteral("info1.bmp"), true); }});
    // Close: a click closes the form, and pointing and leaving swap the close pictures.
    attachPointerHandlers(Image96, {[this] { m_form->close(); },
                                    [this] { loadPictureInto(Image96, QStringLiteral("close2.bmp"), true); },
                                    [this] { loadPictureInto(Image96, QStringLiteral("close1.bmp"), true); }});
}

QVector<Navigation::BarEntry> Navigation::barEntries()
{
    // Builds a new vector from the member pointers as they are at the time of the call. It is only
    // correct after buildBar has created the pictures and labels; called earlier, its entries
    // would hold null pointers. Both exercise entries share fon_glav_zhat.bmp as their home
    // picture.
    return {
        {Image5, Label33, "K2.bmp", "K1.bmp", "fon_glav_er.bmp", colours::clGreen, [this] { openRulesAtLessonOne(); }},
        {Image4, Label1, "K1-2.bmp", "K1-1.bmp", "fon_glav_zhat.bmp", colours::clBlue, [this] { openMenuScreen(1); }},
        {Image94, Label220, "K2-2.bmp", "K2-1.bmp", "fon_glav_zhat.bmp", colours::clBlue, [this] { openMenuScreen(2); }},
    };
}

// The entry is captured by value, so the handlers outlive the vector returned by barEntries and
// the temporary cards of buildHomePage.
PointerHandlers Navigation::entryHandlers(const BarEntry &e)
{
    return {e.open,
            [this, e] { entryPointing(e.picture, QString::fromLatin1(e.litFile), e.label, QString::fromLatin1(e.homeFile)); },
            [this, e] { entryLeaving(e.picture, QString::fromLatin1(e.restFile), e.label, e.colour); }};
}

void Navigation::buildHomePage()
{
    // The "glav" page must already exist on the form, since the result is used as a parent without
    // a check.
    QWidget *glav = m_form->page(QStringLiteral("glav"));
    // Image95 starts as the drawn TitleCard art. entryPointing and entryLeaving later replace it
    // with pictures loaded from files.
    Image95 = pictureControl(glav, QStringLiteral("Image95"), QRect(0, 0, 833, 635), art::homePage(art::HomePage::TitleCard),
                             false);
    attachPointerHandlers(Image95, {[this] { hideInfoPanel(); }, {}, {}});

    // The two cards of the home page are the rules entry and the first exercise
    // entry of the bar: the same click, and pointing at a card lights it (the
    // home picture's variant for the entry) together with its bar entry.
    const QVector<BarEntry> entries = barEntries();
    // entry is a reference into the local `entries` vector, which lives only until this function
    // returns. It stays valid here because entryHandlers copies the entry into its closures.
    const struct
    {
        const char *name;
        QRect geometry;
        const BarEntry &entry;
        const char *title;
    } cards[] = {{"rulesCard", art::homePageCard(false), entries[0], "ЕРЕЖЕ"},
                 {"exercisesCard", art::homePageCard(true), entries[1], "ЖАТТЫҒУ"}};
    for (const auto &card : cards) {
        // Each card is a bare widget laid over the card drawn in the art. It gets the same
        // rectangle from homePageCard, and since it is created after Image95 it stacks above it
        // and receives the pointer events.
        auto *w = new QWidget(glav);
        w->setObjectName(QString::fromLatin1(card.name));
        w->setGeometry(card.geometry);
        w->setAccessibleName(QString::fromUtf8(card.title));
        w->setCursor(Qt::PointingHandCursor);
        attachPointerHandlers(w, entryHandlers(card.entry));
    }
}

void Navigation::buildInfoPanel()
{
    // Fills the panel with the 492×474 art of infoPanel, which has the same size.
    QLabel *Image97 = pictureControl(m_panel, QStringLiteral("Image97"), QRect(0, 0, 492, 474), art::infoPanel(), false);
    attachPointerHandlers(Image97, {[this] { hideInfoPanel(); }, {}, {}});

    // The program's version as the project declares it; a click on it is a
    // click on the panel's picture.
    auto *version = new QLabel(QStringLiteral("Нұсқа %1 · Версия %1").arg(programVersion()), m_panel);
    version->setObjectName(QStringLiteral("infoVersion"));
    version->setTextFormat(Qt::PlainText);
    version->setAlignment(Qt::AlignCenter);
    // The line spans y 208 to 234, between the gold rule drawn at y 198 and the course lines that
    // start at y 246 in infoPanel.
    version->setGeometry(20, 208, 452, 26);
    version->setAttribute(Qt::WA_TransparentForMouseEvents);
    version->setFont(timesNewRoman(13));
    setTextLook(version, 13, art::palette::ink);

    // The one link opens the help page shipped with the trainer.
    auto *help = new QLabel(QStringLiteral("Анықтама · Справка"), m_panel);
    help->setObjectName(QStringLiteral("sWebLabel1"));
    help->setTextFormat(Qt::PlainText);
    QFont font = help->font();
    font.setUnderline(true);
    help->setFont(font);
    setTextLook(help, kLinkSize, colours::clBlue);
    help->adjustSize();
    // Centred by position: x = (panel width − label width) / 2. For example, a 492-wide panel and
    // a 120-wide label give x 186. adjustSize must run first so that width() is the text's size.
    help->move((m_panel->width() - help->width()) / 2, 360);
    help->setCursor(Qt::PointingHandCursor);
    // A click opens the help page; pointing turns the link red and leaving turns it blue again.
    attachPointerHandlers(help, {[this] { openHelpPage(); },
                                 [help] { setTextLook(help, kLinkSize, colours::clRed); },
                                 [help] { setTextLook(help, kLinkSize, colours::clBlue); }});

    // Escape closes the panel; the key is taken only while the panel is shown.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_panel);
    escape->setObjectName(QStringLiteral("infoPanelEscape"));
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &Navigation::hideInfoPanel);
}

void Navigation::openHelpPage()
{
    // From the run directory, like the lesson pictures; a missing file gets the
    // standard error box instead of a browser's error page.
    const QString path = QDir::current().absoluteFilePath(kHelpFile);
    QFile file;
    QString reason;
    // The file is opened only to test that it can be read. On failure, reason carries the cause to
    // showFileError and no browser is started.
    if (!openRegularFile(file, path, &reason)) {
        showFileError(kHelpFile, reason, m_form);
        return;
    }
    // The result of openUrl is not checked.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void Navigation::hideInfoPanel()
{
    m_panel->hide();
}

void Navigation::Image2MouseMove()
{
    // If glav2.bmp cannot be loaded, the labels are left as they were.
    if (!loadPictureInto(Image2, QStringLiteral("glav2.bmp"), true))
        return;
    // All three labels get the info background and blue text. Auto-fill is switched on so the
    // background that barLabel left unpainted now shows.
    for (QLabel *label : {Label1, Label33, Label220}) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, colours::clInfoBk);
        pal.setColor(QPalette::WindowText, colours::clBlue);
        label->setPalette(pal);
        label->setAutoFillBackground(true);
    }
}

void Navigation::entryPointing(QLabel *picture, const QString &litFile, QLabel *label, const QString &homeFile)
{
    // A lit picture that fails to load stops here, so the label and the home picture stay in their
    // resting state.
    if (!loadPictureInto(picture, litFile, true))
        return;
    setTextLook(label, kLabelLitSize, colours::clRed);
    loadPictureInto(Image95, homeFile, false);
}

void Navigation::entryLeaving(QLabel *picture, const QString &restFile, QLabel *label, const QColor &colour)
{
    if (!loadPictureInto(picture, restFile, true))
        return;
    setTextLook(label, kLabelRestSize, colour);
    // Leaving loads fon_glav.bmp rather than the drawn TitleCard art. After the first point and
    // leave, the home page shows that file.
    loadPictureInto(Image95, QStringLiteral("fon_glav.bmp"), false);
}

void Navigation::Image38MouseMove()
{
    // Both exercise labels receive the same text from cs for the key "tit1", replacing the
    // captions set by buildBar.
    Label1->setText(cs(QStringLiteral("tit1")));
    Label220->setText(cs(QStringLiteral("tit1")));
}

RulesViewer *Navigation::rules()
{
    // Created on first use, either from a click or from the page builder in build(). Later calls
    // return the same viewer.
    if (!m_rules)
        m_rules = new RulesViewer(m_form, this);
    return m_rules;
}

ExerciseMenu *Navigation::menu()
{
    // Same lazy pattern as rules(): one menu is created on first need and then reused.
    if (!m_menu)
        m_menu = new ExerciseMenu(m_form, this);
    return m_menu;
}

void Navigation::showInfoPanel()
{
    // The flag makes the contents get built once; later shows only make the existing panel
    // visible.
    if (!m_panelBuilt) {
        m_panelBuilt = true;
        buildInfoPanel();
    }
    m_panel->show();
}

void Navigation::openRulesAtLessonOne()
{
    // Lesson 1 with node 0, which per openLesson's rule selects and focuses that node.
    rules()->open(1, 0);
}

void Navigation::openLesson(int lesson, int node)
{
    rules()->open(lesson, node);
}

void Navigation::openMenuScreen(int screen)
{
    // screen is 1 or 2, as passed by the two exercise bar entries.
    menu()->openScreen(screen);
}

} // namespace kazgram
