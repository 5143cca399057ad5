// The drop-down pages of the instrumental case, the personal endings, the
// numerals, the pronouns and the causative voice (Z41 … Z61): what each page
// does beyond the common drop-down item, driven through the real drop-downs
// and buttons as a learner does.
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QTest>

using namespace kazgram;
using testsupport::chooseByMouse;

namespace {
const QString kTick = QStringLiteral("galochka.bmp");
const QString kCross = QStringLiteral("krestik.bmp");
} // namespace

class EndingsAndPronounsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void z41PlaceholdersAreJudgedUntilTheFirstReset();
    void z42BlankEndingIsAnAnswer_data();
    void z42BlankEndingIsAnAnswer();
    void z43ResetKeepsTheWorkedExamples();
    void z52ListsWriteWhatTheyShow_data();
    void z52ListsWriteWhatTheyShow();
    void z61EntriesWriteTheirValues();
    void listsShowEveryEntryWhole_data();
    void listsShowEveryEntryWhole();

private:
    ExercisePage *show(const QString &page);
    void click(ExercisePage *p, CommandButton::Role role) { QTest::mouseClick(p->button(role), Qt::LeftButton); }
    static QString markOf(ExercisePage *p, const QString &mark);
    static QString textOf(ExercisePage *p, const QString &label) { return p->controlAs<TLabel>(label)->text(); }
    static QComboBox *box(ExercisePage *p, const QString &name) { return p->controlAs<QComboBox>(name); }

    std::unique_ptr<TForm1> m_form;
};

void EndingsAndPronounsTest::initTestCase()
{
    QDir::setCurrent(testsupport::runDir());
}

void EndingsAndPronounsTest::cleanupTestCase()
{
    m_form.reset();
}

void EndingsAndPronounsTest::init()
{
    // Every test starts from pages as the program shows them first.
    m_form = testsupport::makeForm();
}

ExercisePage *EndingsAndPronounsTest::show(const QString &page)
{
    m_form->showPage(page);
    return m_form->exercisePages()->page(page);
}

QString EndingsAndPronounsTest::markOf(ExercisePage *p, const QString &mark)
{
    auto *m = p->controlAs<PictureBox>(mark);
    return m->isVisible() ? m->pictureFile() : QString();
}

void EndingsAndPronounsTest::z41PlaceholdersAreJudgedUntilTheFirstReset()
{
    ExercisePage *p = show(QStringLiteral("Z41"));
    QVERIFY(p);
    const QStringList labels{"Label690", "Label691", "Label692", "Label693", "Label694", "Label695"};
    const QStringList marks{"Image260", "Image261", "Image262", "Image263", "Image264", "Image265"};
    for (const QString &l : labels)
        QCOMPARE(textOf(p, l), QStringLiteral("мен"));
    // Untouched, every gap holds "мен": right where -мен is the ending, wrong after сіз and біз.
    click(p, CommandButton::Role::Check);
    const QStringList untouched{kTick, kCross, kTick, kCross, kTick, kTick};
    for (int i = 0; i < marks.size(); ++i)
        QCOMPARE(markOf(p, marks[i]), untouched[i]);
    // The fifth button clears the two wrong placeholders and keeps the right ones.
    click(p, CommandButton::Role::Fifth);
    QCOMPARE(textOf(p, labels[1]), QString());
    QCOMPARE(textOf(p, labels[0]), QStringLiteral("мен"));
    QVERIFY(box(p, QStringLiteral("ComboBox72"))->isVisible());
    chooseByMouse(box(p, QStringLiteral("ComboBox72")), 1);
    QCOMPARE(textOf(p, labels[1]), QStringLiteral("бен"));
    // After a reset the placeholders are gone for good: a check shows no mark.
    click(p, CommandButton::Role::Reset);
    click(p, CommandButton::Role::Check);
    for (int i = 0; i < marks.size(); ++i) {
        QCOMPARE(textOf(p, labels[i]), QString());
        QCOMPARE(markOf(p, marks[i]), QString());
    }
}

void EndingsAndPronounsTest::z42BlankEndingIsAnAnswer_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Ол – композитор, no ending") << "ComboBox79" << 6 << "Label698" << "Image269" << " " << kTick;
    QTest::newRow("Мен оқушы, no ending") << "ComboBox77" << 6 << "Label696" << "Image267" << " " << kCross;
    QTest::newRow("Айша – студент, -мын") << "ComboBox81" << 0 << "Label700" << "Image271" << "мын" << kCross;
    QTest::newRow("Сіз де мұғалім, -сіз") << "ComboBox88" << 5 << "Label707" << "Image278" << "сіз" << kTick;
}

void EndingsAndPronounsTest::z42BlankEndingIsAnAnswer()
{
    QFETCH(QString, combo);
    QFETCH(int, entry);
    QFETCH(QString, label);
    QFETCH(QString, mark);
    QFETCH(QString, caption);
    QFETCH(QString, picture);
    ExercisePage *p = show(QStringLiteral("Z42"));
    QVERIFY(p);
    chooseByMouse(box(p, combo), entry);
    QCOMPARE(textOf(p, label), caption);
    click(p, CommandButton::Role::Check);
    QCOMPARE(markOf(p, mark), picture);
    // The fifth button treats a blank like any answer: kept when right, cleared when wrong.
    click(p, CommandButton::Role::Fifth);
    const bool right = picture == kTick;
    QCOMPARE(textOf(p, label), right ? caption : QString());
    QCOMPARE(markOf(p, mark), right ? kTick : QString());
    QCOMPARE(box(p, combo)->isVisible(), !right);
}

