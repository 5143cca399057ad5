// The drop-down pages whose items hang together: Z20, where one mark judges
// the two endings of a possessor and its possessed noun, and Z116 and Z117,
// where each sentence's type drop-down opens only once the learner has chosen
// the sentence's other half. Every choice is a real pick in the drop-down's
// list, every button a real click; the tests read what the learner sees.
#include "common/colours.h"
#include "exercises/dropdown/dropdownengine.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QTest>

using namespace kazgram;
using testsupport::chooseByKeyboard;
using testsupport::chooseByMouse;

namespace {
const QString kTick = QStringLiteral("galochka.bmp");
const QString kCross = QStringLiteral("krestik.bmp");
const QString kNone;
// Entries of every Z20 drop-down, in list order.
enum Z20Entry { Nyn, Nin, Dyn, Din, Tyn, Tin, Sy, Si, Y, I };
} // namespace

class PairAndTypePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void z20OneMarkJudgesBothEndings_data();
    void z20OneMarkJudgesBothEndings();
    void z20ResetOpensBothGapsOfEveryPair();
    void z116TypeDropDownOpensOnlyAfterTheSentence();
    void z116FifthButton_data();
    void z116FifthButton();
    void z117TypeDropDownsStayHiddenUntilTheSentence();
    void longestAnswersShowWhole_data();
    void longestAnswersShowWhole();
    void screenshots_data();
    void screenshots();

private:
    ExercisePage *show(const QString &page);
    void press(CommandButton::Role role) { QTest::mouseClick(m_page->button(role), Qt::LeftButton); }
    QComboBox *box(const QString &name) const { return m_page->controlAs<QComboBox>(name); }
    TLabel *label(const QString &name) const { return m_page->controlAs<TLabel>(name); }
    QString mark(const QString &name) const
    {
        auto *m = m_page->controlAs<PictureBox>(name);
        return m->isVisible() ? m->pictureFile() : kNone;
    }
    dropdown::DropdownEngine *engine() const
    {
        return qobject_cast<dropdown::DropdownEngine *>(m_page->engines().value(0));
    }
    // Whether a click on the drop-down's list button opens its list.
    bool opensOnClick(QComboBox *b);

    std::unique_ptr<TForm1> m_form;
    ExercisePage *m_page = nullptr;
};

void PairAndTypePagesTest::initTestCase()
{
    QDir::setCurrent(testsupport::runDir());
}

void PairAndTypePagesTest::init()
{
    m_form = testsupport::makeForm();
}

void PairAndTypePagesTest::cleanup()
{
    m_page = nullptr;
    m_form.reset();
}

ExercisePage *PairAndTypePagesTest::show(const QString &page)
{
    m_form->showPage(page);
    m_page = m_form->exercisePages()->page(page);
    return m_page;
}

bool PairAndTypePagesTest::opensOnClick(QComboBox *b)
{
    QWidget *top = b->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, b->mapTo(top, testsupport::listButtonPoint(b)));
    QTest::qWait(20);
    const bool open = b->view()->isVisible();
    if (open)
        b->hidePopup();
    return open;
}

void PairAndTypePagesTest::z20OneMarkJudgesBothEndings_data()
{
    QTest::addColumn<QList<int>>("first");  // entries chosen for the genitive gap (none, or one)
    QTest::addColumn<QList<int>>("second"); // entries chosen for the possessive gap
    QTest::addColumn<QString>("shown");     // what the pair reads after the choices
    QTest::addColumn<QString>("expected");
    // Pair 2: Ана…сөз…, keys ның + i (Latin).
    QTest::newRow("nothing chosen: no mark") << QList<int>{} << QList<int>{} << "Ана сөз" << kNone;
    QTest::newRow("only the right genitive: cross") << QList<int>{Nyn} << QList<int>{} << "Ананың сөз" << kCross;
    QTest::newRow("only the right possessive: cross") << QList<int>{} << QList<int>{I} << "Ана сөзi" << kCross;
    QTest::newRow("both right: tick") << QList<int>{Nyn} << QList<int>{I} << "Ананың сөзi" << kTick;
    QTest::newRow("right genitive, back possessive: cross") << QList<int>{Nyn} << QList<int>{Y} << "Ананың сөзы" << kCross;
    QTest::newRow("front genitive, right possessive: cross") << QList<int>{Nin} << QList<int>{I} << "Ананің сөзi" << kCross;
    QTest::newRow("a possessive in the genitive gap: cross") << QList<int>{Si} << QList<int>{I} << "Анасi сөзi" << kCross;
}

