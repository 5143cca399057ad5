// The word selection pages of the noun topics: the plural (Z9), the belonging
// form (Z15), the cases (Z19, Z22, Z26, Z31, Z36, Z39) and the possessive
// forms of two cases (Z29, Z34). Every action is a real click, double click,
// pointer move or button press on the built page.
#include "common/colours.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/selection/selectionengine.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using namespace kazgram::colours;

namespace {

// What a learner sees of one word box.
struct Look
{
    // The defaulted operator== makes two looks equal only when background, text colour and
    // strike-out all agree, and the QHash<QString, Look> comparisons below depend on that.
    QColor background;
    QColor font;
    bool strikeOut = false;
    bool operator==(const Look &o) const = default;
};

// Builds a Look from backgroundColour and fontColour of the box and from the strike-out flag of
// its own font; the box is dereferenced, so callers must pass a non-null box.
Look lookOf(const WordBox *box)
{
    return {backgroundColour(box), fontColour(box), box->font().strikeOut()};
}

// Builds the failure text for compareLook: the text colour name, "on", the background name, and ",
// struck out" only when strikeOut is set.
QString describe(const Look &l)
{
    return QStringLiteral("%1 on %2%3").arg(l.font.name(), l.background.name(),
                                            l.strikeOut ? QStringLiteral(", struck out") : QString());
}

// "green on yellow", "red on window struck": the look a table row expects.
Look parseLook(const QString &text)
{
    // Only these five names are known; QHash::value turns any other word into a
    // default-constructed QColor, so a misspelt colour in a table row yields an invalid colour
    // instead of an error.
    static const QHash<QString, QColor> colours{
        {QStringLiteral("black"), clBlack}, {QStringLiteral("green"), clGreen}, {QStringLiteral("red"), clRed},
        {QStringLiteral("yellow"), clYellow}, {QStringLiteral("window"), clWindow}};
    // Word 0 is the text colour, word 1 the literal "on", word 2 the background and an optional
    // word 3 "struck". QStringList::value returns an empty string for a missing word, so "green on
    // yellow" gives strikeOut false, while "red on window struck" gives {clWindow, clRed, true}.
    const QStringList w = text.split(u' ');
    return {colours.value(w.value(2)), colours.value(w.value(0)), w.value(3) == QLatin1String("struck")};
}

// Every word box of a page, by name.
QHash<QString, Look> snapshot(const QWidget *page)
{
    // Keyed by objectName, so two boxes with the same name would collapse into one entry, the one
    // found last.
    QHash<QString, Look> out;
    for (const WordBox *box : page->findChildren<WordBox *>())
        out.insert(box->objectName(), lookOf(box));
    return out;
}

// Shared data function for the tests that run over all ten pages; each row is named after its page
// so a failure reports which page broke.
void addAllPages()
{
    QTest::addColumn<QString>("page");
    for (const char *p : {"Z9", "Z15", "Z19", "Z22", "Z26", "Z29", "Z31", "Z34", "Z36", "Z39"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

} // namespace

// QtTest calls init before and cleanup after each test function, once per data row, so every row
// drives a newly built form through real input events.
class NounSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Answer keys, as the check shows them.
    void checkShowsTheVerdicts_data();
    void checkShowsTheVerdicts();

    // Worked examples.
    void exampleThroughCheckAndReset_data();
    void exampleThroughCheckAndReset();
    void exampleBoxesAndTheirClicks_data();
    void exampleBoxesAndTheirClicks();
    void z9ExampleIsSelectedByEveryMove();
    void z15ExampleClickSelectsDoubleClickClears();
    void z34ExampleRowTogglesAreNeverJudged();

    // Texts and layout.
    void refreshKeepsTheDesignTexts_data();
    void refreshKeepsTheDesignTexts();
    void missingContentFile_data();
    void missingContentFile();
    void nothingOverlapsOrIsClipped_data();
    void nothingOverlapsOrIsClipped();

private:
    ExercisePage *show(const QString &page);
    // Looks the control up by name on the page set by the last show(), so show() must come first.
    WordBox *box(const QString &name) const { return m_page->controlAs<WordBox>(name); }
    void click(const QString &name);
    // Clicks the button with the Check role of the current page; pressReset does the same for the
    // Reset role.
    void pressCheck() { QTest::mouseClick(m_page->button(CommandButton::Role::Check), Qt::LeftButton); }
    void pressReset() { QTest::mouseClick(m_page->button(CommandButton::Role::Reset), Qt::LeftButton); }
    void compareLook(const QString &name, const QString &expected);

    // m_form owns the whole window; m_page only points into it and is cleared before the form is
    // destroyed, so it never outlives its owner.
    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    // The working directory from before init, put back by cleanup.
    QString m_oldCwd;
};

void NounSelectionTest::init()
{
    m_oldCwd = QDir::currentPath();
    // The run directory is made current before the form is built, so the form is created with that
    // directory as its working directory.
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
    // A page pointer left over from an earlier row would point into a form that no longer exists.
    m_page = nullptr;
}

// The order matters: the page pointer is cleared, the form is destroyed while the run directory is
// still current, and only then is the old directory restored.
void NounSelectionTest::cleanup()
{
    m_page = nullptr;
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

// Shows the page by name and then fetches it from the form's page set; callers wrap the call in
// QVERIFY, so a page that cannot be found fails the row.
ExercisePage *NounSelectionTest::show(const QString &page)
{
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    return m_page;
}

// A failed QVERIFY2 here returns from this helper only; QtTest records the failure and the calling
// test function keeps running.
void NounSelectionTest::click(const QString &name)
{
    WordBox *b = box(name);
    QVERIFY2(b, qPrintable(name));
    testsupport::clickMiddle(b);
}

// Compares the whole look at once; the message names the box, its text, the actual look and the
// wanted look.
void NounSelectionTest::compareLook(const QString &name, const QString &expected)
{
    const WordBox *b = box(name);
    QVERIFY2(b, qPrintable(name));
    const Look want = parseLook(expected);
    QVERIFY2(lookOf(b) == want, qPrintable(QStringLiteral("%1 \"%2\": %3, expected %4")
                                               .arg(name, b->text(), describe(lookOf(b)), describe(want))));
}

// ---------------------------------------------------------------- answer keys

void NounSelectionTest::checkShowsTheVerdicts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("clicked");
    // A box listed in expected but not in clicked shows that the check leaves unselected words
    // alone, as with Edit33 on Z9, which stays "black on window".
    QTest::addColumn<QStringList>("expected"); // "EditN: <text colour> on <background>[ struck]"

    QTest::newRow("Z9: plural nouns right, a personal ending wrong, a missed plural untouched")
        << "Z9" << QStringList{"Edit37", "Edit13", "Edit16"}
        << QStringList{"Edit37: green on yellow", "Edit13: green on yellow", "Edit16: red on yellow struck",
                       "Edit33: black on window"};
    // Z15 and Z39 put judged words back on the window colour, while the other pages keep yellow
    // behind them.
    QTest::newRow("Z15: the check clears the highlight")
        << "Z15" << QStringList{"Edit105", "Edit106", "Edit84"}
        << QStringList{"Edit105: green on window", "Edit106: red on window struck", "Edit84: green on window",
                       "Edit81: black on window"};
    QTest::newRow("Z19 row 3: the genitive Көйлектің is right, түсі wrong")
        << "Z19" << QStringList{"Edit146", "Edit147"}
        << QStringList{"Edit146: green on yellow", "Edit147: red on yellow struck"};
    QTest::newRow("Z19 row 8: Менің is the genitive of мен")
        << "Z19" << QStringList{"Edit163", "Edit164", "Edit172"}
        << QStringList{"Edit163: green on yellow", "Edit164: red on yellow struck", "Edit172: green on yellow"};
    QTest::newRow("Z22: dative right, locative wrong")
        << "Z22" << QStringList{"Edit216", "Edit202", "Edit199"}
        << QStringList{"Edit216: green on yellow", "Edit202: red on yellow struck", "Edit199: green on yellow"};
    QTest::newRow("Z26: кiсiнi is right and not struck out")
        << "Z26" << QStringList{"Edit288", "Edit290"}
        << QStringList{"Edit288: green on yellow", "Edit290: red on yellow struck", "Edit308: black on window"};
    QTest::newRow("Z29 row 5: тілін is right, ағылшын wrong")
        << "Z29" << QStringList{"Edit350", "Edit349", "Edit336"}
        << QStringList{"Edit350: green on yellow", "Edit349: red on yellow struck", "Edit336: red on yellow struck"};
    QTest::newRow("Z31: a locative inside a question is right")
        << "Z31" << QStringList{"Edit369", "Edit388", "Edit378"}
        << QStringList{"Edit369: green on yellow", "Edit388: green on yellow", "Edit378: red on yellow struck",
                       "Edit391: black on window"};
    QTest::newRow("Z34: the plain locative is wrong, the possessive one right")
        << "Z34" << QStringList{"Edit414", "Edit411", "Edit427"}
        << QStringList{"Edit414: red on yellow struck", "Edit411: green on yellow", "Edit427: green on yellow"};
    // Z36 marks a wrong word red without striking it out, unlike the other pages.
    QTest::newRow("Z36: a wrong word only turns red")
        << "Z36" << QStringList{"Edit438", "Edit453", "Edit439"}
        << QStringList{"Edit438: red on yellow", "Edit453: green on yellow", "Edit439: green on yellow"};
    QTest::newRow("Z39: judged words back on the window colour")
        << "Z39" << QStringList{"Edit491", "Edit492"}
        << QStringList{"Edit491: green on window", "Edit492: red on window struck", "Edit480: green on yellow"};
}

// Clicks the listed words, presses Check, compares every expected look, then presses Reset and
// checks that each clicked word has gone back to black on window.
void NounSelectionTest::checkShowsTheVerdicts()
{
    QFETCH(QString, page);
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, expected);
    QVERIFY(show(page));
    for (const QString &name : clicked)
        click(name);
    pressCheck();
    for (const QString &e : expected) {
        // For "Edit37: green on yellow" the colon is at index 6, so left(6) gives the box name and
        // mid(8) skips the colon and the following space; names of other lengths work the same
        // way.
        const qsizetype colon = e.indexOf(u':');
        compareLook(e.left(colon), e.mid(colon + 2));
    }
    // The reset brings every word back.
    pressReset();
    // After the reset only the clicked boxes are checked; the untouched boxes in expected already
    // showed the plain look.
    for (const QString &name : clicked)
        compareLook(name, QStringLiteral("black on window"));
}

// ---------------------------------------------------------------- worked examples

void NounSelectionTest::exampleThroughCheckAndReset_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("reset");
    // An empty value means the page's example has no such sentence, and that check is skipped.
    QTest::addColumn<QString>("struckSentence"); // the example sentence without a fitting word, if any
    QTest::newRow("Z15") << "Z15" << "Edit108" << "black on yellow" << "green on window" << "black on window" << "";
    // On Z19 the example stays green after the reset, while on the other pages it returns to its
    // starting look or, on Z15, to the window colour.
    QTest::newRow("Z19") << "Z19" << "Edit142" << "black on yellow" << "green on yellow" << "green on yellow" << "Edit145";
    QTest::newRow("Z22") << "Z22" << "Edit195" << "black on yellow" << "green on yellow" << "black on yellow" << "Edit197";
    QTest::newRow("Z26") << "Z26" << "Edit265" << "black on yellow" << "green on yellow" << "black on yellow" << "Edit267";
    QTest::newRow("Z29") << "Z29" << "Edit332" << "black on yellow" << "green on yellow" << "black on yellow" << "";
    QTest::newRow("Z31") << "Z31" << "Edit356" << "black on yellow" << "green on yellow" << "black on yellow" << "";
    QTest::newRow("Z34") << "Z34" << "Edit401" << "black on yellow" << "green on yellow" << "black on yellow" << "";
    QTest::newRow("Z36") << "Z36" << "Edit437" << "black on yellow" << "green on yellow" << "black on yellow" << "";
    QTest::newRow("Z39") << "Z39" << "Edit480" << "black on yellow" << "green on yellow" << "black on yellow" << "";
}

