/*
 * Synthesises notes and noise bursts into one floating-point buffer and converts the sum to 16-bit
 * samples. Both add methods compute their sound sample by sample and hand every value to
 * accumulate, which alone decides whether it wraps, is dropped or is added. Sums may go far beyond
 * 1 on the way, because toPcm finds the loudest sample and scales the whole buffer at the end.
 * Gains therefore count only relative to each other within a mix: doubling all of them gives the
 * same result.
 */
#include "art/Mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art {

namespace {

struct Partial {
    double ratio;  // of the fundamental
    double level;
    double decay;  // seconds to 1/e for struck timbres; 0 for held ones
};

// The recipe for one timbre. `attack` is a divisor for all voices and `release` for held ones, so
// these must be above zero; struck voices leave `release` at 0 because it isn't read for them.
struct Voice {
    std::array<Partial, 4> partials;
    bool held;      // pads and brass hold, then release; the rest ring out
    double attack;  // seconds
    double release;
};

Voice voiceOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Marimba:
            return {{{{1, 1, 0.45}, {4, 0.22, 0.06}, {9.9, 0.05, 0.02}, {2, 0.08, 0.2}}},
                    false,
                    0.002,
                    0};
        case Timbre::Bell:
            return {{{{1, 1, 1.4}, {2.76, 0.3, 0.5}, {5.4, 0.12, 0.25}, {8.93, 0.05, 0.12}}},
                    false,
                    0.003,
                    0};
        case Timbre::Pluck:
            return {
                {{{1, 1, 0.9}, {2, 0.35, 0.4}, {3, 0.15, 0.2}, {4, 0.05, 0.1}}}, false, 0.006, 0};
        case Timbre::Pad:
            // The two partials just off the fundamental beat against it, which makes the pad
            // shimmer: at 440 Hz they lie 1.76 Hz above and below.
            return {{{{1, 1, 0}, {1.004, 0.7, 0}, {0.996, 0.7, 0}, {2, 0.18, 0}}}, true, 1.1, 1.4};
        case Timbre::Brass:
            return {{{{1, 1, 0}, {2, 0.5, 0}, {3, 0.28, 0}, {4, 0.12, 0}}}, true, 0.04, 0.35};
        default:
            // Level 0 marks an unused slot, which the mixing loop skips.
            return {{{{1, 1, 0.09}, {2.1, 0.25, 0.03}, {0, 0, 1}, {0, 0, 1}}}, false, 0.003, 0};
    }
}

// A sine by rotation: two multiplies a sample instead of a call to sin().
struct Oscillator {
    double x = 1, y = 0, c = 1, s = 0;
    // Changes the step angle but keeps the point (x, y), so the pitch can move in mid-note without
    // a jump in the wave.
    void tune(double radiansPerSample) {
        c = std::cos(radiansPerSample);
        s = std::sin(radiansPerSample);
    }
    double next() {
        const double nx = x * c - y * s;
        y = x * s + y * c;
        x = nx;
        return y;
    }
    // Rounding slowly changes the radius; pull it back to 1.
    void renormalise() {
        // One Newton step towards 1 / radius, which avoids a square root. It works only near 1: a
        // squared radius of 1.0002 gives a factor of 0.9999.
        const double g = 1.5 - 0.5 * (x * x + y * y);
        x *= g;
        y *= g;
    }
};

