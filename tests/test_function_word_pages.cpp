// The drop-down pages of postpositions, auxiliary and modal words and syntax
// (Z95, Z96, Z98, Z99, Z101, Z103, Z104, Z109, Z110, Z111, Z115) as a learner
// meets them: answers picked in the real lists and judged, the lists the
// background refresh writes (on a move over the sheet, or on Z111 when the
// pointer leaves it), the fifth button, and Z111's command buttons, which set
// their hint when the pointer leaves them.
#include "common/hints.h"
#include "content/contenttable.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace kazgram;
using testsupport::chooseByMouse;

namespace {
const QString kTick = QStringLiteral("galochka.bmp");
const QString kCross = QStringLiteral("krestik.bmp");
const QString kLatinI = QString(QLatin1Char('i'));
} // namespace

class FunctionWordPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pickedEntriesAreWrittenAndJudged_data();
    void pickedEntriesAreWrittenAndJudged();
    void refreshRewritesTheLists_data();
    void refreshRewritesTheLists();
    void fifthButtonReopensOnlyTheWrongItem();
    void buttonHintsAreSetOnMovesOrOnLeaving_data();
    void buttonHintsAreSetOnMovesOrOnLeaving();

private:
    ExercisePage *show(const QString &page);
    static QString markOf(ExercisePage *p, const QString &mark)
    {
        auto *m = p->controlAs<PictureBox>(mark);
        return m->isVisible() ? m->pictureFile() : QString();
    }
    static void press(ExercisePage *p, CommandButton::Role role)
    {
        QTest::mouseClick(p->button(role), Qt::LeftButton);
    }
    // Picks the entry whose list text is `text`, with the mouse.
    static void pick(ExercisePage *p, const QString &combo, const QString &text)
    {
        auto *box = p->controlAs<QComboBox>(combo);
        const int index = box->findText(text, Qt::MatchExactly);
        QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 has no entry \"%2\"").arg(combo, text)));
        chooseByMouse(box, index);
    }

    std::unique_ptr<TForm1> m_form;
};

void FunctionWordPagesTest::initTestCase()
{
    QDir::setCurrent(testsupport::runDir());
}

void FunctionWordPagesTest::init()
{
    HintController::instance().resetToDefaults();
    m_form = testsupport::makeForm();
}

void FunctionWordPagesTest::cleanup()
{
    m_form.reset();
}

ExercisePage *FunctionWordPagesTest::show(const QString &page)
{
    m_form->showPage(page);
    return m_form->exercisePages()->page(page);
}

void FunctionWordPagesTest::pickedEntriesAreWrittenAndJudged_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("entry");   // the list text picked
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("written"); // what the answer label then reads
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("right");

    const QString ushin = QStringLiteral("үшін");
    QTest::newRow("Z95: үшін, spelt with ү") << "Z95" << "ComboBox320" << ushin << "Label1104" << ushin << "Image619" << true;
    QTest::newRow("Z95: арқылы where үшін belongs")
        << "Z95" << "ComboBox322" << "арқылы" << "Label1106" << "арқылы" << "Image621" << false;
    QTest::newRow("Z96: Зайсан көліне дейінгі")
        << "Z96" << "ComboBox328" << "дейінгі" << "Label1112" << "дейінгі" << "Image628" << true;
    QTest::newRow("Z98: one person's two pastimes, қатар")
        << "Z98" << "ComboBox335" << "қатар" << "Label1122" << "қатар" << "Image642" << true;
    QTest::newRow("Z98: бойы, not ішінде, for a whole hour")
        << "Z98" << "ComboBox336" << "ішінде" << "Label1123" << "ішінде" << "Image643" << false;
    QTest::newRow("Z99: жиналыс кезінде") << "Z99" << "ComboBox341" << "кезінде" << "Label1128" << "кезінде" << "Image649" << true;
    QTest::newRow("Z101: төле + уiм, Latin i")
        << "Z101" << "ComboBox344" << QStringLiteral("-у") + kLatinI + QStringLiteral("м") << "Label1149"
        << QStringLiteral("у") + kLatinI + QStringLiteral("м") << "Image663" << true;
    QTest::newRow("Z101: төле + уым, a back ending")
        << "Z101" << "ComboBox344" << "-уым" << "Label1149" << "уым" << "Image663" << false;
    QTest::newRow("Z103: Ол … көмектесуі керек") << "Z103" << "ComboBox353" << "Ол" << "Label1166" << "Ол" << "Image678" << true;
    QTest::newRow("Z103: біздің спортшыларымыз")
        << "Z103" << "ComboBox355" << "Біздің" << "Label1168" << "Біздің" << "Image680" << true;
    QTest::newRow("Z104: by the plan, тиісті")
        << "Z104" << "ComboBox362" << "уге тиісті" << "Label1175" << "уге тиісті" << "Image688" << true;
    QTest::newRow("Z104: by the rules, not тиісті")
        << "Z104" << "ComboBox358" << "уға тиісті" << "Label1171" << "уға тиісті" << "Image684" << false;
    QTest::newRow("Z109: іш + i, Latin i") << "Z109" << "ComboBox370" << "-i" << "Label1213" << kLatinI << "Image728" << true;
    QTest::newRow("Z110: Жанар – дәрігер is қиысу")
        << "Z110" << "ComboBox374" << "қиысу" << "Label1217" << "қиысу" << "Image733" << true;
    QTest::newRow("Z110: Жанар – дәрігер is not қабысу")
        << "Z110" << "ComboBox374" << "қабысу" << "Label1217" << "қабысу" << "Image733" << false;
    QTest::newRow("Z110: Біздің құпиямыз is матасу")
        << "Z110" << "ComboBox379" << "матасу" << "Label1222" << "матасу" << "Image738" << true;
    QTest::newRow("Z110: Біздің құпиямыз is not меңгеру")
        << "Z110" << "ComboBox379" << "меңгеру" << "Label1222" << "меңгеру" << "Image738" << false;
    QTest::newRow("Z111: сөйлес + тiк, Latin i")
        << "Z111" << "ComboBox388" << QStringLiteral("т") + kLatinI + QStringLiteral("к") << "Label1231"
        << QStringLiteral("т") + kLatinI + QStringLiteral("к") << "Image748" << true;
    QTest::newRow("Z111: басшы + бен") << "Z111" << "ComboBox385" << "бен" << "Label1228" << "бен" << "Image745" << false;
    QTest::newRow("Z115: ойнаймын") << "Z115" << "ComboBox394" << "ойнаймын" << "Label1277" << "ойнаймын" << "Image770" << true;
}

