// Word marking: option choice on page Z30, letter marking on pages Z3 and Z4,
// pair highlight and option variants on small fixture pages; all driven by
// real clicks and double clicks and judged by what the learner sees.
#include "common/colours.h"
#include "content/contenttable.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "exercises/marking/markingengine.h"
#include "support/probeengine.h"
#include "support/solvers.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using Role = CommandButton::Role;

namespace {

// The voiceless consonants in lower case; every letter of Z3's first list must be one of these,
// and no letter of its second list may be.
const QString kVoiceless = QStringLiteral("пфкқтсшщхцчһ");
// The voiced consonants, used with kSonorant to check Z4's lists and the colours of its worked
// example.
const QString kVoiced = QStringLiteral("бвгғджз");
// The sonorants; on Z4 a sonorant is marked red with a double click, while a voiced consonant is
// marked blue with a click.
const QString kSonorant = QStringLiteral("мнңлрйу");

// The name of the index-th letter label of a row that starts at `first`.
QString letterName(const QString &first, int index)
{
    // Compiled once; it splits a name into its letters and its trailing number and adds the index,
    // so letterName("Label80", 8) gives "Label88". A name without a trailing number gives empty
    // captures, and the result is then only the index as text.
    static const QRegularExpression re(QStringLiteral("^([A-Za-z]+)(\\d+)$"));
    const auto m = re.match(first);
    return m.captured(1) + QString::number(m.captured(2).toInt() + index);
}

} // namespace

// Each slot gets a fresh form from init; a test that needs other content strings builds its own
// form, which replaces the one from init until cleanup.
class MarkingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Option choice (Z30).
    void z30EveryItemTicksItsKeyAndCrossesTheOther_data();
    void z30EveryItemTicksItsKeyAndCrossesTheOther();
    void z30ClickWritesStrikesAndUnstrikes();
    void z30MarksStayUntilTheNextCheck();
    void z30UnansweredCheckShowsNoMarkAndFifthChangesNothing();
    void z30FifthClearsOnlyWrongAnswers_data();
    void z30FifthClearsOnlyWrongAnswers();
    void z30WorkedExampleDoesNothing_data();
    void z30WorkedExampleDoesNothing();
    void z30ResetAndRefresh();
    void z30CursorsOfTheOptions();
    void z30MissingMarkFileStopsTheCheck();

    // Option variants and pair highlight on fixtures.
    void optionVariantsOnAFixture();
    void pairHighlight();
    void brokenMarkingBlocksAreReported_data();
    void brokenMarkingBlocksAreReported();
    void emptyAnswerIsNeverRight();

    // Yes/no pairs that write an answer sentence (Z105).
    void z105ChoiceLooksAndAnswerSentence_data();
    void z105ChoiceLooksAndAnswerSentence();
    void z105CheckMarksEveryQuestion_data();
    void z105CheckMarksEveryQuestion();
    void z105ResetAndRefresh();

    // Options styled strike-out only (Z64) and two-step answers (Z72) on fixtures.
    void z64ChosenIsStruckOutOnlyOthersEmpty();
    void z64FifthAndResetGiveTheEmptyStyle();
    void twoStepFifthKeepsTheStepText();
    void z72TwoStepAnswers_data();
    void z72TwoStepAnswers();
    void z72ResetKeepsTheStepText();
    void courseSolverAnswersTheVariants_data();
    void courseSolverAnswersTheVariants();

    // Letter marking (Z3).
    void z3ListsHoldTheRightLetters();
    void z3ClickTogglesUnderline();
    void z3VoicelessShOfKushtiIsRight();
    void z3DoubleClickLetterOfSenemin();
    void z3CheckResetAndLegend();
    void z3RefreshKeepsJudgedLettersAndFeedsLetters();
    void z3PunctuationAndExampleHaveNoAction();

    // Letter marking (Z4).
    void z4ListsHoldTheRightLetters();
    void z4DoubleClickEndsRedAndIsJudged_data();
    void z4DoubleClickEndsRedAndIsJudged();
    void z4WrongMarksAreSlashedAndCanBeRedone();
    void z4WrongLetterReadsAsItself_data();
    void z4WrongLetterReadsAsItself();
    void z4RefreshRestoresExamplesAndResetHidesLegend();
    void z4PunctuationIsNotAllowed();

    void screenshots();

