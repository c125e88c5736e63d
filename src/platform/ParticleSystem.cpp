/*
 * Simulates short-lived particles: emit() adds them with random directions, speeds and lifetimes,
 * and update() moves, fades and removes them. play() adds its burst to whatever is still flying.
 * Changes to the live particles are reported through changed(), so an idle system causes no
 * redraw.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/SceneObject.h"

namespace engine {

namespace {
float uniform(std::mt19937& random, float a, float b) {
    // The distribution requires a <= b, so reversed settings give the lower bound argument
    // instead.
    if (b <= a) return a;
    return std::uniform_real_distribution<float>(a, b)(random);
}
}  // namespace

void ParticleSystem::play() {
    playing_ = true;
    playTime_ = 0;
    emit(settings.burstCount);
}

void ParticleSystem::stop() {
    playing_ = false;
}

void ParticleSystem::clear() {
    if (particles_.empty()) return;
    particles_.clear();
    changed();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = uniform(random_, 0, 2 * std::numbers::pi_v<float>);
        const float speed = uniform(random_, settings.speedMin, settings.speedMax);
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps the lifetime above zero, since update() divides by it.
        p.lifetime = std::max(
            1e-3, static_cast<double>(uniform(random_, static_cast<float>(settings.lifetimeMin),
                                              static_cast<float>(settings.lifetimeMax))));
        p.size = settings.size;
        p.color = settings.color;
        particles_.push_back(p);
    }
    if (count > 0) changed();
}

bool ParticleSystem::isPlaying() const {
    return (playing_ && playTime_ < settings.duration) || !particles_.empty();
}

void ParticleSystem::update(double dt) {
    if (playing_) {
        playTime_ += dt;
        if (playTime_ >= settings.duration && particles_.empty()) playing_ = false;
    }
    if (particles_.empty()) return;
    const auto step = static_cast<float>(dt);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already affects the move; y
        // grows upwards here.
        p.velocity.y -= settings.gravity * step;
        p.position += p.velocity * step;
        // Sparks fade out over the last half of their life.
        const double left = 1 - p.age / p.lifetime;
        // With a lifetime of 0.8 and an age of 0.6, left is 0.25 and the alpha is half the
        // configured one.
        p.color.a = settings.color.a * static_cast<float>(std::clamp(left * 2, 0.0, 1.0));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    changed();
}

}  // namespace engine
