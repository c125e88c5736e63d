/*
 * Compares the game clock with the start of the idle period and triggers the hint button once when
 * the interval has passed; Init or ResetAutomaticHint must arm it first.
 */
#include "aids/AutoHintScript.h"

#include "aids/hintScript.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"

namespace {

float now(const gameManagerScript* gm) {
    return gm ? static_cast<float>(gm->host().clock.time()) : 0.f;
}

}  // namespace

void AutoHintScript::Init() {
    if (owner) hintScriptReference = owner->HintScriptReference;
    ResetAutomaticHint();
}

void AutoHintScript::ResetAutomaticHint() {
    autoHintTimeCounter = now(owner);
    _isAutoHintShowed = false;
}

void AutoHintScript::Update() {
    if (!enabled || _isAutoHintShowed) return;
    if (now(owner) - autoHintTimeCounter < static_cast<float>(AutoHintTimeInterval)) return;
    // If a hint is already playing, this call cancels it instead.
    if (hintScriptReference) hintScriptReference->hintButtonFunction();
    autoHintTimeCounter = now(owner);
    _isAutoHintShowed = true;
}