// Runs Check and Reset twice with nothing highlighted and requires the example box to follow
// atStart, checked and reset while every other box keeps its look.
void NounSelectionTest::exampleThroughCheckAndReset()
{
    QFETCH(QString, page);
    QFETCH(QString, example);
    QFETCH(QString, atStart);
    QFETCH(QString, checked);
    QFETCH(QString, reset);
    QFETCH(QString, struckSentence);
    QVERIFY(show(page));
    // The example is compared only after a pointer move over the sheet; the Z9 test shows that
    // such a move can change an example's look.
    testsupport::moveOverSheet(*m_page);
    compareLook(example, atStart);
    // The second round shows that the look left by a reset leads to the same verdicts on the next
    // check.
    for (int round = 0; round < 2; ++round) {
        // With nothing highlighted the check changes the example only.
        QHash<QString, Look> others = snapshot(m_page->widget());
        others.remove(example);
        pressCheck();
        compareLook(example, checked);
        QHash<QString, Look> after = snapshot(m_page->widget());
        after.remove(example);
        QCOMPARE(after, others);
        pressReset();
        compareLook(example, reset);
        // The sentence with no fitting word must be struck out on the window colour after every
        // reset.
        if (!struckSentence.isEmpty())
            compareLook(struckSentence, QStringLiteral("black on window struck"));
    }
}

