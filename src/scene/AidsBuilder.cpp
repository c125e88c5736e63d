/*
 * Builds the scene objects and sound sources behind the play aids, then links the aid components
 * with the controller. build() runs first and leaves its results in the builder's public members
 * and private audio sources; wire() hands out pointers to those same members, so both sides share
 * one instance of each aid. The objects are created through the engine's scene, while the aids and
 * the audio sources live in the builder itself. wire() ends by starting two aids and registering
 * per-frame updates that call back into the builder, which therefore has to stay alive and in
 * place while they run.
 */
#include "scene/AidsBuilder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/Catalog.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "screens/downHudReference.h"
#include "screens/popUpsHandler.h"

namespace {

// Both the clip's length and the divisor of its phase, so the phase runs from 0 to 1 whatever the
// duration.
constexpr double kGlowSeconds = 0.45;
constexpr float kGlowGrowth = 0.12f;  // the halo swells by this fraction at its peak
constexpr float kGlowPeakAlpha = 0.9f;
// The hint cover only has to lie over the play area in either orientation.
constexpr engine::Vec2 kCoverSize{4000, 4000};
constexpr float kBgmVolume = 0.6f;
constexpr int kIdleHintSeconds = 20;

// A pulse: fades in and out once while swelling a little. The glow rests invisible.
engine::AnimationClip glowPulse() {
    engine::AnimationClip clip;
    clip.name = "GlowPulse";
    clip.length = kGlowSeconds;
    // Half a sine wave drives both effects. At 0.225 s the phase is 0.5 and the rise 1, giving
    // alpha 0.9 and scale 1.12; at either end the rise is about 0, so the glow is invisible at its
    // normal size again.
    clip.apply = [](engine::SceneObject& glow, double t) {
        const double phase = t / kGlowSeconds;
        const float rise = static_cast<float>(std::sin(std::numbers::pi * phase));
        if (glow.image()) glow.image()->setAlpha(kGlowPeakAlpha * rise);
        const float s = 1 + kGlowGrowth * rise;
        glow.setLocalScale({s, s});
    };
    return clip;
}

engine::SceneObject& makeGlow(engine::Scene& scene, engine::SceneObject& parent, const char* name,
                              engine::PicturePtr picture, engine::Vec2 at) {
    engine::SceneObject& glow = scene.create(name, &parent);
    glow.setLocalPosition(at);
    engine::Image& image = glow.addImage();
    // The picture goes in before setNativeSize(), which takes the size from it.
    image.setPicture(std::move(picture));
    image.setNativeSize();
    image.setAlpha(0);
    image.raycastTarget = false;  // feedback only: presses go through to the cards
    engine::Animator& animator = glow.addAnimator();
    animator.addClip(glowPulse());
    // The second name must equal the clip's own name, or the trigger has no pulse to start.
    animator.addTrigger("Glow", "GlowPulse");
    return glow;
}

engine::SceneObject& makeParticleTemplate(engine::Scene& scene, engine::SceneObject& parent,
                                          const char* name, float size, float speed) {
    engine::SceneObject& pref = scene.create(name, &parent);
    engine::ParticleSystem& ps = pref.addParticleSystem();
    ps.settings.burstCount = 18;
    ps.settings.duration = 0.7;
    ps.settings.lifetimeMin = 0.35;
    ps.settings.lifetimeMax = 0.7;
    // Speeds spread from 40% of the maximum up to it: 380 gives 152 to 380, 480 gives 192 to 480.
    ps.settings.speedMin = speed * 0.4f;
    ps.settings.speedMax = speed;
    ps.settings.size = size;
    pref.setActive(false);  // a template: only its copies play
    return pref;
}

}  // namespace

AidsBuilder::AidsBuilder(engine::Engine& engine, const art::Catalog& art)
    : engine_(engine), art_(art) {}

AidsBuilder::~AidsBuilder() = default;

void AidsBuilder::build(engine::SceneObject& playArea, engine::SceneObject& audioParent) {
    buildEffects(playArea);
    buildHint(playArea);
    buildAudio(audioParent);
}

void AidsBuilder::buildEffects(engine::SceneObject& playArea) {
    engine::Scene& scene = engine_.scene;
    engine::SceneObject& self = scene.create("CardEffectsManager", &playArea);
    effects.self = &self;
    const engine::Vec2 pile = CardEffectsManager::burstPoint;
    // Both glows rest on the same burst point, so either colour lights up the same spot.
    effects.RedGlow = &makeGlow(scene, self, "RedGlow", art_.ui("glow/red"), pile);
    effects.BlackGlow = &makeGlow(scene, self, "BlackGlow", art_.ui("glow/black"), pile);
    // Portrait shows the table larger, so its bursts are a little bigger and wider.
    effects.LandscapeParticlePref =
        &makeParticleTemplate(scene, self, "LandscapeParticlePref", 26, 380);
    effects.PortraitParticlePref =
        &makeParticleTemplate(scene, self, "PortraitParticlePref", 34, 480);
    // The position in RenderMaterials is the suit number of the picture key, so the order of this
    // loop matters.
    for (int suit = 0; suit < 4; ++suit)
        effects.RenderMaterials.push_back({{}, art_.ui("particle/" + std::to_string(suit))});
}