private:
    // Shows the page and makes it the page the lookup helpers use; it returns null when the form
    // has no such page.
    ExercisePage *show(const QString &page);
    // Shows `page` described by the fixture tests/data/<file>, with content strings from `ini`.
    ExercisePage *showFixture(const QString &file, const QString &page, const QString &ini = QString());
    // No bold, italic, underline or strike-out.
    bool emptyStyle(const QString &name) const
    {
        const QFont f = label(name)->font();
        return !f.bold() && !f.italic() && !f.underline() && !f.strikeOut();
    }
    // Strike-out on and every other style off, the look a chosen option takes on the pages whose
    // options are styled strike-out only.
    bool struckOutOnly(const QString &name) const
    {
        const QFont f = label(name)->font();
        return !f.bold() && !f.italic() && !f.underline() && f.strikeOut();
    }
    // A letter shown wrong: slashed across its box, its own font plain.
    bool slashed(const QString &name) const { return label(name)->slashed() && emptyStyle(name); }
    TLabel *label(const QString &name) const { return m_page->controlAs<TLabel>(name); }
    PictureBox *mark(const QString &name) const { return m_page->controlAs<PictureBox>(name); }
    // The config of the page's first engine, taken as a MarkingEngine; the Z30, Z3, Z4 and fixture
    // tests read their items, lists and examples through it.
    const MarkingConfig &config() const
    {
        return qobject_cast<MarkingEngine *>(m_page->engines().constFirst())->config();
    }
    // A click on a label or a word box.
    void click(const QString &name)
    {
        // Looks the control up without a type, so the same helper clicks a label or a word box;
        // the click lands at the centre of the control's rectangle.
        QWidget *w = m_page->control(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // A double click as the window system delivers it: press and release (a
    // click), then the second press as a double-click event, then its release.
    void doubleClick(const QString &name)
    {
        // All three events use the same point, so the label sees one place for the whole double
        // click.
        const QPoint at = label(name)->rect().center();
        QTest::mouseClick(label(name), Qt::LeftButton, {}, at);
        QTest::mouseDClick(label(name), Qt::LeftButton, {}, at);
        QTest::mouseRelease(label(name), Qt::LeftButton, {}, at);
    }
    // Clicks one of the page's command buttons, picked by its role.
    void press(Role role) { QTest::mouseClick(m_page->button(role), Qt::LeftButton); }
    // Two moves: a move to where the pointer already is sends no event.
    void moveOverPicture()
    {
        // The two points differ, so the second move is a real move even when the pointer already
        // stood on the first.
        QTest::mouseMove(m_page->background(), QPoint(805, 555));
        QTest::mouseMove(m_page->background(), QPoint(815, 560));
    }
    // A hidden mark gives an empty string, so a test compares against the tick file, the cross
    // file or empty in one QCOMPARE.
    QString markFile(const QString &name) const { return mark(name)->isVisible() ? mark(name)->pictureFile() : QString(); }

    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    QString m_oldCwd;
    // A temporary directory that lives as long as the test object; showFixture writes its INI
    // files into it.
    QTemporaryDir m_iniDir;
};

void MarkingTest::init()
{
    // The directory change comes before the form is built, so the files the form opens by relative
    // path are found in the run directory.
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
}

void MarkingTest::cleanup()
{
    // m_page is cleared first because the form about to be destroyed owns the page.
    m_page = nullptr;
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *MarkingTest::show(const QString &page)
{
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    return m_page;
}

ExercisePage *MarkingTest::showFixture(const QString &file, const QString &page, const QString &ini)
{
    // With content strings given, the form from init is replaced by one built on an INI file
    // holding a [Main] section with those lines; with none, the form from init stays.
    if (!ini.isEmpty())
        m_form = testsupport::makeForm(testsupport::writeIni(m_iniDir, QStringLiteral("[Main]\n") + ini));
    QStringList errors;
    // A fixture that fails to load prints its errors as a warning and yields null, so the caller's
    // QVERIFY fails with the reason in the log.
    auto desc = testsupport::loadTestDescription(file, &errors);
    if (!desc) {
        qWarning("%s", qPrintable(errors.join(u'\n')));
        return nullptr;
    }
    // The override is set before the page is shown, so the page is built from the fixture rather
    // than from its shipped description.
    m_form->exercisePages()->setDescriptionOverride(page, desc);
    return show(page);
}

// ---------------------------------------------------------------- Z30

void MarkingTest::z30EveryItemTicksItsKeyAndCrossesTheOther_data()
{
    // The answer label of one Z30 item, its right and wrong options, the text the right option
    // writes, and the item's mark.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("mark");
    // д followed by a Latin i, the text the right options of items 2 and 3 write.
    const QString di = QStringLiteral("д") + QLatin1Char('i'); // Latin i
    QTest::newRow("2") << "Label533" << "Label544" << "Label543" << di << "Image182";
    QTest::newRow("3") << "Label534" << "Label546" << "Label545" << di << "Image183";
    QTest::newRow("4") << "Label535" << "Label547" << "Label548" << "н" << "Image184";
    QTest::newRow("5") << "Label536" << "Label550" << "Label549" << "ты" << "Image185";
    QTest::newRow("6") << "Label537" << "Label551" << "Label552" << "н" << "Image186";
    QTest::newRow("7") << "Label538" << "Label553" << "Label554" << "н" << "Image187";
    QTest::newRow("8") << "Label539" << "Label556" << "Label555" << "ны" << "Image188";
    QTest::newRow("9") << "Label540" << "Label557" << "Label558" << "н" << "Image189";
}

void MarkingTest::z30EveryItemTicksItsKeyAndCrossesTheOther()
{
    QFETCH(QString, answer);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    QFETCH(QString, key);
    QFETCH(QString, mark);
    QVERIFY(show(QStringLiteral("Z30")));
    click(right);
    // Clicking the right option writes the key into the answer label.
    QCOMPARE(label(answer)->text(), key);
    press(Role::Check);
    QCOMPARE(markFile(mark), ExercisePage::tickFile());
    // Clicking the other option replaces the written text, and the next check turns the tick into
    // a cross.
    click(wrong);
    QVERIFY(label(answer)->text() != key);
    press(Role::Check);
    QCOMPARE(markFile(mark), ExercisePage::crossFile());
    // Only this item was answered: every other mark stays hidden.
    for (const MarkingOptionItem &item : config().items) {
        if (item.mark != mark)
            QVERIFY2(!this->mark(item.mark)->isVisible(), qPrintable(item.mark));
    }
}

void MarkingTest::z30ClickWritesStrikesAndUnstrikes()
{
    QVERIFY(show(QStringLiteral("Z30")));
    // Label544 is item 2's right option; it writes д with Latin i and takes a strike-out on top of
    // its italic.
    click(QStringLiteral("Label544"));
    QCOMPARE(label(QStringLiteral("Label533"))->text(), QStringLiteral("д") + QLatin1Char('i'));
    QFont chosen = label(QStringLiteral("Label544"))->font();
    QVERIFY(chosen.strikeOut());
    QVERIFY(chosen.italic()); // the normal style is kept
    QVERIFY(!label(QStringLiteral("Label543"))->font().strikeOut());
    // Choosing the other option moves the strike-out to it and writes "н"; both options keep their
    // italic throughout.
    click(QStringLiteral("Label543"));
    QCOMPARE(label(QStringLiteral("Label533"))->text(), QStringLiteral("н"));
    QVERIFY(label(QStringLiteral("Label543"))->font().strikeOut());
    QVERIFY(label(QStringLiteral("Label543"))->font().italic());
    QVERIFY(!label(QStringLiteral("Label544"))->font().strikeOut());
    QVERIFY(label(QStringLiteral("Label544"))->font().italic());
    // Other items are untouched.
    QCOMPARE(label(QStringLiteral("Label534"))->text(), QString());
    QVERIFY(!label(QStringLiteral("Label545"))->font().strikeOut());
}

void MarkingTest::z30MarksStayUntilTheNextCheck()
{
    QVERIFY(show(QStringLiteral("Z30")));
    click(QStringLiteral("Label544"));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image182")), ExercisePage::tickFile());
    // A new choice leaves the shown tick alone; only the next check judges the new answer.
    click(QStringLiteral("Label543"));
    QCOMPARE(markFile(QStringLiteral("Image182")), ExercisePage::tickFile());
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image182")), ExercisePage::crossFile());
}

void MarkingTest::z30UnansweredCheckShowsNoMarkAndFifthChangesNothing()
{
    QVERIFY(show(QStringLiteral("Z30")));
    // A check with nothing answered shows no mark at all.
    press(Role::Check);
    for (const MarkingOptionItem &item : config().items)
        QVERIFY2(!mark(item.mark)->isVisible(), qPrintable(item.mark));
    // The fifth button with nothing answered and nothing wrong leaves every answer empty and every
    // mark hidden.
    press(Role::Fifth);
    for (const MarkingOptionItem &item : config().items) {
        QVERIFY(!mark(item.mark)->isVisible());
        QCOMPARE(label(item.answer)->text(), QString());
    }
    // Label532, the worked example's answer, keeps its "н".
    QCOMPARE(label(QStringLiteral("Label532"))->text(), QStringLiteral("н"));
}

void MarkingTest::z30FifthClearsOnlyWrongAnswers_data()
{
    // A wrong option, the answer label it writes into, and that item's mark.
    QTest::addColumn<QString>("wrongOption");
    QTest::addColumn<QString>("wrongAnswer");
    QTest::addColumn<QString>("wrongMark");
    QTest::newRow("item 3") << "Label545" << "Label534" << "Image183";
    QTest::newRow("last item") << "Label558" << "Label540" << "Image189";
}

void MarkingTest::z30FifthClearsOnlyWrongAnswers()
{
    QFETCH(QString, wrongOption);
    QFETCH(QString, wrongAnswer);
    QFETCH(QString, wrongMark);
    QVERIFY(show(QStringLiteral("Z30")));
    // Item 2 is answered right and the given item wrong, so the fifth button has one answer to
    // clear and one to keep.
    click(QStringLiteral("Label544")); // item 2, right
    click(wrongOption);
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image182")), ExercisePage::tickFile());
    QCOMPARE(markFile(wrongMark), ExercisePage::crossFile());
    // The fifth button empties the wrong answer, takes the strike-out off its option while keeping
    // the italic, and hides its cross; item 2 keeps its answer, strike-out and tick.
    press(Role::Fifth);
    QCOMPARE(label(wrongAnswer)->text(), QString());
    QVERIFY(!label(wrongOption)->font().strikeOut());
    QVERIFY(label(wrongOption)->font().italic());
    QVERIFY(!mark(wrongMark)->isVisible());
    QCOMPARE(label(QStringLiteral("Label533"))->text(), QStringLiteral("д") + QLatin1Char('i'));
    QVERIFY(label(QStringLiteral("Label544"))->font().strikeOut());
    QCOMPARE(markFile(QStringLiteral("Image182")), ExercisePage::tickFile());
}

void MarkingTest::z30WorkedExampleDoesNothing_data()
{
    // The two options of the worked example, left and right.
    QTest::addColumn<QString>("option");
    QTest::newRow("left") << "Label541";
    QTest::newRow("right") << "Label542";
}

void MarkingTest::z30WorkedExampleDoesNothing()
{
    QFETCH(QString, option);
    QVERIFY(show(QStringLiteral("Z30")));
    // Neither a click nor a double click on an example option writes its answer or strikes the
    // option.
    click(option);
    doubleClick(option);
    QCOMPARE(label(QStringLiteral("Label532"))->text(), QStringLiteral("н"));
    QVERIFY(!label(option)->font().strikeOut());
    // The check and the reset leave the example's answer as it was.
    press(Role::Check);
    press(Role::Reset);
    QCOMPARE(label(QStringLiteral("Label532"))->text(), QStringLiteral("н"));
}

void MarkingTest::z30ResetAndRefresh()
{
    QVERIFY(show(QStringLiteral("Z30")));
    // Stored look: every option blue until the first move over the picture.
    QCOMPARE(fontColour(label(QStringLiteral("Label543"))), colours::clBlue);
    // Label544 answers item 2 and Label557 item 9; item 9's answer, strike-out and tick are read
    // after the refresh.
    click(QStringLiteral("Label544"));
    click(QStringLiteral("Label557"));
    press(Role::Check);
    // After the move the options on the left are red and those on the right blue, and the answer
    // labels blue.
    moveOverPicture();
    for (const QString &left : {QStringLiteral("Label541"), QStringLiteral("Label549"), QStringLiteral("Label557")})
        QCOMPARE(fontColour(label(left)), colours::clRed);
    for (const QString &right : {QStringLiteral("Label542"), QStringLiteral("Label550"), QStringLiteral("Label558")})
        QCOMPARE(fontColour(label(right)), colours::clBlue);
    QCOMPARE(fontColour(label(QStringLiteral("Label533"))), colours::clBlue);
    // The refresh leaves answers, strike-outs and marks alone.
    QCOMPARE(label(QStringLiteral("Label540"))->text(), QStringLiteral("н"));
    QVERIFY(label(QStringLiteral("Label557"))->font().strikeOut());
    QCOMPARE(markFile(QStringLiteral("Image189")), ExercisePage::tickFile());

    // The reset hides the marks, empties the answers and takes every strike-out off while keeping
    // the italic; the example keeps its answer and the options their refreshed colours.
    press(Role::Reset);
    for (const MarkingOptionItem &item : config().items) {
        QVERIFY(!mark(item.mark)->isVisible());
        QCOMPARE(label(item.answer)->text(), QString());
        for (const MarkingOption &o : item.options) {
            QVERIFY(!label(o.label)->font().strikeOut());
            QVERIFY(label(o.label)->font().italic());
        }
    }
    QCOMPARE(label(QStringLiteral("Label532"))->text(), QStringLiteral("н"));
    QCOMPARE(fontColour(label(QStringLiteral("Label557"))), colours::clRed); // colours stay
}

void MarkingTest::z30CursorsOfTheOptions()
{
    QVERIFY(show(QStringLiteral("Z30")));
    // The options of the item answered in Label539 (item 8) keep the arrow cursor; every other
    // option shows the pointing hand.
    for (const MarkingOptionItem &item : config().items) {
        const bool plain = item.answer == QLatin1String("Label539");
        for (const MarkingOption &o : item.options)
            QCOMPARE(label(o.label)->cursor().shape(), plain ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
    // The options of item 8 work all the same.
    click(QStringLiteral("Label556"));
    QCOMPARE(label(QStringLiteral("Label539"))->text(), QStringLiteral("ны"));
}

void MarkingTest::z30MissingMarkFileStopsTheCheck()
{
    // The run directory is left for an empty temporary one, so the mark pictures cannot be found;
    // cleanup restores the directory after the test.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path()); // neither galochka.bmp nor krestik.bmp here
    QVERIFY(show(QStringLiteral("Z30")));
    // Label546 is item 3's right option, so only item 3 has an answer.
    click(QStringLiteral("Label546")); // item 3 only
    // Counts the message boxes shown while it exists; the check is expected to show exactly one.
    testsupport::MessageBoxCatcher boxes;
    press(Role::Check);
    QCOMPARE(boxes.count(), 1);
    // Every mark was shown first; the check stopped at item 2, so none got a
    // picture file and the unanswered ones were not hidden again.
    for (const MarkingOptionItem &item : config().items) {
        QVERIFY2(mark(item.mark)->isVisible(), qPrintable(item.mark));
        QCOMPARE(mark(item.mark)->pictureFile(), QString());
    }
    // The reset hides the marks the failed check left visible.
    press(Role::Reset);
    QVERIFY(!mark(QStringLiteral("Image183"))->isVisible());
}

// ---------------------------------------------------------------- fixtures

void MarkingTest::optionVariantsOnAFixture()
{
    // The fixture page Z6, with z6_11 set to "дың" and z6_22 set empty.
    QVERIFY(showFixture(QStringLiteral("marking_options.json"), QStringLiteral("Z6"), QStringLiteral("Z6_11=дың\nZ6_22=\n")));
    // Unanswered items show the cross on this page.
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image53")), ExercisePage::crossFile());
    QCOMPARE(markFile(QStringLiteral("Image54")), ExercisePage::crossFile());
    // A content string written and keyed: tick; the answer turns blue.
    setFontColour(label(QStringLiteral("Label348")), colours::clBlack);
    click(QStringLiteral("Label340"));
    QCOMPARE(label(QStringLiteral("Label348"))->text(), QStringLiteral("дың"));
    QCOMPARE(fontColour(label(QStringLiteral("Label348"))), colours::clBlue);
    // An option writing an empty content string writes nothing visible.
    click(QStringLiteral("Label341"));
    QCOMPARE(label(QStringLiteral("Label348"))->text(), QString());
    // Label340 is clicked again to write "дың" back, so item 1 ticks at the next check.
    click(QStringLiteral("Label340"));
    // An option writing its own caption, a key made of a literal and a content string.
    click(QStringLiteral("Label343"));
    // Label343 writes its own caption, "ім", which is not the key, so item 2 gets a cross; after
    // its caption is changed to "ідың" the same click writes that, and the check ticks.
    QCOMPARE(label(QStringLiteral("Label349"))->text(), QStringLiteral("ім"));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image53")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image54")), ExercisePage::crossFile());
    label(QStringLiteral("Label343"))->setCaption(QStringLiteral("ідың"));
    click(QStringLiteral("Label343"));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image54")), ExercisePage::tickFile());
    // A refresh look that sets the style clears the chosen markers, not the answers.
    QVERIFY(label(QStringLiteral("Label343"))->font().strikeOut());
    // The refresh takes the strike-out off the chosen options, keeps their italic and makes them
    // opaque maroon on clInfoBk; the answer text stays and still ticks.
    moveOverPicture();
    for (const char *n : {"Label340", "Label343"}) {
        TLabel *option = label(QString::fromLatin1(n));
        QVERIFY(!option->font().strikeOut());
        QVERIFY(option->font().italic());
        QCOMPARE(fontColour(option), colours::clMaroon);
        QCOMPARE(backgroundColour(option), colours::clInfoBk);
        QVERIFY(option->autoFillBackground());
    }
    QCOMPARE(label(QStringLiteral("Label349"))->text(), QStringLiteral("ідың"));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image54")), ExercisePage::tickFile());
}

void MarkingTest::pairHighlight()
{
    // The pairs fixture Z100: Label1131 and Label1132 form item 1 with mark Image653, Label1133
    // and Label1134 item 2 with Image654, and Image655 belongs to an item never clicked.
    QVERIFY(showFixture(QStringLiteral("marking_pairs.json"), QStringLiteral("Z100")));
    // Background colour of a label named by a Latin-1 string.
    auto bg = [this](const char *n) { return backgroundColour(label(QString::fromLatin1(n))); };
    QCOMPARE(bg("Label1131"), colours::clWindow);
    click(QStringLiteral("Label1131"));
    QCOMPARE(bg("Label1131"), colours::clYellow);
    QVERIFY(label(QStringLiteral("Label1131"))->autoFillBackground());
    // Choosing the other label of the pair moves the yellow to it; the first goes back to clWindow
    // but keeps filling its background.
    click(QStringLiteral("Label1132"));
    QCOMPARE(bg("Label1131"), colours::clWindow);
    QCOMPARE(bg("Label1132"), colours::clYellow);
    QVERIFY(label(QStringLiteral("Label1131"))->autoFillBackground());
    click(QStringLiteral("Label1134")); // item 2: the left one fits
    press(Role::Check);
    // Label1132 fits item 1 and ticks; Label1134 is not the fitting label of item 2 and gets a
    // cross.
    QCOMPARE(markFile(QStringLiteral("Image653")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image654")), ExercisePage::crossFile());
    QCOMPARE(markFile(QStringLiteral("Image655")), QString()); // never clicked
    click(QStringLiteral("Label1133"));
    QCOMPARE(markFile(QStringLiteral("Image654")), ExercisePage::crossFile()); // until the next check
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image654")), ExercisePage::tickFile());
    // The reset gives every label its clWindow background and hides the marks; a check after it
    // shows no mark, since nothing is chosen.
    press(Role::Reset);
    for (const char *n : {"Label1131", "Label1132", "Label1133", "Label1134"})
        QCOMPARE(bg(n), colours::clWindow);
    QVERIFY(!mark(QStringLiteral("Image653"))->isVisible());
    press(Role::Check);
    QVERIFY(!mark(QStringLiteral("Image653"))->isVisible());
}

void MarkingTest::brokenMarkingBlocksAreReported_data()
{
    // The engine block put into the page's engines array, and a text the joined errors must
    // contain.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("message");
    // A marking engine must use exactly one way; giving both pairs and letters is rejected.
    QTest::newRow("two ways") << R"({"kind": "marking", "pairs": [], "letters": {}})" << "exactly one of";
    QTest::newRow("unknown field") << R"({"kind": "marking", "pairs": [], "colour": 1})" << "colour";
    // L3 is a label on the page, not a mark, so it cannot be a pair's mark.
    QTest::newRow("mark is no mark")
        << R"({"kind": "marking", "pairs": [{"labels": ["L1", "L2"], "fits": "left", "mark": "L3"}]})" << "expected mark";
    // An options item needs at least two options; a second step of a single option is rejected the
    // same way at the end of the list.
    QTest::newRow("one option")
        << R"({"kind": "marking", "options": [{"answer": "L1", "options": [{"label": "L2", "writes": "н"}], "key": "н", "mark": "M1"}]})"
        << "at least two";
    QTest::newRow("unknown content string")
        << R"({"kind": "marking", "options": [{"answer": "L1", "options": [{"label": "L2", "writes": {"content": "z999_1"}}, {"label": "L3", "writes": "н"}], "key": "н", "mark": "M1"}]})"
        << "z999_1";
    // The page's row shows "абв", so the pattern's "г" in second place disagrees with label L2.
    QTest::newRow("pattern differs from the labels")
        << R"({"kind": "marking", "letters": {"mark": "underline", "lists": [{"name": "a", "bracket": "[]", "expect": "underline"}], "rows": [{"first": "L1", "pattern": "[а]гв"}]}})"
        << "label L2 shows";
    // A pattern whose bracket is opened and never closed.
    QTest::newRow("unclosed bracket")
        << R"({"kind": "marking", "letters": {"mark": "underline", "lists": [], "rows": [{"first": "L1", "pattern": "[аб"}]}})"
        << "unclosed";
    QTest::newRow("bad behaviour") << R"({"kind": "marking", "pairs": [], "behaviour": {"hideUnansweredMark": "no"}})"
                                   << "hideUnansweredMark";
    // optionStyle accepts only "declared" or "empty".
    QTest::newRow("unknown option style")
        << R"({"kind": "marking", "pairs": [], "behaviour": {"optionStyle": "italic"}})" << "one of: declared, empty";
    // A pair that writes an answer needs two texts, one per label; a pair with an answer label and
    // no writes is rejected too.
    QTest::newRow("pair writes one text")
        << R"({"kind": "marking", "pairs": [{"labels": ["L1", "L2"], "fits": "left", "mark": "M1", "answer": "L3", "writes": ["да"]}]})"
        << "writes two texts";
    QTest::newRow("pair answer without texts")
        << R"({"kind": "marking", "pairs": [{"labels": ["L1", "L2"], "fits": "left", "mark": "M1", "answer": "L3"}]})"
        << "missing field \"writes\"";
    // The chosen look needs a background of its own; two looks that give only the same colour are
    // rejected.
    QTest::newRow("chosen looks like the other")
        << R"({"kind": "marking", "pairs": [], "behaviour": {"pairChosen": {"colour": "clRed"}, "pairOther": {"colour": "clRed"}}})"
        << "background of its own";
    QTest::newRow("unknown pair look field")
        << R"({"kind": "marking", "pairs": [], "behaviour": {"pairChosen": {"style": "bold"}}})" << "style";
    QTest::newRow("one second-step option")
        << R"({"kind": "marking", "options": [{"answer": "L1", "options": [{"label": "L2", "writes": "н"}, {"label": "L3", "writes": "н"}], "then": [{"label": "L2", "writes": "н"}], "key": "н", "mark": "M1"}]})"
        << "at least two";
}

void MarkingTest::brokenMarkingBlocksAreReported()
{
    QFETCH(QString, engine);
    QFETCH(QString, message);
    // A minimal page with a row of three labels L1 to L3 showing "абв" and one mark M1, so each
    // error comes from the engine block.
    const QString text = QStringLiteral(R"({"version": 1, "page": "Z100",
      "background": {"name": "Image1"},
      "frame": {"previous": "B1", "check": "B2", "reset": "B3", "next": "B4", "ruleLink": "P1"},
      "rows": [{"class": "label", "left": 10, "top": 10, "first": "L1", "letters": "абв"}],
      "controls": [{"name": "M1", "class": "mark", "rect": [0, 0, 24, 24]}],
      "engines": [%1]})")
                             .arg(engine);
    QStringList errors;
    // Loading must fail; several errors may be reported here, and only the joined text has to
    // contain the message.
    QVERIFY(!loadPageDescription(QStringLiteral("broken.json"), text.toUtf8(), &errors));
    QVERIFY2(errors.join(u'\n').contains(message), qPrintable(errors.join(u'\n')));
}

// An item keyed by an empty content string is not right while its answer is
// empty: on a page that shows the marks of unanswered items it shows the cross.
void MarkingTest::emptyAnswerIsNeverRight()
{
    // z6_11 is empty this time, so item 1 is keyed by an empty string.
    QVERIFY(showFixture(QStringLiteral("marking_options.json"), QStringLiteral("Z6"), QStringLiteral("Z6_11=\nZ6_22=дің\n")));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image53")), ExercisePage::crossFile());
    click(QStringLiteral("Label340")); // writes the empty z6_11
    QCOMPARE(label(QStringLiteral("Label348"))->text(), QString());
    // The option still takes its strike-out, though it wrote nothing.
    QVERIFY(label(QStringLiteral("Label340"))->font().strikeOut());
    press(Role::Check);
    // The empty answer is not judged right even though its key is empty too, so the cross stays.
    QCOMPARE(markFile(QStringLiteral("Image53")), ExercisePage::crossFile());
}

// ---------------------------------------------------------------- yes/no pairs (Z105)

namespace {
// Each question of Z105: its yes and no boxes, its answer label and mark, and
// the content strings the yes and the no write.
struct Z105Question
{
    // Object names of the yes and no word boxes, the answer label and the mark, then the content
    // string names the two boxes write; yesIsRight records which box is right.
    const char *yes;
    const char *no;
    const char *answer;
    const char *mark;
    const char *yesText;
    const char *noText;
    bool yesIsRight;
};
// The four questions in page order; their right answers no, yes, yes, yes are the "all right" row
// of z105CheckMarksEveryQuestion.
const Z105Question kZ105[] = {
    {"Edit1034", "Edit1035", "Label1177", "Image691", "z105_2", "z105_1", false},
    {"Edit1036", "Edit1037", "Label1178", "Image692", "z105_3", "z105_4", true},
    {"Edit1038", "Edit1039", "Label1179", "Image693", "z105_5", "z105_6", true},
    {"Edit1040", "Edit1041", "Label1180", "Image694", "z105_7", "z105_8", true},
};

// Background and text colour of a control.
QPair<QColor, QColor> backAndText(const QWidget *w)
{
    // Background colour first, text colour second, the order in which the Z105 looks below are
    // written.
    return {backgroundColour(w), fontColour(w)};
}
} // namespace

void MarkingTest::z105ChoiceLooksAndAnswerSentence_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QStringList>("clicks"); // "yes" or "no", in order
    for (int q = 0; q < 4; ++q) {
        // Every question gets a single yes and a yes followed by a no; two more rows repeat a
        // choice already made.
        QTest::addRow("question %d: yes", q + 1) << q << QStringList{"yes"};
        QTest::addRow("question %d: yes, then no", q + 1) << q << QStringList{"yes", "no"};
    }
    QTest::newRow("question 1: no, no again") << 0 << QStringList{"no", "no"};
    QTest::newRow("question 4: no, yes, yes again") << 3 << QStringList{"no", "yes", "yes"};
}

void MarkingTest::z105ChoiceLooksAndAnswerSentence()
{
    QFETCH(int, question);
    QFETCH(QStringList, clicks);
    QVERIFY(show(QStringLiteral("Z105")));
    const Z105Question &q = kZ105[question];
    const QString yes = QString::fromLatin1(q.yes), no = QString::fromLatin1(q.no);
    // An unchosen box is red behind text in the clWindow colour; a chosen one is yellow behind
    // blue text.
    const QPair<QColor, QColor> unchosen{colours::clRed, colours::clWindow};
    const QPair<QColor, QColor> chosen{colours::clYellow, colours::clBlue};
    QCOMPARE(backAndText(m_page->control(yes)), unchosen);
    QCOMPARE(backAndText(m_page->control(no)), unchosen);
    // The yes box shows "йя" and the no box "жоқ".
    QCOMPARE(m_page->controlAs<WordBox>(yes)->text(), QStringLiteral("йя"));
    QCOMPARE(m_page->controlAs<WordBox>(no)->text(), QStringLiteral("жоқ"));
    QCOMPARE(label(QString::fromLatin1(q.answer))->text(), QString());
    for (const QString &c : clicks)
        click(c == QLatin1String("yes") ? yes : no);
    // Only the last click counts: the box clicked last is chosen and the other unchosen, so
    // repeating a choice changes nothing.
    const bool yesChosen = clicks.constLast() == QLatin1String("yes");
    QCOMPARE(backAndText(m_page->control(yes)), yesChosen ? chosen : unchosen);
    QCOMPARE(backAndText(m_page->control(no)), yesChosen ? unchosen : chosen);
    // The answer label must show the content string of the chosen box, in blue; the non-empty
    // guard keeps the comparison from passing on two empty texts.
    const QString written = cs(QString::fromLatin1(yesChosen ? q.yesText : q.noText));
    QVERIFY(!written.isEmpty());
    QCOMPARE(label(QString::fromLatin1(q.answer))->text(), written);
    QCOMPARE(fontColour(label(QString::fromLatin1(q.answer))), colours::clBlue);
    // The other questions are untouched.
    for (const Z105Question &other : kZ105) {
        // The other questions keep their unchosen yes box and their empty answer.
        if (&other == &q)
            continue;
        QCOMPARE(backAndText(m_page->control(QString::fromLatin1(other.yes))), unchosen);
        QCOMPARE(label(QString::fromLatin1(other.answer))->text(), QString());
    }
}

void MarkingTest::z105CheckMarksEveryQuestion_data()
{
    QTest::addColumn<QStringList>("answers"); // per question: "yes", "no" or "" (not answered)
    QTest::addColumn<QStringList>("marks");   // per question: "tick", "cross" or "" (hidden)
    QTest::newRow("nothing chosen") << QStringList{"", "", "", ""} << QStringList{"", "", "", ""};
    QTest::newRow("all right") << QStringList{"no", "yes", "yes", "yes"} << QStringList{"tick", "tick", "tick", "tick"};
    QTest::newRow("all wrong") << QStringList{"yes", "no", "no", "no"} << QStringList{"cross", "cross", "cross", "cross"};
    // Question 2 answered no is wrong, and question 3 is left unanswered, so its mark stays
    // hidden.
    QTest::newRow("question 1 no, question 3 open")
        << QStringList{"no", "no", "", "yes"} << QStringList{"tick", "cross", "", "tick"};
}

void MarkingTest::z105CheckMarksEveryQuestion()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, marks);
    QVERIFY(show(QStringLiteral("Z105")));
    // A question with an empty answer is not clicked at all.
    for (int i = 0; i < 4; ++i) {
        if (!answers.at(i).isEmpty())
            click(QString::fromLatin1(answers.at(i) == QLatin1String("yes") ? kZ105[i].yes : kZ105[i].no));
    }
    press(Role::Check);
    for (int i = 0; i < 4; ++i) {
        // Maps "" to empty, "tick" to the tick file and "cross" to the cross file, to match what
        // markFile returns.
        const QString expected = marks.at(i).isEmpty()              ? QString()
                                 : marks.at(i) == QLatin1String("tick") ? ExercisePage::tickFile()
                                                                        : ExercisePage::crossFile();
        QCOMPARE(markFile(QString::fromLatin1(kZ105[i].mark)), expected);
    }
}