// toggles means a click swaps the background between window and yellow and a second click restores
// it; handCursor picks PointingHandCursor over ForbiddenCursor. "Z29 есігін" shows a hand cursor
// yet no click effect.
void NounSelectionTest::exampleBoxesAndTheirClicks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("toggles");
    QTest::addColumn<bool>("handCursor");
    QTest::newRow("Z15 example row and display line") << "Z15" << QStringList{"Edit110", "Edit109", "Edit115"} << false << false;
    QTest::newRow("Z19 example rows and the dash") << "Z19" << QStringList{"Edit138", "Edit142", "Edit143", "Edit145", "Edit161"}
                                                   << false << false;
    QTest::newRow("Z22 example rows") << "Z22" << QStringList{"Edit194", "Edit196", "Edit197"} << false << false;
    QTest::newRow("Z22 базарға") << "Z22" << QStringList{"Edit195"} << true << false;
    QTest::newRow("Z26 example rows") << "Z26" << QStringList{"Edit264", "Edit265", "Edit266", "Edit267"} << false << false;
    QTest::newRow("Z29 example row") << "Z29" << QStringList{"Edit331", "Edit333"} << false << false;
    QTest::newRow("Z29 есігін") << "Z29" << QStringList{"Edit332"} << false << true;
    QTest::newRow("Z31 нан жоқ.") << "Z31" << QStringList{"Edit357"} << false << false;
    QTest::newRow("Z31 Үйде") << "Z31" << QStringList{"Edit356"} << false << true;
    QTest::newRow("Z34 Мен, ағамның") << "Z34" << QStringList{"Edit399", "Edit400"} << true << false;
    QTest::newRow("Z34 үйінде боламын.") << "Z34" << QStringList{"Edit401", "Edit402"} << false << false;
    QTest::newRow("Z36 example word and source line") << "Z36" << QStringList{"Edit437", "Edit467"} << false << false;
    QTest::newRow("Z39 лауреатымен") << "Z39" << QStringList{"Edit480"} << false << true;
}

