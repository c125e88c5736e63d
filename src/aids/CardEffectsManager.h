#pragma once
// Feedback when a played layout card lands on the open pile: a glow in the card's
// colour pulses there and a burst of particles in its suit's material plays, taken
// from a pool of four systems for the current orientation.

#include <vector>

#include "aids/ParticleMaterial.h"
#include "platform/Vec2.h"

namespace engine {
class Animator;
class ParticleSystem;
class Scene;
class SceneObject;
}  // namespace engine
struct GameValues;

class CardEffectsManager {
  public:
    engine::SceneObject* RedGlow = nullptr;    ///< glow for suits 2 and 3 (animator trigger "Glow")
    engine::SceneObject* BlackGlow = nullptr;  ///< glow for suits 0 and 1
    std::vector<engine::ParticleSystem*> LandscapeAvailableParticles;  ///< pool of 4 (made by Init)
    std::vector<engine::ParticleSystem*> PortraitAvailableParticles;   ///< pool of 4 (made by Init)

  private:
    engine::Animator* _redAnimator = nullptr;
    engine::Animator* _blackAnimator = nullptr;

  public:
    std::vector<ParticleMaterial> RenderMaterials;         ///< by suit index; at least 4
    engine::SceneObject* LandscapeParticlePref = nullptr;  ///< particle template, landscape
    engine::SceneObject* PortraitParticlePref = nullptr;   ///< particle template, portrait
    int _particleCounter = 0;  ///< pool entry tried first (shared by both pools)

  private:
    const GameValues* _record = nullptr;
    const std::vector<engine::SceneObject*>* _slots = nullptr;

  public:
    /// Where the open pile lies relative to `self`: the glows sit there and the pools'
    /// systems are placed there.
    static constexpr engine::Vec2 burstPoint{0, -213};

    engine::SceneObject* self = nullptr;  ///< own object: parent of the pools' systems

    /// Start-up: makes both pools (4 copies of each template under `self`, hidden, in
    /// `scene`) and takes the glows' animators. The bursts follow the open pile's slot in
    /// `slots` (the current layout's) and the orientation in `record`; both must outlive
    /// the component.
    void Init(engine::Scene& scene, const GameValues& record,
              const std::vector<engine::SceneObject*>& slots);
    /// A played layout card of value `val` (0-51) landed: pulse its glow, burst its suit.
    void ProcessCardValueAndAnimate(int val);
    /// Fires "Glow" on the red glow.
    void RedGlowTrigger();
    /// Fires "Glow" on the black glow.
    void BlackGlowTrigger();
    /// Shows or hides both glows.
    void ActiveGlows(bool isActive);

  private:
    void emit(std::vector<engine::ParticleSystem*>& pool, int material);
    void followOpenPile();
};
