#include "aids/timerScript.h"

#include "aids/ScoreManager.h"
#include "platform/Scheduler.h"
#include "rules/ClockRules.h"
#include "screens/topHudReferences.h"

namespace {

// The name the repeating tick is invoked under, so that stopTimer can cancel it.
constexpr const char* kTick = "timer";

}  // namespace

void timerScript::StartTimer() {
    isTimerRunning = true;
    // The first tick belongs to the move that started the clock, so it runs now rather
    // than on the next frame; the rest follow once a second.
    if (scheduler) scheduler->invokeRepeating(owner, kTick, 1, 1, [this] { timer(); });
    timer();
}

void timerScript::resumeTimer() {
    if (isTimerRunning && scheduler)
        scheduler->invokeRepeating(owner, kTick, 1, 1, [this] { timer(); });
}

void timerScript::stopTimer() {
    if (scheduler) scheduler->cancelInvoke(owner, kTick);
}

void timerScript::resetTimer(topHudReferences* hudReference) {
    stopTimer();
    isTimerRunning = false;
    Min = 0;
    Sec = 0;
    hudReferences = hudReference;
    show();
}

void timerScript::DisplayTimer() {
    show();
}

std::string timerScript::getTime() const {
    return ClockRules::text(Min, Sec);
}

bool timerScript::checkBestTime(int bestMin, int bestSec) const {
    return ClockRules::beats(Min, Sec, bestMin, bestSec);
}

void timerScript::timer() {
    const ClockRules::Tick next = ClockRules::tick(Min, Sec);
    Sec = next.sec;
    if (next.penalty && scoreManager) scoreManager->undoDecrementor(false);
    Min = next.min;
    if (next.stop) stopTimer();
    show();
}

void timerScript::show() {
    if (hudReferences) hudReferences->SetTimerText(getTime());
}
