#pragma once

#include "exercises/frame/pageengine.h"
#include "exercises/marking/markingconfig.h"

namespace kazgram {

class TLabel;

// Word marking: the learner answers by clicking labels. Three ways:
// - options: an option label writes its text into the item's answer label and
//   strikes itself out; the check shows a tick or cross per item;
// - pairs: the clicked member of a pair (a label or a word box) takes the
//   chosen look, its partner the other look, and an answer label may show
//   the chosen member's text;
// - letters: every letter is a label, marked by underline or by colour, and
//   the check colours the letters themselves.
class MarkingEngine : public PageEngine
{
    Q_OBJECT
public:
    MarkingEngine(ExercisePage &page, const MarkingConfig &config);

    bool check() override;
    void reset() override;
    void fifth() override;
    void refresh() override;

    // The engine's items and answer keys (the course audit answers from them).
    const MarkingConfig &config() const { return m_config; }

    // The font style an option shows when it is not the chosen one.
    QFont normalFont(const QString &option) const;

private:
    void wireOptions();
    void wirePairs();
    void wireLetters();
    void chooseOption(int item, bool secondStep, const MarkingOption &option);
    void clearOptionItem(const MarkingOptionItem &item);
    bool answerIsRight(const MarkingOptionItem &item) const;
    void markLetter(TLabel *letter, bool doubleClick);
    bool checkOptions();
    void choosePairMember(const MarkingPair &pair, int side);
    void setPairLook(const QString &member, const MarkingPairLook &look) const;
    bool checkPairs();
    void checkLetters();
    void setLegendVisible(bool on);
    TLabel *label(const QString &name) const;

    const MarkingConfig &m_config;
    // Per option item: the step text of a two-step item (empty until its first step).
    QStringList m_stepTexts;
};

} // namespace kazgram
