// Drop-down choice: the reference page Z7, the letter choice page Z2 and a
// fixture page with the variants other pages use (two-part answers side by
// side and chained, "---" and blank entries, an entry without value, a word
// with two gaps, placeholders, the fifth button's variants, the background
// refresh). Every choice is a real pick in the drop-down's list.
#include "common/colours.h"
#include "content/contenttable.h"
#include "exercises/dropdown/dropdownengine.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/probeengine.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace kazgram;
using testsupport::chooseByKeyboard;
using testsupport::chooseByMouse;
using testsupport::clickInto;

namespace {

// The picture files a shown mark carries; markOf results are compared with these two names.
const QString kTick = QStringLiteral("galochka.bmp");
const QString kCross = QStringLiteral("krestik.bmp");

// kaz.ini lines giving `name` (a content string) the text `value`.
QString iniLine(const QString &name, const QString &value)
{
    // For example, iniLine("z7_1", "КІМ?") gives ContentTable::keyFor("z7_1") + "=КІМ?\n". The
    // result is appended to whole ini text, so the key lands in whatever section ends that text.
    return ContentTable::keyFor(name) + u'=' + value + u'\n';
}

} // namespace

// Every test gets a fresh form from init(), built on the shipped ini plus two fixture content
// strings. cleanup() destroys it and restores the working directory.
class DropdownTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Z7
    void z7ListsReadTheContentStringsWhenShown();
    void z7TwoRightAnswersTwoTicks();
    void z7ChoiceHidesTheDropDownUntilReset();
    void z7KeyboardChoice();
    void z7TypingChoosesOnlyAnEntry();
    void z7MissingContentStringLeavesTheItemUnjudged();
    void missingMarkFileStopsTheCheck_data();
    void missingMarkFileStopsTheCheck();
    void z7KeepsItsStateWhenLeft();

    // Z7 and Z2: a gap is answered only by what the learner does to its own drop-down
    void keysAfterAChoiceFillNoGap_data();
    void keysAfterAChoiceFillNoGap();
    void wheelNeverChooses_data();
    void wheelNeverChooses();

    // Z2
    void z2LetterFillsTheGap_data();
    void z2LetterFillsTheGap();
    void z2TwoGapWord_data();
    void z2TwoGapWord();
    void z2ResetKeepsTheSelection();
    void z2ClicksBesideTheSquareReachThePage();
    void z2ListsOpenInTheLettersFont_data();
    void z2ListsOpenInTheLettersFont();

    // Fixture variants
    void twoPartSideBySide_data();
    void twoPartSideBySide();
    void chainedSecondPartOpensOnFirstChoice();
    void blankAndValuelessEntries();
    void choiceAppendsToAnAnswerBox();
    void placeholderIsJudgedAndClearedForGood();
    void judgeByKeyOrByValues_data();
    void judgeByKeyOrByValues();
    void fifthButtonVariants_data();
    void fifthButtonVariants();
    void resetSeparators_data();
    void resetSeparators();
    void dependentDropDown_data();
    void dependentDropDown();
    void refreshPaintsAndRelists();
    void brokenDescriptions_data();
    void brokenDescriptions();

private:
    // Shows the page and returns whatever the page list holds under that name; callers QVERIFY the
    // pointer before using it.
    ExercisePage *showPage(const QString &name);
    // Loads the fixture text with the behaviour and edit applied, then registers it as an override
    // under the page name it declares and shows that page. On a load failure the errors are
    // printed and nullptr is returned.
    ExercisePage *showFixture(const QJsonObject &behaviour = {}, const QPair<QString, QString> &edit = {});
    QByteArray fixtureText(const QJsonObject &behaviour, const QPair<QString, QString> &edit = {}) const;
    void clickCheck(ExercisePage *p) { QTest::mouseClick(p->button(CommandButton::Role::Check), Qt::LeftButton); }
    void clickReset(ExercisePage *p) { QTest::mouseClick(p->button(CommandButton::Role::Reset), Qt::LeftButton); }
    void clickFifth(ExercisePage *p) { QTest::mouseClick(p->button(CommandButton::Role::Fifth), Qt::LeftButton); }
    // The picture a mark shows, or "" when it is hidden.
    static QString markOf(ExercisePage *p, const QString &mark);
    static QString textOf(ExercisePage *p, const QString &label) { return p->controlAs<TLabel>(label)->text(); }
    static QComboBox *box(ExercisePage *p, const QString &name) { return p->controlAs<QComboBox>(name); }

    // A new form per test from init(). Tests that need other ini text reset it and build their
    // own.
    std::unique_ptr<TForm1> m_form;
    // Holds the ini written in init(). It lives as long as the test object, so the file outlives
    // every form built from it.
    QTemporaryDir m_dir;
    // Restored in cleanup(), because init() and missingMarkFileStopsTheCheck change the working
    // directory.
    QString m_oldCwd;
};

void DropdownTest::init()
{
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(testsupport::runDir());
    QFile shipped(testsupport::shippedIni());
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    // The whole shipped ini is read as UTF-8, and the fixture's strings are appended after it.
    QString text = QString::fromUtf8(shipped.readAll());
    // Content strings the fixture page reads.
    text += iniLine(QStringLiteral("z71_1"), QStringLiteral("ған")) + iniLine(QStringLiteral("z13_1"), QStringLiteral("ың"));
    // The ini is written into m_dir and the form is built from that file, not from the shipped
    // one.
    m_form = testsupport::makeForm(testsupport::writeIni(m_dir, text));
}

void DropdownTest::cleanup()
{
    // The form is destroyed first, while the run directory is still current; only then is the old
    // directory restored.
    m_form.reset();
    QDir::setCurrent(m_oldCwd);
}

ExercisePage *DropdownTest::showPage(const QString &name)
{
    m_form->showPage(name);
    return m_form->exercisePages()->page(name);
}

// The fixture, with its behaviour flags replaced and one text edited.
QByteArray DropdownTest::fixtureText(const QJsonObject &behaviour, const QPair<QString, QString> &edit) const
{
    QFile f(QStringLiteral(KAZGRAM_TEST_DATA_DIR "/dropdown_variants.json"));
    // A missing fixture gives empty text, which loadPageDescription then has to reject.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    if (!edit.first.isEmpty()) {
        // An edit whose search text is absent gives empty text; brokenDescriptions checks for that
        // so a stale row fails loudly.
        if (!text.contains(edit.first))
            return {};
        // Only the first occurrence is replaced. The edit works on raw text, before parsing, so it
        // can also change the JSON's structure.
        text.replace(text.indexOf(edit.first), edit.first.size(), edit.second);
    }
    QJsonObject root = QJsonDocument::fromJson(text.toUtf8()).object();
    // The behaviour object replaces the first engine's "behaviour" entry as a whole; other engines
    // keep theirs.
    if (!behaviour.isEmpty()) {
        QJsonArray engines = root.value(QStringLiteral("engines")).toArray();
        QJsonObject engine = engines.at(0).toObject();
        engine.insert(QStringLiteral("behaviour"), behaviour);
        // QJsonArray and QJsonObject are values, so the changed engine has to be written back into
        // the array, and the array back into the root.
        engines.replace(0, engine);
        root.insert(QStringLiteral("engines"), engines);
    }
    return QJsonDocument(root).toJson();
}

