/*
 * Plays the feedback for a landed card from objects prepared in advance. Init clones the particle
 * systems for both orientations; each landed card then moves the component onto the open pile,
 * fires one glow's trigger and restarts one pooled system. Before Init the pools are empty and the
 * animators null, so a card shows nothing. The record and the slots are read anew for each card,
 * so a change of layout or orientation needs no second Init.
 */
#include "aids/CardEffectsManager.h"

#include "platform/Engine.h"
#include "records/GameValues.h"
#include "rules/CardPositions.h"

namespace {

constexpr int kPoolSize = 4;

}  // namespace

void CardEffectsManager::Init(engine::Scene& scene, const GameValues& record,
                              const std::vector<engine::SceneObject*>& slots) {
    _record = &record;
    _slots = &slots;
    PortraitAvailableParticles.assign(kPoolSize, nullptr);
    LandscapeAvailableParticles.assign(kPoolSize, nullptr);
    // Without an own object, or without a template, the pool entries stay null and emit gives up
    // on them.
    if (self) {
        auto fill = [&](std::vector<engine::ParticleSystem*>& pool, engine::SceneObject* pref) {
            if (!pref) return;
            for (auto& entry : pool) {
                engine::SceneObject& copy = scene.clone(*pref, self);
                copy.setLocalPosition(burstPoint);
                copy.setActive(false);
                entry = &copy.addParticleSystem();
            }
        };
        fill(PortraitAvailableParticles, PortraitParticlePref);
        fill(LandscapeAvailableParticles, LandscapeParticlePref);
    }
    _redAnimator = RedGlow ? RedGlow->animator() : nullptr;
    _blackAnimator = BlackGlow ? BlackGlow->animator() : nullptr;
}

void CardEffectsManager::ProcessCardValueAndAnimate(int val) {
    if (val < 0 || val > 51) return;
    followOpenPile();
    // Thirteen values to a suit: 12 gives suit 0, 13 gives 1, 26 gives 2 and so the red glow. The
    // same index picks the burst's material.
    const int suit = val / 13;
    if (suit < 2) {
        BlackGlowTrigger();
    } else {
        RedGlowTrigger();
    }
    const bool portrait = _record && _record->orientation != 0;
    emit(portrait ? PortraitAvailableParticles : LandscapeAvailableParticles, suit);
}

void CardEffectsManager::RedGlowTrigger() {
    if (_redAnimator) _redAnimator->setTrigger("Glow");
}

void CardEffectsManager::BlackGlowTrigger() {
    if (_blackAnimator) _blackAnimator->setTrigger("Glow");
}

void CardEffectsManager::ActiveGlows(bool isActive) {
    if (RedGlow) RedGlow->setActive(isActive);
    if (BlackGlow) BlackGlow->setActive(isActive);
}

// The open pile moves with the layout, the orientation and the hand mode; the effects
// follow it so that the glow always frames the card that just landed.
void CardEffectsManager::followOpenPile() {
    if (!self || !_slots) return;
    const auto& slots = *_slots;
    if (static_cast<int>(slots.size()) <= kOpenPile || !slots[kOpenPile]) return;
    // The burst point has to meet the slot, not the component's origin, so the component moves by
    // the gap between the two. With the slot at (10, -200) and the burst point now at (0, -213),
    // it moves by (10, 13).
    const engine::Vec2 offset = slots[kOpenPile]->worldPosition() - self->localToWorld(burstPoint);
    self->setWorldPosition(self->worldPosition() + offset);
}

void CardEffectsManager::emit(std::vector<engine::ParticleSystem*>& pool, int material) {
    const int size = static_cast<int>(pool.size());
    if (size == 0) return;
    if (_particleCounter < 0 || _particleCounter >= size) _particleCounter = 0;
    // Look for a system that has finished; when all four are still busy the one we
    // started from is taken over rather than waiting for one to finish.
    const int start = _particleCounter;
    // Starting at 2 in a pool of four, this tries 2, 3, 0, 1. The counter stays on the entry
    // chosen, so bursts far enough apart keep reusing the same system.
    for (int tried = 0; tried < size; ++tried) {
        engine::ParticleSystem* system = pool[_particleCounter];
        if (system && !system->isPlaying()) break;
        _particleCounter = (_particleCounter + 1) % size;
        if (tried == size - 1) _particleCounter = start;
    }
    engine::ParticleSystem* system = pool[_particleCounter];
    if (!system) return;
    // A suit with no material leaves the system with the look it had before.
    if (material >= 0 && material < static_cast<int>(RenderMaterials.size())) {
        system->settings.color = RenderMaterials[material].color;
        system->settings.picture = RenderMaterials[material].picture;
    }
    // Init left the owner hidden, so it is shown before its system plays.
    system->owner().setActive(true);
    system->clear();
    system->play();
}