void MarkingTest::z105ResetAndRefresh()
{
    QVERIFY(show(QStringLiteral("Z105")));
    // Edit1035 is the no of question 1 and Edit1036 the yes of question 2.
    click(QStringLiteral("Edit1035"));
    click(QStringLiteral("Edit1036"));
    press(Role::Check);
    // The answer sentences come back blue at the next move over the picture.
    setFontColour(label(QStringLiteral("Label1177")), colours::clBlack);
    moveOverPicture();
    QCOMPARE(fontColour(label(QStringLiteral("Label1177"))), colours::clBlue);
    QCOMPARE(label(QStringLiteral("Label1177"))->text(), cs(QStringLiteral("z105_1")));
    // The chosen box keeps its chosen look through the refresh.
    QCOMPARE(backAndText(m_page->control(QStringLiteral("Edit1035"))), qMakePair(colours::clYellow, colours::clBlue));
    // The reset hides every mark, empties every answer and gives both boxes of every question the
    // unchosen look; a check after it shows no mark.
    press(Role::Reset);
    for (const Z105Question &q : kZ105) {
        QVERIFY(!mark(QString::fromLatin1(q.mark))->isVisible());
        QCOMPARE(label(QString::fromLatin1(q.answer))->text(), QString());
        for (const char *box : {q.yes, q.no})
            QCOMPARE(backAndText(m_page->control(QString::fromLatin1(box))), qMakePair(colours::clRed, colours::clWindow));
    }
    press(Role::Check);
    for (const Z105Question &q : kZ105)
        QVERIFY(!mark(QString::fromLatin1(q.mark))->isVisible());
}