// For each box, checks the cursor shape, then checks that a click changes the page only as toggles
// allows.
void NounSelectionTest::exampleBoxesAndTheirClicks()
{
    QFETCH(QString, page);
    QFETCH(QStringList, boxes);
    QFETCH(bool, toggles);
    QFETCH(bool, handCursor);
    QVERIFY(show(page));
    for (const QString &name : boxes) {
        WordBox *b = box(name);
        QVERIFY2(b, qPrintable(name));
        QCOMPARE(b->cursor().shape(), handCursor ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        const QHash<QString, Look> before = snapshot(m_page->widget());
        click(name);
        QHash<QString, Look> after = snapshot(m_page->widget());
        if (toggles) {
            const QColor was = before.value(name).background;
            // A box that was on the window colour must turn yellow, and any other background must
            // turn to the window colour.
            QCOMPARE(lookOf(b).background, was == clWindow ? clYellow : clWindow);
            // Putting back the toggled entry's old look lets the page-wide comparison prove that
            // no other box changed.
            after[name] = before.value(name);
            QCOMPARE(after, before);
            click(name);
            // The second click must restore the full look, text colour and strike-out included.
            QCOMPARE(lookOf(b), before.value(name));
        } else {
            QCOMPARE(after, before);
        }
    }
}

// The Z9 example shows a forbidden cursor, yet a click clears its selection; a pointer move over
// the sheet selects it again, and Check and Reset leave it as it is.
void NounSelectionTest::z9ExampleIsSelectedByEveryMove()
{
    QVERIFY(show(QStringLiteral("Z9")));
    WordBox *example = box(QStringLiteral("Edit4"));
    QCOMPARE(example->cursor().shape(), Qt::ForbiddenCursor);
    compareLook(QStringLiteral("Edit4"), QStringLiteral("black on window"));
    testsupport::moveOverSheet(*m_page);
    compareLook(QStringLiteral("Edit4"), QStringLiteral("black on yellow"));
    click(QStringLiteral("Edit4"));
    compareLook(QStringLiteral("Edit4"), QStringLiteral("black on window"));
    // Neither the check nor the reset touch it; the next move selects it again.
    pressCheck();
    pressReset();
    compareLook(QStringLiteral("Edit4"), QStringLiteral("black on window"));
    testsupport::moveOverSheet(*m_page);
    compareLook(QStringLiteral("Edit4"), QStringLiteral("black on yellow"));
    pressCheck();
    compareLook(QStringLiteral("Edit4"), QStringLiteral("black on yellow"));
}

// Starting on yellow, the press, double click and release end on the window colour, and the two
// plain clicks that follow end on yellow again.
void NounSelectionTest::z15ExampleClickSelectsDoubleClickClears()
{
    QVERIFY(show(QStringLiteral("Z15")));
    WordBox *example = box(QStringLiteral("Edit108"));
    // A double click as the pointer makes it: press, release, second press reported as the double click, release.
    QTest::mouseClick(example, Qt::LeftButton);
    QTest::mouseDClick(example, Qt::LeftButton);
    QTest::mouseRelease(example, Qt::LeftButton);
    compareLook(QStringLiteral("Edit108"), QStringLiteral("black on window"));
    click(QStringLiteral("Edit108"));
    click(QStringLiteral("Edit108"));
    compareLook(QStringLiteral("Edit108"), QStringLiteral("black on yellow"));
    // After a check and a reset it waits on the window colour for the learner's click.
    pressCheck();
    pressReset();
    // After Check and Reset the example no longer returns to yellow by itself; one click brings it
    // back.
    compareLook(QStringLiteral("Edit108"), QStringLiteral("black on window"));
    click(QStringLiteral("Edit108"));
    compareLook(QStringLiteral("Edit108"), QStringLiteral("black on yellow"));
}

// Edit400 on Z34 toggles like an answer word but is left out of judging: both the check and the
// reset keep it yellow, and only a second click clears it.
void NounSelectionTest::z34ExampleRowTogglesAreNeverJudged()
{
    QVERIFY(show(QStringLiteral("Z34")));
    click(QStringLiteral("Edit400"));
    pressCheck();
    compareLook(QStringLiteral("Edit400"), QStringLiteral("black on yellow"));
    pressReset();
    compareLook(QStringLiteral("Edit400"), QStringLiteral("black on yellow"));
    click(QStringLiteral("Edit400"));
    compareLook(QStringLiteral("Edit400"), QStringLiteral("black on window"));
}

// ---------------------------------------------------------------- texts and layout

void NounSelectionTest::refreshKeepsTheDesignTexts_data()
{
    addAllPages();
}

void NounSelectionTest::refreshKeepsTheDesignTexts()
{
    // The shipped content strings hold the texts the page is designed with
    // (the mended ones included), so a move over the sheet changes no word.
    QFETCH(QString, page);
    QVERIFY(show(page));
    // The looks are taken before the move, and the box list is collected once and used again after
    // it.
    const QHash<QString, Look> looks = snapshot(m_page->widget());
    QHash<QString, QString> before;
    const QList<WordBox *> boxes = m_page->widget()->findChildren<WordBox *>();
    for (const WordBox *b : boxes)
        before.insert(b->objectName(), b->text());
    testsupport::moveOverSheet(*m_page);
    for (const WordBox *b : boxes)
        QVERIFY2(b->text() == before.value(b->objectName()), qPrintable(b->objectName() + u' ' + b->text()));
    // Nor any look, but for Z9's example.
    QHash<QString, Look> after = snapshot(m_page->widget());
    // Only Z9's Edit4 may change, since a pointer move puts its selection back.
    if (page == QLatin1String("Z9"))
        after[QStringLiteral("Edit4")] = looks.value(QStringLiteral("Edit4"));
    QCOMPARE(after, looks);
}

void NounSelectionTest::missingContentFile_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("blanked"); // boxes the first move empties
    QTest::addColumn<QStringList>("kept");    // boxes that keep their design text
    QTest::newRow("Z19 reads no content strings") << "Z19" << QStringList{} << QStringList{"Edit142", "Edit146", "Edit184"};
    QTest::newRow("Z22: fed boxes blank, others stay")
        << "Z22" << QStringList{"Edit195", "Edit197", "Edit199", "Edit221"} << QStringList{"Edit198", "Edit223"};
    QTest::newRow("Z26: one string feeds both бұл")
        << "Z26" << QStringList{"Edit272", "Edit287", "Edit265"} << QStringList{"Edit273", "Edit286"};
    QTest::newRow("Z29 has no refresh") << "Z29" << QStringList{} << QStringList{"Edit332", "Edit350"};
    QTest::newRow("Z31: fed boxes blank, others stay")
        << "Z31" << QStringList{"Edit356", "Edit367", "Edit385", "Edit390"} << QStringList{"Edit358", "Edit369"};
    QTest::newRow("Z36: one string feeds four boxes")
        << "Z36" << QStringList{"Edit450", "Edit455", "Edit459", "Edit464", "Edit467"} << QStringList{"Edit437", "Edit448"};
}

