/*
 * Converts floating-point numbers through the C library, checking what strtod would accept too
 * freely and trying precisions upwards when writing.
 */
#include "platform/NumberText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace engine {

bool readNumberPortable(std::string_view text, double& out) {
    if (text.empty()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool exponentSign = c == '+' && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E');
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == 'x' ||
            c == 'X' || (c == '+' && !exponentSign)) {
            return false;
        }
    }
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(copy.c_str(), &end);
    // Stopping short of the end means trailing characters, as in "12a".
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
    out = parsed;
    return true;
}

std::string shortestTextPortable(float value) {
    char digits[32];
    for (int precision = 1; precision < 9; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(digits, nullptr) == value) return digits;
    }
    // Nine significant digits identify any float, so this needs no read-back check.
    std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(value));
    return digits;
}

}  // namespace engine
