/*
 * Runs one solver question at a time as background work cut into steps. Each question puts its
 * input, its solver and its result into one shared state held by two callbacks: the step, which
 * returns true once the question is settled, and the answer, which hands the result to the caller.
 * The ticket names the work under way, and 0 means there is none.
 */
#include "controller/BackgroundSolver.h"

#include <memory>
#include <utility>

#include "platform/BackgroundWork.h"

namespace {

// The search's state, owned by the work (it may run on another thread) and read by the
// answer once the work is done.
struct Decision {
    explicit Decision(const SolverTable& t) : table(t) {}
    SolverTable table;
    DealSolver solver{BackgroundSolver::kStepNodes, DrawRule::Anytime, 20};
    Solution solution;
    int steps = 0;
};

struct Grading {
    explicit Grading(const SolverTable& t) : table(t) {}
    SolverTable table;
    DealGrader grader{BackgroundSolver::kStepNodes, 20};
    DealGrade grade = DealGrade::Unknown;
    int steps = 0;
};

struct Halving {
    explicit Halving(WinnablePrefix p) : prefix(std::move(p)) {}
    WinnablePrefix prefix;
    DealSolver solver;
    WinnablePrefix::Answer answer;
};

}  // namespace

BackgroundSolver::~BackgroundSolver() {
    // The answer callbacks hold `this`, so the work has to be dropped before the object goes.
    cancel();
}

void BackgroundSolver::cancel() {
    if (ticket_ != 0) work_.cancel(ticket_);
    ticket_ = 0;
}

void BackgroundSolver::decide(const SolverTable& table,
                              std::function<void(const Solution&)> answer) {
    cancel();
    auto decision = std::make_shared<Decision>(table);
    ticket_ = work_.start(
        [decision] {
            decision->solution = decision->solver.resume(decision->table);
            // Settled by a verdict, by a table with a problem, or by the 6,000th step, which can
            // leave the verdict Unknown. The count rises only while the first two tests fail.
            return decision->solution.verdict != Verdict::Unknown ||
                   !decision->table.problem().empty() || ++decision->steps >= kMostSteps;
        },
        [this, decision, answer = std::move(answer)] {
            // Cleared before the call, so that an answer which asks the next question keeps its
            // new ticket.
            ticket_ = 0;
            answer(decision->solution);
        });
}

void BackgroundSolver::grade(const SolverTable& table, std::function<void(DealGrade)> answer) {
    cancel();
    auto grading = std::make_shared<Grading>(table);
    ticket_ = work_.start(
        [grading] {
            grading->grade = grading->grader.grade(grading->table);
            return grading->grade != DealGrade::Unknown || !grading->table.problem().empty() ||
                   ++grading->steps >= kMostSteps;
        },
        [this, grading, answer = std::move(answer)] {
            ticket_ = 0;
            answer(grading->grade);
        });
}

void BackgroundSolver::lastWinnable(
    WinnablePrefix prefix,
    std::function<void(const WinnablePrefix::Answer&, const WinnablePrefix::Known&)> answer) {
    cancel();
    auto halving = std::make_shared<Halving>(std::move(prefix));
    ticket_ = work_.start(
        [halving] {
            // No step count applies here: the work goes on until the prefix search returns an
            // answer.
            std::optional<WinnablePrefix::Answer> found = halving->prefix.step(halving->solver);
            if (found) halving->answer = std::move(*found);
            return found.has_value();
        },
        [this, halving, answer = std::move(answer)] {
            ticket_ = 0;
            answer(halving->answer, halving->prefix.known());
        });
}
