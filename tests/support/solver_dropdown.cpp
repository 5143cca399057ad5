// The course audit's solver for drop-down choice: for every item it chooses,
// through the real drop-downs, the entries whose values build the key (or a
// wrong answer), then checks the marks and the start look after the reset.
#include "support/solver_dropdown.h"

#include "exercises/dropdown/dropdownengine.h"
#include "exercises/frame/controls.h"
#include "support/solvers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>

#include <optional>

using namespace kazgram;
using kazgram::dropdown::DropdownEngine;
using kazgram::dropdown::Gap;
using kazgram::dropdown::OptionEntry;

namespace testsupport {

QPoint listButtonPoint(const QComboBox *box)
{
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.subControls = QStyle::SC_All;
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
    QRect visible = box->rect();
    if (!box->mask().isEmpty())
        visible = box->mask().boundingRect();
    const QRect target = arrow.intersected(visible);
    return target.isEmpty() ? visible.center() : target.center();
}

namespace {
// A click that goes through the window, as a real one does: whatever lies on
// top at that point (masks respected) receives it.
void clickThroughWindow(QWidget *w, const QPoint &pos)
{
    QWidget *top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, pos));
}
} // namespace

void chooseByMouse(QComboBox *box, int index)
{
    QVERIFY2(box->isVisible(), qPrintable(box->objectName() + QStringLiteral(" is hidden")));
    clickThroughWindow(box, listButtonPoint(box));
    QAbstractItemView *view = box->view();
    QTRY_VERIFY2(view->isVisible(), qPrintable(box->objectName() + QStringLiteral(": its list did not open")));
    const QRect r = view->visualRect(view->model()->index(index, box->modelColumn()));
    // The list takes no release for a double-click interval after it opens
    // (so that the click that opened it picks nothing): click until it takes one.
    for (int tries = 0; tries < 20 && view->isVisible(); ++tries) {
        QTest::mouseMove(view->viewport(), r.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        if (view->isVisible())
            QTest::qWait(50);
    }
    QVERIFY2(!view->isVisible(), qPrintable(box->objectName() + QStringLiteral(": the list took no click")));
}

void clickInto(QComboBox *box)
{
    QVERIFY2(box->isVisible(), qPrintable(box->objectName() + QStringLiteral(" is hidden")));
    const QRect visible = box->mask().isEmpty() ? box->rect() : box->mask().boundingRect();
    const QLineEdit *edit = box->lineEdit();
    const QRect field = edit ? edit->geometry().intersected(visible) : QRect();
    // A field narrower than a few pixels is only the edge of the list button.
    clickThroughWindow(box, field.width() > 6 ? field.center() : listButtonPoint(box));
}

void chooseByKeyboard(QComboBox *box, int index)
{
    clickInto(box);
    QWindow *window = box->window()->windowHandle();
    QAbstractItemView *view = box->view();
    if (!view->isVisible())
        QTest::keyClick(window, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY2(view->isVisible(), qPrintable(box->objectName() + QStringLiteral(": its list did not open")));
    for (int moves = 0; moves < 20 && view->currentIndex().row() != index; ++moves)
        QTest::keyClick(window, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(view->currentIndex().row(), index);
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

namespace {

using Choice = QPair<QString, int>; // drop-down, entry

std::optional<QString> valueOf(const DropdownEngine &engine, const QString &combo, int index)
{
    const OptionEntry &e = engine.entries(combo).at(index);
    return e.value ? std::optional<QString>(e.value->value()) : std::nullopt;
}

// The entries that fill a gap with its key (correct) or with some other,
// non-empty text (wrong); empty when the list cannot do it.
QList<Choice> choicesFor(const DropdownEngine &engine, const Gap &gap, bool correct, const QString &base)
{
    const QString key = DropdownEngine::keyText(gap);
    auto fits = [&](const QString &text) { return correct ? text == key : (!text.isEmpty() && text != key); };
    const int n = int(engine.entries(gap.combo).size());
    for (int i = 0; i < n; ++i) {
        std::optional<QString> first = valueOf(engine, gap.combo, i);
        if (!first)
            continue;
        if (gap.appends)
            first = base + *first;
        if (gap.second.isEmpty()) {
            if (fits(*first))
                return {{gap.combo, i}};
            continue;
        }
        const int m = int(engine.entries(gap.second).size());
        for (int j = 0; j < m; ++j) {
            const std::optional<QString> second = valueOf(engine, gap.second, j);
            if (second && fits(*first + *second))
                return {{gap.combo, i}, {gap.second, j}};
        }
    }
    return {};
}

// Items left unanswered by the last answer() of each engine: their
// drop-downs start hidden and another kind on the page (a selected word)
// had not opened them.
QHash<const PageEngine *, QSet<int>> &unopened()
{
    static QHash<const PageEngine *, QSet<int>> s;
    return s;
}

void answer(ExercisePage &page, PageEngine &pageEngine, bool correct)
{
    auto &engine = static_cast<DropdownEngine &>(pageEngine);
    QSet<int> &skipped = unopened()[&pageEngine];
    skipped.clear();
    for (int i = 0; i < engine.config().items.size() && !QTest::currentTestFailed(); ++i) {
        // A gap that is not judged completes another engine's answer, which
        // that engine's solver builds (a stem dropped, then its suffix chosen).
        if (!engine.config().items.at(i).judged)
            continue;
        const QString combo = engine.config().items.at(i).gaps.first().combo;
        if (!page.control(combo)->isVisible() && !page.description().control(combo)->visible) {
            skipped.insert(i);
            continue;
        }
        answerItem(page, engine, i, correct);
    }
}

void verifyJudged(ExercisePage &page, PageEngine &pageEngine, bool correct)
{
    auto &engine = static_cast<DropdownEngine &>(pageEngine);
    const QSet<int> skipped = unopened().value(&pageEngine);
    for (int i = 0; i < engine.config().items.size(); ++i) {
        if (!engine.config().items.at(i).judged)
            continue;
        const QString &name = engine.config().items.at(i).mark;
        auto *mark = page.controlAs<PictureBox>(name);
        QVERIFY2(mark->isVisible() != skipped.contains(i), qPrintable(name));
        if (!skipped.contains(i))
            QCOMPARE(mark->pictureFile(), correct ? ExercisePage::tickFile() : ExercisePage::crossFile());
    }
}

void verifyStart(ExercisePage &page, PageEngine &pageEngine)
{
    auto &engine = static_cast<DropdownEngine &>(pageEngine);
    const dropdown::Behaviour &b = engine.config().behaviour;
    for (const dropdown::Item &item : engine.config().items) {
        if (item.judged)
            QVERIFY2(!page.controlAs<PictureBox>(item.mark)->isVisible(), qPrintable(item.mark));
        for (const Gap &gap : item.gaps) {
            // The answer of a gap that is not judged is its owner's to reset.
            if (item.judged)
                QCOMPARE(captionOf(page.control(gap.label)), QString());
            for (const QString &combo : gap.combos()) {
                const auto *box = page.controlAs<QComboBox>(combo);
                const bool visible = b.resetDropDowns == QLatin1String("all") || page.description().control(combo)->visible;
                QVERIFY2(box->isVisible() == visible, qPrintable(combo));
                if (!b.resetKeepsIndex)
                    QCOMPARE(box->currentIndex(), -1);
            }
            if (!gap.separator.isEmpty() && b.resetShowsSeparators)
                QVERIFY2(page.controlAs<TLabel>(gap.separator)->isVisible(), qPrintable(gap.separator));
        }
    }
}

} // namespace

void answerItem(ExercisePage &page, DropdownEngine &engine, int index, bool correct)
{
    for (const Gap &gap : engine.config().items.at(index).gaps) {
        const QList<Choice> choices = choicesFor(engine, gap, correct, captionOf(page.control(gap.label)));
        QVERIFY2(!choices.isEmpty(), qPrintable(QStringLiteral("%1: no entries give %2 answer")
                                                    .arg(gap.label, correct ? QStringLiteral("the right")
                                                                            : QStringLiteral("a wrong"))));
        for (const Choice &c : choices) {
            chooseByKeyboard(page.controlAs<QComboBox>(c.first), c.second);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void registerDropdownSolver()
{
    registerSolver(QStringLiteral("dropdown"), Solver{answer, verifyJudged, verifyStart});
}

} // namespace testsupport
