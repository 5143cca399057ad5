// The option choice pages Z40 (three suffixes), Z64 (whole words, struck out
// only) and Z72 (an answer built in two steps), and the pair pages Z100, Z102
// and Z113 (one word of two turns yellow; on Z113 a drop-down then names the
// sentence member). Every sentence has exactly one right answer; worked
// examples never change; nothing on the sheets overlaps. All driven by real
// clicks and drop-down choices on offscreen.
// With KAZGRAM_WRITE_SCREENSHOTS set the pages after a check go to docs/screenshots.
#include "common/colours.h"
#include "content/contenttable.h"
#include "exercises/dropdown/dropdownengine.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "exercises/marking/markingengine.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using Role = CommandButton::Role;

namespace {
// The letter is spelled out once so the expected Z72 answers can hold the Latin "i" that the Latin
// step captions write, which would otherwise look the same as the Cyrillic і in the source.
const QString kLatinI = QStringLiteral("i");
} // namespace

// Drives the option pages Z40, Z64 and Z72 and the pair pages Z100, Z102 and Z113 through one form
// per test. Each test shows a page with show(), clicks captions, picks drop-down entries and
// presses the command buttons, then reads back texts, font styles, colours and the tick or cross
// pictures. Expected answers come from the page's MarkingConfig wherever a test loops over items
// or pairs, and from fixed control names everywhere else.
class OptionAndPairPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everySentenceHasExactlyOneRightAnswer_data();
    void everySentenceHasExactlyOneRightAnswer();
    void z40OnlyTheLastChoiceIsStruckOut();
    void z40WorkedExampleAndFifthButton();
    void z64WordsAreStruckOutOnlyAndOpaque();
    void z72StepsBuildTheAnswer_data();
    void z72StepsBuildTheAnswer();
    void z72EverySecondStepStrikesItselfOut();
    void z72ResetKeepsTheStepText();

    void pairsHighlightOneWord_data();
    void pairsHighlightOneWord();
    void z102FedCaptionsStayTheirOwn();
    void z113MemberDropDowns();
    void z113UnansweredRowsShowNoMarks();
    void z113WorkedExampleNeverChanges();

    void sheetsAreClear_data();
    void sheetsAreClear();

    void screenshots_data();
    void screenshots();

private:
    ExercisePage *show(const QString &page);
    // The marking settings come from the page's first engine; every test that calls this has
    // already shown an option or pair page, whose first engine these tests take to be the
    // MarkingEngine.
    const MarkingConfig &config() const
    {
        return qobject_cast<MarkingEngine *>(m_page->engines().constFirst())->config();
    }
    TLabel *label(const QString &name) const { return m_page->controlAs<TLabel>(name); }
    QComboBox *combo(const QString &name) const { return m_page->controlAs<QComboBox>(name); }
    PictureBox *mark(const QString &name) const { return m_page->controlAs<PictureBox>(name); }
    // A hidden mark and a mark without a picture both read as an empty string, so the tests
    // compare with QString() to mean that no verdict is shown.
    QString markFile(const QString &name) const { return mark(name)->isVisible() ? mark(name)->pictureFile() : QString(); }
    // Clicks the middle of the control, so a caption is hit wherever its text sits. A missing name
    // fails the test, and the helper returns before any click.
    void click(const QString &name)
    {
        QWidget *w = m_page->control(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void press(Role role) { QTest::mouseClick(m_page->button(role), Qt::LeftButton); }
    // True only when strike-out is the one style set; an option that also kept its italic would
    // not count.
    bool struckOutOnly(const QString &name) const
    {
        const QFont f = label(name)->font();
        return f.strikeOut() && !f.italic() && !f.bold() && !f.underline();
    }
    // True when none of the four styles is set, which is how an option shows that it is not
    // chosen.
    bool emptyStyle(const QString &name) const
    {
        const QFont f = label(name)->font();
        return !f.strikeOut() && !f.italic() && !f.bold() && !f.underline();
    }
    // Answers every item right, except the items in `wrong`; items past `open` stay unanswered.
    void answerOptions(const QList<int> &wrong, int open);

    // The form owns every page; m_page only borrows one of them, so cleanup() clears it before the
    // form goes.
    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
    QString m_oldCwd;
};

// The working directory is switched before makeForm(), so the form is built with the run directory
// as its current path; cleanup() puts the old one back.
void OptionAndPairPagesTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
}

