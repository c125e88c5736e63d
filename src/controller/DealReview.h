#pragma once
// The solver beside the player. With "hints that win" on, a hint follows a winning line
// of the table in play, or says how many undos lead back to one. When a deal that could
// have been won is lost, the lose panel says until which move the player was on a winning
// line, and offers the way back to that table (the deal goes on as the player's) or a
// showing of a winning line from there, card by card, which counts as nothing: the deal
// stays lost.
//
// Both questions are asked of the moves the open pile records (`UndoList`) and answered by
// halving over them (WinnablePrefix), a bounded solve a step beside the game (see
// BackgroundSolver). What one answer found out about the tables of the deal serves the
// next question about the same tables, and the deal's start is known from its grade.

#include <functional>
#include <optional>
#include <vector>

#include "controller/BackgroundSolver.h"
#include "platform/Routine.h"
#include "platform/RoutineHandle.h"
#include "rules/WinnablePrefix.h"

namespace engine {
class BackgroundWork;
}
class gameManagerScript;

class DealReview {
  public:
    /// The preference key of the "hints that win" switch (1 on; off unless chosen).
    static constexpr const char* kWinningHintsKey = "WinningHints";

    /// What a hint that wins shows.
    struct Advice {
        enum class Kind {
            play,           ///< play the layout card at `position`
            draw,           ///< draw from the stock
            undo,           ///< no win from here: `undos` undos lead back to a winnable table
            neverWinnable,  ///< not even the deal's start can be won
            none            ///< the solver could not tell: the ordinary hint
        };
        Kind kind = Kind::none;
        int position = -1;
        int undos = 0;
    };

    /// `gm` and `work` must outlive this.
    DealReview(gameManagerScript& gm, engine::BackgroundWork& work);

    bool winningHints() const;
    void setWinningHints(bool on);

    // ---- hints that win ----------------------------------------------------------
    /// Starts the question for the table in play (call with the table at rest).
    void startAdvice();
    /// The advice once answered, else nothing yet; `none` when the table has changed since
    /// startAdvice.
    std::optional<Advice> advice() const;

    // ---- the lose panel ----------------------------------------------------------
    /// The deal has just been lost: looks for its last winnable table beside the game, once
    /// its grade is decided, and when there is one the lose panel shows it with its two
    /// buttons.
    void explainLoss();
    /// The moves of the last winnable table of the lost deal, once found.
    std::optional<int> lastWinnableMove() const { return lineMoves_; }
    /// The lose panel's way back: the cards come back and undo takes the table back to
    /// that move, one undo after another; the deal is then the player's again (clock,
    /// Hint and Undo back), and counts as any deal. False (nothing done) when there is no
    /// such table or the table is busy.
    bool backToWinningLine();
    /// The lose panel's "Show me": the same way back, then the winning line is played card
    /// by card at the animation speed; the deal stays lost (no win counted, celebrated or
    /// reported), and the New Game popup follows. False as for backToWinningLine.
    bool showWinningLine();
    /// The cards are being taken back or a line is being shown: the table is not the
    /// player's (hints, undos and card presses wait for it to end).
    bool busy() const { return replay_.running(); }
    /// A new deal: whatever runs here stops, and the lost deal's answer is forgotten.
    void stop();

  private:
    using Answered = std::function<void(const WinnablePrefix::Answer&)>;
    /// Asks `solver` for the last winnable table of the moves now; `then` gets the answer.
    void ask(BackgroundSolver& solver, Answered then);
    /// What is known of the tables after so many of `moves`.
    WinnablePrefix::Known knownOf(const std::vector<int>& moves) const;
    Advice adviceOf(const WinnablePrefix::Answer& answer) const;
    engine::Routine replay(bool thenShow);

    gameManagerScript& gm_;
    BackgroundSolver adviceSolver_;
    BackgroundSolver lossSolver_;
    // What the last answer knew of the tables after so many of knownMoves_.
    std::vector<int> knownMoves_;
    WinnablePrefix::Known known_;
    std::optional<Advice> advice_;
    std::vector<int> adviceMoves_;  // the moves of the table the advice is about
    engine::RoutineHandle replay_;
    std::optional<int> lineMoves_;
    std::vector<int> line_;
};
