/*
 * Runs a drop-down page. It fills each listed drop-down with its entries. On a choice it writes
 * the entry's value into the gap's answer control and hides the drop-down. check judges each
 * judged item by key or by values and sets its mark; reset and fifth reopen gaps by emptying
 * answers and showing drop-downs again, and fifth also relocks dependent drop-downs. m_gapOf maps
 * each drop-down name to its gap and whether it is the second part; the map points into
 * m_config.items, which must stay unchanged while the engine lives.
 */
#include "exercises/dropdown/dropdownengine.h"

#include "exercises/frame/controls.h"
#include "exercises/frame/exercisepage.h"

#include <QAbstractItemView>
#include <QRegion>

namespace kazgram::dropdown {

DropdownEngine::DropdownEngine(ExercisePage &page, const DropdownConfig &config)
    : PageEngine(page)
    , m_config(config)
{
    // Stores pointers into m_config.items, which stay valid only while the config's item and gap
    // lists are not modified.
    for (const Item &item : m_config.items) {
        for (const Gap &gap : item.gaps) {
            m_gapOf.insert(gap.combo, {&gap, false});
            if (!gap.second.isEmpty())
                m_gapOf.insert(gap.second, {&gap, true});
        }
    }
    // Drop-downs named by any gap's opens count as dependent; fifth keeps their selected entry.
    for (const Item &item : m_config.items) {
        for (const Gap &gap : item.gaps) {
            if (!gap.opens.isEmpty())
                m_dependent.insert(gap.opens);
        }
    }
    // Only drop-downs that have a list and a control on the page are filled. Each one starts with
    // no selection and empty edit text.
    for (const QString &name : m_config.comboOrder) {
        ChoiceBox *b = box(name);
        if (!b)
            continue;
        b->clear();
        for (const OptionEntry &e : m_config.lists.value(name))
            b->addItem(e.text);
        b->setCurrentIndex(-1);
        b->clearEditText();
        // QRect with two points is inclusive, so for a 100×30 box the mask keeps x 1..98 and y
        // 5..24.
        if (m_config.behaviour.cutToInside)
            b->setMask(QRegion(QRect(QPoint(1, 5), QPoint(b->width() - 2, b->height() - 6))));
        if (m_config.behaviour.listInAnswerFont) {
            // A drop-down that no gap uses gives a null gap here, so it keeps its own font.
            const Gap *gap = m_gapOf.value(name).first;
            if (const QWidget *answer = gap ? page.control(gap->label) : nullptr) {
                for (int i = 0; i < b->count(); ++i)
                    b->setItemData(i, answer->font(), Qt::FontRole);
                b->view()->setFont(answer->font());
            }
        }
        // activated fires only on a user's choice and not on setCurrentIndex, so the clearing done
        // in reset and fifth never reaches choose.
        connect(b, &QComboBox::activated, this, [this, name](int index) { choose(name, index); });
    }
}

// An unknown name gets a static empty list, because returning a reference to a temporary would
// dangle.
const QList<OptionEntry> &DropdownEngine::entries(const QString &combo) const
{
    static const QList<OptionEntry> none;
    const auto it = m_config.lists.constFind(combo);
    return it == m_config.lists.constEnd() ? none : it.value();
}

TLabel *DropdownEngine::label(const QString &name) const
{
    return page().controlAs<TLabel>(name);
}

QString DropdownEngine::answerText(const QString &name) const
{
    const QWidget *w = page().control(name);
    return w ? captionOf(w) : QString();
}

// Labels and word boxes are written; any other control, or a missing one, is left untouched.
void DropdownEngine::setAnswerText(const QString &name, const QString &text)
{
    QWidget *w = page().control(name);
    if (auto *l = qobject_cast<TLabel *>(w))
        l->setCaption(text);
    else if (auto *e = qobject_cast<WordBox *>(w))
        e->setTextIfChanged(text);
}

// An empty name returns null without a lookup, so optional fields such as second or opens can be
// passed straight in.
ChoiceBox *DropdownEngine::box(const QString &name) const
{
    return name.isEmpty() ? nullptr : page().controlAs<ChoiceBox>(name);
}

// A choice: write the entry's value (a second part appends it), hide the
// drop-down whatever was chosen, then open what the choice opens.
void DropdownEngine::choose(const QString &combo, int index)
{
    // A drop-down that no gap uses does nothing, not even hide.
    const auto [gap, isSecond] = m_gapOf.value(combo, {nullptr, false});
    if (!gap)
        return;
    const QList<OptionEntry> &list = entries(combo);
    // An out-of-range index, or an entry without a value, writes nothing, but the drop-down still
    // hides and the steps below still run.
    if (index >= 0 && index < list.size() && list.at(index).value) {
        const QString value = list.at(index).value->value();
        // A second part always appends: label "walk" and second value "ed" give "walked".
        const bool appends = isSecond || gap->appends;
        setAnswerText(gap->label, appends ? answerText(gap->label) + value : value);
        QWidget *answer = page().control(gap->label);
        if (answer && m_config.behaviour.choiceColour.isValid())
            setFontColour(answer, m_config.behaviour.choiceColour);
    }
    if (ChoiceBox *b = box(combo))
        b->hide();
    // A first-part choice in a chained gap reveals the second-part drop-down.
    if (!isSecond && gap->chained) {
        if (ChoiceBox *second = box(gap->second))
            second->show();
    }
    // A second-part choice hides the separator between the parts.
    if (isSecond && !gap->separator.isEmpty()) {
        if (TLabel *sep = label(gap->separator))
            sep->hide();
    }
    // An empty opens gives a null box, so nothing happens.
    if (ChoiceBox *opened = box(gap->opens)) {
        opened->setEnabled(true);
        opened->show();
    }
}

// An item with no gaps counts as empty.
bool DropdownEngine::allEmpty(const Item &item) const
{
    for (const Gap &g : item.gaps) {
        if (!answerText(g.label).isEmpty())
            return false;
    }
    return true;
}

// Every gap's answer control must exist and its text must equal keyText for that gap; one mismatch
// fails the item.
bool DropdownEngine::holdsKey(const Item &item) const
{
    for (const Gap &g : item.gaps) {
        if (!page().control(g.label) || answerText(g.label) != keyText(g))
            return false;
    }
    return true;
}

// Whether the item gets a mark, and which. An empty item gets none (even
// where its key reads empty). By key: any text but the key is wrong. By values: only a text one of the item's drop-downs can write is
// wrong; any other text gets no mark.
bool DropdownEngine::judged(const Item &item, bool *correct) const
{
    *correct = false;
    // An empty item gets no mark, even when its keys read empty.
    if (allEmpty(item))
        return false;
    *correct = holdsKey(item);
    if (*correct)
        return true;
    if (m_config.behaviour.judge == QLatin1String("key"))
        return true;
    // Judging by values: a wrong item is marked only if some gap holds a text that one of its
    // drop-downs can write.
    for (const Gap &g : item.gaps) {
        const QString text = answerText(g.label);
        if (text.isEmpty())
            continue;
        for (const QString &combo : g.combos()) {
            for (const OptionEntry &e : entries(combo)) {
                if (e.value && e.value->value() == text)
                    return true;
            }
        }
    }
    return false;
}

bool DropdownEngine::check()
{
    // With marksFirst, all marks are shown first; an item that gets no mark has its mark hidden
    // again in the loop below.
    if (m_config.behaviour.marksFirst) {
        for (const Item &item : m_config.items)
            ExercisePage::showMark(page().controlAs<PictureBox>(item.mark));
    }
    for (const Item &item : m_config.items) {
        if (!item.judged)
            continue;
        PictureBox *mark = page().controlAs<PictureBox>(item.mark);
        bool correct = false;
        if (!judged(item, &correct)) {
            ExercisePage::hideMark(mark);
            continue;
        }
        ExercisePage::showMark(mark);
        // A false result from setMark stops the check at this item and is returned; later items
        // keep their earlier marks.
        if (!page().setMark(mark, correct))
            return false;
    }
    return true;
}

void DropdownEngine::showDropDown(ChoiceBox *b, bool keepIndex)
{
    if (!b)
        return;
    // Without keepIndex, the selection and edit text are cleared before the drop-down shows.
    if (!keepIndex) {
        b->setCurrentIndex(-1);
        b->clearEditText();
    }
    b->show();
}

// Empties the gap and offers its drop-downs again. The answer of an item that
// is not judged belongs to another engine, which resets it.
void DropdownEngine::openGap(const Gap &gap, bool keepIndex, bool byReset, bool ownsAnswer)
{
    if (ownsAnswer)
        setAnswerText(gap.label, QString());
    // Design state applies only on reset, and only when resetDropDowns is "design".
    const bool toDesign = byReset && m_config.behaviour.resetDropDowns == QLatin1String("design");
    for (const QString &combo : gap.combos()) {
        ChoiceBox *b = box(combo);
        showDropDown(b, keepIndex);
        // The drop-down is shown first, and in design mode its visibility and enabled state are
        // then taken from the description. A drop-down missing from the description ends up hidden
        // and disabled.
        if (b && toDesign) {
            const ControlSpec *declared = page().description().control(combo);
            b->setVisible(declared && declared->visible);
            b->setEnabled(declared && declared->enabled);
        }
    }
    // fifth always shows the separator again; reset does so only when resetShowsSeparators is set.
    if (!gap.separator.isEmpty() && (!byReset || m_config.behaviour.resetShowsSeparators)) {
        if (TLabel *sep = label(gap.separator))
            sep->show();
    }
}

void DropdownEngine::reset()
{
    // Items that are not judged keep their answer, because ownsAnswer is false, but their
    // drop-downs are still reopened.
    for (const Item &item : m_config.items) {
        ExercisePage::hideMark(page().controlAs<PictureBox>(item.mark));
        for (const Gap &gap : item.gaps)
            openGap(gap, m_config.behaviour.resetKeepsIndex, true, item.judged);
    }
}

// Re-opens the wrong items. A re-opened gap that opens a dependent drop-down
// takes that one's answer away too and locks it again (back to the state of
// its description); a dependent drop-down keeps its selected entry.
void DropdownEngine::fifth()
{
    for (const Item &item : m_config.items) {
        // Items that are not judged, and items already holding their key, are left alone.
        if (!item.judged || holdsKey(item))
            continue;
        if (m_config.behaviour.fifthSkipsEmpty && allEmpty(item))
            continue;
        ExercisePage::hideMark(page().controlAs<PictureBox>(item.mark));
        for (const Gap &gap : item.gaps) {
            // Dependent drop-downs keep their selection. Only judged items reach this line, so
            // their answers are always cleared.
            openGap(gap, m_config.behaviour.fifthKeepsIndex || m_dependent.contains(gap.combo), false, true);
            if (!gap.opens.isEmpty())
                relock(gap.opens);
        }
    }
}

// Clears the answer of the gap that owns the dependent drop-down, hides that item's mark, and
// restores the drop-down's enabled and visible state from the description.
void DropdownEngine::relock(const QString &combo)
{
    const auto [gap, isSecond] = m_gapOf.value(combo, {nullptr, false});
    Q_UNUSED(isSecond);
    if (!gap)
        return;
    setAnswerText(gap->label, QString());
    for (const Item &item : m_config.items) {
        for (const Gap &g : item.gaps) {
            // The owning item is found by comparing gap addresses, which works because m_gapOf
            // points into these same items.
            if (&g == gap)
                ExercisePage::hideMark(page().controlAs<PictureBox>(item.mark));
        }
    }
    if (ChoiceBox *b = box(combo)) {
        const ControlSpec *declared = page().description().control(combo);
        b->setEnabled(declared && declared->enabled);
        b->setVisible(declared && declared->visible);
    }
}

void DropdownEngine::refresh()
{
    // Runs the background refresh: applies the refresh looks, then rewrites the list texts from
    // each entry's refresh expression.
    applyRefreshLooks(page(), m_config.paints);
    setListTexts(&OptionEntry::refresh);
}

void DropdownEngine::windowShown()
{
    setListTexts(&OptionEntry::onShow);
}

// Takes a member pointer so that refresh and onShow share one loop. Entries without that text keep
// their current list text.
void DropdownEngine::setListTexts(std::optional<TextExpr> OptionEntry::*text)
{
    for (const QString &name : m_config.comboOrder) {
        ChoiceBox *b = box(name);
        const QList<OptionEntry> &list = entries(name);
        // Checking b in the condition skips drop-downs that have no control on the page.
        for (int i = 0; b && i < list.size(); ++i) {
            if (const std::optional<TextExpr> &t = list.at(i).*text) {
                // Runs on every mouse move over the sheet: an unchanged text is left alone.
                const QString value = t->value();
                if (b->itemText(i) != value)
                    b->setItemText(i, value);
            }
        }
    }
}

} // namespace kazgram::dropdown