ExercisePage *DropdownTest::showFixture(const QJsonObject &behaviour, const QPair<QString, QString> &edit)
{
    QStringList errors;
    // The file name is passed so that error messages carry it as a prefix; brokenDescriptions
    // checks that prefix.
    auto desc = loadPageDescription(QStringLiteral("dropdown_variants.json"), fixtureText(behaviour, edit), &errors);
    if (!desc) {
        qWarning("%s", qPrintable(errors.join(u'\n')));
        return nullptr;
    }
    // The override is registered under desc->page, so the next showPage with that name opens the
    // fixture.
    m_form->exercisePages()->setDescriptionOverride(desc->page, desc);
    return showPage(desc->page);
}

QString DropdownTest::markOf(ExercisePage *p, const QString &mark)
{
    auto *m = p->controlAs<PictureBox>(mark);
    // A hidden mark reads as "" even when a picture is still loaded in it.
    return m->isVisible() ? m->pictureFile() : QString();
}

// ---- Z7 ----------------------------------------------------------------

void DropdownTest::z7ListsReadTheContentStringsWhenShown()
{
    // A form on a minimal ini with upper-case values shows that the lists take their text from the
    // ini the form was built on. The old form is destroyed first.
    QTemporaryDir dir;
    m_form.reset();
    m_form = testsupport::makeForm(testsupport::writeIni(
        dir, QStringLiteral("[Main]\n") + iniLine(QStringLiteral("z7_1"), QStringLiteral("КІМ?"))
                 + iniLine(QStringLiteral("z7_2"), QStringLiteral("НЕ?"))));
    ExercisePage *p = showPage(QStringLiteral("Z7"));
    QVERIFY(p);
    // All nine drop-downs hold the two strings in order z7_1, z7_2, with nothing selected.
    for (int i = 1; i <= 9; ++i) {
        QComboBox *b = box(p, QStringLiteral("ComboBox%1").arg(i));
        QCOMPARE(b->count(), 2);
        QCOMPARE(b->itemText(0), QStringLiteral("КІМ?"));
        QCOMPARE(b->itemText(1), QStringLiteral("НЕ?"));
        QCOMPARE(b->currentIndex(), -1);
        QCOMPARE(b->currentText(), QString());
        QVERIFY(b->isVisible());
    }
    chooseByMouse(box(p, QStringLiteral("ComboBox3")), 1);
    // Picking entry 1 of ComboBox3 writes that entry's text into Label354.
    QCOMPARE(textOf(p, QStringLiteral("Label354")), QStringLiteral("НЕ?"));
}

void DropdownTest::z7TwoRightAnswersTwoTicks()
{
    ExercisePage *p = showPage(QStringLiteral("Z7"));
    QVERIFY(p);
    // The shipped ini gives mixed-case values; the tests below compare against these.
    QCOMPARE(cs(QStringLiteral("z7_1")), QStringLiteral("Кім?"));
    QCOMPARE(cs(QStringLiteral("z7_2")), QStringLiteral("Не?"));
    auto *clock = p->controlAs<TLabel>(QStringLiteral("Label352"));
    // The label starts in the window text colour; after the learner writes into it, it shows blue.
    QCOMPARE(fontColour(clock), colours::clWindowText);
    chooseByMouse(box(p, QStringLiteral("ComboBox1")), 1); // Сағат: Не?
    chooseByMouse(box(p, QStringLiteral("ComboBox2")), 0); // Бала: Кім?
    QCOMPARE(clock->text(), QStringLiteral("Не?"));
    QCOMPARE(fontColour(clock), colours::clBlue);
    QCOMPARE(textOf(p, QStringLiteral("Label353")), QStringLiteral("Кім?"));
    clickCheck(p);
    // Only the two answered items get a mark, both ticks; Image60 to Image66 stay hidden.
    QCOMPARE(markOf(p, QStringLiteral("Image58")), kTick);
    QCOMPARE(markOf(p, QStringLiteral("Image59")), kTick);
    for (int i = 60; i <= 66; ++i)
        QCOMPARE(markOf(p, QStringLiteral("Image%1").arg(i)), QString());
}

void DropdownTest::z7ChoiceHidesTheDropDownUntilReset()
{
    ExercisePage *p = showPage(QStringLiteral("Z7"));
    QVERIFY(p);
    QComboBox *ty = box(p, QStringLiteral("ComboBox3"));
    chooseByMouse(ty, 0); // Ту: Кім? is wrong
    // A choice hides its drop-down at once, whether the answer is right or wrong.
    QVERIFY(!ty->isVisible());
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image60")), kCross);
    // Nothing on the page offers the drop-down again but the reset.
    clickCheck(p);
    // A pointer move over the background, like the second check, does not bring the drop-down
    // back.
    QTest::mouseMove(p->background(), QPoint(700, 540));
    QVERIFY(!ty->isVisible());
    QCOMPARE(textOf(p, QStringLiteral("Label354")), QStringLiteral("Кім?"));

    clickReset(p);
    // The reset hides the mark, shows the drop-down with no entry and clears the label, but leaves
    // the label blue.
    QCOMPARE(markOf(p, QStringLiteral("Image60")), QString());
    QVERIFY(ty->isVisible());
    QCOMPARE(ty->currentIndex(), -1);
    QCOMPARE(ty->currentText(), QString());
    QCOMPARE(textOf(p, QStringLiteral("Label354")), QString());
    QCOMPARE(fontColour(p->controlAs<TLabel>(QStringLiteral("Label354"))), colours::clBlue);
    // A check right after the reset shows no mark at all.
    clickCheck(p);
    for (int i = 58; i <= 66; ++i)
        QCOMPARE(markOf(p, QStringLiteral("Image%1").arg(i)), QString());
    // After the reset the same drop-down accepts a new, right choice.
    chooseByMouse(ty, 1);
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image60")), kTick);
}

void DropdownTest::z7KeyboardChoice()
{
    ExercisePage *p = showPage(QStringLiteral("Z7"));
    QVERIFY(p);
    // Keys are sent through the window handle so that they reach whatever widget holds the focus,
    // as real key presses would.
    QWindow *window = m_form->windowHandle();
    // The arrow key on a drop-down the learner clicked into moves its selection: that is a choice.
    QComboBox *student = box(p, QStringLiteral("ComboBox5"));
    // clickInto gives ComboBox5 the focus with its list closed. Down then moves it from no entry
    // to entry 0, "Кім?", which counts as a choice and hides it.
    clickInto(student);
    QVERIFY(student->hasFocus());
    QVERIFY(!student->view()->isVisible());
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(textOf(p, QStringLiteral("Label356")), QStringLiteral("Кім?"));
    QVERIFY(!student->isVisible());
    // The opened list picked with the arrows and Enter.
    chooseByKeyboard(box(p, QStringLiteral("ComboBox9")), 1);
    QCOMPARE(textOf(p, QStringLiteral("Label360")), QStringLiteral("Не?"));
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image62")), kTick);
    QCOMPARE(markOf(p, QStringLiteral("Image66")), kTick);
}

