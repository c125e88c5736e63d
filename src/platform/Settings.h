#pragma once
// Values the game leaves to the installation (intervals, identifiers, the save
// file's key and IV texts). Read from the settings file, overridden by
// --setting NAME=VALUE. Components ask with their documented default.

#include <map>
#include <set>
#include <string>

#include "platform/Log.h"

namespace engine {

class Settings {
  public:
    /// Sets `name` to `value`, replacing an earlier value (the last one given wins).
    void set(const std::string& name, const std::string& value) { values_[name] = value; }
    /// Whether `name` has a value.
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    /// The value of `name` as given, or `fallback` when it has none.
    std::string text(const std::string& name, const std::string& fallback) const {
        auto it = values_.find(name);
        return it == values_.end() ? fallback : it->second;
    }
    /// The integer value (decimal, optional sign, surrounding blanks allowed), or
    /// `fallback` when absent, not an integer or outside the range of int.
    int integer(const std::string& name, int fallback) const;
    /// The finite decimal number value, or `fallback` when absent or not one.
    double number(const std::string& name, double fallback) const;

    /// From now on, a value that is present but unusable as a number is logged to
    /// `log` once per setting (by name only; values are never logged).
    void reportTo(Log& log) { log_ = &log; }

  private:
    void reportUnusable(const std::string& name, const char* expected) const;

    std::map<std::string, std::string> values_;
    Log* log_ = nullptr;
    mutable std::set<std::string> reported_;
};

}  // namespace engine
