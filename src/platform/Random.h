#pragma once
// Seedable random numbers for the game (shuffles, layout choice, celebrations). The numbers
// for a seed are the same with every standard library (the standard fixes mt19937's output
// but not how a distribution turns it into a range), so a seed deals the same cards in the
// native and the browser build.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint32_t seed = 5489u) : generator_(seed) {}
    void seed(std::uint32_t seed) { generator_.seed(seed); }
    /// A uniform integer in [a, b); a when b <= a.
    int range(int a, int b) {
        if (b <= a) return a;
        // Lemire's multiply-and-reject: the high half of a 32x32-bit product is uniform in
        // [0, span) once the low halves below 2^32 mod span are rejected.
        const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
        const std::uint32_t threshold = (0u - span) % span;
        while (true) {
            const std::uint64_t product = static_cast<std::uint64_t>(generator_()) * span;
            if (static_cast<std::uint32_t>(product) >= threshold) {
                return static_cast<int>(a + static_cast<std::int64_t>(product >> 32));
            }
        }
    }
    /// A uniform float in [0, 1).
    float value() { return rangeFloat(0.0f, 1.0f); }
    /// A uniform float in [a, b); a when b <= a.
    float rangeFloat(float a, float b) {
        if (b <= a) return a;
        // 24 random bits: every float in [0, 1) that far apart is equally likely.
        const float unit = static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
        const float v = a + unit * (b - a);
        return v < b ? v : a;  // the sum may round up to b
    }

  private:
    std::mt19937 generator_;
};

}  // namespace engine