// ---------------------------------------------------------------- Z64, Z72 variants

namespace {
// The two content strings of the Z64 fixture; Label873 writes z64_1.
const QString kZ64Ini = QStringLiteral("z64_1=сұранды\nz64_2=өтінді\n");
// z72_1 is the "сың" that one second-step option writes.
const QString kZ72Ini = QStringLiteral("z72_1=сың\nz72_2=сің\n");
} // namespace

void MarkingTest::z64ChosenIsStruckOutOnlyOthersEmpty()
{
    // The options are declared italic; a click styles the chosen one strike-out only and the other
    // option of its item with no style at all.
    QVERIFY(showFixture(QStringLiteral("marking_z64.json"), QStringLiteral("Z64"), kZ64Ini));
    // Declared italic; a click leaves the chosen one struck out only, the other plain.
    QVERIFY(label(QStringLiteral("Label871"))->font().italic());
    // Label871 writes "жуынды" into Label862, and Label872 then replaces it with "жуысты".
    click(QStringLiteral("Label871"));
    QCOMPARE(label(QStringLiteral("Label862"))->text(), QStringLiteral("жуынды"));
    QVERIFY(struckOutOnly(QStringLiteral("Label871")));
    QVERIFY(emptyStyle(QStringLiteral("Label872")));
    click(QStringLiteral("Label872"));
    QCOMPARE(label(QStringLiteral("Label862"))->text(), QStringLiteral("жуысты"));
    QVERIFY(struckOutOnly(QStringLiteral("Label872")));
    QVERIFY(emptyStyle(QStringLiteral("Label871")));
    // Other items keep their declared look until clicked.
    QVERIFY(label(QStringLiteral("Label873"))->font().italic());
    // The refresh feeds the captions and makes the options opaque maroon on clInfoBk.
    moveOverPicture();
    // Label878 belongs to another item and is refreshed all the same.
    for (const char *n : {"Label871", "Label872", "Label873", "Label878"}) {
        const QString name = QString::fromLatin1(n);
        QCOMPARE(fontColour(label(name)), colours::clMaroon);
        QCOMPARE(backgroundColour(label(name)), colours::clInfoBk);
        QVERIFY(label(name)->autoFillBackground());
    }
    QVERIFY(struckOutOnly(QStringLiteral("Label872"))); // the refresh keeps the chosen marker
    // Label873 writes z64_1 into Label863, the right answer of the second item; the first item's
    // "жуысты" is wrong and the third item is unanswered.
    click(QStringLiteral("Label873"));
    QCOMPARE(label(QStringLiteral("Label863"))->text(), QStringLiteral("сұранды"));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image410")), ExercisePage::crossFile());
    QCOMPARE(markFile(QStringLiteral("Image411")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image412")), QString());
}

void MarkingTest::z64FifthAndResetGiveTheEmptyStyle()
{
    QVERIFY(showFixture(QStringLiteral("marking_z64.json"), QStringLiteral("Z64"), kZ64Ini));
    // Item 1 wrong and item 2 right before the check, so the fifth button has one of each.
    click(QStringLiteral("Label872")); // wrong
    click(QStringLiteral("Label873")); // right
    press(Role::Check);
    // The fifth button empties item 1's answer, gives both its options the empty style and hides
    // its cross; item 2 keeps its answer, strike-out and tick.
    press(Role::Fifth);
    QCOMPARE(label(QStringLiteral("Label862"))->text(), QString());
    QVERIFY(emptyStyle(QStringLiteral("Label871")));
    QVERIFY(emptyStyle(QStringLiteral("Label872")));
    QVERIFY(!mark(QStringLiteral("Image410"))->isVisible());
    QCOMPARE(label(QStringLiteral("Label863"))->text(), QStringLiteral("сұранды"));
    QVERIFY(struckOutOnly(QStringLiteral("Label873")));
    QCOMPARE(markFile(QStringLiteral("Image411")), ExercisePage::tickFile());
    // The reset gives every option of both steps the empty style, so the declared italic is gone
    // as well.
    press(Role::Reset);
    for (const MarkingOptionItem &item : config().items) {
        QVERIFY(!mark(item.mark)->isVisible());
        QCOMPARE(label(item.answer)->text(), QString());
        for (const MarkingOption &o : item.options + item.then)
            QVERIFY2(emptyStyle(o.label), qPrintable(o.label)); // italic no more
    }
}

void MarkingTest::twoStepFifthKeepsTheStepText()
{
    QVERIFY(showFixture(QStringLiteral("marking_z64.json"), QStringLiteral("Z64"), kZ64Ini));
    click(QStringLiteral("Label876")); // п
    click(QStringLiteral("Label877")); // ты
    // The two steps are joined: "п" and "ты" make "пты", which is wrong.
    QCOMPARE(label(QStringLiteral("Label864"))->text(), QStringLiteral("пты"));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image412")), ExercisePage::crossFile());
    // The fifth button empties the answer and its styles but keeps the first step's text for the
    // next click.
    press(Role::Fifth);
    QCOMPARE(label(QStringLiteral("Label864"))->text(), QString());
    QVERIFY(!mark(QStringLiteral("Image412"))->isVisible());
    for (const char *n : {"Label875", "Label876", "Label877", "Label878"})
        QVERIFY2(emptyStyle(QString::fromLatin1(n)), n);
    click(QStringLiteral("Label878")); // сыз after the step text left by the fifth button
    QCOMPARE(label(QStringLiteral("Label864"))->text(), QStringLiteral("псыз"));
    // Label875 writes "ып" as the first step, and with "ты" the answer "ыпты" is right; the fifth
    // button leaves this right answer and its strike-outs alone.
    click(QStringLiteral("Label875"));
    click(QStringLiteral("Label877"));
    QCOMPARE(label(QStringLiteral("Label864"))->text(), QStringLiteral("ыпты"));
    press(Role::Check);
    press(Role::Fifth);
    QCOMPARE(label(QStringLiteral("Label864"))->text(), QStringLiteral("ыпты"));
    QVERIFY(struckOutOnly(QStringLiteral("Label875")));
    QVERIFY(struckOutOnly(QStringLiteral("Label877")));
    QCOMPARE(markFile(QStringLiteral("Image412")), ExercisePage::tickFile());
}

void MarkingTest::z72TwoStepAnswers_data()
{
    // The fixture's first item: Label934 ып, Label935 iп (Latin i), Label936 п | Label937 сың (writes z72_1),
    // Label938 сыз, Label939 ты; its second item the same from Label943, keyed "ып" followed by z72_1.
    QTest::addColumn<QStringList>("clicks");
    // The options clicked in order, the answer text they build, the label it is written into, the
    // options left struck out, whether the answer is right, and the mark.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("answerLabel");
    QTest::addColumn<QStringList>("struck");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("mark");
    const QString ip = QLatin1Char('i') + QStringLiteral("п");
    QTest::newRow("ып + сыз") << QStringList{"Label934", "Label938"} << "ыпсыз" << "Label928"
                              << QStringList{"Label934", "Label938"} << true << "Image458";
    QTest::newRow("ып + ты") << QStringList{"Label934", "Label939"} << "ыпты" << "Label928"
                             << QStringList{"Label934", "Label939"} << false << "Image458";
    QTest::newRow("second step alone") << QStringList{"Label939"} << "ты" << "Label928" << QStringList{"Label939"}
                                       << false << "Image458";
    // A first step after a second rewrites the answer as that first step alone, while the
    // second-step option keeps its strike-out.
    QTest::newRow("first step after the second")
        << QStringList{"Label934", "Label938", "Label935"} << ip << "Label928" << QStringList{"Label935", "Label938"}
        << false << "Image458";
    // Two first steps in turn: only the last one is kept and struck, and the answer is just "п".
    QTest::newRow("first step changed") << QStringList{"Label934", "Label935", "Label936"} << "п" << "Label928"
                                        << QStringList{"Label936"} << false << "Image458";
    // A second step replaced by another: "сың" gives way to "сыз", leaving "ыпсыз", which is
    // right.
    QTest::newRow("second step changed") << QStringList{"Label934", "Label937", "Label938"} << "ыпсыз" << "Label928"
                                         << QStringList{"Label934", "Label938"} << true << "Image458";
    // The second item's key is "ып" followed by z72_1, so "ып" with "сың" gives "ыпсың" and ticks.
    QTest::newRow("content string second step") << QStringList{"Label943", "Label946"} << "ыпсың" << "Label929"
                                                << QStringList{"Label943", "Label946"} << true << "Image459";
    // Latin i in the first step makes "iпсың", which is not the key and gets a cross.
    QTest::newRow("Latin i first step") << QStringList{"Label944", "Label946"} << ip + QStringLiteral("сың")
                                        << "Label929" << QStringList{"Label944", "Label946"} << false << "Image459";
}

void MarkingTest::z72TwoStepAnswers()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, answer);
    QFETCH(QString, answerLabel);
    QFETCH(QStringList, struck);
    QFETCH(bool, right);
    QFETCH(QString, mark);
    QVERIFY(showFixture(QStringLiteral("marking_z72.json"), QStringLiteral("Z72"), kZ72Ini));
    for (const QString &name : clicks)
        click(name);
    QCOMPARE(label(answerLabel)->text(), answer);
    // Only the item answered in answerLabel is examined.
    for (const MarkingOptionItem &item : config().items) {
        if (item.answer != answerLabel)
            continue;
        // Clicked options are struck out only; the others of their step plain;
        // a step never clicked keeps its declared italic.
        for (const QList<MarkingOption> *step : {&item.options, &item.then}) {
            // A step counts as clicked when any one of its options is among the clicks.
            bool clicked = false;
            for (const MarkingOption &o : *step)
                clicked = clicked || clicks.contains(o.label);
            for (const MarkingOption &o : *step) {
                if (struck.contains(o.label))
                    QVERIFY2(struckOutOnly(o.label), qPrintable(o.label));
                else if (clicked)
                    QVERIFY2(emptyStyle(o.label), qPrintable(o.label));
                else
                    QVERIFY2(label(o.label)->font().italic() && !label(o.label)->font().strikeOut(), qPrintable(o.label));
            }
        }
    }
    press(Role::Check);
    QCOMPARE(markFile(mark), right ? ExercisePage::tickFile() : ExercisePage::crossFile());
    // The mark of every other item stays hidden.
    for (const MarkingOptionItem &item : config().items) {
        if (item.mark != mark)
            QCOMPARE(markFile(item.mark), QString()); // unanswered
    }
}