void DropdownTest::z7TypingChoosesOnlyAnEntry()
{
    ExercisePage *p = showPage(QStringLiteral("Z7"));
    QVERIFY(p);
    QWindow *window = m_form->windowHandle();
    QComboBox *laptop = box(p, QStringLiteral("ComboBox4"));
    clickInto(laptop);
    // "Қой" matches no entry, so Return writes nothing: the drop-down stays, no entry is set and
    // the label stays empty.
    testsupport::typeThroughWindow(m_form.get(), QStringLiteral("Қой"));
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(laptop->isVisible());
    QCOMPARE(textOf(p, QStringLiteral("Label355")), QString());
    QCOMPARE(laptop->currentIndex(), -1);
    // Text the toolkit completes to an entry chooses it.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    QCOMPARE(laptop->currentText(), QString());
    testsupport::typeThroughWindow(m_form.get(), QStringLiteral("Н"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(textOf(p, QStringLiteral("Label355")), QStringLiteral("Не?"));
    // Completing to "Не?" and pressing Return chooses that entry, so the drop-down hides like any
    // choice.
    QVERIFY(!laptop->isVisible());
    // The reset clears what was typed.
    clickReset(p);
    QCOMPARE(laptop->currentText(), QString());
}

void DropdownTest::z7MissingContentStringLeavesTheItemUnjudged()
{
    QTemporaryDir dir;
    m_form.reset();
    // Only z7_2 is given, so entry 0, which reads z7_1, has empty text.
    m_form = testsupport::makeForm(
        testsupport::writeIni(dir, QStringLiteral("[Main]\n") + iniLine(QStringLiteral("z7_2"), QStringLiteral("Не?"))));
    ExercisePage *p = showPage(QStringLiteral("Z7"));
    QVERIFY(p);
    QComboBox *child = box(p, QStringLiteral("ComboBox2"));
    QCOMPARE(child->itemText(0), QString());
    chooseByMouse(child, 0); // writes the empty text
    QVERIFY(!child->isVisible());
    QCOMPARE(textOf(p, QStringLiteral("Label353")), QString());
    chooseByMouse(box(p, QStringLiteral("ComboBox4")), 1);
    clickCheck(p);
    // The item answered with the empty text gets no mark. ComboBox4, answered right, is still
    // ticked by the same check.
    QCOMPARE(markOf(p, QStringLiteral("Image59")), QString());
    QCOMPARE(markOf(p, QStringLiteral("Image61")), kTick);
}

void DropdownTest::missingMarkFileStopsTheCheck_data()
{
    QTest::addColumn<QString>("page");
    // Columns: the page, the drop-downs chosen at entry 0, the page's marks written as a name
    // range, and the marks expected to be visible after the failed check.
    QTest::addColumn<QStringList>("combos"); // each chosen at entry 0
    QTest::addColumn<QString>("marks");      // the page's marks, as a range
    QTest::addColumn<QStringList>("shown");  // marks showing after the failed check
    QStringList z7Marks;
    for (int i = 58; i <= 66; ++i)
        z7Marks << QStringLiteral("Image%1").arg(i);
    // Z7 shows every mark before it loads the first picture.
    QTest::newRow("Z7") << "Z7" << QStringList{"ComboBox1", "ComboBox9"} << "Image58..Image66" << z7Marks;
    // Z2 shows each mark as it judges it: it stops at the first answered word.
    QTest::newRow("Z2") << "Z2" << QStringList{"sComboBox3", "sComboBox10"} << "Image9..Image36"
                        << QStringList{"Image11"};
}

void DropdownTest::missingMarkFileStopsTheCheck()
{
    QFETCH(QString, page);
    QFETCH(QStringList, combos);
    QFETCH(QString, marks);
    QFETCH(QStringList, shown);
    ExercisePage *p = showPage(page);
    QVERIFY(p);
    for (const QString &c : combos)
        chooseByMouse(box(p, c), 0);
    // An empty directory is made current, so the mark pictures cannot be found when the check
    // tries to load them.
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    testsupport::MessageBoxCatcher boxes;
    clickCheck(p);
    // Exactly one message box must come, and it must name one of the two picture files.
    QTRY_COMPARE(boxes.count(), 1);
    QVERIFY(boxes.texts().first().contains(kTick) || boxes.texts().first().contains(kCross));
    const QStringList range = marks.split(QStringLiteral(".."));
    // "Image58..Image66" splits into "Image58" and "Image66"; mid(5) drops "Image", so the loop
    // runs from 58 to 66.
    const int first = range.at(0).mid(5).toInt(), last = range.at(1).mid(5).toInt();
    for (int i = first; i <= last; ++i) {
        const QString name = QStringLiteral("Image%1").arg(i);
        auto *m = p->controlAs<PictureBox>(name);
        QCOMPARE(m->isVisible(), shown.contains(name));
        QCOMPARE(m->pictureFile(), QString()); // the stored picture: no file was read
    }
    // With the files back the check runs to its end.
    QDir::setCurrent(testsupport::runDir());
    clickCheck(p);
    int marked = 0;
    for (int i = first; i <= last; ++i)
        marked += markOf(p, QStringLiteral("Image%1").arg(i)).isEmpty() ? 0 : 1;
    QCOMPARE(marked, combos.size());
}

void DropdownTest::z7KeepsItsStateWhenLeft()
{
    ExercisePage *p = showPage(QStringLiteral("Z7"));
    QVERIFY(p);
    chooseByMouse(box(p, QStringLiteral("ComboBox6")), 0);
    clickCheck(p);
    // Next leaves for Z8. The return value of the second showPage is not used: `p` is the same
    // page object, which must have kept its label text, tick and hidden drop-down.
    QTest::mouseClick(p->button(CommandButton::Role::Next), Qt::LeftButton);
    QCOMPARE(m_form->currentPageName(), QStringLiteral("Z8"));
    showPage(QStringLiteral("Z7"));
    QCOMPARE(textOf(p, QStringLiteral("Label357")), QStringLiteral("Кім?"));
    QCOMPARE(markOf(p, QStringLiteral("Image63")), kTick);
    QVERIFY(!box(p, QStringLiteral("ComboBox6"))->isVisible());
}

// ---- Z7 and Z2: answers only where the learner gave them -----------------

namespace {
// Every drop-down of the page but `chosen` still open: visible, no entry, empty text.
void verifyOthersOpen(ExercisePage *p, const QString &chosen)
{
    // The check covers every ChoiceBox under the page; Z7 has nine, so fewer means the search
    // missed them. An empty `chosen` checks all of them.
    const QList<ChoiceBox *> boxes = p->widget()->findChildren<ChoiceBox *>();
    QVERIFY(boxes.size() >= 9);
    for (ChoiceBox *b : boxes) {
        if (b->objectName() == chosen)
            continue;
        QVERIFY2(b->isVisible(), qPrintable(b->objectName() + QStringLiteral(" was answered")));
        QCOMPARE(b->currentIndex(), -1);
        QCOMPARE(b->currentText(), QString());
    }
}
} // namespace

void DropdownTest::keysAfterAChoiceFillNoGap_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<bool>("byKeyboard"); // the choice itself: from the list by keys, else by mouse
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("typed");   // typed through the window after the choice
    QTest::addColumn<QList<int>>("keys"); // then these keys
    // The key sequences sent after the choice. Tab then Down tries to move the focus onto a
    // neighbouring drop-down and change it.
    const QList<int> down{Qt::Key_Down}, up{Qt::Key_Up}, enter{Qt::Key_Return}, tabDown{Qt::Key_Tab, Qt::Key_Down};
    QTest::newRow("Z7 mouse, Down") << "Z7" << "ComboBox1" << false << "Label352" << "Кім?" << "" << down;
    QTest::newRow("Z7 mouse, Up") << "Z7" << "ComboBox1" << false << "Label352" << "Кім?" << "" << up;
    // "К" followed by Enter would choose "Кім?" in any drop-down that still had the focus.
    QTest::newRow("Z7 mouse, typing and Enter") << "Z7" << "ComboBox1" << false << "Label352" << "Кім?" << "К" << enter;
    QTest::newRow("Z7 mouse, Tab and Down") << "Z7" << "ComboBox4" << false << "Label355" << "Кім?" << "" << tabDown;
    QTest::newRow("Z7 keys, Down") << "Z7" << "ComboBox1" << true << "Label352" << "Кім?" << "" << down;
    QTest::newRow("Z2 mouse, Down") << "Z2" << "sComboBox1" << false << "Label4" << "а" << "" << down;
    QTest::newRow("Z2 mouse, typing and Enter") << "Z2" << "sComboBox1" << false << "Label4" << "а" << "е" << enter;
    QTest::newRow("Z2 keys, Down") << "Z2" << "sComboBox8" << true << "Label11" << "о" << "" << down;
    QTest::newRow("Z2 two-gap word, Down") << "Z2" << "sComboBox27" << false << "Label30" << "ы" << "" << down;
}

// After a choice no drop-down has the keyboard focus: keys reach no gap the
// learner did not open.
void DropdownTest::keysAfterAChoiceFillNoGap()
{
    QFETCH(QString, page);
    QFETCH(QString, combo);
    QFETCH(bool, byKeyboard);
    QFETCH(QString, label);
    QFETCH(QString, written);
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    ExercisePage *p = showPage(page);
    QVERIFY(p);
    // The window must be active, or the key clicks below would not reach any focused widget and
    // the test would prove nothing.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    if (byKeyboard)
        chooseByKeyboard(box(p, combo), 0);
    else
        chooseByMouse(box(p, combo), 0);
    QCOMPARE(textOf(p, label), written);
    // `typed` is empty in most rows, so only the keys are sent.
    testsupport::typeThroughWindow(m_form.get(), typed);
    for (int key : keys)
        QTest::keyClick(m_form->windowHandle(), Qt::Key(key));
    QCOMPARE(textOf(p, label), written);
    verifyOthersOpen(p, combo);
    // The focus may be nowhere, or on anything but a drop-down or a child of one, such as its line
    // edit.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(!focus || !(qobject_cast<QComboBox *>(focus) || qobject_cast<QComboBox *>(focus->parentWidget())),
             qPrintable((focus ? focus->objectName() : QString()) + QStringLiteral(" has the focus")));
    clickCheck(p);
    // Exactly one visible mark with a picture: the chosen item is judged and nothing else is.
    int shown = 0;
    for (PictureBox *m : p->widget()->findChildren<PictureBox *>())
        shown += m->isVisible() && !m->pictureFile().isEmpty() ? 1 : 0;
    QCOMPARE(shown, 1);
}

