#pragma once
// The grade of the deal in play, worked out once a deal: known at once when the deal picker
// graded the deal as it drew it, else asked of the background solver as the deal begins,
// and kept for its replays. The end panels, the history and the solver beside the player
// read it here.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controller/BackgroundSolver.h"
#include "rules/DealGrade.h"
#include "rules/SolverTable.h"

namespace engine {
class BackgroundWork;
}

class DealGrading {
  public:
    using Answer = std::function<void(DealGrade)>;

    /// `work` must outlive this.
    explicit DealGrading(engine::BackgroundWork& work);
    ~DealGrading();
    DealGrading(const DealGrading&) = delete;
    DealGrading& operator=(const DealGrading&) = delete;

    /// A deal of `table` begins (nothing: not a whole deal, never graded), `known` when the
    /// picker graded it. The same table as the deal before (a replay) keeps its grade, or
    /// the question that decides it.
    void begin(const std::optional<SolverTable>& table, std::optional<DealGrade> known);
    /// The grade of the deal in play; Unknown while it is decided, or when it cannot be.
    DealGrade grade() const;
    /// Whether the background solver is still deciding it.
    bool deciding() const;
    /// `then` gets the grade once decided: at once when it is, else when the answer comes,
    /// unless another deal begins first.
    void whenDecided(Answer then);
    /// As whenDecided, but told even after another deal has begun: for what was stored of
    /// this deal while its grade was being decided. Only the deal before the one in play
    /// is waited for so.
    void whenDecidedEvenLater(Answer then);

  private:
    struct Question {
        explicit Question(engine::BackgroundWork& work) : solver(work) {}
        std::optional<SolverTable> table;
        DealGrade grade = DealGrade::Unknown;
        std::vector<Answer> thisDeal;
        std::vector<Answer> evenLater;
        BackgroundSolver solver;
    };
    static void decided(Question& question, DealGrade grade);

    engine::BackgroundWork& work_;
    std::unique_ptr<Question> current_;
    // The deal before, still decided for what waits for it.
    std::unique_ptr<Question> before_;
};