// Only a pair holding both keys is ticked; a pair with one ending chosen is
// crossed, a pair with none gets no mark. The pair below stays unmarked.
void PairAndTypePagesTest::z20OneMarkJudgesBothEndings()
{
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QVERIFY(show(QStringLiteral("Z20")));
    for (const int e : first)
        chooseByMouse(box(QStringLiteral("ComboBox434")), e);
    for (const int e : second)
        chooseByKeyboard(box(QStringLiteral("ComboBox435")), e);
    const QString read = QStringLiteral("Ана%1 сөз%2").arg(label(QStringLiteral("Label464"))->text(),
                                                          label(QStringLiteral("Label465"))->text());
    QCOMPARE(read, shown);
    QCOMPARE(box(QStringLiteral("ComboBox434"))->isVisible(), first.isEmpty());
    QCOMPARE(box(QStringLiteral("ComboBox435"))->isVisible(), second.isEmpty());
    press(CommandButton::Role::Check);
    QCOMPARE(mark(QStringLiteral("Image134")), expected);
    QCOMPARE(mark(QStringLiteral("Image135")), kNone);
}

// The reset empties both gaps of a pair and offers both drop-downs again with
// nothing selected, whichever of the two had been chosen.
void PairAndTypePagesTest::z20ResetOpensBothGapsOfEveryPair()
{
    QVERIFY(show(QStringLiteral("Z20")));
    QVERIFY(!m_page->button(CommandButton::Role::Fifth));
    chooseByMouse(box(QStringLiteral("ComboBox454")), Din); // Әділ + дің
    chooseByMouse(box(QStringLiteral("ComboBox455")), Si);  // бөлме + сi + нде
    QCOMPARE(label(QStringLiteral("Label486"))->text(), QStringLiteral("с") + QLatin1Char('i'));
    QCOMPARE(label(QStringLiteral("Label486"))->trail(), QStringLiteral("нде отырмыз."));
    chooseByMouse(box(QStringLiteral("ComboBox441")), Y); // шай + ы, the genitive left open
    press(CommandButton::Role::Check);
    QCOMPARE(mark(QStringLiteral("Image144")), kTick);
    QCOMPARE(mark(QStringLiteral("Image137")), kCross);
    press(CommandButton::Role::Reset);
    for (const QString &m : {QStringLiteral("Image137"), QStringLiteral("Image144")})
        QCOMPARE(mark(m), kNone);
    for (int n = 434; n <= 455; ++n) {
        QComboBox *b = box(QStringLiteral("ComboBox%1").arg(n));
        QVERIFY2(b->isVisible() && b->currentIndex() == -1, qPrintable(b->objectName()));
    }
    for (const QString &l : {QStringLiteral("Label470"), QStringLiteral("Label471"), QStringLiteral("Label485"),
                             QStringLiteral("Label486")})
        QCOMPARE(label(l)->text(), QString());
    QCOMPARE(label(QStringLiteral("Label1341"))->text(), QStringLiteral("тың")); // the worked example stays
    QCOMPARE(label(QStringLiteral("Label1342"))->text(), QString(QLatin1Char('i')));
}

