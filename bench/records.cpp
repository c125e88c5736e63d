// The cost of the save files: a mid-deal game record to JSON text and back, and
// the second record encrypted and decrypted, plus a whole save and load of both
// files through the data folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "platform/LocalStorage.h"
#include "records/RecordJson.h"
#include "records/saveDataScript.h"

namespace {

// A record as a save in the middle of a deal leaves it: every array filled.
GameValues midDealRecord() {
    GameValues record = GameValues::firstRun();
    record.saveValue = 1;
    record.replaySaveArray.resize(52);
    std::iota(record.replaySaveArray.begin(), record.replaySaveArray.end(), 0);
    record.cardPositionSaveArray = record.replaySaveArray;
    record.SideCardSaveArray = {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};
    record.OpenCardSaveArray = {3, 17, 25, 40, 44, 12, 9};
    record.UndoSaveArray = {44, 45, 46, 47, 48, 49, 50, 27, 26};
    record.topCardsOpenStatusSaveArray.assign(28, 0);
    record.ScoreKeeperArray = {100, 200, 300, 100};
    return record;
}

void GameRecordToJson(benchmark::State& state) {
    const GameValues record = midDealRecord();
    for (auto _ : state) benchmark::DoNotOptimize(RecordJson::write(record));
}
BENCHMARK(GameRecordToJson);

void GameRecordFromJson(benchmark::State& state) {
    const std::string text = RecordJson::write(midDealRecord());
    engine::Log log;
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordJson::readGameValues(text, log, "save.json"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(GameRecordFromJson);

void SecondRecordEncrypt(benchmark::State& state) {
    engine::Log log;
    engine::Settings settings;
    Rijndael crypto(log, settings);
    const std::string text = RecordJson::write(GameValuesImp{1234, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(crypto.Encrypt(text, saveDataScript::defaultKeyText));
}
BENCHMARK(SecondRecordEncrypt);

void SecondRecordDecrypt(benchmark::State& state) {
    engine::Log log;
    engine::Settings settings;
    Rijndael crypto(log, settings);
    const auto bytes =
        crypto.Encrypt(RecordJson::write(GameValuesImp{1234, 0}), saveDataScript::defaultKeyText);
    for (auto _ : state)
        benchmark::DoNotOptimize(crypto.Decrypt(bytes, saveDataScript::defaultKeyText));
}
BENCHMARK(SecondRecordDecrypt);

// Both files as the game saves and loads them: atomic writes, each flushed to disk,
// so this figure is mostly the file system's.
void SaveAndLoadBothFiles(benchmark::State& state) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "tripeaks-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::LocalStorage storage(folder);
    engine::Log log;
    engine::Settings settings;
    const GameValues record = midDealRecord();
    const std::string savePath = folder + "/save.json";
    const std::string savePathImp = folder + "/save1.json";
    for (auto _ : state) {
        saveDataScript writer(storage, log, settings);
        writer.SaveDataWithEnc(GameValuesImp{1234, 0}, savePathImp);
        writer.SaveData(record, savePath);
        saveDataScript reader(storage, log, settings);
        benchmark::DoNotOptimize(reader.LoadData(savePath));
        benchmark::DoNotOptimize(reader.LoadDataWithEnc(savePathImp));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveAndLoadBothFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