void MarkingTest::z72ResetKeepsTheStepText()
{
    QVERIFY(showFixture(QStringLiteral("marking_z72.json"), QStringLiteral("Z72"), kZ72Ini));
    click(QStringLiteral("Label934"));
    click(QStringLiteral("Label938"));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image458")), ExercisePage::tickFile());
    // The reset hides the mark, empties the answer and gives every option the empty style.
    press(Role::Reset);
    QVERIFY(!mark(QStringLiteral("Image458"))->isVisible());
    QCOMPARE(label(QStringLiteral("Label928"))->text(), QString());
    for (const MarkingOptionItem &item : config().items) {
        for (const MarkingOption &o : item.options + item.then)
            QVERIFY2(emptyStyle(o.label), qPrintable(o.label));
    }
    // Only a second step now: the step text from before the reset leads.
    click(QStringLiteral("Label939"));
    // "ып" from before the reset and "ты" make "ыпты", which the check crosses.
    QCOMPARE(label(QStringLiteral("Label928"))->text(), QStringLiteral("ыпты"));
    QVERIFY(struckOutOnly(QStringLiteral("Label939")));
    QVERIFY(emptyStyle(QStringLiteral("Label934")));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image458")), ExercisePage::crossFile());
    // The other item never had a first step: its second step writes alone.
    click(QStringLiteral("Label947"));
    QCOMPARE(label(QStringLiteral("Label929"))->text(), QStringLiteral("сыз"));
}