// A sentence's type drop-down is locked until its sentence drop-down has been
// used; choosing a sentence unlocks its own type only; the reset locks every
// type again.
void PairAndTypePagesTest::z116TypeDropDownOpensOnlyAfterTheSentence()
{
    QVERIFY(show(QStringLiteral("Z116")));
    QComboBox *type1 = box(QStringLiteral("ComboBox406"));
    QComboBox *type2 = box(QStringLiteral("ComboBox407"));
    QVERIFY(type1->isVisible() && !type1->isEnabled());
    QVERIFY(!opensOnClick(type1));
    QCOMPARE(type1->currentIndex(), -1);
    // A locked drop-down looks locked: grey, not the yellow of one to choose from.
    auto fieldColour = [](QComboBox *b) { return b->grab().toImage().pixelColor(8, b->height() / 2); };
    QCOMPARE(fieldColour(type1), colours::clBtnFace);

    chooseByMouse(box(QStringLiteral("ComboBox398")), 1); // өйткені оның бүгін туған күні.
    QCOMPARE(label(QStringLiteral("Label1281"))->text(), QStringLiteral("өйткені оның бүгін туған күні."));
    QVERIFY(type1->isEnabled());
    QCOMPARE(fieldColour(type1), colours::clInfoBk);
    QVERIFY(!type2->isEnabled());
    QCOMPARE(fieldColour(type2), colours::clBtnFace);
    QVERIFY(!opensOnClick(type2));
    chooseByKeyboard(type1, 2); // Себеп-салдар салалас
    QCOMPARE(label(QStringLiteral("Label1289"))->text(), QStringLiteral("Себеп-салдар салалас"));
    QVERIFY(!type1->isVisible());
    press(CommandButton::Role::Check);
    QCOMPARE(mark(QStringLiteral("Image775")), kTick);
    QCOMPARE(mark(QStringLiteral("Image783")), kTick);
    QCOMPARE(mark(QStringLiteral("Image776")), kNone);

    press(CommandButton::Role::Reset);
    for (int n = 406; n <= 413; ++n) {
        QComboBox *t = box(QStringLiteral("ComboBox%1").arg(n));
        QVERIFY2(t->isVisible() && !t->isEnabled() && t->currentIndex() == -1, qPrintable(t->objectName()));
    }
    QVERIFY(!opensOnClick(type1));
    QCOMPARE(label(QStringLiteral("Label1281"))->text(), QString());
    QCOMPARE(label(QStringLiteral("Label1289"))->text(), QString());
    QCOMPARE(mark(QStringLiteral("Image783")), kNone);
    chooseByMouse(box(QStringLiteral("ComboBox398")), 0);
    QVERIFY(type1->isEnabled());
    QVERIFY(opensOnClick(type1));
}

void PairAndTypePagesTest::z116FifthButton_data()
{
    QTest::addColumn<int>("sentenceEntry"); // sentence 3 (Жиналыс әлдеқашан аяқталды, …); key: entry 0
    QTest::addColumn<int>("typeEntry");     // its type; key: entry 1, Қарсылықты салалас
    QTest::newRow("wrong sentence, right type: both emptied") << 3 << 1;
    QTest::newRow("wrong sentence, wrong type: both emptied") << 3 << 4;
    QTest::newRow("right sentence, wrong type: the type reopened") << 0 << 4;
    QTest::newRow("both right: both kept") << 0 << 1;
}