// The order is the reverse of init(): the borrowed page pointer first, then the form that owns it,
// then the working directory.
void OptionAndPairPagesTest::cleanup()
{
    m_page = nullptr;
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

// Returns whatever the page lookup gives; each test wraps the call in QVERIFY, so a name that
// yields no page stops that test.
ExercisePage *OptionAndPairPagesTest::show(const QString &page)
{
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    return m_page;
}

// ---------------------------------------------------------------- option pages

void OptionAndPairPagesTest::everySentenceHasExactlyOneRightAnswer_data()
{
    // The number of marking items each option page is expected to hold; the test compares it with
    // config().items.size() before trying any answer.
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("items");
    QTest::newRow("Z40") << "Z40" << 12;
    QTest::newRow("Z64") << "Z64" << 7;
    QTest::newRow("Z72") << "Z72" << 6;
}

// Every option (on Z72 every first step followed by every second step) is
// tried and checked: exactly one answer per sentence gets the tick, and
// captions fed from kaz.ini still show what the sheet was built with.
void OptionAndPairPagesTest::everySentenceHasExactlyOneRightAnswer()
{
    // Every combination is tried in turn with no reset in between, so each check judges only the
    // choice made last for that item.
    QFETCH(QString, page);
    QFETCH(int, items);
    QVERIFY(show(page));
    QCOMPARE(config().items.size(), items);
    QHash<QString, QString> built;
    for (const MarkingOptionItem &item : config().items) {
        for (const MarkingOption &o : item.options + item.then)
            built.insert(o.label, label(o.label)->text());
    }
    testsupport::moveOverSheet(*m_page);
    for (const MarkingOptionItem &item : config().items) {
        QStringList right;
        // A one-step item gets a single empty second option, so the inner loop runs once and no
        // second click is made. On a two-step item every first step meets every second step; three
        // first steps and six second steps make 18 checks.
        const QList<MarkingOption> seconds = item.twoStep() ? item.then : QList<MarkingOption>{MarkingOption{}};
        for (const MarkingOption &first : item.options) {
            for (const MarkingOption &second : seconds) {
                click(first.label);
                if (!second.label.isEmpty())
                    click(second.label);
                QCOMPARE(label(first.label)->text(), built.value(first.label));
                const QString written = label(item.answer)->text();
                // The answer is the first caption with its hyphens removed plus any second
                // caption; on Z40 the caption "-пен" writes "пен".
                QCOMPARE(written, label(first.label)->text().remove(u'-') + (second.label.isEmpty() ? QString() : label(second.label)->text()));
                press(Role::Check);
                // A tick adds the written answer to the right answers; any other result has to be
                // a cross, because a chosen item must never be left without a mark.
                if (markFile(item.mark) == ExercisePage::tickFile())
                    right << written;
                else
                    QCOMPARE(markFile(item.mark), ExercisePage::crossFile());
            }
        }
        // Exactly one right answer per sentence; the failure message names the item's answer field
        // and every text that got a tick.
        QVERIFY2(right.size() == 1, qPrintable(QStringLiteral("%1: right answers %2").arg(item.answer, right.join(u','))));
        QCOMPARE(right.constFirst(), item.key.resolve());
    }
}

// Two choices on the same item: the second replaces the first in the answer and takes the
// strike-out, while all three suffixes keep their italic.
void OptionAndPairPagesTest::z40OnlyTheLastChoiceIsStruckOut()
{
    QVERIFY(show(QStringLiteral("Z40")));
    // Item 2 (Label678): -мен, -бен, -пен.
    click(QStringLiteral("Label642"));
    click(QStringLiteral("Label643"));
    QCOMPARE(label(QStringLiteral("Label678"))->text(), QStringLiteral("пен"));
    QVERIFY(label(QStringLiteral("Label643"))->font().strikeOut());
    for (const char *n : {"Label641", "Label642", "Label643"})
        QVERIFY2(label(QString::fromLatin1(n))->font().italic(), n);
    for (const char *n : {"Label641", "Label642"})
        QVERIFY2(!label(QString::fromLatin1(n))->font().strikeOut(), n);
    // The refresh gives each suffix its colour and keeps the choice.
    testsupport::moveOverSheet(*m_page);
    // Thirteen triples of captions, Label638 to Label674 in steps of three; within each triple the
    // suffixes are red, blue and green in that order.
    for (int first = 638; first <= 674; first += 3) {
        QCOMPARE(fontColour(label(QStringLiteral("Label%1").arg(first))), colours::clRed);
        QCOMPARE(fontColour(label(QStringLiteral("Label%1").arg(first + 1))), colours::clBlue);
        QCOMPARE(fontColour(label(QStringLiteral("Label%1").arg(first + 2))), colours::clGreen);
    }
    QCOMPARE(fontColour(label(QStringLiteral("Label678"))), colours::clBlue);
    QVERIFY(label(QStringLiteral("Label643"))->font().strikeOut());
    QCOMPARE(label(QStringLiteral("Label678"))->text(), QStringLiteral("пен"));
}

// The worked example's three suffixes show the forbidden cursor and ignore clicks: its answer
// stays "мен" and its struck-out choice stays struck out.
void OptionAndPairPagesTest::z40WorkedExampleAndFifthButton()
{
    QVERIFY(show(QStringLiteral("Z40")));
    for (const char *n : {"Label638", "Label639", "Label640"}) {
        QCOMPARE(label(QString::fromLatin1(n))->cursor().shape(), Qt::ForbiddenCursor);
        click(QString::fromLatin1(n));
    }
    QCOMPARE(label(QStringLiteral("Label677"))->text(), QStringLiteral("мен"));
    QVERIFY(label(QStringLiteral("Label638"))->font().strikeOut());
    QVERIFY(!label(QStringLiteral("Label640"))->font().strikeOut());
    QCOMPARE(label(QStringLiteral("Label641"))->cursor().shape(), Qt::PointingHandCursor);

    click(QStringLiteral("Label641")); // item 2: мен, right
    click(QStringLiteral("Label644")); // item 3: мен, wrong (автобуспен)
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image247")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image248")), ExercisePage::crossFile());
    // Items that were not answered show no mark after the check.
    QCOMPARE(markFile(QStringLiteral("Image258")), QString());
    // After the fifth button the right item keeps its answer, strike-out and tick, while the wrong
    // item loses its answer, strike-out and mark but keeps its italic.
    press(Role::Fifth);
    QCOMPARE(label(QStringLiteral("Label678"))->text(), QStringLiteral("мен"));
    QVERIFY(label(QStringLiteral("Label641"))->font().strikeOut());
    QCOMPARE(markFile(QStringLiteral("Image247")), ExercisePage::tickFile());
    QCOMPARE(label(QStringLiteral("Label679"))->text(), QString());
    QVERIFY(!label(QStringLiteral("Label644"))->font().strikeOut());
    QVERIFY(label(QStringLiteral("Label644"))->font().italic());
    QCOMPARE(markFile(QStringLiteral("Image248")), QString());
    // The reset empties the learner's answers; the worked example keeps both its answer and its
    // strike-out.
    press(Role::Reset);
    QCOMPARE(label(QStringLiteral("Label678"))->text(), QString());
    QCOMPARE(label(QStringLiteral("Label677"))->text(), QStringLiteral("мен"));
    QVERIFY(label(QStringLiteral("Label638"))->font().strikeOut());
}

