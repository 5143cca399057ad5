#pragma once

#include "exercises/dropdown/dropdownconfig.h"
#include "exercises/frame/pageengine.h"

#include <QList>
#include <QSet>

namespace kazgram {
class ChoiceBox;
class PictureBox;
class TLabel;
} // namespace kazgram

namespace kazgram::dropdown {

// Drop-down choice: each gap of the exercise is answered by choosing an entry
// of a drop-down lying over it. The choice writes the entry's option value
// into the gap's answer label (a second-part drop-down appends it) and hides
// the drop-down until the reset or the fifth button shows it again. The check
// compares each label with its key; the reset empties the labels; the fifth
// button re-opens the wrongly answered items only.
class DropdownEngine : public PageEngine
{
    Q_OBJECT
public:
    DropdownEngine(ExercisePage &page, const DropdownConfig &config);

    bool check() override;
    void reset() override;
    void fifth() override;
    void refresh() override;
    void windowShown() override;

    // The page's items, as the description gives them (tests and the course
    // audit answer the page from these).
    const DropdownConfig &config() const { return m_config; }
    const QList<OptionEntry> &entries(const QString &combo) const;
    // The answer a gap's label holds when it is right: its key as it reads now.
    static QString keyText(const Gap &gap) { return gap.key.value(); }

private:
    void choose(const QString &combo, int index);
    void openGap(const Gap &gap, bool keepIndex, bool byReset, bool ownsAnswer);
    void showDropDown(ChoiceBox *box, bool keepIndex);
    // Empties the item of a dependent drop-down and locks the drop-down again.
    void relock(const QString &combo);
    // Re-sets the list texts the entries give in `text` (refresh, onShow).
    void setListTexts(std::optional<TextExpr> OptionEntry::*text);
    bool judged(const Item &item, bool *correct) const;
    bool holdsKey(const Item &item) const;
    bool allEmpty(const Item &item) const;

    TLabel *label(const QString &name) const;
    // The answer a gap's label (or answer box) holds, and setting it.
    QString answerText(const QString &name) const;
    void setAnswerText(const QString &name, const QString &text);
    ChoiceBox *box(const QString &name) const;

    const DropdownConfig &m_config;
    // Drop-down name -> the gap it writes into and whether it is the second part.
    QHash<QString, QPair<const Gap *, bool>> m_gapOf;
    // Drop-downs another gap's choice opens.
    QSet<QString> m_dependent;
};

} // namespace kazgram::dropdown
