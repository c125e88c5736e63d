// Feeds arbitrary bytes to the preference store as its preferences.json. Whatever the
// bytes, the store must not crash, and it must lose nothing: when it could not take the
// file whole (it logged why), the bytes are still in the folder after its next write;
// when it took the file without a word, the file was one JSON object, every member of it
// is in the store, and a restart after that write gives back every value.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KeptOrWhole.h"
#include "platform/LocalPreferences.h"

namespace {

constexpr const char* kWritten = "fuzz.written";

// Every member of `document` with the value the store holds for it; empty when the store
// lacks one.
std::string valuesOf(const engine::LocalPreferences& preferences, const nlohmann::json& document) {
    std::string values;
    for (const auto& [key, value] : document.items()) {
        if (key == kWritten) continue;
        if (auto n = preferences.getInt(key)) {
            values += key + "=" + std::to_string(*n) + ";";
        } else if (auto s = preferences.getString(key)) {
            values += key + "=\"" + *s + "\";";
        } else {
            return {};
        }
    }
    return values + ".";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzFolder folder;
    checkKeptOrWhole<engine::LocalPreferences>(
        folder, "preferences.json", data, size,
        [](const engine::LocalPreferences& preferences, const nlohmann::json& document) {
            return document.is_object() ? valuesOf(preferences, document) : std::string();
        },
        [](engine::LocalPreferences& preferences) { preferences.setInt(kWritten, 1); },
        [](const engine::LocalPreferences& preferences) {
            return preferences.getInt(kWritten) == 1;
        });
    return 0;
}