// On Z64 the worked example's chosen word, Label870, is struck out from the start, and its other
// word ignores clicks.
void OptionAndPairPagesTest::z64WordsAreStruckOutOnlyAndOpaque()
{
    QVERIFY(show(QStringLiteral("Z64")));
    QCOMPARE(label(QStringLiteral("Label861"))->text(), QStringLiteral("боянды"));
    QVERIFY(struckOutOnly(QStringLiteral("Label870")));
    QVERIFY(emptyStyle(QStringLiteral("Label869")));
    QCOMPARE(label(QStringLiteral("Label869"))->cursor().shape(), Qt::ForbiddenCursor);
    click(QStringLiteral("Label869"));
    QCOMPARE(label(QStringLiteral("Label861"))->text(), QStringLiteral("боянды"));

    // Of two clicks on the same item only the last choice stays struck out and writes the answer.
    click(QStringLiteral("Label872"));
    click(QStringLiteral("Label871"));
    QCOMPARE(label(QStringLiteral("Label862"))->text(), QStringLiteral("жуынды"));
    QVERIFY(struckOutOnly(QStringLiteral("Label871")));
    QVERIFY(emptyStyle(QStringLiteral("Label872")));
    // A fed option writes the caption it shows; its key is that same content string.
    click(QStringLiteral("Label873"));
    QCOMPARE(label(QStringLiteral("Label863"))->text(), cs(QStringLiteral("z64_1")));
    testsupport::moveOverSheet(*m_page);
    // All 16 option captions, Label869 to Label884, sit on an opaque pale background with maroon
    // text after the refresh.
    for (int n = 869; n <= 884; ++n) {
        const QString name = QStringLiteral("Label%1").arg(n);
        QCOMPARE(fontColour(label(name)), colours::clMaroon);
        QCOMPARE(backgroundColour(label(name)), colours::clInfoBk);
        QVERIFY2(label(name)->autoFillBackground(), qPrintable(name));
    }
    QVERIFY(struckOutOnly(QStringLiteral("Label871")));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image410")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image411")), ExercisePage::tickFile());
    // The third item was never answered, so it shows no mark.
    QCOMPARE(markFile(QStringLiteral("Image412")), QString());
    press(Role::Reset);
    // The reset clears the styles of the learner's options only; the worked example's Label870
    // stays struck out.
    for (int n = 871; n <= 884; ++n)
        QVERIFY(emptyStyle(QStringLiteral("Label%1").arg(n)));
    QVERIFY(struckOutOnly(QStringLiteral("Label870")));
}