void AidsBuilder::buildHint(engine::SceneObject& playArea) {
    engine::Scene& scene = engine_.scene;
    hintParent = &scene.create("hintParent", &playArea);
    // Created after hintParent under the same parent, so the cover comes later among the siblings
    // and lies over the hint copies.
    engine::SceneObject& cover = scene.create("hintCover", &playArea);
    cover.setSize(kCoverSize);
    engine::Image& image = cover.addImage();
    image.setColor({0, 0, 0, 0});  // invisible, but it still takes the press that cancels
    cover.addButton();
    // While inactive the cover takes no presses; left active from the start, it would block the
    // cards.
    cover.setActive(false);
    hintCover = &cover;
    hint.hintCover = &cover;
}

void AidsBuilder::buildAudio(engine::SceneObject& audioParent) {
    engine::Scene& scene = engine_.scene;
    // These are plain named objects; the sources that play are created separately below and are
    // not attached to them.
    for (const char* name : {"BgmSource", "EffectSource", "EffectSource2"})
        scene.create(name, &audioParent);
    bgm_ = std::make_unique<engine::AudioSource>(engine_.audio);
    effect_ = std::make_unique<engine::AudioSource>(engine_.audio);
    effect2_ = std::make_unique<engine::AudioSource>(engine_.audio);
    bgm_->loop = true;
    bgm_->setVolume(kBgmVolume);

    const art::SoundSet& sounds = art_.sounds();
    audio.CardShuffle = sounds.CardShuffle;
    audio.CardSound = sounds.CardSound;
    audio.CardUndoSound = sounds.CardUndoSound;
    audio.CardFlipSound = sounds.CardFlipSound;
    audio.CardErrorSound = sounds.CardErrorSound;
    audio.WinAnimationSound = sounds.WinAnimationSound;
    audio.gameBGM = sounds.gameBGM;
    // Plain pointers: the builder keeps ownership, so they are valid only as long as it exists.
    audio.BgmSource = bgm_.get();
    audio.EffectSource = effect_.get();
    audio.EffectSource2 = effect2_.get();
    audio.mnotes = sounds.mnotes;
}

// Reads as well as writes the controller: downHudScript and popUpsHandlerScript are dereferenced
// here, so they must already be set. hintParent is still null unless build() has run.
void AidsBuilder::wire(gameManagerScript& controller) {
    controller.undoManager = &undo;
    controller.scoreManagerScript = &score;
    controller.timerScriptReference = &timer;
    controller.AutoHintScriptRef = &autoHint;
    controller.HintScriptReference = &hint;
    controller.AudioManagerScript = &audio;
    controller.CardEffectManagerScript = &effects;
    controller.hintParent = hintParent;

    undo.managerScript = &controller;
    undo.firstModeScript = controller.TripeaksModeScript;
    undo.moveScriptReference = controller.moveScriptReference;
    // Points at the controller's own saved values rather than a copy, so both work on the same
    // data.
    undo.gameValues = &controller.gameTempValueSave;
    undo.audio = &audio;
    undo.score = &score;
    undo.UndoButton = controller.downHudScript->UndoButton;
    timer.hudReferences = controller.topHudReferencesScript;
    timer.scheduler = &engine_.scheduler;
    timer.owner = &controller.self();
    timer.scoreManager = &score;
    hint.managerScript = &controller;
    hint.popUpHandlerScript = controller.popUpsHandlerScript;
    hint.hintNotice = controller.popUpsHandlerScript->hintNotice;
    autoHint.hintScriptReference = &hint;
    autoHint.clock = &engine_.clock;
    // A missing setting gives 20 seconds. 1 is the smallest value accepted; 0 or a negative number
    // is logged and replaced by 20, so a bad setting doesn't stop the start-up.
    const int idle = engine_.settings.integer("AutoHintTimeInterval", kIdleHintSeconds);
    if (idle >= 1) {
        autoHint.AutoHintTimeInterval = idle;
    } else {
        engine_.log.error("AutoHintTimeInterval must be at least 1 s, not " + std::to_string(idle) +
                          "; using " + std::to_string(kIdleHintSeconds));
        autoHint.AutoHintTimeInterval = kIdleHintSeconds;
    }
    // Both Start() calls come after the assignments above, so each component begins with its
    // references filled in.
    hint.Start();
    undo.Start();

    engine::SceneObject* owner = &controller.self();
    // Registered with the controller's object as owner, though the callbacks capture the builder.
    engine_.scheduler.addUpdate(owner, [this] { score.Update(); });
    engine_.scheduler.addUpdate(owner, [this] { autoHint.Update(); },
                                [this] { return autoHint.dueTime(); });
}