// The course audit's answers work on the variant pages too (the real ones come later).
void MarkingTest::courseSolverAnswersTheVariants_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("correct");
    // Each fixture is run once answered right and once answered wrong.
    for (const bool correct : {true, false}) {
        const char *how = correct ? "right" : "wrong";
        QTest::addRow("Z64 %s", how) << "marking_z64.json" << "Z64" << kZ64Ini << correct;
        QTest::addRow("Z72 %s", how) << "marking_z72.json" << "Z72" << kZ72Ini << correct;
    }
}

void MarkingTest::courseSolverAnswersTheVariants()
{
    QFETCH(QString, file);
    QFETCH(QString, page);
    QFETCH(QString, ini);
    QFETCH(bool, correct);
    // Every solver is registered before the marking one is looked up by name.
    testsupport::registerAllSolvers();
    const testsupport::Solver *solver = testsupport::solverFor(QStringLiteral("marking"));
    QVERIFY(solver);
    QVERIFY(showFixture(file, page, ini));
    PageEngine &engine = *m_page->engines().constFirst();
    // The refresh runs before the solver answers, so it cannot come between the answers and the
    // check.
    moveOverPicture();
    solver->answer(*m_page, engine, correct);
    // A QVERIFY failing inside a helper returns only from that helper, so the test stops here if
    // the solver's answering failed.
    QVERIFY(!QTest::currentTestFailed());
    press(Role::Check);
    // The solver checks the marks against the answers it gave; a failure stops the test before the
    // reset.
    solver->verifyJudged(*m_page, engine, correct);
    QVERIFY(!QTest::currentTestFailed());
    press(Role::Reset);
    // After the reset the solver checks that the page is back at its start.
    solver->verifyStart(*m_page, engine);
}

// ---------------------------------------------------------------- Z3

void MarkingTest::z3ListsHoldTheRightLetters()
{
    QVERIFY(show(QStringLiteral("Z3")));
    const MarkingConfig &c = config();
    // Two lists, arr with 23 letters to mark and ar with 128 to leave; 23 + 128 + 4 examples =
    // 155, the count of labels from Label62 to Label216.
    QCOMPARE(c.lists.size(), 2);
    QCOMPARE(c.lists.at(0).name, QStringLiteral("arr"));
    QCOMPARE(c.lists.at(0).labels.size(), 23);
    QCOMPARE(c.lists.at(1).name, QStringLiteral("ar"));
    QCOMPARE(c.lists.at(1).labels.size(), 128);
    QCOMPARE(c.examples.size(), 4);
    // 130 labels take a click or only a double click.
    QCOMPARE(c.clickLetters.size() + c.doubleClickOnly.size(), 130);
    // Every voiceless consonant of the text is to be marked, and nothing else.
    for (const QString &name : c.lists.at(0).labels)
        QVERIFY2(kVoiceless.contains(label(name)->text().toLower()), qPrintable(name + label(name)->text()));
    // No letter of the second list may be a voiceless consonant.
    for (const QString &name : c.lists.at(1).labels)
        QVERIFY2(!kVoiceless.contains(label(name)->text().toLower()), qPrintable(name + label(name)->text()));
    // The letters to mark are black from the start; the 155 labels spell the verse.
    for (const QString &name : c.lists.at(0).labels)
        QCOMPARE(fontColour(label(name)), colours::clBlack);
    QString verse;
    // The labels are joined without spaces, so the verse reads with its words run together.
    for (int i = 62; i <= 216; ++i)
        verse += label(QStringLiteral("Label%1").arg(i))->text();
    QCOMPARE(verse.size(), 155);
    QVERIFY(verse.startsWith(QStringLiteral("Арыстандайайбатты,Жолбарыстай")));
    QVERIFY(verse.endsWith(QStringLiteral("Менжастарғасенемін!")));
}

void MarkingTest::z3ClickTogglesUnderline()
{
    QVERIFY(show(QStringLiteral("Z3")));
    // letterName gives Label88, the т of Жолбарыстай.
    const QString t = letterName(QStringLiteral("Label80"), 8); // т of Жолбарыстай
    QCOMPARE(label(t)->text(), QStringLiteral("т"));
    click(t);
    QVERIFY(label(t)->font().underline());
    // A second click removes the underline; unmarked, the letter stays black through a check.
    click(t);
    QVERIFY(!label(t)->font().underline());
    QCOMPARE(fontColour(label(t)), colours::clBlack);
    press(Role::Check);
    QCOMPARE(fontColour(label(t)), colours::clBlack);
    // A double click on a single-click letter underlines it once.
    doubleClick(t);
    QVERIFY(label(t)->font().underline());
    QCOMPARE(fontColour(label(t)), colours::clBlack);
    // Underlined and voiceless, the letter turns green at the check.
    press(Role::Check);
    QCOMPARE(fontColour(label(t)), colours::clGreen);
    // Clicking a judged letter toggles it and makes it black again.
    click(t);
    QVERIFY(!label(t)->font().underline());
    QCOMPARE(fontColour(label(t)), colours::clBlack);
}

void MarkingTest::z3VoicelessShOfKushtiIsRight()
{
    QVERIFY(show(QStringLiteral("Z3")));
    // Label110, the ш of күшті; it is in the first list and turns green once clicked and checked.
    const QString sh = letterName(QStringLiteral("Label100"), 10);
    QCOMPARE(label(sh)->text(), QStringLiteral("ш"));
    QVERIFY(config().lists.at(0).labels.contains(sh));
    click(sh);
    press(Role::Check);
    QCOMPARE(fontColour(label(sh)), colours::clGreen);
    // Its neighbours are judged as before: ү is no consonant, т is voiceless.
    const QString u = letterName(QStringLiteral("Label100"), 9);
    click(u);
    press(Role::Check);
    QCOMPARE(fontColour(label(u)), colours::clRed);
}

void MarkingTest::z3DoubleClickLetterOfSenemin()
{
    QVERIFY(show(QStringLiteral("Z3")));
    // Label211, the н followed by the е of Label212.
    const QString n = letterName(QStringLiteral("Label198"), 13);
    QCOMPARE(label(n)->text(), QStringLiteral("н"));
    QCOMPARE(label(letterName(QStringLiteral("Label198"), 14))->text(), QStringLiteral("е"));
    // A single click leaves this н unmarked: it takes only a double click.
    click(n);
    QVERIFY(!label(n)->font().underline());
    doubleClick(n);
    QVERIFY(label(n)->font().underline());
    press(Role::Check);
    QCOMPARE(fontColour(label(n)), colours::clRed); // н is no voiceless consonant
    // A second double click removes the underline and makes the letter black again.
    doubleClick(n);
    QVERIFY(!label(n)->font().underline());
    QCOMPARE(fontColour(label(n)), colours::clBlack);
    // The last н of the line takes a single click.
    const QString last = letterName(QStringLiteral("Label198"), 17);
    click(last);
    QVERIFY(label(last)->font().underline());
}

