/*
 * Registers the "marking" engine kind together with its drawings, pairing the marking config
 * parser with a factory that builds a `MarkingEngine`.
 */
#include "exercises/kinds.h"

#include "exercises/frame/pagedescription.h"
#include "exercises/marking/markingconfig.h"
#include "exercises/marking/markingdrawings.h"
#include "exercises/marking/markingengine.h"

namespace kazgram {

void registerMarkingKind()
{
    registerMarkingDrawings();
    registerEngineKind(EngineKind{
        QStringLiteral("marking"),
        [](const json::Node &block, const PageDescription &desc) { return parseMarkingConfig(block, desc); },
        [](ExercisePage &page, const EngineConfig &config) -> PageEngine * {
            // The cast relies on this kind's parser having produced a `MarkingConfig`.
            return new MarkingEngine(page, static_cast<const MarkingConfig &>(config));
        }});
}

} // namespace kazgram
