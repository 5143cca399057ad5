/*
 * Supplies a test engine kind named "probe". Its config parser reads a list of mark controls, and
 * its factory builds a ProbeEngine over them. loadTestDescription registers this kind before
 * parsing a description from the test data directory, so test descriptions can use it.
 */
#include "support/probeengine.h"

#include <QFile>

using namespace kazgram;

namespace testsupport {

namespace {
// The engine factory below static_casts back to this type, which holds because configs of this
// kind come from this kind's own parser.
struct ProbeConfig : EngineConfig
{
    QStringList marks;
};
} // namespace

ProbeEngine::ProbeEngine(ExercisePage &page, QStringList m)
    : PageEngine(page)
    , marks(std::move(m))
{
}

bool ProbeEngine::check()
{
    ++checks;
    for (int i = 0; i < marks.size(); ++i) {
        // Stops at the first mark that setMark refuses and leaves the later marks unset; the call
        // is counted either way.
        if (!page().setMark(page().controlAs<PictureBox>(marks.at(i)), i == 0))
            return false;
    }
    return true;
}

void ProbeEngine::reset()
{
    ++resets;
    for (const QString &m : std::as_const(marks))
        ExercisePage::hideMark(page().controlAs<PictureBox>(m));
}

void registerProbeKind()
{
    registerEngineKind(EngineKind{
        QStringLiteral("probe"),
        [](const json::Node &block, const PageDescription &desc) -> std::shared_ptr<const EngineConfig> {
            block.allowOnly({"kind", "marks"});
            auto c = std::make_shared<ProbeConfig>();
            c->marks = desc.controlRefs(block.field(QStringLiteral("marks")), {QStringLiteral("mark")});
            return c;
        },
        [](ExercisePage &page, const EngineConfig &config) -> PageEngine * {
            return new ProbeEngine(page, static_cast<const ProbeConfig &>(config).marks);
        }});
}

std::shared_ptr<const PageDescription> loadTestDescription(const QString &file, QStringList *errors)
{
    registerProbeKind();
    QFile f(QStringLiteral(KAZGRAM_TEST_DATA_DIR "/") + file);
    // A file that cannot be opened gives null and leaves errors untouched.
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    QStringList errs;
    auto d = loadPageDescription(file, f.readAll(), &errs);
    if (errors)
        *errors = errs;
    return d;
}

} // namespace testsupport