// Builds a form around a content file path that does not exist and checks which boxes the first
// pointer move empties and which keep their design text.
void NounSelectionTest::missingContentFile()
{
    QFETCH(QString, page);
    QFETCH(QStringList, blanked);
    QFETCH(QStringList, kept);
    // The directory is newly created and absent.ini is never written, so the path given to the
    // form names a missing file; the directory is removed when the test function returns.
    QTemporaryDir dir;
    m_form.reset(); // one window at a time: the pointer moves over this one
    m_form = testsupport::makeForm(dir.filePath(QStringLiteral("absent.ini")));
    QVERIFY(show(page));
    QHash<QString, QString> design;
    // The design texts are recorded before the move, because the move is what may replace them.
    for (const QString &name : kept)
        design.insert(name, box(name)->text());
    testsupport::moveOverSheet(*m_page);
    for (const QString &name : blanked)
        QVERIFY2(box(name)->text().isEmpty(), qPrintable(name));
    for (const QString &name : kept)
        QCOMPARE(box(name)->text(), design.value(name));
    // Without this check, a kept box whose design text was empty would compare equal to an emptied
    // box and prove nothing.
    QVERIFY(!design.value(kept.first()).isEmpty());
}

void NounSelectionTest::nothingOverlapsOrIsClipped_data()
{
    addAllPages();
}

