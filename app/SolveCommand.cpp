/*
 * Builds the text answer for one numbered deal. The deal number becomes a card order, the order a
 * fresh table, and the table goes to the solver and, for a winnable deal, to the grader as well.
 * The report is returned as a string, so the caller chooses where it is printed.
 */
#include "SolveCommand.h"

#include <algorithm>
#include <sstream>

#include "rules/DealGrade.h"
#include "rules/DealNumber.h"
#include "rules/DealSolver.h"
#include "rules/LayoutCatalog.h"

std::string solveReport(int layout, std::uint32_t deal) {
    // The lookup is dereferenced unchecked, so the layout must exist; parseOptions ensures that
    // for --solve.
    const layouts::LayoutData& data = *layouts::layoutByNumber(layout);
    const std::vector<int> order = DealNumber::order(deal);
    std::array<int, DeckOrder::kDeckSize> values{};
    std::copy(order.begin(), order.end(), values.begin());
    // A player can wait a little longer than a new deal can.
    constexpr std::int64_t kLimit = 50 * DealSolver::kDefaultNodeLimit;
    const SolverTable table = SolverTable::fresh(layout, values);
    const Solution solution = DealSolver(kLimit).solve(table);
    std::ostringstream out;
    out << data.name << " deal " << deal << ": ";
    switch (solution.verdict) {
        case Verdict::Winnable:
            out << "winnable\n";
            out << "press (" << data.cardTurnCheck() << " and above draw from the stock):";
            for (int position : solution.line) out << ' ' << position;
            out << '\n';
            // The grader gets the same raised limit as the solver.
            out << "grade: " << gradeName(DealGrader(kLimit).grade(table)) << '\n';
            break;
        case Verdict::NotWinnable:
            out << "not winnable\n";
            break;
        case Verdict::Unknown:
            out << "unknown (the search stopped after " << solution.nodes << " positions)\n";
            break;
    }
    return out.str();
}
