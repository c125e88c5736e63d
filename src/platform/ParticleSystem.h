#pragma once
// A simple simulated burst of particles (sparks): play() emits `burstCount` particles
// from the object's centre in random directions; they fly, fall and fade until they die.

#include <cstdint>
#include <random>
#include <vector>

#include "platform/Painter.h"
#include "platform/Part.h"
#include "platform/Particle.h"
#include "platform/Picture.h"

namespace engine {

class ParticleSystem : public Part {
  public:
    struct Settings {
        int burstCount = 20;
        double duration = 1;  ///< seconds the system counts as playing after play()
        double lifetimeMin = 0.4, lifetimeMax = 0.8;  ///< seconds
        float speedMin = 150, speedMax = 400;         ///< local units per second
        float gravity = 600;                          ///< local units per second squared, down
        float size = 12;                              ///< local units
        Color color;
        PicturePtr picture;  ///< drawn per particle; a front end may draw a dot when empty
    };
    Settings settings;

    /// Emits a burst and counts as playing for settings.duration.
    void play();
    /// Stops counting as playing; live particles fly on and die.
    void stop();
    /// Removes every live particle.
    void clear();
    /// Emits `count` particles now.
    void emit(int count);
    /// True from play() until its duration is over and no particle is left.
    bool isPlaying() const;
    const std::vector<Particle>& particles() const { return particles_; }
    /// Seeds the system's own random directions (deterministic by default).
    void seed(std::uint32_t seed) { random_.seed(seed); }

    /// Advances by dt seconds (the engine calls this once a frame).
    void update(double dt);

  private:
    std::vector<Particle> particles_;
    std::mt19937 random_{12345};
    double playTime_ = 0;
    bool playing_ = false;
};

}  // namespace engine