void FunctionWordPagesTest::pickedEntriesAreWrittenAndJudged()
{
    QFETCH(QString, page);
    QFETCH(QString, combo);
    QFETCH(QString, entry);
    QFETCH(QString, label);
    QFETCH(QString, written);
    QFETCH(QString, mark);
    QFETCH(bool, right);
    ExercisePage *p = show(page);
    QVERIFY(p);
    testsupport::moveOverSheet(*p);
    pick(p, combo, entry);
    QCOMPARE(p->controlAs<TLabel>(label)->text(), written);
    QVERIFY(!p->controlAs<QComboBox>(combo)->isVisible());
    press(p, CommandButton::Role::Check);
    QCOMPARE(markOf(p, mark), right ? kTick : kCross);
}

void FunctionWordPagesTest::refreshRewritesTheLists_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("stored");    // the list text the page is built with
    QTest::addColumn<QString>("refreshed"); // what the refresh writes, from the content file below
    QTest::addColumn<bool>("onMove");       // written on a move over the sheet (else when the pointer leaves it)
    QTest::addColumn<QString>("label");     // the answer, which then reads the refreshed text
    QTest::newRow("Z104 drops the hyphens") << "Z104" << "ComboBox358" << 0 << "-уға тиісті" << "уға тиісті" << true << "Label1171";
    QTest::newRow("Z111 first list") << "Z111" << "ComboBox381" << 1 << "ның" << "ның*" << false << "Label1224";
    QTest::newRow("Z111 fifth list") << "Z111" << "ComboBox385" << 2 << "ның" << "ның*" << false << "Label1228";
}

// A content file whose Z111_1 differs from the stored list text shows when
// each page's refresh runs.
void FunctionWordPagesTest::refreshRewritesTheLists()
{
    QFETCH(QString, page);
    QFETCH(QString, combo);
    QFETCH(int, entry);
    QFETCH(QString, stored);
    QFETCH(QString, refreshed);
    QFETCH(bool, onMove);
    QFETCH(QString, label);
    QFile shipped(testsupport::shippedIni());
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString ini = QString::fromUtf8(shipped.readAll());
    QVERIFY(ini.contains(QStringLiteral("\nZ111_1=ның\n")));
    ini.replace(QStringLiteral("\nZ111_1=ның\n"), QStringLiteral("\nZ111_1=ның*\n"));
    QTemporaryDir dir;
    m_form = testsupport::makeForm(testsupport::writeIni(dir, ini));

    ExercisePage *p = show(page);
    QVERIFY(p);
    auto *box = p->controlAs<QComboBox>(combo);
    QCOMPARE(box->itemText(entry), stored);
    testsupport::moveOverSheet(*p);
    QTest::mouseMove(p->background(), QPoint(700, 110));
    QCOMPARE(box->itemText(entry), onMove ? refreshed : stored);
    // The pointer goes from the sheet onto the drop-down.
    QTest::mouseMove(box, box->rect().center());
    QCOMPARE(box->itemText(entry), refreshed);
    chooseByMouse(box, entry);
    QCOMPARE(p->controlAs<TLabel>(label)->text(), refreshed);
}