// An S-shaped ramp, flat at 0 below the range and at 1 above it, so callers can pass times outside
// their fade. 0.25 gives 0.156.
double smooth(double x) {
    const double t = std::clamp(x, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

// `rate_` is at least 1, which keeps the divisions by it valid, and must be declared before
// `samples_`, whose length uses it. A negative length gives an empty buffer.
Mix::Mix(int sampleRate, double seconds, bool circular)
    : rate_(std::max(1, sampleRate)),
      circular_(circular),
      samples_(static_cast<std::size_t>(std::max(0.0, std::round(seconds * rate_)))) {}

void Mix::accumulate(std::int64_t index, float value) {
    const auto n = static_cast<std::int64_t>(samples_.size());
    if (n == 0) return;
    // The second remainder handles negative positions: with 100 samples, 103 becomes 3 and -2
    // becomes 98. The empty check comes first because a remainder by zero is undefined. Without
    // wrapping, positions outside the buffer are dropped.
    if (circular_ && (index < 0 || index >= n)) index = ((index % n) + n) % n;
    if (index < 0 || index >= n) return;
    samples_[static_cast<std::size_t>(index)] += value;
}

void Mix::add(const Tone& tone) {
    const Voice v = voiceOf(tone.timbre);
    const double dt = 1.0 / rate_;
    // Struck notes ring on for a while after their nominal length, held ones stop.
    const double length = v.held ? tone.duration : tone.duration + 0.05;
    const auto count = static_cast<std::int64_t>(length * rate_);
    const auto first = static_cast<std::int64_t>(std::llround(tone.start * rate_));
    const double twoPi = 2 * std::numbers::pi;
    const bool glides = tone.timbre == Timbre::Thud || tone.timbre == Timbre::Brass;
    std::array<Oscillator, 4> osc{};
    std::array<double, 4> fade{}, fadeStep{};
    for (std::size_t k = 0; k < v.partials.size(); ++k) {
        fade[k] = 1;
        // Multiplying by this factor once a sample gives an exponential decay without calling exp
        // each time. Decay 0 means a factor of 1, so held partials keep their level.
        fadeStep[k] = v.partials[k].decay > 0 ? std::exp(-dt / v.partials[k].decay) : 1.0;
    }
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) * dt;
        // A falling or wavering pitch is re-tuned every few samples, far finer than the ear.
        if (i % 32 == 0 && (glides || i == 0)) {
            double freq = tone.frequency;
            // A thud starts at 1.5 times its frequency and drops quickly: 100 Hz begins at 150 and
            // is near 118 after 25 ms.
            if (tone.timbre == Timbre::Thud) freq *= 1 + 0.5 * std::exp(-t / 0.025);
            if (tone.timbre == Timbre::Brass) {
                freq *= 1 + 0.004 * smooth(t / 0.3) * std::sin(twoPi * 5 * t);
            }
            for (std::size_t k = 0; k < osc.size(); ++k) {
                osc[k].tune(twoPi * freq * v.partials[k].ratio * dt);
                osc[k].renormalise();
            }
        }
        double env = std::min(1.0, t / v.attack);
        if (v.held) {
            // The release lies inside the duration, so the note reaches silence exactly at its
            // end. A pad of 3.9 s rises for 1.1 s, holds until 2.5 s and then fades for 1.4 s.
            env = smooth(t / v.attack) * smooth((tone.duration - t) / v.release);
        } else {
            env *= smooth((length - t) / 0.01);  // no click where the tail is cut
        }
        double sum = 0;
        for (std::size_t k = 0; k < v.partials.size(); ++k) {
            if (v.partials[k].level == 0) continue;
            sum += v.partials[k].level * fade[k] * osc[k].next();
            fade[k] *= fadeStep[k];
        }
        accumulate(first + i, static_cast<float>(sum * env * tone.gain));
    }
}

void Mix::add(const Burst& b) {
    const double dt = 1.0 / rate_;
    const auto count = static_cast<std::int64_t>(b.duration * rate_);
    const auto first = static_cast<std::int64_t>(std::llround(b.start * rate_));
    // Smoothing factors of two one-pole filters. The first removes what lies above `lowPassHz`;
    // subtracting the second's output then removes what lies below `highPassHz`. A high-pass of 0
    // gives factor 0 and takes nothing away.
    const double lowA = 1 - std::exp(-2 * std::numbers::pi * b.lowPassHz * dt);
    const double highA = 1 - std::exp(-2 * std::numbers::pi * b.highPassHz * dt);
    std::uint32_t state = b.seed * 2654435761u + 1;
    double low = 0, rumble = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits, whose pattern repeats less soon than the low ones, map to -1 up to
        // just under 1. The same seed gives the same noise.
        const double white = static_cast<double>(state >> 8) / (1u << 23) - 1.0;
        low += lowA * (white - low);
        rumble += highA * (low - rumble);
        const double t = static_cast<double>(i) * dt;
        // With an attack of 0 the first branch is not taken, so nothing is divided by zero;
        // `decay` must be above zero.
        double env = t < b.attack ? t / b.attack : std::exp(-(t - b.attack) / b.decay);
        env *= smooth((b.duration - t) / 0.004);
        accumulate(first + i, static_cast<float>((low - rumble) * env * b.gain));
    }
}

std::vector<std::int16_t> Mix::toPcm(float peak) const {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    const float target = std::clamp(peak, 0.0f, 1.0f) * 32767.0f;
    // A silent buffer gets scale 0 instead of a division by zero. With peak 0.25 and a loudest
    // sample of 0.5 the scale is 16383.5, and that sample becomes 8192.
    const float scale = loudest > 0 ? target / loudest : 0.0f;
    std::vector<std::int16_t> pcm(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        pcm[i] = static_cast<std::int16_t>(
            std::lround(std::clamp(samples_[i] * scale, -32767.0f, 32767.0f)));
    }
    return pcm;
}

}  // namespace art