// The last two rows show the order rule: a second step alone writes only its own suffix, and a new
// first step starts the answer over and drops the second step that came before.
void OptionAndPairPagesTest::z72StepsBuildTheAnswer_data()
{
    // Item 2 (Label928): first steps Label934 ып, Label935 iп, Label936 п;
    // second steps Label937 сың, Label938 сыз, Label939 пын, Label940 сің, Label941 сiз, Label942 ты.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    QTest::newRow("ып + сыз") << QStringList{"Label934", "Label938"} << "ыпсыз" << true;
    QTest::newRow("ып + ты") << QStringList{"Label934", "Label942"} << "ыпты" << false;
    QTest::newRow("Latin iп + Latin сiз") << QStringList{"Label935", "Label941"}
                                          << kLatinI + QStringLiteral("пс") + kLatinI + QStringLiteral("з") << false;
    QTest::newRow("second step first") << QStringList{"Label938"} << "сыз" << false;
    QTest::newRow("first step again after the second") << QStringList{"Label934", "Label938", "Label936"} << "п" << false;
}

void OptionAndPairPagesTest::z72StepsBuildTheAnswer()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QVERIFY(show(QStringLiteral("Z72")));
    for (const QString &name : clicks)
        click(name);
    QCOMPARE(label(QStringLiteral("Label928"))->text(), answer);
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image458")), right ? ExercisePage::tickFile() : ExercisePage::crossFile());
    // Image459 to Image463 are the marks of the other items on the page, none of which was
    // touched, so they stay empty.
    for (int m = 459; m <= 463; ++m)
        QCOMPARE(markFile(QStringLiteral("Image%1").arg(m)), QString());
}

// The loop walks item 5's six second steps in turn after a single first step. Each click must
// strike out only itself, leave the first step struck out and write "п" plus its own caption.
void OptionAndPairPagesTest::z72EverySecondStepStrikesItselfOut()
{
    QVERIFY(show(QStringLiteral("Z72")));
    testsupport::moveOverSheet(*m_page);
    // Item 5 (Label931): first steps Label961..Label963, second steps Label964..Label969.
    click(QStringLiteral("Label963")); // п
    QVERIFY(struckOutOnly(QStringLiteral("Label963")));
    for (int n = 964; n <= 969; ++n) {
        const QString name = QStringLiteral("Label%1").arg(n);
        click(name);
        QVERIFY2(struckOutOnly(name), qPrintable(name));
        for (int other = 964; other <= 969; ++other) {
            if (other != n)
                QVERIFY(emptyStyle(QStringLiteral("Label%1").arg(other)));
        }
        QVERIFY(struckOutOnly(QStringLiteral("Label963")));
        QCOMPARE(label(QStringLiteral("Label931"))->text(), QStringLiteral("п") + label(name)->text());
    }
    click(QStringLiteral("Label966")); // пын
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image461")), ExercisePage::tickFile());
    // Label964 and Label967 show content strings; the check leaves them as fed.
    QCOMPARE(label(QStringLiteral("Label964"))->text(), cs(QStringLiteral("z72_1")));
    QCOMPARE(label(QStringLiteral("Label967"))->text(), cs(QStringLiteral("z72_2")));
    QCOMPARE(fontColour(label(QStringLiteral("Label961"))), colours::clGreen);
    QCOMPARE(fontColour(label(QStringLiteral("Label964"))), colours::clRed);
}