// The fifth button on a wrong sentence also takes its type answer away, right
// or not, and locks the type drop-down until the sentence is chosen again; a
// wrong type under a right sentence is offered again, unlocked, with the entry
// the learner had picked still selected.
void PairAndTypePagesTest::z116FifthButton()
{
    QFETCH(int, sentenceEntry);
    QFETCH(int, typeEntry);
    const bool sentenceStays = sentenceEntry == 0;
    const bool typeRight = typeEntry == 1;
    const bool typeStays = sentenceStays && typeRight;
    QVERIFY(show(QStringLiteral("Z116")));
    QComboBox *sentence = box(QStringLiteral("ComboBox400"));
    QComboBox *type = box(QStringLiteral("ComboBox408"));
    TLabel *sentenceAnswer = label(QStringLiteral("Label1283"));
    TLabel *typeAnswer = label(QStringLiteral("Label1291"));
    chooseByMouse(sentence, sentenceEntry);
    chooseByMouse(type, typeEntry);
    const QString sentenceText = sentenceAnswer->text();
    const QString typeText = typeAnswer->text();
    QVERIFY(!sentenceText.isEmpty() && !typeText.isEmpty());
    // Sentence 1 right with its type, to see that the fifth button leaves it be.
    chooseByMouse(box(QStringLiteral("ComboBox398")), 1);
    chooseByMouse(box(QStringLiteral("ComboBox406")), 2);
    press(CommandButton::Role::Check);
    QCOMPARE(mark(QStringLiteral("Image777")), sentenceStays ? kTick : kCross);
    QCOMPARE(mark(QStringLiteral("Image785")), typeRight ? kTick : kCross);
    press(CommandButton::Role::Fifth);

    QCOMPARE(sentenceAnswer->text(), sentenceStays ? sentenceText : QString());
    QCOMPARE(mark(QStringLiteral("Image777")), sentenceStays ? kTick : kNone);
    QCOMPARE(sentence->isVisible(), !sentenceStays);
    if (!sentenceStays)
        QCOMPARE(sentence->currentIndex(), -1);
    QCOMPARE(typeAnswer->text(), typeStays ? typeText : QString());
    QCOMPARE(mark(QStringLiteral("Image785")), typeStays ? kTick : kNone);
    QCOMPARE(type->isVisible(), !typeStays);
    QCOMPARE(type->isEnabled(), sentenceStays);
    if (!typeStays)
        QCOMPARE(opensOnClick(type), sentenceStays);
    if (sentenceStays && !typeStays)
        QCOMPARE(type->currentIndex(), typeEntry);
    // Sentence 1 and its type keep their answers and ticks.
    QCOMPARE(mark(QStringLiteral("Image775")), kTick);
    QCOMPARE(mark(QStringLiteral("Image783")), kTick);
    QVERIFY(!box(QStringLiteral("ComboBox406"))->isVisible());

    if (!sentenceStays) {
        // Choosing the sentence again unlocks its type; a right pair is ticked.
        chooseByMouse(sentence, 0);
        QVERIFY(type->isEnabled());
        chooseByKeyboard(type, 1);
        press(CommandButton::Role::Check);
        QCOMPARE(mark(QStringLiteral("Image777")), kTick);
        QCOMPARE(mark(QStringLiteral("Image785")), kTick);
    }
}

// Z117's type drop-downs are hidden until their sentence drop-down is used,
// and hidden again by the reset until it is used again.
void PairAndTypePagesTest::z117TypeDropDownsStayHiddenUntilTheSentence()
{
    QVERIFY(show(QStringLiteral("Z117")));
    QVERIFY(!m_page->button(CommandButton::Role::Fifth));
    for (int n = 421; n <= 427; ++n)
        QVERIFY2(!box(QStringLiteral("ComboBox%1").arg(n))->isVisible(), qPrintable(QString::number(n)));
    QComboBox *sentence = box(QStringLiteral("ComboBox417"));
    QComboBox *type = box(QStringLiteral("ComboBox424"));
    chooseByMouse(sentence, 1); // ол қайнайды.
    QCOMPARE(label(QStringLiteral("Label1301"))->text(), QStringLiteral("ол қайнайды."));
    QVERIFY(type->isVisible() && type->isEnabled());
    QVERIFY(!box(QStringLiteral("ComboBox423"))->isVisible());
    chooseByKeyboard(type, 3); // Шартты бағыныңқылы
    QCOMPARE(label(QStringLiteral("Label1308"))->text(), QStringLiteral("Шартты бағыныңқылы"));
    chooseByMouse(box(QStringLiteral("ComboBox414")), 0); // a wrong main clause for sentence 1
    press(CommandButton::Role::Check);
    QCOMPARE(mark(QStringLiteral("Image795")), kTick);
    QCOMPARE(mark(QStringLiteral("Image802")), kTick);
    QCOMPARE(mark(QStringLiteral("Image792")), kCross);
    QCOMPARE(mark(QStringLiteral("Image799")), kNone);

    press(CommandButton::Role::Reset);
    for (int n = 421; n <= 427; ++n) {
        QComboBox *t = box(QStringLiteral("ComboBox%1").arg(n));
        QVERIFY2(!t->isVisible() && t->currentIndex() == -1, qPrintable(t->objectName()));
    }
    for (int n = 414; n <= 420; ++n)
        QVERIFY(box(QStringLiteral("ComboBox%1").arg(n))->isVisible());
    QCOMPARE(label(QStringLiteral("Label1301"))->text(), QString());
    QCOMPARE(label(QStringLiteral("Label1308"))->text(), QString());
    QCOMPARE(mark(QStringLiteral("Image802")), kNone);
    chooseByMouse(sentence, 1);
    QVERIFY(type->isVisible());
    QCOMPARE(type->currentIndex(), -1);
}

