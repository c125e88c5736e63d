// Feeds arbitrary text to the readers of both records. Whatever the bytes, the
// reader must neither crash nor leak, and a record it accepts must write out
// to text that reads back as the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/RecordJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    auto game = RecordJson::readGameValues(text, log, "save.json");
    if (game.record) {
        auto again = RecordJson::readGameValues(RecordJson::write(*game.record), log, "save.json");
        if (!again.record || !(*again.record == *game.record)) std::abort();
    }
    auto imp = RecordJson::readGameValuesImp(text, log, "save1.json");
    if (imp.record) {
        auto again =
            RecordJson::readGameValuesImp(RecordJson::write(*imp.record), log, "save1.json");
        if (!again.record || !(*again.record == *imp.record)) std::abort();
    }
    return 0;
}