// The reset clears item 7's answer, mark and option styles, while Label927 still reads "ыпты".
void OptionAndPairPagesTest::z72ResetKeepsTheStepText()
{
    QVERIFY(show(QStringLiteral("Z72")));
    // Item 7 (Label933): п + сің is right.
    click(QStringLiteral("Label981"));
    click(QStringLiteral("Label985"));
    QCOMPARE(label(QStringLiteral("Label933"))->text(), QStringLiteral("псің"));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image463")), ExercisePage::tickFile());
    press(Role::Reset);
    QCOMPARE(label(QStringLiteral("Label933"))->text(), QString());
    QVERIFY(!mark(QStringLiteral("Image463"))->isVisible());
    for (int n = 979; n <= 987; ++n)
        QVERIFY(emptyStyle(QStringLiteral("Label%1").arg(n)));
    QCOMPARE(label(QStringLiteral("Label927"))->text(), QStringLiteral("ыпты"));
    // A second step alone follows the step text left from before the reset.
    click(QStringLiteral("Label985"));
    QCOMPARE(label(QStringLiteral("Label933"))->text(), QStringLiteral("псің"));
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image463")), ExercisePage::tickFile());
}

// ---------------------------------------------------------------- pair pages

void OptionAndPairPagesTest::pairsHighlightOneWord_data()
{
    // The number of word pairs each pair page is expected to hold; it is compared with
    // c.pairs.size().
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("pairs");
    QTest::newRow("Z100") << "Z100" << 9;
    QTest::newRow("Z102") << "Z102" << 4;
    QTest::newRow("Z113") << "Z113" << 5;
}

// Left, then right: only the right word stays chosen, and the check judges
// it; the word that fits then gets the tick. The reset clears every choice.
void OptionAndPairPagesTest::pairsHighlightOneWord()
{
    // The first check comes after every right-hand word has been chosen, so a pair gets a tick
    // only when its fitting word is the one at index 1.
    QFETCH(QString, page);
    QFETCH(int, pairs);
    QVERIFY(show(page));
    const MarkingConfig &c = config();
    QCOMPARE(c.pairs.size(), pairs);
    testsupport::moveOverSheet(*m_page);
    for (const MarkingPair &pair : c.pairs) {
        for (const QString &name : pair.labels) {
            QCOMPARE(backgroundColour(label(name)), colours::clWindow);
            QVERIFY(label(name)->autoFillBackground());
            QCOMPARE(label(name)->cursor().shape(), Qt::PointingHandCursor);
        }
        click(pair.labels.at(0));
        click(pair.labels.at(1));
        QCOMPARE(backgroundColour(label(pair.labels.at(0))), colours::clWindow);
        QCOMPARE(backgroundColour(label(pair.labels.at(1))), colours::clYellow);
    }
    press(Role::Check);
    for (const MarkingPair &pair : c.pairs)
        QCOMPARE(markFile(pair.mark), pair.fits == 1 ? ExercisePage::tickFile() : ExercisePage::crossFile());
    // fits is the index, 0 or 1, of the pair's fitting word, so this click chooses it and the next
    // check must tick every pair.
    for (const MarkingPair &pair : c.pairs)
        click(pair.labels.at(pair.fits));
    press(Role::Check);
    for (const MarkingPair &pair : c.pairs)
        QCOMPARE(markFile(pair.mark), ExercisePage::tickFile());
    press(Role::Reset);
    for (const MarkingPair &pair : c.pairs) {
        QVERIFY(!mark(pair.mark)->isVisible());
        for (const QString &name : pair.labels)
            QCOMPARE(backgroundColour(label(name)), colours::clWindow);
    }
    // After the reset no word is chosen, and a check then shows no mark at all: only chosen pairs
    // are judged.
    press(Role::Check);
    for (const MarkingPair &pair : c.pairs)
        QVERIFY(!mark(pair.mark)->isVisible());
}

void OptionAndPairPagesTest::z102FedCaptionsStayTheirOwn()
{
    QVERIFY(show(QStringLiteral("Z102")));
    QStringList built;
    // Label1155 to Label1162 are recorded before the refresh so the loop below can compare each
    // caption with what it was built with.
    for (int n = 1155; n <= 1162; ++n)
        built << label(QStringLiteral("Label%1").arg(n))->text();
    testsupport::moveOverSheet(*m_page);
    for (int n = 1155; n <= 1162; ++n) {
        const QString name = QStringLiteral("Label%1").arg(n);
        QCOMPARE(label(name)->text(), built.at(n - 1155));
        // Each caption is the content string with its own number: Label1155 gets z102_1 and
        // Label1162 gets z102_8.
        QCOMPARE(label(name)->text(), cs(QStringLiteral("z102_%1").arg(n - 1154)));
        QCOMPARE(fontColour(label(name)), colours::clBlue);
    }
    QCOMPARE(label(QStringLiteral("Label1158"))->text(), QStringLiteral("Ертіс өзені"));
    // The right word of sentence 3 opens the sentence.
    QCOMPARE(label(QStringLiteral("Label1160"))->text(), QStringLiteral("Менің"));
}