void NounSelectionTest::nothingOverlapsOrIsClipped()
{
    // Every word reads whole inside its box; no word box lies over another,
    // over a row number, a picture or a caption of the sheet, or under the
    // instruction; every picture and caption fits its place; everything stays
    // above the command buttons.
    QFETCH(QString, page);
    QVERIFY(show(page));
    // The sheet rectangle in its own coordinates, which word boxes and art rectangles must lie
    // inside.
    const QRect sheet = m_page->widget()->rect();
    // Nothing may reach the Check button's top edge; QRect::bottom() is top + height - 1, so a box
    // ending one pixel above the buttons passes.
    const int buttonsTop = m_page->button(CommandButton::Role::Check)->y();
    const BackgroundSpec &bg = m_page->description().background;

    // The instruction and its translation, as the sheet paints them.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    // Height of the text word-wrapped to the given width, rounded up to whole pixels.
    auto textHeight = [&painter](const QFont &f, const QString &text, int width) {
        painter.setFont(f);
        return qCeil(painter.boundingRect(QRectF(0, 0, width, 400), Qt::AlignLeft | Qt::TextWordWrap, text).height());
    };
    QFont kz(QStringLiteral("Times New Roman"));
    kz.setPixelSize(19);
    kz.setBold(true);
    QFont ru(QStringLiteral("Times New Roman"));
    ru.setPixelSize(15);
    ru.setItalic(true);
    // The instruction block starts at x 160 and is 610 wide; its height is the bold 19-pixel text
    // plus a 3-pixel gap plus the italic 15-pixel translation, so heights of 44 and 18 give 65.
    const QRect instruction(160, bg.instructionTop, 610,
                            textHeight(kz, bg.instruction, 610) + 3 + textHeight(ru, bg.translation, 610));
    // Non-empty texts rule out a zero-height instruction block that nothing could overlap.
    QVERIFY(!bg.instruction.isEmpty() && !bg.translation.isEmpty());

    QList<QRect> art;
    for (const ArtOp &op : bg.art) {
        // Lines, polygons and operations without a rectangle are skipped; only rectangular
        // pictures and captions are checked and collected.
        if (!op.hasRect || op.type == ArtOp::Type::Line || op.type == ArtOp::Type::Polygon)
            continue;
        QVERIFY2(sheet.contains(op.rect) && op.rect.bottom() < buttonsTop, qPrintable(op.text));
        QVERIFY2(!op.rect.intersects(instruction), qPrintable(op.text));
        // Wrapped captions must fit the height of their rectangle, and unwrapped ones must fit its
        // width on a single line.
        if (op.type == ArtOp::Type::Text) {
            const QFont f = toQFont(op.font);
            if (op.wrap)
                QVERIFY2(textHeight(f, op.text, op.rect.width()) <= op.rect.height(), qPrintable(op.text));
            else
                QVERIFY2(QFontMetrics(f).horizontalAdvance(op.text) <= op.rect.width(), qPrintable(op.text));
        }
        art.append(op.rect);
    }
    // More than two art rectangles are required, so a page with no art could not pass these checks
    // without testing anything.
    QVERIFY(art.size() > 2);

    const QList<WordBox *> boxes = m_page->widget()->findChildren<WordBox *>();
    // More than fifteen boxes are required for the same reason.
    QVERIFY(boxes.size() > 15);
    for (int i = 0; i < boxes.size(); ++i) {
        const WordBox *b = boxes.at(i);
        const QString name = b->objectName() + QStringLiteral(" \"") + b->text() + u'"';
        QVERIFY2(sheet.contains(b->geometry()) && b->geometry().bottom() < buttonsTop, qPrintable(name));
        // The text's advance in the box's own font must fit the box width, or the word would be
        // clipped.
        QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= b->width(), qPrintable(name));
        QVERIFY2(!b->geometry().intersects(instruction), qPrintable(name));
        for (const QRect &r : std::as_const(art))
            QVERIFY2(!b->geometry().intersects(r), qPrintable(name));
        // k starts after i, so each pair of boxes is checked once.
        for (int k = i + 1; k < boxes.size(); ++k)
            QVERIFY2(!b->geometry().intersects(boxes.at(k)->geometry()), qPrintable(name + u'/' + boxes.at(k)->objectName()));
    }
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(NounSelectionTest)
#include "test_noun_selection.moc"