void DropdownTest::wheelNeverChooses_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("combo");
    // True means the drop-down is clicked into first; the list that click may open is closed with
    // Escape before the wheel.
    QTest::addColumn<bool>("clickedInto"); // first clicked into (the list, where it opens, closed with Escape)
    QTest::addColumn<int>("notches");
    QTest::newRow("Z7 untouched, towards the learner") << "Z7" << "ComboBox3" << false << -1;
    QTest::newRow("Z7 clicked into") << "Z7" << "ComboBox3" << true << -1;
    QTest::newRow("Z2 untouched") << "Z2" << "sComboBox10" << false << -1;
    QTest::newRow("Z2 clicked into") << "Z2" << "sComboBox10" << true << -2;
}

void DropdownTest::wheelNeverChooses()
{
    QFETCH(QString, page);
    QFETCH(QString, combo);
    QFETCH(bool, clickedInto);
    QFETCH(int, notches);
    ExercisePage *p = showPage(page);
    QVERIFY(p);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QComboBox *b = box(p, combo);
    if (clickedInto) {
        clickInto(b);
        // The click may or may not open the list. It is closed only when it opened, so that the
        // wheel reaches the focused, closed drop-down.
        if (b->view()->isVisible()) {
            QTest::keyClick(m_form->windowHandle(), Qt::Key_Escape);
            QTRY_VERIFY(!b->view()->isVisible());
        }
        QVERIFY(b->hasFocus());
    }
    // Negative notches turn the wheel towards the learner, the direction that would step to the
    // next entry.
    testsupport::wheelThroughWindow(b, testsupport::listButtonPoint(b), notches);
    QVERIFY(b->isVisible());
    QCOMPARE(b->currentIndex(), -1);
    verifyOthersOpen(p, QString());
    // The drop-down still answers a real pick.
    chooseByMouse(b, 1);
    QVERIFY(!b->isVisible());
    verifyOthersOpen(p, combo);
}

// ---- Z2 ----------------------------------------------------------------

void DropdownTest::z2LetterFillsTheGap_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("picture");
    // joinsLeft and joinsRight widen the measured span by 10 px on each side where letters of the
    // same word stand next to the gap.
    QTest::addColumn<bool>("joinsLeft");  // letters stand before the gap in the same word
    QTest::addColumn<bool>("joinsRight"); // and after it
    // Each row gives the entry picked, the label that receives the letter, the mark of that word
    // and the expected tick or cross.
    QTest::newRow("қ...лам а") << "sComboBox1" << 0 << "Label4" << "а" << "Image9" << kTick << true << true;
    QTest::newRow("қ...лам е") << "sComboBox1" << 1 << "Label4" << "е" << "Image9" << kCross << true << true;
    QTest::newRow("ақ қ...ғаз а") << "sComboBox7" << 0 << "Label10" << "а" << "Image15" << kTick << true << true;
    QTest::newRow("...сімдік ө") << "sComboBox9" << 1 << "Label12" << "ө" << "Image17" << kTick << false << true;
    QTest::newRow("к...мір о") << "sComboBox10" << 0 << "Label13" << "о" << "Image18" << kCross << true << true;
    QTest::newRow("ж...мыс ұ") << "sComboBox18" << 0 << "Label21" << "ұ" << "Image26" << kTick << true << true;
    QTest::newRow("д...кен ұ") << "sComboBox15" << 0 << "Label18" << "ұ" << "Image23" << kCross << true << true;
    QTest::newRow("көл...к і") << "sComboBox24" << 1 << "Label27" << "і" << "Image32" << kTick << true << true;
    QTest::newRow("с...нақ ы") << "sComboBox23" << 0 << "Label26" << "ы" << "Image31" << kTick << true << true;
    QTest::newRow("ауа рай... ы") << "sComboBox29" << 0 << "Label32" << "ы" << "Image36" << kTick << true << false;
}