void OptionAndPairPagesTest::z113MemberDropDowns()
{
    QVERIFY(show(QStringLiteral("Z113")));
    testsupport::moveOverSheet(*m_page);
    // Each drop-down lists three content strings followed by the fixed word "Бастауыш" at index 3.
    const QStringList members{cs(QStringLiteral("z113_1")), cs(QStringLiteral("z113_2")), cs(QStringLiteral("z113_3")),
                              QStringLiteral("Бастауыш")};
    // Before any choice each of the five drop-downs is not editable and has no current entry.
    for (int n = 389; n <= 393; ++n) {
        QComboBox *box = combo(QStringLiteral("ComboBox%1").arg(n));
        QVERIFY(!box->isEditable());
        QCOMPARE(box->currentIndex(), -1);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, members);
    }
    // Sentence 4: Бастауыш.
    QComboBox *fourth = combo(QStringLiteral("ComboBox391"));
    // Choosing an entry writes it in lower case and in brackets into the answer caption and hides
    // the drop-down.
    testsupport::chooseByMouse(fourth, 3);
    QCOMPARE(label(QStringLiteral("Label1247"))->text(), QStringLiteral("(бастауыш)"));
    QVERIFY(!fourth->isVisible());
    // Sentence 2: Пысықтауыш is right, sentence 3: Анықтауыш is wrong.
    testsupport::chooseByMouse(combo(QStringLiteral("ComboBox389")), 2);
    QCOMPARE(label(QStringLiteral("Label1245"))->text(), QStringLiteral("(%1)").arg(cs(QStringLiteral("z113_3"))));
    testsupport::chooseByMouse(combo(QStringLiteral("ComboBox390")), 0);
    QCOMPARE(label(QStringLiteral("Label1246"))->text(), QStringLiteral("(%1)").arg(cs(QStringLiteral("z113_1"))));
    click(QStringLiteral("Label1238")); // Қазақстан
    // A word choice and a member choice of the same sentence get separate marks, and only the
    // answered parts are judged, so Image751 stays empty.
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image759")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image757")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image758")), ExercisePage::crossFile());
    QCOMPARE(markFile(QStringLiteral("Image753")), ExercisePage::tickFile());
    QCOMPARE(markFile(QStringLiteral("Image751")), QString());
    QCOMPARE(fontColour(label(QStringLiteral("Label1247"))), colours::clNavy);
    press(Role::Reset);
    for (int n = 389; n <= 393; ++n) {
        QComboBox *box = combo(QStringLiteral("ComboBox%1").arg(n));
        QVERIFY(box->isVisible());
        QCOMPARE(box->currentIndex(), -1);
        // Each drop-down fills the caption numbered 856 above it: ComboBox391 writes Label1247.
        QCOMPARE(label(QStringLiteral("Label%1").arg(n + 856))->text(), QString());
    }
    // After the reset every mark from Image751 to Image761 is hidden, with Image756 left out of
    // this loop.
    for (int m = 751; m <= 761; ++m) {
        if (m != 756)
            QVERIFY(!mark(QStringLiteral("Image%1").arg(m))->isVisible());
    }
    QCOMPARE(backgroundColour(label(QStringLiteral("Label1238"))), colours::clWindow);
}

void OptionAndPairPagesTest::z113UnansweredRowsShowNoMarks()
{
    QVERIFY(show(QStringLiteral("Z113")));
    // Only the word of sentence 6 is chosen, so its word mark shows a cross and its member mark
    // stays empty, like every other mark on the page.
    click(QStringLiteral("Label1243")); // sentence 6: Дамир, wrong; its member left open
    press(Role::Check);
    QCOMPARE(markFile(QStringLiteral("Image755")), ExercisePage::crossFile());
    QCOMPARE(markFile(QStringLiteral("Image761")), QString());
    for (int m = 751; m <= 754; ++m)
        QCOMPARE(markFile(QStringLiteral("Image%1").arg(m)), QString());
    for (int m = 757; m <= 760; ++m)
        QCOMPARE(markFile(QStringLiteral("Image%1").arg(m)), QString());
}

