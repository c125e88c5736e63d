// Feeds arbitrary bytes to the local store's update check as its manifest, from a file as
// the game reads it. Whatever the bytes, it must not crash, and it either answers without
// a word or refuses the manifest with exactly one log line; a version it takes is plain
// digits and dots.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "FuzzFolder.h"
#include "platform/LocalDevice.h"
#include "platform/LocalStoreUpdate.h"

namespace {

struct NoDelivery : engine::ServiceDelivery {
    void after(double, std::function<void()>) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzFolder folder;
    const std::string path = folder.put("manifest.json", data, size);
    engine::Log log;
    engine::LocalDevice device(100, 100, true);
    NoDelivery delivery;
    engine::LocalStoreUpdate store(log, device, delivery, {path, "1.2.0", ""});
    const auto info = store.readInfo();
    const std::size_t lines = log.take().size();
    if (lines != (info ? 0u : 1u)) std::abort();
    if (info && info->availableVersion.find_first_not_of("0123456789.") != std::string::npos)
        std::abort();
    if (info && info->immediateAllowed && !info->updateAvailable) std::abort();
    return 0;
}