void PairAndTypePagesTest::longestAnswersShowWhole_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("Z116") << "Z116";
    QTest::newRow("Z117") << "Z117";
}

// Every entry of every drop-down, chosen, shows whole in its answer: a
// one-line answer within its label's width, a wrapping one within its height.
void PairAndTypePagesTest::longestAnswersShowWhole()
{
    QFETCH(QString, page);
    QVERIFY(show(page));
    dropdown::DropdownEngine *e = engine();
    QVERIFY(e);
    const int items = int(e->config().items.size());
    const int sentences = items / 2;
    const int entries = int(e->entries(e->config().items.first().gaps.first().combo).size());
    const int typeEntries = int(e->entries(e->config().items.last().gaps.first().combo).size());
    for (int k = 0; k < std::max(entries, typeEntries); ++k) {
        press(CommandButton::Role::Reset);
        for (int i = 0; i < sentences; ++i) {
            const dropdown::Gap &s = e->config().items.at(i).gaps.first();
            const dropdown::Gap &t = e->config().items.at(i + sentences).gaps.first();
            chooseByKeyboard(box(s.combo), k % entries);
            chooseByKeyboard(box(t.combo), k % typeEntries);
            for (const QString &name : {s.label, t.label}) {
                TLabel *l = label(name);
                const QFontMetrics fm(l->font());
                const QString what = QStringLiteral("%1 \"%2\"").arg(name, l->text());
                QVERIFY2(!l->text().isEmpty(), qPrintable(what));
                if (l->wordWrap())
                    QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(what + QStringLiteral(" is cut")));
                else
                    QVERIFY2(fm.horizontalAdvance(l->text()) <= l->width(), qPrintable(what + QStringLiteral(" is cut")));
            }
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void PairAndTypePagesTest::screenshots_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<int>>("wrong"); // items answered wrongly
    QTest::newRow("Z20") << "Z20" << QList<int>{2, 7};
    QTest::newRow("Z116") << "Z116" << QList<int>{4, 10};
    QTest::newRow("Z117") << "Z117" << QList<int>{2, 12};
}

// Each page after a check with most items right and two wrong; with
// KAZGRAM_WRITE_SCREENSHOTS set the pictures go to docs/screenshots.
void PairAndTypePagesTest::screenshots()
{
    QFETCH(QString, page);
    QFETCH(QList<int>, wrong);
    QVERIFY(show(page));
    testsupport::moveOverSheet(*m_page);
    dropdown::DropdownEngine *e = engine();
    for (int i = 0; i < e->config().items.size(); ++i)
        testsupport::answerItem(*m_page, *e, i, !wrong.contains(i));
    press(CommandButton::Role::Check);
    for (int i = 0; i < e->config().items.size(); ++i)
        QCOMPARE(mark(e->config().items.at(i).mark), wrong.contains(i) ? kCross : kTick);
    const QImage shot = m_page->widget()->grab().toImage();
    QCOMPARE(shot.size(), QSize(833, 635));
    if (qEnvironmentVariableIsSet("KAZGRAM_WRITE_SCREENSHOTS"))
        QVERIFY(shot.save(QStringLiteral(KAZGRAM_SOURCE_DIR "/docs/screenshots/%1-checked.png").arg(page)));
}

QTEST_MAIN(PairAndTypePagesTest)
#include "test_pair_and_type_pages.moc"