// The worked example shows a genitive, and a genitive is an attribute.
void OptionAndPairPagesTest::z113WorkedExampleNeverChanges()
{
    QVERIFY(show(QStringLiteral("Z113")));
    TLabel *chosen = label(QStringLiteral("Label1232"));
    TLabel *other = label(QStringLiteral("Label1233"));
    TLabel *member = label(QStringLiteral("Label1244"));
    QCOMPARE(chosen->text(), QStringLiteral("Қазақстанның"));
    QCOMPARE(member->text(), QStringLiteral("(анықтауыш)"));
    QCOMPARE(chosen->cursor().shape(), Qt::ForbiddenCursor);
    // A click on the other word of the example pair does not move the highlight, and neither the
    // check, the reset nor the refresh changes the example's colours or its member.
    click(QStringLiteral("Label1233"));
    QCOMPARE(backgroundColour(chosen), colours::clYellow);
    QCOMPARE(backgroundColour(other), colours::clWindow);
    press(Role::Check);
    press(Role::Reset);
    testsupport::moveOverSheet(*m_page);
    QCOMPARE(backgroundColour(chosen), colours::clYellow);
    QCOMPARE(fontColour(chosen), colours::clRed);
    QCOMPARE(member->text(), QStringLiteral("(анықтауыш)"));
    QCOMPARE(fontColour(member), colours::clNavy);
}

// ---------------------------------------------------------------- layout

void OptionAndPairPagesTest::sheetsAreClear_data()
{
    // The x positions at which the tick and cross pictures may stand; Z113 has two such columns.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<int>>("markColumns");
    QTest::newRow("Z40") << "Z40" << QList<int>{22};
    QTest::newRow("Z64") << "Z64" << QList<int>{24};
    QTest::newRow("Z72") << "Z72" << QList<int>{17};
    QTest::newRow("Z100") << "Z100" << QList<int>{17};
    QTest::newRow("Z102") << "Z102" << QList<int>{55};
    QTest::newRow("Z113") << "Z113" << QList<int>{16, 789};
}

// No control of the exercise lies over another (a drop-down lies over the
// answer it fills, nothing else), all stay on the sheet above the command
// buttons, and the marks stand in their columns.
void OptionAndPairPagesTest::sheetsAreClear()
{
    // Gathers the captions, drop-downs and pictures of the exercise, leaving out the sheet's
    // background and the command buttons.
    QFETCH(QString, page);
    QFETCH(QList<int>, markColumns);
    QVERIFY(show(page));
    QList<QWidget *> controls;
    for (QWidget *w : m_page->widget()->findChildren<QWidget *>()) {
        const QString n = w->objectName();
        if ((n.startsWith(QLatin1String("Label")) || n.startsWith(QLatin1String("ComboBox"))
             || (qobject_cast<PictureBox *>(w) && w != m_page->background()))
            && !qobject_cast<CommandButton *>(w))
            controls << w;
    }
    // The lower bound keeps a page whose controls were not found from passing every check below
    // with an empty list.
    QVERIFY(controls.size() > 10);
    for (QWidget *w : std::as_const(controls)) {
        const QRect r = w->geometry();
        // The right edge must stay under 833, the width the screenshots test asserts for the whole
        // page.
        QVERIFY2(r.left() >= 0 && r.right() < 833 && r.top() > 100 && r.bottom() < 577, qPrintable(w->objectName()));
        if (qobject_cast<PictureBox *>(w))
            QVERIFY2(markColumns.contains(r.left()), qPrintable(w->objectName()));
    }
    // A page with only one engine gets no drop-down engine, so any overlap on it fails.
    const auto *dd = m_page->engines().size() > 1 ? qobject_cast<dropdown::DropdownEngine *>(m_page->engines().at(1)) : nullptr;
    // Each unordered pair of controls is tested once, since k always starts after i.
    for (int i = 0; i < controls.size(); ++i) {
        for (int k = i + 1; k < controls.size(); ++k) {
            QWidget *a = controls.at(i);
            QWidget *b = controls.at(k);
            if (!a->geometry().intersects(b->geometry()))
                continue;
            bool dropDownOverItsAnswer = false;
            if (dd) {
                for (const auto &item : dd->config().items) {
                    for (const auto &gap : item.gaps) {
                        // Comparing as sets lets the drop-down and its answer caption match in
                        // either order.
                        const QSet<QString> both{a->objectName(), b->objectName()};
                        dropDownOverItsAnswer = dropDownOverItsAnswer || both == QSet<QString>{gap.label, gap.combo};
                    }
                }
            }
            QVERIFY2(dropDownOverItsAnswer, qPrintable(a->objectName() + QStringLiteral(" lies over ") + b->objectName()));
        }
    }
}

