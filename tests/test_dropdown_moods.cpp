// The drop-down pages of the future tense, the moods, the participle, the
// gerund and the particles (Z80 to Z94): what a learner reads in a list is
// what a choice writes, and the pages whose gaps start with a sample caption
// check as they stand before the first reset.
#include "exercises/dropdown/dropdownengine.h"
#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"
#include "exercises/frame/exercisepages.h"
#include "exercises/frame/pagebackground.h"
#include "support/solver_dropdown.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

using namespace kazgram;
using kazgram::dropdown::DropdownEngine;

namespace {
const QString kTick = QStringLiteral("tick");
const QString kCross = QStringLiteral("cross");
} // namespace

class DropdownMoodsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void untouchedPageChecksItsCaptions_data();
    void untouchedPageChecksItsCaptions();
    void theEntryReadIsTheTextWritten_data();
    void theEntryReadIsTheTextWritten();

private:
    ExercisePage *show(const QString &name);
    static DropdownEngine *engineOf(ExercisePage *p) { return qobject_cast<DropdownEngine *>(p->engines().value(0)); }
    static void click(ExercisePage *p, CommandButton::Role role) { QTest::mouseClick(p->button(role), Qt::LeftButton); }
    // "tick", "cross" or "" (hidden) for each item's mark, in check order.
    static QStringList marksOf(ExercisePage *p);

    std::unique_ptr<TForm1> m_form;
};

void DropdownMoodsTest::initTestCase()
{
    QDir::setCurrent(testsupport::runDir());
    m_form = testsupport::makeForm();
}

void DropdownMoodsTest::cleanupTestCase()
{
    m_form.reset();
}

ExercisePage *DropdownMoodsTest::show(const QString &name)
{
    m_form->showPage(name);
    return m_form->exercisePages()->page(name);
}

QStringList DropdownMoodsTest::marksOf(ExercisePage *p)
{
    QStringList out;
    for (const dropdown::Item &item : engineOf(p)->config().items) {
        auto *mark = p->controlAs<PictureBox>(item.mark);
        if (!mark->isVisible())
            out << QString();
        else
            out << (mark->pictureFile() == ExercisePage::tickFile() ? kTick : kCross);
    }
    return out;
}

void DropdownMoodsTest::untouchedPageChecksItsCaptions_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("marks");
    // The affirmative gaps of Z80 start with "ар", the negative ones with "мас":
    // right in sentences 3 and 5, wrong in 2 and 4.
    QTest::newRow("Z80") << "Z80" << QStringList{kCross, kCross, kTick, kTick, kCross, kCross, kTick, kTick};
    // Z86 starts every gap with "гім", which no gap takes.
    QTest::newRow("Z86") << "Z86" << QStringList{kCross, kCross, kCross, kCross};
    // Pages with empty gaps show no mark.
    QTest::newRow("Z82") << "Z82" << QStringList(8, QString());
    QTest::newRow("Z93") << "Z93" << QStringList(8, QString());
}

void DropdownMoodsTest::untouchedPageChecksItsCaptions()
{
    QFETCH(QString, page);
    QFETCH(QStringList, marks);
    ExercisePage *p = show(page);
    QVERIFY(p && engineOf(p));
    click(p, CommandButton::Role::Check);
    QCOMPARE(marksOf(p), marks);
    // The reset clears the sample captions for good: a check then shows nothing.
    click(p, CommandButton::Role::Reset);
    click(p, CommandButton::Role::Check);
    QCOMPARE(marksOf(p), QStringList(marks.size(), QString()));
}

void DropdownMoodsTest::theEntryReadIsTheTextWritten_data()
{
    QTest::addColumn<QString>("page");
    for (const char *page : {"Z80", "Z82", "Z83", "Z84", "Z86", "Z87", "Z88", "Z91", "Z93", "Z94"})
        QTest::newRow(page) << QString::fromLatin1(page);
}

void DropdownMoodsTest::theEntryReadIsTheTextWritten()
{
    // After the background refresh has put its texts into the lists, every
    // entry writes its list text without the hyphens that mark off a suffix
    // ("-са-ңыз" writes "саңыз"); an entry with no text writes nothing.
    QFETCH(QString, page);
    ExercisePage *p = show(page);
    QVERIFY(p && engineOf(p));
    DropdownEngine *engine = engineOf(p);
    click(p, CommandButton::Role::Reset);
    QTest::mouseMove(p->background(), QPoint(400, 20));
    QTest::mouseMove(p->background(), QPoint(410, 24));

    QHash<QString, QString> labelOf; // drop-down -> its answer label
    for (const dropdown::Item &item : engine->config().items) {
        for (const dropdown::Gap &gap : item.gaps)
            labelOf.insert(gap.combo, gap.label);
    }
    QList<QStringList> seen; // the lists already tried, as the learner reads them
    for (const QString &name : engine->config().comboOrder) {
        auto *combo = p->controlAs<QComboBox>(name);
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        if (seen.contains(texts))
            continue;
        seen << texts;
        auto *label = p->controlAs<TLabel>(labelOf.value(name));
        for (int i = 0; i < texts.size(); ++i) {
            testsupport::chooseByKeyboard(combo, i);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(!combo->isVisible(), qPrintable(name));
            QString expected = texts.at(i);
            expected.remove(u'-');
            QVERIFY2(label->text() == expected,
                     qPrintable(QStringLiteral("%1 entry %2 \"%3\" wrote \"%4\"").arg(name).arg(i).arg(texts.at(i), label->text())));
            click(p, CommandButton::Role::Reset);
        }
    }
    QVERIFY(!seen.isEmpty());
}

QTEST_MAIN(DropdownMoodsTest)
#include "test_dropdown_moods.moc"
