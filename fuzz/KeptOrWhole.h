#pragma once
// What the fuzzers of the files the game also writes check, whatever the bytes: a reader
// that could not take its file whole (it logged why) leaves the bytes in the folder after
// its next write; one that took the file without a word holds all of it, and a restart
// after that write gives it all back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzFolder.h"
#include "platform/JsonText.h"
#include "platform/LocalStorage.h"
#include "platform/Log.h"

/// `taken(reader, document)` says what the reader holds of the file's JSON `document` (empty
/// when it lacks some of it), `write(reader)` makes it write its file once, and
/// `written(reader)` whether a reader made afresh holds that write.
template <class Reader, class Taken, class Write, class Written>
void checkKeptOrWhole(FuzzFolder& folder, const char* name, const std::uint8_t* data,
                      std::size_t size, Taken taken, Write write, Written written) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    folder.put(name, data, size);
    engine::LocalStorage storage(folder.path);
    engine::Log log;
    const nlohmann::json document = engine::readJson(bytes).value;
    std::string before;
    {
        Reader reader(storage, log);
        before = taken(reader, document);
        write(reader);
    }
    if (!log.take().empty()) {
        if (!folder.holds(bytes)) std::abort();
        return;
    }
    if (before.empty()) std::abort();
    const Reader again(storage, log);
    if (taken(again, document) != before || !written(again)) std::abort();
}
