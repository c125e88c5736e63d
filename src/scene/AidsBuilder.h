#pragma once
// The play aids' share of the scene: builds their objects (the three audio sources, the
// card effects with the two glows and the particle templates, the hint cover and the
// hint copies' parent), owns the aid components, and wires them into the controller.
//
// Order of use: construct, build() once the play area exists (after the card parent,
// so that the cover lies over the cards), then wire() once the controller's own
// components and the bars are in its fields, and before the controller's Start().

#include <memory>

#include "aids/AudioManager.h"
#include "aids/AutoHintScript.h"
#include "aids/CardEffectsManager.h"
#include "aids/ScoreManager.h"
#include "aids/hintScript.h"
#include "aids/timerScript.h"
#include "aids/undoScript.h"
#include "platform/AudioSource.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class gameManagerScript;

class AidsBuilder {
  public:
    /// Both must outlive the builder.
    AidsBuilder(engine::Engine& engine, const art::Catalog& art);
    AidsBuilder(const AidsBuilder&) = delete;
    AidsBuilder& operator=(const AidsBuilder&) = delete;
    ~AidsBuilder();

    /// Makes the objects: the effects, the hint copies' parent and the hint cover as the
    /// last children of `playArea` (the object that carries the cards), the audio
    /// sources under `audioParent`. Call once.
    void build(engine::SceneObject& playArea, engine::SceneObject& audioParent);
    /// Puts the components into the controller's fields and the controller's parts into
    /// theirs, makes the hint picture and starts the per-frame checks (score award
    /// fall-back, idle hint) on the controller's object.
    void wire(gameManagerScript& controller);

    // The components (the first five sit beside the controller, the last two are
    // scene references of it).
    undoScript undo;
    hintScript hint;
    AutoHintScript autoHint;
    ScoreManager score;
    timerScript timer;
    AudioManager audio;
    CardEffectsManager effects;

    // The objects made by build().
    engine::SceneObject* hintParent = nullptr;
    engine::SceneObject* hintCover = nullptr;

  private:
    void buildEffects(engine::SceneObject& playArea);
    void buildHint(engine::SceneObject& playArea);
    void buildAudio(engine::SceneObject& audioParent);

    engine::Engine& engine_;
    const art::Catalog& art_;
    std::unique_ptr<engine::AudioSource> bgm_, effect_, effect2_;
};
