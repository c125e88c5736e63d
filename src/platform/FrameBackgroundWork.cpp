/*
 * Runs long work as a repeating scheduler call that takes one step at a time, then posts its end
 * to the main-thread queue. A ticket names both the scheduler call and the entry in works_, which
 * stays until the end runs or cancel() removes it.
 */
#include "platform/FrameBackgroundWork.h"

#include <utility>

namespace engine {

// Cancelling erases the entry, so the loop ends, and no scheduled step is left holding this.
FrameBackgroundWork::~FrameBackgroundWork() {
    while (!works_->empty()) cancel(works_->begin()->first);
}

std::string FrameBackgroundWork::callName(std::uint64_t ticket) {
    return "background work " + std::to_string(ticket);
}

std::uint64_t FrameBackgroundWork::start(Step step, std::function<void()> done) {
    const std::uint64_t ticket = nextTicket_++;
    auto work = std::make_shared<Work>(Work{std::move(step), std::move(done)});
    (*works_)[ticket] = work;
    // Weak, since the posted end may run after this object is gone.
    std::weak_ptr<Works> works = works_;
    scheduler_.invokeRepeating(nullptr, callName(ticket), 0, 0, [this, ticket, work, works] {
        if (!work->step()) return;
        scheduler_.cancelInvoke(nullptr, callName(ticket));
        queue_.post([ticket, work, works] {
            // Catches a cancel made between the last step and the drain.
            if (work->cancelled) return;
            if (const std::shared_ptr<Works> left = works.lock()) left->erase(ticket);
            work->done();
        });
    });
    return ticket;
}

void FrameBackgroundWork::cancel(std::uint64_t ticket) {
    const auto it = works_->find(ticket);
    if (it == works_->end()) return;
    it->second->cancelled = true;
    scheduler_.cancelInvoke(nullptr, callName(ticket));
    works_->erase(it);
}

}  // namespace engine