// Z95: after a check with one wrong answer, the fifth button empties that
// answer, hides its cross and shows its drop-down with nothing chosen; the
// right answer keeps its tick.
void FunctionWordPagesTest::fifthButtonReopensOnlyTheWrongItem()
{
    ExercisePage *p = show(QStringLiteral("Z95"));
    QVERIFY(p);
    testsupport::moveOverSheet(*p);
    pick(p, QStringLiteral("ComboBox319"), QStringLiteral("туралы")); // right
    pick(p, QStringLiteral("ComboBox321"), QStringLiteral("үшін"));   // wrong: Мәскеу арқылы
    press(p, CommandButton::Role::Check);
    QCOMPARE(markOf(p, QStringLiteral("Image618")), kTick);
    QCOMPARE(markOf(p, QStringLiteral("Image620")), kCross);
    press(p, CommandButton::Role::Fifth);
    auto *wrong = p->controlAs<QComboBox>(QStringLiteral("ComboBox321"));
    QCOMPARE(p->controlAs<TLabel>(QStringLiteral("Label1105"))->text(), QString());
    QCOMPARE(markOf(p, QStringLiteral("Image620")), QString());
    QVERIFY(wrong->isVisible());
    QCOMPARE(wrong->currentIndex(), -1);
    QCOMPARE(wrong->lineEdit()->text(), QString());
    QCOMPARE(p->controlAs<TLabel>(QStringLiteral("Label1103"))->text(), QStringLiteral("туралы"));
    QCOMPARE(markOf(p, QStringLiteral("Image618")), kTick);
    QVERIFY(!p->controlAs<QComboBox>(QStringLiteral("ComboBox319"))->isVisible());
    pick(p, QStringLiteral("ComboBox321"), QStringLiteral("арқылы"));
    press(p, CommandButton::Role::Check);
    QCOMPARE(markOf(p, QStringLiteral("Image620")), kTick);
}

void FunctionWordPagesTest::buttonHintsAreSetOnMovesOrOnLeaving_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("onLeave");
    QTest::newRow("Z111 sets them on leaving") << "Z111" << true;
    QTest::newRow("Z110 sets them on moves") << "Z110" << false;
}

// The pointer goes from the rule link to the check button, to the reset
// button and back onto the sheet. On Z111 a button sets its hint when the
// pointer leaves it, so a hint over a button shows the text of the control
// pointed at before; its hide pause is set then too.
void FunctionWordPagesTest::buttonHintsAreSetOnMovesOrOnLeaving()
{
    QFETCH(QString, page);
    QFETCH(bool, onLeave);
    ExercisePage *p = show(page);
    QVERIFY(p);
    HintController &hints = HintController::instance();
    const QString ruleLink = cs(QStringLiteral("in6"));
    const QString check = cs(QStringLiteral("in1"));
    const QString reset = cs(QStringLiteral("in2"));

    QTest::mouseMove(p->ruleLink(), QPoint(40, 40));
    QCOMPARE(hints.formHint(), ruleLink);
    QCOMPARE(hints.hintPause(), 10);
    QCOMPARE(hints.hidePause(), 10000);

    CommandButton *checkButton = p->button(CommandButton::Role::Check);
    QTest::mouseMove(checkButton, QPoint(20, 10));
    QTest::mouseMove(checkButton, QPoint(30, 12));
    QCOMPARE(hints.formHint(), onLeave ? ruleLink : check);
    QCOMPARE(hints.hidePause(), onLeave ? 10000 : 15000);
    QTRY_COMPARE(hints.shownFor(), checkButton);
    QCOMPARE(testsupport::shownHint(), onLeave ? ruleLink : check);

    CommandButton *resetButton = p->button(CommandButton::Role::Reset);
    QTest::mouseMove(resetButton, QPoint(20, 10));
    QCOMPARE(hints.formHint(), onLeave ? check : reset); // leaving the check button set its text
    QCOMPARE(hints.hidePause(), 15000);
    QTRY_COMPARE(hints.shownFor(), resetButton);
    QCOMPARE(testsupport::shownHint(), onLeave ? check : reset);

    QTest::mouseMove(p->background(), QPoint(420, 540));
    QCOMPARE(hints.formHint(), reset);
    QCOMPARE(testsupport::shownHint(), QString());
}

QTEST_MAIN(FunctionWordPagesTest)
#include "test_function_word_pages.moc"
