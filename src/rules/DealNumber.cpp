/*
 * Turns a deal number into a repeatable deck order: the number seeds the generator, so equal
 * numbers give equal deals.
 */
#include "rules/DealNumber.h"

#include <charconv>
#include <system_error>

#include "platform/Random.h"
#include "rules/DeckOrder.h"

std::optional<std::uint32_t> DealNumber::parse(std::string_view text) {
    std::uint32_t number = 0;
    // Ten digits can still exceed 32 bits, as 9999999999 does; from_chars then reports an error
    // and the text is refused.
    if (text.empty() || text.size() > 10) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !isValid(number))
        return std::nullopt;
    return number;
}

std::uint32_t DealNumber::draw(engine::Random& random) {
    // The upper bound of range is exclusive, hence the added 1.
    return static_cast<std::uint32_t>(
        random.range(static_cast<int>(kSmallest), static_cast<int>(kLargest) + 1));
}

std::vector<int> DealNumber::order(std::uint32_t number) {
    engine::Random random(number);
    std::vector<int> remaining(DeckOrder::kDeckSize);
    for (int v = 0; v < DeckOrder::kDeckSize; ++v) remaining[v] = v;
    std::vector<int> dealt;
    dealt.reserve(DeckOrder::kDeckSize);
    while (!remaining.empty()) {
        const int index = random.range(0, static_cast<int>(remaining.size()));
        dealt.push_back(remaining[index]);
        // Erasing keeps the remaining cards in order; swapping in the last one instead would
        // change the deal each number stands for.
        remaining.erase(remaining.begin() + index);
    }
    return dealt;
}
