/*
 * Compares the portable number reader and writer with the standard library's from_chars and
 * to_chars, which serve as the reference for accepted text, refused text and written digits.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

std::optional<double> fromChars(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use without reporting an error, so "1.5x"
    // is refused by the end check, while "1e999" is refused by its range error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> portable(const std::string& text) {
    double value = 0;
    if (!engine::readNumberPortable(text, value)) return std::nullopt;
    return value;
}

// The browser build reads settings and commands with the portable code: it must take and
// refuse what from_chars does.
TEST(NumberText, PortableReadingTakesAndRefusesWhatFromCharsDoes) {
    for (const std::string text :
         {"0", "12", "-3", "0.25", "-0.5", "1e-3", "1E3",  "1e+3", ".5", "5.",    "inf", "-inf",
          "",  "+1", " 1", "1 ",   "0x10", "1e",   "1.5x", "-",    "e5", "1e999", "--1", "1,5"}) {
        const auto expected = fromChars(text);
        const auto got = portable(text);
        EXPECT_EQ(got, expected) << '"' << text << '"';
    }
    // NaN does not equal itself, so it cannot go through the comparison above.
    double value = 0;
    EXPECT_TRUE(engine::readNumberPortable("nan", value));
    EXPECT_TRUE(std::isnan(value));
}

TEST(NumberText, PortableWritingIsTheShortestTextThatReadsBack) {
    for (float value : {16.0f / 9, 1.0f, 0.1f, 1.7f, -2.5f, 1e-7f, 123456.7f, 3.4e38f, 0.0f}) {
        char digits[32];
        // Without a precision, to_chars writes the shortest digits that read back. It adds no
        // terminator, so the string is built from both ends.
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        const std::string shortest(digits, end);
        const std::string portableText = engine::shortestTextPortable(value);
        EXPECT_EQ(portableText, shortest);
    }
}

}  // namespace
