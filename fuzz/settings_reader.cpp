// Feeds arbitrary bytes to the settings file's reader, from a file as the game reads it.
// Whatever the bytes, it must not crash; a file it takes without a word must be one JSON
// object whose every member became a setting, and one it refuses adds no setting at all.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "platform/JsonText.h"
#include "platform/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzFolder folder;
    const std::string path = folder.put("settings.json", data, size);
    engine::Log log;
    engine::Settings settings;
    engine::SettingsFile::load(path, settings, log);
    const bool quiet = log.take().empty();
    if (size > engine::SettingsFile::kMaxBytes) return 0;  // refused unread
    const nlohmann::json document =
        engine::readJson(std::string(reinterpret_cast<const char*>(data), size)).value;
    if (!document.is_object()) {
        if (quiet) std::abort();
        return 0;
    }
    for (const auto& [name, value] : document.items()) {
        const bool usable = value.is_string() || value.is_number() || value.is_boolean();
        if (settings.has(name) != usable) std::abort();
        if (quiet && !usable) std::abort();
    }
    return 0;
}
