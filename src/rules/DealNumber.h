#pragma once
// Deal numbers: every new deal is the shuffle of a seeded random source, and the seed is
// the deal's number, so a number deals the same cards again on any machine.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

struct DealNumber {
    /// Numbers the game hands out and accepts: 1 .. kLargest (at most nine digits).
    static constexpr std::uint32_t kSmallest = 1;
    static constexpr std::uint32_t kLargest = 999'999'999;

    /// True for a number the game accepts.
    static constexpr bool isValid(std::uint32_t number) {
        return number >= kSmallest && number <= kLargest;
    }
    /// The number written in `text` (decimal digits only), when it is valid.
    static std::optional<std::uint32_t> parse(std::string_view text);
    /// A fresh number drawn from `random`.
    static std::uint32_t draw(engine::Random& random);
    /// The deal of `number`: entry p is the card value dealt to position p. Each card is
    /// taken from the values not yet dealt, at a uniform index drawn from a source seeded
    /// with the number.
    static std::vector<int> order(std::uint32_t number);
};
