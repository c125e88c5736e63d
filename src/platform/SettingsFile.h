#pragma once
// The settings file: one flat JSON object of setting names and values in the
// config folder, e.g. {"advertInterval":3,"storeAddress":"https://..."}.
// Texts are taken as they are, numbers and true/false as their JSON text.

#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace engine {

class SettingsFile {
  public:
    /// Larger files are ignored (a settings file is a few hundred bytes).
    static constexpr std::uintmax_t kMaxBytes = 64 * 1024;

    /// $XDG_CONFIG_HOME/tripeaks/settings.json when that variable holds an absolute
    /// path, else ~/.config/tripeaks/settings.json (empty when HOME is unset too).
    static std::string defaultPath();

    /// Adds every setting of the file at `path` to `settings` (later --setting
    /// values are meant to be applied after this, so they win). A missing file adds
    /// nothing; one that is not a small regular file, or is damaged, is logged and ignored
    /// whole, and left as it is (the game never writes it); a member that is not a
    /// text, number or boolean is logged by name and skipped. Values are never logged.
    static void load(const std::string& path, Settings& settings, Log& log);
};

}  // namespace engine
