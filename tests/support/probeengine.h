#pragma once

#include "exercises/frame/exercisepage.h"
#include "exercises/frame/pageengine.h"

#include <QStringList>

namespace testsupport {

// A tiny exercise kind for tests of the frame: its check marks its first
// mark right and the others wrong, its reset hides them, and it counts calls.
class ProbeEngine : public kazgram::PageEngine
{
    Q_OBJECT
public:
    ProbeEngine(kazgram::ExercisePage &page, QStringList marks);
    bool check() override;
    void reset() override;
    void fifth() override { ++fifths; }
    void refresh() override { ++refreshes; }
    void windowShown() override { ++shown; }

    QStringList marks;
    int checks = 0;
    int resets = 0;
    int fifths = 0;
    int refreshes = 0;
    int shown = 0;
};

// Registers the "probe" kind (once).
void registerProbeKind();
// Loads a description from tests/data.
std::shared_ptr<const kazgram::PageDescription> loadTestDescription(const QString &file, QStringList *errors = nullptr);

} // namespace testsupport
