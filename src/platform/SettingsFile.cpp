/*
 * Finds the per-user settings path and copies a flat JSON object's members into Settings as text,
 * logging whatever it cannot use.
 */
#include "platform/SettingsFile.h"

#include <cstdlib>

#include "platform/JsonText.h"
#include "platform/SmallFile.h"

namespace engine {

std::string SettingsFile::defaultPath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // An empty or relative value falls through to HOME, so the result never depends on the working
    // directory.
    if (configHome && configHome[0] == '/')
        return std::string(configHome) + "/tripeaks/settings.json";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/tripeaks/settings.json";
    return {};
}

void SettingsFile::load(const std::string& path, Settings& settings, Log& log) {
    if (path.empty()) return;
    const FileRead file = readSmallFile(path, kMaxBytes);
    if (file.status == FileRead::Status::missing) return;
    if (!file.ok()) {
        log.error("The settings file " + path + " is ignored: " + file.reason);
        return;
    }
    const JsonRead document = readJson(file.bytes);
    // Text that failed to parse is also turned away here; the message then carries the parser's
    // problem instead.
    if (!document.value.is_object()) {
        log.error("The settings file " + path + " is ignored: it is " +
                  (document ? "not a JSON object" : document.problem));
        return;
    }
    for (const auto& [name, value] : document.value.items()) {
        if (value.is_string()) {
            settings.set(name, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            // dump() turns 3 into "3" and true into "true"; on a string it would add quotes and
            // escapes, hence get above.
            settings.set(name, value.dump());
        } else {
            log.error("The settings file " + path + ": \"" + name +
                      "\" is not a text, number or boolean; it is ignored");
        }
    }
}

}  // namespace engine