namespace {
// The widest run of blank pixel columns between two inked ones in `span` of
// `shot` (rows of the span only): a gap the eye reads as a break in a word.
int widestBreak(const QImage &shot, const QRect &span)
{
    // A column counts as inked when any pixel in the span's rows has grey under 140.
    int widest = 0, run = 0;
    bool inked = false;
    for (int x = span.left(); x <= span.right(); ++x) {
        bool ink = false;
        for (int y = span.top(); y <= span.bottom() && !ink; ++y)
            ink = qGray(shot.pixel(x, y)) < 140;
        if (ink) {
            // A blank run counts only once ink follows it after earlier ink. For columns ink,
            // blank, blank, ink, blank the result is 2: the trailing blank and any leading margin
            // are ignored.
            if (inked)
                widest = std::max(widest, run);
            inked = true;
            run = 0;
        } else {
            ++run;
        }
    }
    return widest;
}
} // namespace

void DropdownTest::z2LetterFillsTheGap()
{
    QFETCH(QString, combo);
    QFETCH(int, entry);
    QFETCH(QString, label);
    QFETCH(QString, letter);
    QFETCH(QString, mark);
    QFETCH(QString, picture);
    QFETCH(bool, joinsLeft);
    QFETCH(bool, joinsRight);
    ExercisePage *p = showPage(QStringLiteral("Z2"));
    QVERIFY(p);
    QComboBox *b = box(p, combo);
    // The drop-down is cut down to 19 by 27 px, so only its list button shows in the gap.
    QCOMPARE(b->size(), QSize(19, 27));
    QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    chooseByMouse(b, entry);
    QVERIFY(!b->isVisible());
    auto *l = p->controlAs<TLabel>(label);
    QCOMPARE(l->text(), letter);
    QCOMPARE(fontColour(l), colours::clNavy);
    // The written letter is navy italic.
    QVERIFY(l->font().italic());
    // The letter reads as part of its word: on the page no wider blank than
    // between two letters parts it from the letters around it.
    const QImage shot = p->widget()->grab().toImage();
    const int advance = l->fontMetrics().horizontalAdvance(letter);
    // For l->x() = 100, an advance of 12 and joins on both sides, the span covers columns 90 to
    // 122, over the label's rows.
    const QRect span(QPoint(l->x() - (joinsLeft ? 10 : 0), l->y()),
                     QPoint(l->x() + advance + (joinsRight ? 10 : 0), l->geometry().bottom()));
    // A break of 4 px or more means the letter reads as apart from its word.
    QVERIFY2(widestBreak(shot, span) < 4,
             qPrintable(QStringLiteral("a blank of %1 px in the word").arg(widestBreak(shot, span))));
    clickCheck(p);
    QCOMPARE(markOf(p, mark), picture);
    // Only the answered word's mark among Image9 to Image36 is shown after the check.
    int shown = 0;
    for (int i = 9; i <= 36; ++i)
        shown += markOf(p, QStringLiteral("Image%1").arg(i)).isEmpty() ? 0 : 1;
    QCOMPARE(shown, 1);
}

void DropdownTest::z2TwoGapWord_data()
{
    // -1 leaves that gap unanswered. Image35 judges both gaps together, so one gap alone gets a
    // cross and no answer gets no mark.
    QTest::addColumn<int>("first");  // entry of sComboBox27, -1: not chosen
    QTest::addColumn<int>("second"); // entry of sComboBox28
    QTest::addColumn<QString>("picture");
    QTest::newRow("none") << -1 << -1 << QString();
    QTest::newRow("first only") << 0 << -1 << kCross;
    QTest::newRow("second only") << -1 << 0 << kCross;
    QTest::newRow("both ы") << 0 << 0 << kTick;
    QTest::newRow("ы and і") << 0 << 1 << kCross;
}

void DropdownTest::z2TwoGapWord()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, picture);
    ExercisePage *p = showPage(QStringLiteral("Z2"));
    QVERIFY(p);
    if (first >= 0)
        chooseByMouse(box(p, QStringLiteral("sComboBox27")), first);
    if (second >= 0)
        chooseByMouse(box(p, QStringLiteral("sComboBox28")), second);
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image35")), picture);
}

void DropdownTest::z2ResetKeepsTheSelection()
{
    ExercisePage *p = showPage(QStringLiteral("Z2"));
    QVERIFY(p);
    chooseByMouse(box(p, QStringLiteral("sComboBox2")), 1);
    chooseByMouse(box(p, QStringLiteral("sComboBox10")), 0);
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image10")), kTick);
    QCOMPARE(markOf(p, QStringLiteral("Image18")), kCross);
    clickReset(p);
    // The reset shows all 29 drop-downs again and clears labels Label4 to Label32 and marks Image9
    // to Image36.
    for (int i = 1; i <= 29; ++i)
        QVERIFY(box(p, QStringLiteral("sComboBox%1").arg(i))->isVisible());
    for (int i = 4; i <= 32; ++i)
        QCOMPARE(textOf(p, QStringLiteral("Label%1").arg(i)), QString());
    for (int i = 9; i <= 36; ++i)
        QCOMPARE(markOf(p, QStringLiteral("Image%1").arg(i)), QString());
    // The drop-downs keep the entry they last held; only the visible answer and the marks are
    // cleared.
    QCOMPARE(box(p, QStringLiteral("sComboBox2"))->currentIndex(), 1);
    QCOMPARE(box(p, QStringLiteral("sComboBox10"))->currentIndex(), 0);
    QCOMPARE(box(p, QStringLiteral("sComboBox1"))->currentIndex(), -1);
    // The drop-down works again after the reset.
    chooseByMouse(box(p, QStringLiteral("sComboBox10")), 1);
    QCOMPARE(textOf(p, QStringLiteral("Label13")), QStringLiteral("ө"));
}

void DropdownTest::z2ClicksBesideTheSquareReachThePage()
{
    ExercisePage *p = showPage(QStringLiteral("Z2"));
    QVERIFY(p);
    QComboBox *b = box(p, QStringLiteral("sComboBox1"));
    // Within the 19 by 27 box only a 17 by 17 square at (1, 5) takes clicks; the rest lets presses
    // through to what lies underneath.
    QCOMPARE(b->mask().boundingRect(), QRect(1, 5, 17, 17));
    auto *label = p->controlAs<TLabel>(QStringLiteral("Label4"));
    int labelPresses = 0;
    int pagePresses = 0;
    connect(label, &TLabel::pressed, this, [&labelPresses] { ++labelPresses; });
    connect(p->background(), &PageBackground::clicked, this, [&pagePresses] { ++pagePresses; });
    QWidget *top = b->window();
    // Inside the drop-down's rectangle but above its square: the label below gets it.
    for (const QPoint at : {QPoint(9, 2), QPoint(0, 12), QPoint(9, 24)}) {
        const QPoint inWindow = b->mapTo(top, at);
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, inWindow);
        QVERIFY(!b->view()->isVisible());
        // No strip click opens the list, and the widget under each point is not the drop-down
        // itself.
        QVERIFY2(top->childAt(inWindow) != b, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }
    QCOMPARE(labelPresses, 1); // the top strip lies over the label
    QCOMPARE(pagePresses, 2);  // the left and bottom strips over the sheet
    // The square opens the list, which is a window of its own and not cut.
    chooseByMouse(b, 0);
    QCOMPARE(label->text(), QStringLiteral("а"));
}