void MarkingTest::z3CheckResetAndLegend()
{
    QVERIFY(show(QStringLiteral("Z3")));
    // The legend, Image39, is hidden at the start and has a fixed place and size.
    auto *legend = m_page->controlAs<PictureBox>(QStringLiteral("Image39"));
    QVERIFY(!legend->isVisible());
    QCOMPARE(legend->geometry(), QRect(415, 208, 154, 113));
    // The examples are underlined and black at the start.
    for (const QString &e : config().examples) {
        QVERIFY(label(e)->font().underline());
        QCOMPARE(fontColour(label(e)), colours::clBlack);
    }
    // Label140 and Label141.
    const QString right = letterName(QStringLiteral("Label140"), 0); // К of Көздерінде
    const QString wrong = letterName(QStringLiteral("Label140"), 1); // ө
    click(right);
    click(wrong);
    // The check shows the legend, turns the examples green, and colours the two answers green and
    // red while keeping their underlines.
    press(Role::Check);
    QVERIFY(legend->isVisible());
    for (const QString &e : config().examples)
        QCOMPARE(fontColour(label(e)), colours::clGreen);
    QCOMPARE(fontColour(label(right)), colours::clGreen);
    QCOMPARE(fontColour(label(wrong)), colours::clRed);
    QVERIFY(label(right)->font().underline()); // underlines stay
    // The reset hides the legend, makes the examples black again with their underlines, and takes
    // colour and underline off the answers.
    press(Role::Reset);
    QVERIFY(!legend->isVisible());
    for (const QString &e : config().examples) {
        QCOMPARE(fontColour(label(e)), colours::clBlack);
        QVERIFY(label(e)->font().underline());
    }
    for (const QString &name : {right, wrong}) {
        QCOMPARE(fontColour(label(name)), colours::clBlack);
        QVERIFY(!label(name)->font().underline());
    }
}

void MarkingTest::z3RefreshKeepsJudgedLettersAndFeedsLetters()
{
    QTemporaryDir dir;
    // Content strings z3_1 to z3_5 set to the digits 1 to 5 and z3_6 set empty, so the letters the
    // page takes from them can be counted after the refresh.
    m_form = testsupport::makeForm(testsupport::writeIni(
        dir, QStringLiteral("[Main]\nz3_1=1\nz3_2=2\nz3_3=3\nz3_4=4\nz3_5=5\nz3_6=\n")));
    QVERIFY(show(QStringLiteral("Z3")));
    const QString right = letterName(QStringLiteral("Label80"), 7); // с of Жолбарыстай
    const QString wrong = letterName(QStringLiteral("Label80"), 0); // Ж
    click(right);
    click(wrong);
    press(Role::Check);
    // The refresh comes after the check, so it must keep the judged colours.
    moveOverPicture();
    QCOMPARE(fontColour(label(right)), colours::clGreen);
    QCOMPARE(fontColour(label(wrong)), colours::clRed);
    for (const QString &e : config().examples)
        QCOMPARE(fontColour(label(e)), colours::clGreen);
    // The Kazakh letters are fed from the content strings: count each.
    QString all;
    for (int i = 62; i <= 216; ++i)
        all += label(QStringLiteral("Label%1").arg(i))->text();
    // Each digit counts the labels fed by its string: z3_1 feeds three, z3_2 one, z3_3 one, z3_4
    // five and z3_5 three.
    QCOMPARE(all.count(u'1'), 3);
    QCOMPARE(all.count(u'2'), 1);
    QCOMPARE(all.count(u'3'), 1);
    QCOMPARE(all.count(u'4'), 5);
    QCOMPARE(all.count(u'5'), 3);
    // Two labels are empty after the refresh, so the joined text is 153 characters, not 155.
    QCOMPARE(all.size(), 155 - 2); // the two ө are empty now
    // An emptied letter is still clickable and judged.
    const QString o = letterName(QStringLiteral("Label140"), 1);
    QCOMPARE(label(o)->text(), QString());
    click(o);
    press(Role::Check);
    QCOMPARE(fontColour(label(o)), colours::clRed);
}

void MarkingTest::z3PunctuationAndExampleHaveNoAction()
{
    QVERIFY(show(QStringLiteral("Z3")));
    // Label99, Label62 and Label65: a click and a double click leave each underline as it was, and
    // the cursor still shows the pointing hand.
    for (const QString &name : {letterName(QStringLiteral("Label80"), 19), letterName(QStringLiteral("Label62"), 0),
                                letterName(QStringLiteral("Label62"), 3)}) {
        const bool underlined = label(name)->font().underline();
        click(name);
        doubleClick(name);
        QCOMPARE(label(name)->font().underline(), underlined);
        QCOMPARE(label(name)->cursor().shape(), Qt::PointingHandCursor);
    }
}

// ---------------------------------------------------------------- Z4

void MarkingTest::z4ListsHoldTheRightLetters()
{
    QVERIFY(show(QStringLiteral("Z4")));
    const MarkingConfig &c = config();
    // Three lists of 10, 12 and 33 letters, 53 letters that take a click, and 9 examples.
    QCOMPARE(c.lists.size(), 3);
    QCOMPARE(c.lists.at(0).labels.size(), 10);
    QCOMPARE(c.lists.at(1).labels.size(), 12);
    QCOMPARE(c.lists.at(2).labels.size(), 33);
    QCOMPARE(c.clickLetters.size(), 53);
    QCOMPARE(c.examples.size(), 9);
    for (const QString &name : c.lists.at(0).labels)
        QVERIFY2(kVoiced.contains(label(name)->text().toLower()), qPrintable(name));
    for (const QString &name : c.lists.at(1).labels)
        QVERIFY2(kSonorant.contains(label(name)->text().toLower()), qPrintable(name));
    for (const QString &name : c.lists.at(2).labels) {
        const QString t = label(name)->text().toLower();
        QVERIFY2(!kVoiced.contains(t) && !kSonorant.contains(t), qPrintable(name));
    }
    // Labels Label221 to Label305 hold three sentences joined without spaces.
    QString text;
    for (int i = 221; i <= 305; ++i)
        text += label(QStringLiteral("Label%1").arg(i))->text();
    QCOMPARE(text, QStringLiteral("Менкітапоқығандыжақсыкөремін.Боскезімдеспортпеншұғылданамын.Бақшадагүлдіңтүр-түрібар."));
    // The worked example follows the legend: every voiced consonant blue, every
    // sonorant red, nothing else coloured; at the start and after a refresh.
    for (int pass = 0; pass < 2; ++pass) {
        // Label221 to Label249, 29 labels, spell the worked example
        // "Менкітапоқығандыжақсыкөремін.".
        for (int i = 221; i <= 249; ++i) {
            const TLabel *l = label(QStringLiteral("Label%1").arg(i));
            const QString t = l->text().toLower();
            // An invalid colour stands for a letter the legend does not colour; such a letter may
            // be neither blue nor red.
            const QColor want = kVoiced.contains(t) ? colours::clBlue : kSonorant.contains(t) ? colours::clRed : QColor();
            if (want.isValid())
                QVERIFY2(fontColour(l) == want, qPrintable(l->text()));
            else
                QVERIFY2(fontColour(l) != colours::clBlue && fontColour(l) != colours::clRed, qPrintable(l->text()));
        }
        press(Role::Check);
        moveOverPicture();
    }
}

void MarkingTest::z4DoubleClickEndsRedAndIsJudged_data()
{
    // The row's first label, the letter's index in that row, the letter, and whether it is a
    // sonorant.
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("sonorant");
    QTest::newRow("р of спортпен") << "Label250" << 13 << "р" << true;
    QTest::newRow("р of түрі") << "Label294" << 6 << "р" << true;
    QTest::newRow("р of бар") << "Label294" << 10 << "р" << true;
    QTest::newRow("Б of Бос") << "Label250" << 0 << "Б" << false;
    QTest::newRow("б of бар") << "Label294" << 8 << "б" << false;
}

void MarkingTest::z4DoubleClickEndsRedAndIsJudged()
{
    QFETCH(QString, first);
    QFETCH(int, index);
    QFETCH(QString, letter);
    QFETCH(bool, sonorant);
    QVERIFY(show(QStringLiteral("Z4")));
    const QString name = letterName(first, index);
    QCOMPARE(label(name)->text(), letter);
    // A sonorant is marked red with a double click, a voiced one blue with a click.
    if (sonorant)
        doubleClick(name);
    else
        click(name);
    // Before the check the letter shows the colour of its mark.
    QCOMPARE(fontColour(label(name)), sonorant ? colours::clRed : colours::clBlue);
    press(Role::Check);
    // Judged right: green, no slash and no style.
    QCOMPARE(fontColour(label(name)), colours::clGreen);
    QVERIFY(!label(name)->slashed());
    QVERIFY(emptyStyle(name));
    // The other mark is wrong.
    if (sonorant)
        click(name);
    else
        doubleClick(name);
    // The other mark on the same letter is wrong: black and slashed.
    press(Role::Check);
    QCOMPARE(fontColour(label(name)), colours::clBlack);
    QVERIFY(slashed(name));
}

