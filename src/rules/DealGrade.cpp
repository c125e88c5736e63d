/*
 * Grades a deal by trying ever freer ways of playing it: the greedy player, then a search that
 * draws only when stuck, then one that may draw at any time. The first to win decides the grade,
 * so the order of the steps matters.
 */
#include "rules/DealGrade.h"

#include "rules/GreedyPlayer.h"

Verdict verdictOf(DealGrade grade) {
    switch (grade) {
        case DealGrade::Easy:
        case DealGrade::Medium:
        case DealGrade::Hard:
            return Verdict::Winnable;
        case DealGrade::NotWinnable:
            return Verdict::NotWinnable;
        case DealGrade::Unknown:
            break;
    }
    return Verdict::Unknown;
}

std::string_view gradeName(DealGrade grade) {
    switch (grade) {
        case DealGrade::Easy:
            return "Easy";
        case DealGrade::Medium:
            return "Medium";
        case DealGrade::Hard:
            return "Hard";
        case DealGrade::NotWinnable:
            return "Not winnable";
        case DealGrade::Unknown:
            break;
    }
    return "Unknown";
}

// Each draw rule has its own solver, so an interrupted search can resume without mixing with the
// other.
DealGrader::DealGrader(std::int64_t nodeLimit, int log2LossEntries)
    : anyDraw_(nodeLimit, DrawRule::Anytime, log2LossEntries),
      drawWhenStuck_(nodeLimit, DrawRule::OnlyWhenStuck, log2LossEntries) {}

DealGrade DealGrader::grade(const SolverTable& table) {
    if (!table.problem().empty()) return DealGrade::Unknown;
    if (greedyWins(table)) return DealGrade::Easy;
    switch (drawWhenStuck_.resume(table).verdict) {
        case Verdict::Winnable:
            return DealGrade::Medium;
        // Stops before the wider search, because a win found there could not tell Hard from
        // Medium.
        case Verdict::Unknown:
            return DealGrade::Unknown;
        // No win without holding a card back; the deal may still be Hard.
        case Verdict::NotWinnable:
            break;
    }
    switch (anyDraw_.resume(table).verdict) {
        case Verdict::Winnable:
            return DealGrade::Hard;
        case Verdict::NotWinnable:
            return DealGrade::NotWinnable;
        case Verdict::Unknown:
            break;
    }
    return DealGrade::Unknown;
}
