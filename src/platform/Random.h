#pragma once
// Seedable random numbers for the game (shuffles, layout choice, celebrations).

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
        return std::uniform_int_distribution<int>(a, b - 1)(generator_);
    }
    /// A uniform float in [0, 1).
    float value() { return rangeFloat(0.0f, 1.0f); }
    /// A uniform float in [a, b); a when b <= a.
    float rangeFloat(float a, float b) {
        if (b <= a) return a;
        float v = std::uniform_real_distribution<float>(a, b)(generator_);
        return v < b ? v : a;  // the distribution may round up to b
    }

  private:
    std::mt19937 generator_;
};

}  // namespace engine
