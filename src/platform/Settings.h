#pragma once
// Values the game leaves to the installation (intervals, identifiers, the save
// file's key and IV texts). Read from the settings file, overridden by
// --setting NAME=VALUE. Components ask with their documented default.

#include <map>
#include <string>

namespace engine {

class Settings {
public:
    void set(const std::string& name, const std::string& value) { values_[name] = value; }
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    std::string text(const std::string& name, const std::string& fallback) const {
        auto it = values_.find(name);
        return it == values_.end() ? fallback : it->second;
    }
    /// The integer value, or `fallback` when absent or not an integer.
    int integer(const std::string& name, int fallback) const;
    double number(const std::string& name, double fallback) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace engine