// ---------------------------------------------------------------- screenshots

void OptionAndPairPagesTest::answerOptions(const QList<int> &wrong, int open)
{
    // For each item before open, the loop takes the first combination whose text matches the key
    // when the item is meant to be right, or misses the key when it is meant to be wrong. done
    // stops further clicks on that item. An item for which no combination qualifies is left
    // unanswered.
    const MarkingConfig &c = config();
    for (int i = 0; i < c.items.size() && i < open; ++i) {
        const MarkingOptionItem &item = c.items.at(i);
        const bool right = !wrong.contains(i);
        const QList<MarkingOption> seconds = item.twoStep() ? item.then : QList<MarkingOption>{MarkingOption{}};
        bool done = false;
        for (const MarkingOption &first : item.options) {
            for (const MarkingOption &second : seconds) {
                const QString text = first.writes.resolve(m_page->control(first.label))
                                     + (second.label.isEmpty() ? QString() : second.writes.resolve(m_page->control(second.label)));
                if (done || (text == item.key.resolve()) != right)
                    continue;
                click(first.label);
                if (!second.label.isEmpty())
                    click(second.label);
                done = true;
            }
        }
    }
}

// Z40 with wrong {2, 8} and open 11 answers items 0 to 10, with items 2 and 8 wrong, and leaves
// item 11 open.
void OptionAndPairPagesTest::screenshots_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<int>>("wrong"); // items (pairs) answered wrongly
    QTest::addColumn<int>("open");         // items from here on stay unanswered
    QTest::newRow("Z40") << "Z40" << QList<int>{2, 8} << 11;
    QTest::newRow("Z64") << "Z64" << QList<int>{3} << 7;
    QTest::newRow("Z72") << "Z72" << QList<int>{1, 4} << 6;
    QTest::newRow("Z100") << "Z100" << QList<int>{2, 7} << 9;
    QTest::newRow("Z102") << "Z102" << QList<int>{1} << 4;
    QTest::newRow("Z113") << "Z113" << QList<int>{2} << 5;
}

// Without the environment variable the pictures go to a temporary directory, which is removed when
// the test ends.
void OptionAndPairPagesTest::screenshots()
{
    QFETCH(QString, page);
    QFETCH(QList<int>, wrong);
    QFETCH(int, open);
    QVERIFY(show(page));
    QTemporaryDir tmp;
    const bool publish = qEnvironmentVariableIsSet("KAZGRAM_WRITE_SCREENSHOTS");
    const QDir out(publish ? QStringLiteral(KAZGRAM_SOURCE_DIR "/docs/screenshots") : tmp.path());
    QDir().mkpath(out.path());
    auto save = [&](const QString &suffix) {
        const QImage shot = m_page->widget()->grab().toImage();
        // Each picture must be 833 by 635 pixels and smaller than 250 KiB.
        QCOMPARE(shot.size(), QSize(833, 635));
        const QString file = out.filePath(page + suffix);
        QVERIFY(shot.save(file));
        QVERIFY(QFileInfo(file).size() < 250 * 1024);
    };
    testsupport::moveOverSheet(*m_page);
    save(QStringLiteral("-start.png"));
    const MarkingConfig &c = config();
    if (c.way == MarkingConfig::Way::Options) {
        answerOptions(wrong, open);
    } else {
        for (int i = 0; i < c.pairs.size() && i < open; ++i)
            click(c.pairs.at(i).labels.at(wrong.contains(i) ? 1 - c.pairs.at(i).fits : c.pairs.at(i).fits));
    }
    // A second engine is taken to be the drop-down engine; its members are answered right, all but
    // the last one.
    if (m_page->engines().size() > 1) {
        auto *dd = qobject_cast<dropdown::DropdownEngine *>(m_page->engines().at(1));
        QVERIFY(dd);
        // The members: all right but the last, which is wrong.
        for (int i = 0; i < dd->config().items.size(); ++i)
            testsupport::answerItem(*m_page, *dd, i, i != dd->config().items.size() - 1);
    }
    press(Role::Check);
    save(QStringLiteral("-checked.png"));
}

QTEST_MAIN(OptionAndPairPagesTest)
#include "test_option_and_pair_pages.moc"
