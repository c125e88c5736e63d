/*
 * Converts setting texts to numbers at each request, leaving the stored text untouched. Both
 * getters return the fallback silently for an absent name, and report a present but unusable value
 * before falling back.
 */
#include "platform/Settings.h"

#include <cmath>
#include <string_view>

#include "platform/NumberText.h"

namespace engine {

namespace {

// The value without surrounding blanks and without a leading '+', which
// from_chars does not take but people write.
std::string_view numeral(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // "+5" becomes "5", but "+-5" keeps its plus so that it is not taken for -5. A lone "+" stays
    // as it is.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <typename Number>
bool parse(std::string_view text, Number& out) {
    text = numeral(text);
    if (text.empty()) return false;
    return readNumber(text, out);
}

}  // namespace

int Settings::integer(const std::string& name, int fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    int value = 0;
    if (parse(it->second, value)) return value;
    reportUnusable(name, "an integer");
    return fallback;
}

double Settings::number(const std::string& name, double fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    double value = 0;
    // Infinity and NaN count as unusable even when they parse, so callers get a finite value
    // unless their own fallback is not.
    if (parse(it->second, value) && std::isfinite(value)) return value;
    reportUnusable(name, "a number");
    return fallback;
}

void Settings::reportUnusable(const std::string& name, const char* expected) const {
    // The log is tested first, so a name met before reportTo() is not marked as reported and can
    // still be logged later.
    if (!log_ || !reported_.insert(name).second) return;
    log_->error("Setting \"" + name + "\" is not " + expected + "; its default is used");
}

}  // namespace engine
