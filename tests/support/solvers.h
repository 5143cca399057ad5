#pragma once

#include "exercises/frame/exercisepage.h"
#include "exercises/frame/pageengine.h"

#include <QString>

#include <functional>

namespace testsupport {

// How the course audit answers the items of one exercise kind on any page of
// the course, through real mouse and keyboard events, and what it expects the
// learner to see. Each kind registers one.
struct Solver
{
    // Answers every item of `engine` correctly (from its answer keys) or wrongly.
    std::function<void(kazgram::ExercisePage &page, kazgram::PageEngine &engine, bool correct)> answer;
    // After the check button: every item judged right (ticks, greens) or wrong (crosses, reds).
    std::function<void(kazgram::ExercisePage &page, kazgram::PageEngine &engine, bool correct)> verifyJudged;
    // After the reset button: the page's start look.
    std::function<void(kazgram::ExercisePage &page, kazgram::PageEngine &engine)> verifyStart;
};

void registerSolver(const QString &kind, Solver solver);
const Solver *solverFor(const QString &kind);
// Registers the solvers of all kinds (once).
void registerAllSolvers();

// The mouse moves over the page's sheet, so its background refresh runs
// (twice: the pointer may already rest where the first move goes).
void pointAtSheet(kazgram::ExercisePage &page);

// One per kind, in support/solver_<kind>.cpp.
void registerDropdownSolver();
void registerSelectionSolver();
void registerDragDropSolver();
void registerMarkingSolver();

} // namespace testsupport
