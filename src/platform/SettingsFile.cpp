/*
 * Finds the settings file and copies its usable members into a Settings object as text, leaving
 * number conversion to the Settings getters. Bad input is logged, not thrown to the caller.
 */
#include "platform/SettingsFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

std::string SettingsFile::defaultPath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // An unset, empty or relative value falls through to HOME.
    if (configHome && configHome[0] == '/')
        return std::string(configHome) + "/tripeaks/settings.json";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/tripeaks/settings.json";
    return {};
}

void SettingsFile::load(const std::string& path, Settings& settings, Log& log) {
    using nlohmann::json;
    std::error_code error;
    // With the error code argument, a path that cannot be examined does not throw and counts as
    // missing.
    if (path.empty() || !std::filesystem::exists(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Parsing with exceptions off yields a discarded value on bad syntax. A failed open yields the
    // same, so the object test below catches both.
    json document = in ? json::parse(text.str(), nullptr, false) : json(json::value_t::discarded);
    if (!document.is_object()) {
        log.error("The settings file " + path + " is not a JSON object; it is ignored");
        return;
    }
    for (const auto& [name, value] : document.items()) {
        if (value.is_string()) {
            settings.set(name, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            // The number 3 is stored as "3" and true as "true".
            settings.set(name, value.dump());
        } else {
            log.error("The settings file " + path + ": \"" + name +
                      "\" is not a text, number or boolean; it is ignored");
        }
    }
}

}  // namespace engine
