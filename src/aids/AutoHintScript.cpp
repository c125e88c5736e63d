/*
 * A one-shot idle timer on the game clock: a reset stores the current time and arms it, and Update
 * asks for one hint when the interval has passed, then stays quiet until the next reset.
 */
#include "aids/AutoHintScript.h"

#include "aids/hintScript.h"
#include "platform/Clock.h"

namespace {

float now(const engine::Clock* clock) {
    return clock ? static_cast<float>(clock->time()) : 0.f;
}

}  // namespace

void AutoHintScript::Init() {
    ResetAutomaticHint();
}

void AutoHintScript::ResetAutomaticHint() {
    autoHintTimeCounter = now(clock);
    _isAutoHintShowed = false;
}

void AutoHintScript::Update() {
    if (!enabled || _isAutoHintShowed) return;
    if (now(clock) - autoHintTimeCounter < static_cast<float>(AutoHintTimeInterval)) return;
    if (hintScriptReference) hintScriptReference->hintButtonFunction();
    autoHintTimeCounter = now(clock);
    _isAutoHintShowed = true;
}

std::optional<double> AutoHintScript::dueTime() const {
    if (!enabled || _isAutoHintShowed) return std::nullopt;
    // Armed at 100 with an interval of 20, this gives 120.
    return static_cast<double>(autoHintTimeCounter) + AutoHintTimeInterval;
}
