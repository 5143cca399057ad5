/*
 * A registry of solvers by page kind: each solver file registers its answer, verifyJudged and
 * verifyStart functions, and the audit looks one up by a page's kind. registerAllSolvers fills the
 * table, and pointAtSheet moves the pointer over a page before words are answered.
 */
#include "support/solvers.h"

#include "exercises/frame/pagebackground.h"

#include <QHash>
#include <QTest>

namespace testsupport {

namespace {
// Created on first use and shared by every registration and lookup.
QHash<QString, Solver> &solvers()
{
    static QHash<QString, Solver> s;
    return s;
}
} // namespace

void registerSolver(const QString &kind, Solver solver)
{
    // A second registration under the same kind replaces the first.
    solvers().insert(kind, std::move(solver));
}

const Solver *solverFor(const QString &kind)
{
    const auto it = solvers().constFind(kind);
    // Null for an unknown kind; the pointer points into the table and stays valid only while no
    // later insert changes it.
    return it == solvers().constEnd() ? nullptr : &it.value();
}

void pointAtSheet(kazgram::ExercisePage &page)
{
    // Two moves ending three pixels inside the bottom-right corner, the first four pixels short,
    // so the background sees the pointer move onto that point.
    const QPoint corner(page.background()->width() - 3, page.background()->height() - 3);
    QTest::mouseMove(page.background(), corner - QPoint(4, 4));
    QTest::mouseMove(page.background(), corner);
}

void registerAllSolvers()
{
    // The static initialiser runs once, so repeated calls register nothing twice.
    static const bool done = [] {
        registerDropdownSolver();
        registerSelectionSolver();
        registerDragDropSolver();
        registerMarkingSolver();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace testsupport
