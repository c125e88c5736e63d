// Feeds arbitrary bytes to the decryptor of "/save1.json" with the default key
// and IV, then reads whatever text comes out as the second record, the way a
// load does. Failures must be logged, never crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "records/RecordJson.h"
#include "records/Rijndael.h"
#include "records/saveDataScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    engine::Settings settings;
    Rijndael crypto(log, settings);
    std::string text =
        crypto.Decrypt(Rijndael::Bytes(data, data + size), saveDataScript::defaultKeyText);
    // Every failure leaves the empty text and exactly one "Error: " line.
    if (text.empty() && log.take().size() != 1) std::abort();
    if (!text.empty()) RecordJson::readGameValuesImp(text, log, "save1.json");
    return 0;
}
