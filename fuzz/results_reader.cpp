// Feeds arbitrary bytes to the queue of results waiting for the game services as its
// results.json. Whatever the bytes, it must not crash, and it must lose nothing: when it
// could not take the file whole (it logged why), the bytes are still in the folder after
// its next write; when it took the file without a word, every queued result is in it, in
// order, and a restart after that write gives them back with the new one last.

#include <cstddef>
#include <cstdint>
#include <string>

#include "KeptOrWhole.h"
#include "platform/ResultQueue.h"

namespace {

constexpr const char* kWritten = "fuzz-written-key-0001";

// Every entry of the queue the file's text lists, as the queue holds it; empty when the text
// is no queue or the queue lacks one of its entries.
std::string entriesOf(const engine::ResultQueue& queue, const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("results") || !document["results"].is_array())
        return {};
    const nlohmann::json& listed = document["results"];
    if (queue.entries().size() < listed.size()) return {};
    std::string entries = ".";
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const engine::ResultQueue::Entry& entry = queue.entries()[i];
        if (!listed[i].is_object() || listed[i].value("key", std::string()) != entry.key ||
            listed[i].value("body", std::string()) != entry.body)
            return {};
        entries += entry.key + "=" + entry.body + ";";
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzFolder folder;
    checkKeptOrWhole<engine::ResultQueue>(
        folder, "results.json", data, size, entriesOf,
        [](engine::ResultQueue& queue) {
            queue.add({kWritten, "{}"});
        },
        [](const engine::ResultQueue& queue) {
            return !queue.empty() && queue.entries().back().key == kWritten;
        });
    return 0;
}