void EndingsAndPronounsTest::z43ResetKeepsTheWorkedExamples()
{
    ExercisePage *p = show(QStringLiteral("Z43"));
    QVERIFY(p);
    // The worked example of the first row answers the polite plural question.
    QCOMPARE(textOf(p, QStringLiteral("Label708")), QStringLiteral("сыздар"));
    QCOMPARE(textOf(p, QStringLiteral("Label714")), QStringLiteral("мыз"));
    chooseByMouse(box(p, QStringLiteral("ComboBox89")), 0);
    chooseByMouse(box(p, QStringLiteral("ComboBox98")), 2);
    click(p, CommandButton::Role::Check);
    QCOMPARE(markOf(p, QStringLiteral("Image280")), kTick);
    QCOMPARE(markOf(p, QStringLiteral("Image289")), kTick);
    click(p, CommandButton::Role::Reset);
    QCOMPARE(textOf(p, QStringLiteral("Label709")), QString());
    QCOMPARE(textOf(p, QStringLiteral("Label719")), QString());
    QCOMPARE(textOf(p, QStringLiteral("Label708")), QStringLiteral("сыздар"));
    QCOMPARE(textOf(p, QStringLiteral("Label714")), QStringLiteral("мыз"));
}

void EndingsAndPronounsTest::z52ListsWriteWhatTheyShow_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("refreshed"); // the pointer has crossed the sheet before the choice
    for (const bool refreshed : {false, true}) {
        const char *when = refreshed ? "after the refresh" : "before any refresh";
        QTest::addRow("first drop-down, %s", when) << "ComboBox120" << "Label765" << refreshed;
        QTest::addRow("hyphened drop-down, %s", when) << "ComboBox125" << "Label770" << refreshed;
    }
}

void EndingsAndPronounsTest::z52ListsWriteWhatTheyShow()
{
    QFETCH(QString, combo);
    QFETCH(QString, label);
    QFETCH(bool, refreshed);
    ExercisePage *p = show(QStringLiteral("Z52"));
    QVERIFY(p);
    // The first sentence's fixed word is the one that fits it.
    QCOMPARE(textOf(p, QStringLiteral("Label764")), QStringLiteral("өз"));
    if (refreshed)
        QTest::mouseMove(p->background(), QPoint(700, 560));
    QComboBox *b = box(p, combo);
    QCOMPARE(b->count(), 8);
    for (int i = 0; i < b->count(); ++i) {
        QString shown = b->itemText(i);
        if (refreshed)
            QVERIFY2(!shown.startsWith(u'-'), qPrintable(shown)); // the refresh drops the hyphens
        if (shown.startsWith(u'-'))
            shown.remove(0, 1);
        chooseByMouse(b, i);
        QCOMPARE(textOf(p, label), shown);
        click(p, CommandButton::Role::Reset);
    }
}

void EndingsAndPronounsTest::z61EntriesWriteTheirValues()
{
    ExercisePage *p = show(QStringLiteral("Z61"));
    QVERIFY(p);
    // The double causative's list text ends in a blank; the answer does not.
    QComboBox *jasa = box(p, QStringLiteral("ComboBox152"));
    QCOMPARE(jasa->itemText(4), QStringLiteral("-тқызды "));
    chooseByMouse(jasa, 4);
    QCOMPARE(textOf(p, QStringLiteral("Label832")), QStringLiteral("тқызды"));
    // The empty sixth entry only puts the drop-down away: the item stays unanswered.
    QComboBox *qoi = box(p, QStringLiteral("ComboBox153"));
    chooseByMouse(qoi, 5);
    QVERIFY(!qoi->isVisible());
    QCOMPARE(textOf(p, QStringLiteral("Label833")), QString());
    click(p, CommandButton::Role::Check);
    QCOMPARE(markOf(p, QStringLiteral("Image380")), kTick);
    QCOMPARE(markOf(p, QStringLiteral("Image381")), QString());
    // The fifth button offers the unanswered item again.
    click(p, CommandButton::Role::Fifth);
    QVERIFY(qoi->isVisible());
    QCOMPARE(qoi->currentIndex(), -1);
    QVERIFY(!jasa->isVisible());
    chooseByMouse(qoi, 0);
    click(p, CommandButton::Role::Check);
    QCOMPARE(markOf(p, QStringLiteral("Image381")), kTick);
}

void EndingsAndPronounsTest::listsShowEveryEntryWhole_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("combo");
    QTest::newRow("Z41, -мен in a narrow drop-down") << "Z41" << "ComboBox71";
    QTest::newRow("Z57, еш and әр") << "Z57" << "ComboBox135";
    QTest::newRow("Z61, -тқызды with its blank") << "Z61" << "ComboBox152";
    QTest::newRow("Z52, -өздеріңіз") << "Z52" << "ComboBox128";
}

void EndingsAndPronounsTest::listsShowEveryEntryWhole()
{
    QFETCH(QString, page);
    QFETCH(QString, combo);
    ExercisePage *p = show(page);
    QVERIFY(p);
    QComboBox *b = box(p, combo);
    testsupport::clickInto(b);
    QAbstractItemView *view = b->view();
    if (!view->isVisible())
        QTest::keyClick(b->window()->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(view->isVisible());
    // The list may be wider than its drop-down, but no entry is cut short.
    for (int i = 0; i < b->count(); ++i) {
        const QModelIndex index = view->model()->index(i, b->modelColumn());
        QVERIFY2(view->sizeHintForIndex(index).width() <= view->viewport()->width(), qPrintable(b->itemText(i)));
    }
    QCOMPARE(view->window()->x(), b->mapToGlobal(QPoint(0, 0)).x());
    b->hidePopup();
}

QTEST_MAIN(EndingsAndPronounsTest)
#include "test_endings_and_pronouns.moc"
