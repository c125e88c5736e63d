/*
 * Keeps one question per deal: its table, its grade and the answers waiting for it. begin either
 * keeps the question, when the same table is dealt again, or starts a new one, and decided later
 * stores the grade and passes it to whoever waits.
 */
#include "controller/DealGrading.h"

#include <utility>

DealGrading::DealGrading(engine::BackgroundWork& work)
    : work_(work), current_(std::make_unique<Question>(work)) {}

DealGrading::~DealGrading() = default;

void DealGrading::begin(const std::optional<SolverTable>& table, std::optional<DealGrade> known) {
    current_->thisDeal.clear();
    if (table && current_->table == table) {
        if (known && !current_->solver.asking()) current_->grade = *known;
        if (known || current_->solver.asking() || current_->grade != DealGrade::Unknown) return;
    }
    // A question still open with evenLater answers moves to before_ and replaces the one held
    // there. The solver's callback keeps a raw pointer to it, which stays valid because only the
    // owning pointer moves.
    if (current_->solver.asking() && !current_->evenLater.empty()) before_ = std::move(current_);
    current_ = std::make_unique<Question>(work_);
    current_->table = table;
    if (known) {
        current_->grade = *known;
        return;
    }
    if (!table) return;
    Question* question = current_.get();
    question->solver.grade(*table, [question](DealGrade grade) { decided(*question, grade); });
}

DealGrade DealGrading::grade() const {
    return current_->grade;
}

bool DealGrading::deciding() const {
    return current_->solver.asking();
}

void DealGrading::whenDecided(Answer then) {
    if (deciding())
        current_->thisDeal.push_back(std::move(then));
    else
        then(current_->grade);
}

void DealGrading::whenDecidedEvenLater(Answer then) {
    if (deciding())
        current_->evenLater.push_back(std::move(then));
    else
        then(current_->grade);
}

void DealGrading::decided(Question& question, DealGrade grade) {
    question.grade = grade;
    // Both lists are emptied before the first call, so an answer that begins another deal cannot
    // disturb this loop.
    std::vector<Answer> waiting = std::move(question.thisDeal);
    for (Answer& then : question.evenLater) waiting.push_back(std::move(then));
    question.thisDeal.clear();
    question.evenLater.clear();
    for (Answer& then : waiting) then(grade);
}