void MarkingTest::z4WrongMarksAreSlashedAndCanBeRedone()
{
    QVERIFY(show(QStringLiteral("Z4")));
    // Label263, Label251 and Label255.
    const QString r = letterName(QStringLiteral("Label250"), 13);      // р of спортпен
    const QString vowel = letterName(QStringLiteral("Label250"), 1);   // о of Бос
    const QString untouched = letterName(QStringLiteral("Label250"), 5); // з, never marked
    // The р is marked blue with a click and the о red with a double click; both marks are wrong.
    click(r);
    doubleClick(vowel);
    QCOMPARE(fontColour(label(vowel)), colours::clRed);
    press(Role::Check);
    QCOMPARE(fontColour(label(r)), colours::clBlack);
    QVERIFY(slashed(r));
    QCOMPARE(fontColour(label(vowel)), colours::clBlack);
    QVERIFY(slashed(vowel));
    // A letter never marked keeps clWindowText and has no slash.
    QCOMPARE(fontColour(label(untouched)), colours::clWindowText);
    QVERIFY(!label(untouched)->slashed());
    // Marked again: the slash stays until the letter is judged right.
    doubleClick(r);
    QCOMPARE(fontColour(label(r)), colours::clRed);
    QVERIFY(slashed(r));
    press(Role::Check);
    QCOMPARE(fontColour(label(r)), colours::clGreen);
    QVERIFY(!label(r)->slashed());
    // A judged letter is left as it is by the next check.
    press(Role::Check);
    QCOMPARE(fontColour(label(r)), colours::clGreen);
    QCOMPARE(fontColour(label(vowel)), colours::clBlack);
    QVERIFY(slashed(vowel));
    // The reset takes the slash away.
    press(Role::Reset);
    QVERIFY(!label(vowel)->slashed());
    QCOMPARE(fontColour(label(vowel)), colours::clWindowText);
}

void MarkingTest::z4WrongLetterReadsAsItself_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("red"); // marked red (double click), else blue
    // Struck through, each of these would read as another letter (ө, ғ, ұ, ү).
    QTest::newRow("о of Бос") << "Label250" << 1 << "о" << true;
    QTest::newRow("г of гүлдің") << "Label281" << 7 << "г" << true;
    QTest::newRow("ү of түр") << "Label294" << 1 << "ү" << false;
    QTest::newRow("ұ of шұғылданамын") << "Label268" << 1 << "ұ" << false;
}

// A letter judged wrong keeps its own shape in black, with a red slash across
// its whole box that no letter has.
void MarkingTest::z4WrongLetterReadsAsItself()
{
    QFETCH(QString, first);
    QFETCH(int, index);
    QFETCH(QString, letter);
    QFETCH(bool, red);
    QVERIFY(show(QStringLiteral("Z4")));
    const QString name = letterName(first, index);
    TLabel *l = label(name);
    QCOMPARE(l->text(), letter);
    // Marks the letter red with a double click or blue with a click.
    red ? doubleClick(name) : click(name);
    press(Role::Check);
    // Judged wrong, the letter is black and not struck out.
    QCOMPARE(fontColour(l), colours::clBlack);
    QVERIFY(!l->font().strikeOut());
    // The slash runs from the bottom left to the top right corner, in red.
    const QImage shot = l->grab().toImage();
    // A pixel counts as red when its red part is above 180 and its green and blue parts are below
    // 110.
    auto reddish = [](const QColor &c) { return c.red() > 180 && c.green() < 110 && c.blue() < 110; };
    QVERIFY(reddish(shot.pixelColor(2, shot.height() - 3)));
    QVERIFY(reddish(shot.pixelColor(shot.width() - 3, 2)));
    QVERIFY(reddish(shot.pixelColor(shot.width() / 2, shot.height() / 2)));
}

void MarkingTest::z4RefreshRestoresExamplesAndResetHidesLegend()
{
    QVERIFY(show(QStringLiteral("Z4")));
    auto *legend = m_page->controlAs<PictureBox>(QStringLiteral("Image41"));
    // The legend, Image41, has a fixed size.
    QCOMPARE(legend->size(), QSize(81, 71));
    // Label232 and Label221 of the worked example start blue and red.
    const QString blue = letterName(QStringLiteral("Label221"), 11); // ғ of оқығанды
    const QString red = letterName(QStringLiteral("Label221"), 0);   // М of Мен
    QCOMPARE(fontColour(label(blue)), colours::clBlue);
    QCOMPARE(fontColour(label(red)), colours::clRed);
    click(blue); // the example has no action
    QCOMPARE(fontColour(label(blue)), colours::clBlue);
    // Label288, the г of гүлдің.
    const QString g = letterName(QStringLiteral("Label281"), 7); // г of гүлдің
    QCOMPARE(label(g)->text(), QStringLiteral("г"));
    click(g);
    press(Role::Check);
    // The check shows the legend and turns every example green.
    QVERIFY(legend->isVisible());
    for (const QString &e : config().examples)
        QCOMPARE(fontColour(label(e)), colours::clGreen);
    // The refresh gives the examples back their blue and red; Label244 is another red one.
    moveOverPicture();
    QCOMPARE(fontColour(label(blue)), colours::clBlue);
    QCOMPARE(fontColour(label(red)), colours::clRed);
    QCOMPARE(fontColour(label(letterName(QStringLiteral("Label237"), 7))), colours::clRed);
    QCOMPARE(fontColour(label(g)), colours::clGreen); // answers stay judged
    // The reset hides the legend and gives the answer back clWindowText, no slash and no style.
    press(Role::Reset);
    QVERIFY(!legend->isVisible());
    QCOMPARE(fontColour(label(g)), colours::clWindowText);
    QVERIFY(!label(g)->slashed());
    QVERIFY(emptyStyle(g));
}

void MarkingTest::z4PunctuationIsNotAllowed()
{
    QVERIFY(show(QStringLiteral("Z4")));
    // Label297, Label305 and Label280 show the forbidden cursor and ignore clicks and double
    // clicks.
    for (const QString &name : {letterName(QStringLiteral("Label294"), 3), letterName(QStringLiteral("Label294"), 11),
                                letterName(QStringLiteral("Label268"), 12)}) {
        QCOMPARE(label(name)->cursor().shape(), Qt::ForbiddenCursor);
        click(name);
        doubleClick(name);
        QCOMPARE(fontColour(label(name)), colours::clWindowText);
    }
    // Label250 shows the pointing hand.
    QCOMPARE(label(letterName(QStringLiteral("Label250"), 0))->cursor().shape(), Qt::PointingHandCursor);
}

// ---------------------------------------------------------------- screenshots

// Renders the reference pages before and after a check into the directory
// named by KAZGRAM_SCREENSHOTS (skipped without it).
void MarkingTest::screenshots()
{
    const QString out = qEnvironmentVariable("KAZGRAM_SCREENSHOTS");
    if (out.isEmpty())
        QSKIP("set KAZGRAM_SCREENSHOTS to a directory to render the pages");
    // The directory is created if it is missing.
    QDir().mkpath(out);
    for (const QString &name : {QStringLiteral("Z30"), QStringLiteral("Z3"), QStringLiteral("Z4")}) {
        QVERIFY(show(name));
        moveOverPicture();
        const MarkingConfig &c = config();
        // An options page is pictured before any answer; a letters page is pictured half way
        // through the marking below.
        if (c.way == MarkingConfig::Way::Options)
            QVERIFY(m_page->widget()->grab().save(QDir(out).filePath(name + QStringLiteral("-start.png"))));
        if (c.way == MarkingConfig::Way::Options) {
            // Most right, two wrong, one left open.
            for (int i = 0; i < c.items.size() - 1; ++i) {
                const MarkingOptionItem &item = c.items.at(i);
                for (const MarkingOption &o : item.options) {
                    if ((o.writes.resolve() == item.key.resolve()) == (i != 2 && i != 5)) {
                        click(o.label);
                        break;
                    }
                }
            }
        } else {
            // The marked letters of the lists, with a few slips; the page is
            // pictured half way through.
            int n = 0;
            // Half the count of letter labels; when n reaches it, the start picture is taken.
            const int half = int(c.letterLabels().size()) / 2;
            for (const MarkingLetterList &l : c.lists) {
                for (const QString &name : l.labels) {
                    if (++n == half)
                        QVERIFY(m_page->widget()->grab().save(QDir(out).filePath(m_page->name() + QStringLiteral("-start.png"))));
                    // A letter is wanted by its list: on underline pages through expectMarked, on
                    // colour pages through a valid expected colour.
                    const bool wanted = c.letterMark == MarkingConfig::LetterMark::Underline ? l.expectMarked
                                                                                             : l.expectColour.isValid();
                    // Letters that take neither a click nor a double click are skipped.
                    if (!c.clickLetters.contains(name) && !c.doubleClickOnly.contains(name))
                        continue;
                    // A wanted letter is marked and an unwanted one left alone, except where n % 9
                    // == 4, where this flips: at n = 4 a wanted letter is left and an unwanted one
                    // marked.
                    if (wanted == (n % 9 == 4))
                        continue;
                    // A double click for letters that take only that, for lists expecting red, and
                    // at every n divisible by 11; a click otherwise.
                    if (c.doubleClickOnly.contains(name) || l.expectColour == colours::clRed || n % 11 == 0)
                        doubleClick(name);
                    else
                        click(name);
                }
            }
        }
        // After the check the page is pictured again, as "<name>-checked.png".
        press(Role::Check);
        QVERIFY(m_page->widget()->grab().save(QDir(out).filePath(name + QStringLiteral("-checked.png"))));
    }
}

// QTEST_MAIN supplies main and the application object; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(MarkingTest)
#include "test_marking.moc"