void DropdownTest::z2ListsOpenInTheLettersFont_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("label");
    QTest::newRow("а / е") << "sComboBox1" << "Label4";
    QTest::newRow("о / ө") << "sComboBox9" << "Label12";
    QTest::newRow("ұ / ү") << "sComboBox21" << "Label24";
    QTest::newRow("ы / і, second gap of a word") << "sComboBox28" << "Label31";
}

// The cut drop-down opens a list the learner can read: its letters in the
// page's letter font, each line as tall as that font, the list as wide as
// its letters need and no wider than a short list should be.
void DropdownTest::z2ListsOpenInTheLettersFont()
{
    QFETCH(QString, combo);
    QFETCH(QString, label);
    ExercisePage *p = showPage(QStringLiteral("Z2"));
    QVERIFY(p);
    QComboBox *b = box(p, combo);
    const QFont letters = p->controlAs<TLabel>(label)->font();
    // The letters' font is 27 px; the metrics below are taken from it.
    QCOMPARE(letters.pixelSize(), 27);
    clickInto(b); // only the list button shows: the click opens the list
    QAbstractItemView *view = b->view();
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(b->size(), QSize(19, 27)); // the drop-down itself stays cut and small
    QCOMPARE(b->mask().boundingRect(), QRect(1, 5, 17, 17));
    const QFontMetrics fm(letters);
    int widest = 0;
    for (int i = 0; i < b->count(); ++i) {
        const QModelIndex index = view->model()->index(i, b->modelColumn());
        // Every entry's row is at least as tall as a line of the letter font.
        QVERIFY2(view->visualRect(index).height() >= fm.height(), qPrintable(b->itemText(i)));
        widest = std::max(widest, fm.horizontalAdvance(b->itemText(i)));
    }
    const QImage list = view->viewport()->grab().toImage();
    // The ink of the letters is as tall as the letter font's lower-case letters.
    int top = list.height(), bottom = -1;
    for (int y = 0; y < list.height(); ++y) {
        for (int x = 0; x < list.width(); ++x) {
            if (qGray(list.pixel(x, y)) < 110) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // With two entries and an x-height of 14 px, the ink must span at least 28 rows.
    QVERIFY2(bottom - top + 1 >= b->count() * fm.xHeight(), qPrintable(QString::number(bottom - top + 1)));
    // The list's window must fit the widest entry and be no more than 60 px wider than it.
    QVERIFY(view->window()->width() >= widest);
    QVERIFY2(view->window()->width() <= widest + 60, qPrintable(QString::number(view->window()->width())));
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
}

// ---- Fixture variants --------------------------------------------------

void DropdownTest::twoPartSideBySide_data()
{
    // order[k] names the part chosen k-th, and entries[k] the entry picked for it.
    QTest::addColumn<QList<int>>("order"); // 0: first-part entry, 1: second-part entry, in choice order
    QTest::addColumn<QList<int>>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("separatorShown");
    QTest::addColumn<QString>("picture");
    // Both parts answered write "мадым" and hide the separator. Choosing the second part first,
    // then the first, leaves "ма" and a cross.
    QTest::newRow("ма + дым") << QList<int>{0, 1} << QList<int>{0, 0} << "мадым" << false << kTick;
    QTest::newRow("second first, then first") << QList<int>{1, 0} << QList<int>{0, 0} << "ма" << false << kCross;
    QTest::newRow("first only") << QList<int>{0} << QList<int>{1} << "па" << true << kCross;
    QTest::newRow("--- only") << QList<int>{0} << QList<int>{2} << "" << true << QString();
    QTest::newRow("--- + ---") << QList<int>{0, 1} << QList<int>{2, 2} << "" << false << QString();
}

void DropdownTest::twoPartSideBySide()
{
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, entries);
    QFETCH(QString, text);
    QFETCH(bool, separatorShown);
    QFETCH(QString, picture);
    ExercisePage *p = showFixture();
    QVERIFY(p);
    auto *sep = p->controlAs<TLabel>(QStringLiteral("Label920"));
    // Before any choice the separator Label920 and the second part's drop-down are both shown.
    QVERIFY(sep->isVisible());
    QVERIFY(box(p, QStringLiteral("ComboBox202"))->isVisible());
    for (int k = 0; k < order.size(); ++k)
        chooseByMouse(box(p, order[k] == 0 ? QStringLiteral("ComboBox198") : QStringLiteral("ComboBox202")), entries[k]);
    QCOMPARE(textOf(p, QStringLiteral("Label910")), text);
    QCOMPARE(sep->isVisible(), separatorShown);
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image443")), picture);
}

void DropdownTest::chainedSecondPartOpensOnFirstChoice()
{
    ExercisePage *p = showFixture();
    QVERIFY(p);
    QComboBox *first = box(p, QStringLiteral("ComboBox200"));
    QComboBox *second = box(p, QStringLiteral("ComboBox201"));
    // The chained second part stays hidden until the first part is chosen.
    QVERIFY(!second->isVisible());
    chooseByMouse(first, 0);
    QVERIFY(second->isVisible());
    // The first part writes "ған", and the second part then appends "мын" to the same label.
    QCOMPARE(textOf(p, QStringLiteral("Label912")), QStringLiteral("ған"));
    chooseByMouse(second, 0);
    QCOMPARE(textOf(p, QStringLiteral("Label912")), QStringLiteral("ғанмын"));
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image445")), kTick);
    // After the reset both parts are offered, so the second can come first.
    clickReset(p);
    // After the reset both parts are shown at once, so the order of choosing is free; second then
    // first gives "ген".
    QVERIFY(first->isVisible());
    QVERIFY(second->isVisible());
    chooseByMouse(second, 0);
    chooseByMouse(first, 1);
    QCOMPARE(textOf(p, QStringLiteral("Label912")), QStringLiteral("ген"));
}

void DropdownTest::blankAndValuelessEntries()
{
    ExercisePage *p = showFixture();
    QVERIFY(p);
    // "------" writes one blank, a real answer.
    chooseByMouse(box(p, QStringLiteral("ComboBox204")), 1);
    QCOMPARE(textOf(p, QStringLiteral("Label913")), QStringLiteral(" "));
    // The entry without value leaves the label as it is and only hides the drop-down.
    QComboBox *valueless = box(p, QStringLiteral("ComboBox205"));
    chooseByMouse(valueless, 2);
    QVERIFY(!valueless->isVisible());
    QCOMPARE(textOf(p, QStringLiteral("Label914")), QString());
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image446")), kTick);
    // The item answered by the entry without value gets no mark at the check, while the blank
    // answer gets a tick.
    QCOMPARE(markOf(p, QStringLiteral("Image447")), QString());
    // The fifth button offers the unanswered item again.
    clickFifth(p);
    // The fifth button shows the unanswered drop-down again and leaves the right answer with its
    // tick.
    QVERIFY(valueless->isVisible());
    QCOMPARE(markOf(p, QStringLiteral("Image446")), kTick);
    QCOMPARE(textOf(p, QStringLiteral("Label913")), QStringLiteral(" "));
}

void DropdownTest::choiceAppendsToAnAnswerBox()
{
    ExercisePage *p = showFixture();
    QVERIFY(p);
    // The choice writes into a word box, not a label; the reset empties it and shows the drop-down
    // again.
    auto *answer = p->controlAs<WordBox>(QStringLiteral("Edit831"));
    chooseByMouse(box(p, QStringLiteral("ComboBox211")), 0);
    QCOMPARE(answer->text(), QStringLiteral("болды"));
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image452")), kTick);
    clickReset(p);
    QCOMPARE(answer->text(), QString());
    QVERIFY(box(p, QStringLiteral("ComboBox211"))->isVisible());
}

void DropdownTest::placeholderIsJudgedAndClearedForGood()
{
    ExercisePage *p = showFixture();
    QVERIFY(p);
    // The placeholder item starts with its text already written and is judged like an answer.
    QCOMPARE(textOf(p, QStringLiteral("Label917")), QStringLiteral("нан"));
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image450")), kTick);
    clickReset(p);
    // After the reset the placeholder text is gone, and a later check shows no mark for that item.
    QCOMPARE(textOf(p, QStringLiteral("Label917")), QString());
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image450")), QString());
    QCOMPARE(textOf(p, QStringLiteral("Label909")), QStringLiteral("мады")); // the worked example is never touched
}

void DropdownTest::judgeByKeyOrByValues_data()
{
    QTest::addColumn<QString>("judge");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("picture");
    // Under "key" any text but the key gets a cross. Under "values" only text that is one of the
    // entries is judged; other text gets no mark.
    QTest::newRow("key: the key") << "key" << "нан" << kTick;
    QTest::newRow("key: another value") << "key" << "дан" << kCross;
    QTest::newRow("key: any other text") << "key" << "мас" << kCross;
    QTest::newRow("values: the key") << "values" << "нан" << kTick;
    QTest::newRow("values: another value") << "values" << "дан" << kCross;
    QTest::newRow("values: any other text") << "values" << "мас" << QString();
}

void DropdownTest::judgeByKeyOrByValues()
{
    QFETCH(QString, judge);
    QFETCH(QString, placeholder);
    QFETCH(QString, picture);
    // The edit finds Label917's entry in the fixture by its position and size and swaps its text
    // for the row's placeholder. The search text must match the fixture exactly, or fixtureText
    // returns empty and the page does not load.
    ExercisePage *p = showFixture(QJsonObject{{QStringLiteral("judge"), judge}},
                                  {QStringLiteral("\"top\": 540, \"size\": [90, 28], \"text\": \"нан\""),
                                   QStringLiteral("\"top\": 540, \"size\": [90, 28], \"text\": \"%1\"").arg(placeholder)});
    QVERIFY(p);
    QCOMPARE(textOf(p, QStringLiteral("Label917")), placeholder);
    clickCheck(p);
    QCOMPARE(markOf(p, QStringLiteral("Image450")), picture);
}

void DropdownTest::fifthButtonVariants_data()
{
    // emptyReopened: whether the fifth button shows the valueless item's drop-down again.
    // wrongIndexAfter: the entry the wrong drop-down holds afterwards, -1 when cleared.
    QTest::addColumn<QJsonObject>("behaviour");
    QTest::addColumn<bool>("emptyReopened");
    QTest::addColumn<int>("wrongIndexAfter");
    QTest::newRow("as a rule") << QJsonObject{} << true << -1;
    QTest::newRow("skips empty items") << QJsonObject{{QStringLiteral("fifthSkipsEmpty"), true}} << false << -1;
    QTest::newRow("keeps the index") << QJsonObject{{QStringLiteral("fifthKeepsIndex"), true}} << true << 1;
}

void DropdownTest::fifthButtonVariants()
{
    QFETCH(QJsonObject, behaviour);
    QFETCH(bool, emptyReopened);
    QFETCH(int, wrongIndexAfter);
    ExercisePage *p = showFixture(behaviour);
    QVERIFY(p);
    QComboBox *right = box(p, QStringLiteral("ComboBox204"));
    QComboBox *wrong = box(p, QStringLiteral("ComboBox206"));
    QComboBox *rightGap = box(p, QStringLiteral("ComboBox207"));
    QComboBox *empty = box(p, QStringLiteral("ComboBox205"));
    chooseByMouse(right, 1);
    chooseByMouse(wrong, 1);    // "де" where "да" belongs
    chooseByMouse(rightGap, 1); // the other gap of that word is right
    chooseByMouse(empty, 2);    // no value: stays empty
    QTest::mouseClick(p->button(CommandButton::Role::Check), Qt::LeftButton);
    QCOMPARE(markOf(p, QStringLiteral("Image448")), kCross);
    clickFifth(p);
    // The right item keeps its answer, drop-down hidden, tick shown.
    QCOMPARE(markOf(p, QStringLiteral("Image446")), kTick);
    QVERIFY(!right->isVisible());
    // The wrong word re-opens as a whole.
    QCOMPARE(markOf(p, QStringLiteral("Image448")), QString());
    QCOMPARE(textOf(p, QStringLiteral("Label915")), QString());
    QCOMPARE(textOf(p, QStringLiteral("Label916")), QString());
    QVERIFY(wrong->isVisible());
    QVERIFY(rightGap->isVisible());
    QCOMPARE(wrong->currentIndex(), wrongIndexAfter);
    // When the entry is kept, the drop-down also shows its text, "-де".
    QCOMPARE(wrong->currentText(), wrongIndexAfter < 0 ? QString() : QStringLiteral("-де"));
    QCOMPARE(empty->isVisible(), emptyReopened);
    // The placeholder item that holds its key stays as it is.
    QCOMPARE(textOf(p, QStringLiteral("Label917")), QStringLiteral("нан"));
}

void DropdownTest::resetSeparators_data()
{
    QTest::addColumn<QJsonObject>("behaviour");
    QTest::addColumn<bool>("shownByReset");
    QTest::newRow("reset shows them") << QJsonObject{} << true;
    QTest::newRow("only the fifth button shows them")
        << QJsonObject{{QStringLiteral("resetShowsSeparators"), false}} << false;
}

void DropdownTest::resetSeparators()
{
    QFETCH(QJsonObject, behaviour);
    QFETCH(bool, shownByReset);
    ExercisePage *p = showFixture(behaviour);
    QVERIFY(p);
    auto *sep = p->controlAs<TLabel>(QStringLiteral("Label921"));
    // Choosing ComboBox203 hides separator Label921; the row decides whether the reset shows it
    // again.
    chooseByMouse(box(p, QStringLiteral("ComboBox203")), 0);
    QVERIFY(!sep->isVisible());
    clickReset(p);
    QCOMPARE(sep->isVisible(), shownByReset);
    QVERIFY(box(p, QStringLiteral("ComboBox199"))->isVisible());
    QVERIFY(box(p, QStringLiteral("ComboBox203"))->isVisible());
    QCOMPARE(box(p, QStringLiteral("ComboBox203"))->currentIndex(), -1);
    // The fifth button shows the separator in both rows.
    clickFifth(p);
    QVERIFY(sep->isVisible());
}

void DropdownTest::dependentDropDown_data()
{
    QTest::addColumn<QJsonObject>("behaviour");
    QTest::addColumn<bool>("lockedAfterReset");
    QTest::newRow("reset shows all") << QJsonObject{} << false;
    QTest::newRow("reset to the design state")
        << QJsonObject{{QStringLiteral("resetDropDowns"), QStringLiteral("design")}} << true;
}

void DropdownTest::dependentDropDown()
{
    QFETCH(QJsonObject, behaviour);
    QFETCH(bool, lockedAfterReset);
    ExercisePage *p = showFixture(behaviour);
    QVERIFY(p);
    QComboBox *sentence = box(p, QStringLiteral("ComboBox209"));
    QComboBox *type = box(p, QStringLiteral("ComboBox210"));
    // The dependent drop-down is locked until the sentence is chosen.
    QVERIFY(!type->isEnabled());
    // A click on the locked drop-down opens nothing.
    QTest::mouseClick(type->window()->windowHandle(), Qt::LeftButton, {},
                      type->mapTo(type->window(), testsupport::listButtonPoint(type)));
    QVERIFY(!type->view()->isVisible());
    chooseByMouse(sentence, 1);
    QVERIFY(type->isEnabled());
    chooseByMouse(type, 0);
    clickCheck(p);
    // The sentence item gets a cross and the dependent drop-down's item a tick.
    QCOMPARE(markOf(p, QStringLiteral("Image449")), kCross);
    QCOMPARE(markOf(p, QStringLiteral("Image451")), kTick);
    // The fifth button re-opens the wrong sentence and takes the (right)
    // answer of the drop-down it had opened, which keeps its entry.
    clickFifth(p);
    QVERIFY(sentence->isVisible());
    QCOMPARE(sentence->currentIndex(), -1);
    QCOMPARE(textOf(p, QStringLiteral("Label919")), QString());
    QCOMPARE(markOf(p, QStringLiteral("Image451")), QString());
    QVERIFY(type->isVisible());
    QVERIFY(!type->isEnabled());
    // The dependent drop-down keeps entry 0 but is locked again until the sentence is chosen anew.
    QCOMPARE(type->currentIndex(), 0);
    chooseByMouse(sentence, 0);
    QVERIFY(type->isEnabled());

    clickReset(p);
    QVERIFY(type->isVisible());
    // The default reset leaves it enabled; "design" locks it as the page first showed it.
    QCOMPARE(type->isEnabled(), !lockedAfterReset);
    QCOMPARE(type->currentIndex(), -1);
}

void DropdownTest::refreshPaintsAndRelists()
{
    ExercisePage *p = showFixture();
    QVERIFY(p);
    QComboBox *listed = box(p, QStringLiteral("ComboBox205"));
    // Before the refresh the list holds only the dash.
    QCOMPARE(listed->itemText(0), QStringLiteral("-"));
    chooseByMouse(box(p, QStringLiteral("ComboBox206")), 0);
    auto *answer = p->controlAs<TLabel>(QStringLiteral("Label915"));
    QCOMPARE(fontColour(answer), colours::clWindowText);
    // A pointer move over the background runs the refresh: colours are repainted and the lists are
    // read again.
    QTest::mouseMove(p->background(), QPoint(700, 120));
    QCOMPARE(fontColour(answer), colours::clBlue);
    QCOMPARE(fontColour(p->controlAs<TLabel>(QStringLiteral("Label909"))), colours::clBlue);
    QCOMPARE(fontColour(p->controlAs<TLabel>(QStringLiteral("Label920"))), colours::clRed);
    // The relisted entries carry the content strings that init appended, for example "-ың" from
    // z13_1 and "-ған" from z71_1.
    QCOMPARE(listed->itemText(0), QStringLiteral("-ың"));
    QCOMPARE(listed->itemText(1), QStringLiteral("-ің"));
    QCOMPARE(box(p, QStringLiteral("ComboBox200"))->itemText(0), QStringLiteral("-ған"));
    // The refresh changes no answer.
    QCOMPARE(answer->text(), QStringLiteral("да"));
    QCOMPARE(listed->currentIndex(), -1);
}

void DropdownTest::brokenDescriptions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // Each row edits the fixture from `from` to `to`, and `message` must appear among the load
    // errors.
    QTest::newRow("unknown field") << "\"kind\": \"dropdown\"," << "\"kind\": \"dropdown\", \"colour\": 1,"
                                   << "engines[0].colour: unknown field \"colour\"";
    QTest::newRow("drop-down without list")
        << "{\"combos\": [\"ComboBox204\"], \"entries\": [\"-мын\", {\"text\": \"------\", \"value\": \" \"}]},"
        << "" << "drop-down \"ComboBox204\" has no list";
    QTest::newRow("label that is a drop-down") << "\"label\": \"Label913\"" << "\"label\": \"ComboBox206\""
                                               << "\"ComboBox206\" is a combo, expected label";
    QTest::newRow("unknown content string") << "{\"cs\": \"z13_1\"}, \"refresh\"" << "{\"cs\": \"z13_99\"}, \"refresh\""
                                            << "z13_99";
    QTest::newRow("unknown behaviour") << "\"kind\": \"dropdown\","
                                       << "\"kind\": \"dropdown\", \"behaviour\": {\"fifthSkipEmpty\": true},"
                                       << "unknown field \"fifthSkipEmpty\"";
    QTest::newRow("drop-down in two gaps") << "\"combo\": \"ComboBox207\"" << "\"combo\": \"ComboBox206\""
                                           << "belongs to another gap already";
    // An item that is not judged writes into another engine's answer: a mark
    // or a key of its own would be judged by nobody.
    QTest::newRow("unjudged item with a mark")
        << "{\"mark\": \"Image446\", \"label\": \"Label913\", \"combo\": \"ComboBox204\", \"key\": \" \"}"
        << "{\"mark\": \"Image446\", \"judged\": false, \"label\": \"Label913\", \"combo\": \"ComboBox204\"}"
        << "an item that is not judged has no mark";
    QTest::newRow("unjudged item with a key")
        << "{\"mark\": \"Image446\", \"label\": \"Label913\", \"combo\": \"ComboBox204\", \"key\": \" \"}"
        << "{\"judged\": false, \"label\": \"Label913\", \"combo\": \"ComboBox204\", \"key\": \" \"}"
        << "a gap that is not judged has no key";
}

void DropdownTest::brokenDescriptions()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    // Only the text edit is applied, with no behaviour change, so each error comes from that one
    // edit.
    const QByteArray text = fixtureText({}, {from, to});
    // Empty text means `from` was not found in the fixture, so the row tests nothing; it fails
    // instead.
    QVERIFY2(!text.isEmpty(), qPrintable(from));
    QStringList errors;
    auto desc = loadPageDescription(QStringLiteral("dropdown_variants.json"), text, &errors);
    QVERIFY(!desc);
    QVERIFY2(errors.join(u'\n').contains(message), qPrintable(errors.join(u'\n')));
    // The first error starts with the file name passed to loadPageDescription.
    QVERIFY2(errors.first().startsWith(QLatin1String("dropdown_variants.json:")), qPrintable(errors.first()));
}

QTEST_MAIN(DropdownTest)
#include "test_dropdown.moc"
