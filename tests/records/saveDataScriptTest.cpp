/*
 * Exercises saving and loading of the two record files in a temporary folder: save.json as plain
 * JSON and save1.json encrypted. The fixture gives each test its own folder, log and settings, and
 * store() builds a new object over them, so a record passes from one store to the next only
 * through its file. The put and contents helpers go around the record code to plant and inspect
 * raw bytes. A missing file and a damaged one both load as no record; they differ in the log and
 * in the copy kept under a stamped name.
 */
#include "records/saveDataScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/LocalStorage.h"
#include "records/RecordJson.h"
#include "support/TempFolder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// 2026-12-23 10:45:00 UTC: damaged files are stamped with this time.
std::chrono::system_clock::time_point fixedNow() {
    return std::chrono::system_clock::from_time_t(1798022700);
}

class SaveDataScriptTest : public ::testing::Test {
  protected:
    // Declared first because members are built in this order: storage and both paths are made from
    // folder.path.
    TempFolder folder;
    engine::LocalStorage storage{folder.path};
    engine::Log log;
    engine::Settings settings;
    const std::string savePath = folder.path + "/save.json";
    const std::string savePathImp = folder.path + "/save1.json";

    // The fixed clock makes the names of files set aside predictable: they end in
    // .damaged-20261223-104500.
    saveDataScript store() { return saveDataScript(storage, log, settings, fixedNow); }

    // A file that cannot be read comes back as "<missing>", so a comparison fails with a readable
    // text instead of a crash.
    std::string contents(const std::string& name) {
        engine::FileRead file =
            storage.read(folder.path + "/" + name, saveDataScript::kMaxFileBytes);
        return file.ok() ? file.bytes : "<missing>";
    }
    void put(const std::string& name, const std::string& bytes) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(storage.write(folder.path + "/" + name, bytes));
    }
    std::vector<std::string> logText() {
        std::vector<std::string> lines;
        for (auto& line : log.take()) lines.push_back(line.text);
        return lines;
    }
};

TEST_F(SaveDataScriptTest, SavedRecordsLoadBackEqual) {
    GameValues game = GameValues::firstRun();
    game.saveValue = 1;
    game.UndoSaveArray = {12, 51, 3};
    game.Rated = true;
    store().SaveDataWithEnc(GameValuesImp{12, 5}, savePathImp);
    store().SaveData(game, savePath);

    EXPECT_EQ(contents("save.json"), RecordJson::write(game));
    // The JSON text has 32 characters, an exact multiple of the 16-byte block, so a whole block of
    // padding is added: 32 + 16 = 48.
    EXPECT_EQ(contents("save1.json").size(), 48u);
    auto loader = store();
    EXPECT_EQ(loader.LoadData(savePath), game);
    EXPECT_EQ(loader.LoadDataWithEnc(savePathImp), (GameValuesImp{12, 5}));
    EXPECT_TRUE(loader.CheckForFileExistance(savePath));
    EXPECT_THAT(logText(), IsEmpty());
    // The list must match exactly, so it also shows that saving leaves no temporary file behind.
    EXPECT_THAT(folder.entries(), ElementsAre("save.json", "save1.json"));
}

TEST_F(SaveDataScriptTest, EncryptedFileIsTheSameForTheSameRecord) {
    store().SaveDataWithEnc(GameValuesImp{}, savePathImp);
    const std::string first = contents("save1.json");
    // The default record's text has 31 characters and takes one byte of padding. The size leaves
    // no room for anything stored beside the text, and the second save must give the same bytes.
    EXPECT_EQ(first.size(), 32u);
    store().SaveDataWithEnc(GameValuesImp{}, savePathImp);
    EXPECT_EQ(contents("save1.json"), first);
}

TEST_F(SaveDataScriptTest, MissingFilesAreAFirstStartNotAnError) {
    auto loader = store();
    EXPECT_EQ(loader.LoadData(savePath), std::nullopt);
    EXPECT_EQ(loader.LoadDataWithEnc(savePathImp), std::nullopt);
    EXPECT_FALSE(loader.CheckForFileExistance(savePath));
    EXPECT_THAT(logText(), IsEmpty());
}

TEST_F(SaveDataScriptTest, AHandEditedNumberIsReadAtTheNextStart) {
    std::string text = RecordJson::write(GameValues::firstRun());
    // The 18 is the length of the text searched for, quotes and colon included. The search relies
    // on a first-run record having 0 here.
    text.replace(text.find("\"FlowerTotalWin\":0"), 18, "\"FlowerTotalWin\":17");
    put("save.json", text);
    EXPECT_EQ(store().LoadData(savePath)->FlowerTotalWin, 17);
}

class DamagedSaveJson : public SaveDataScriptTest,
                        public ::testing::WithParamInterface<const char*> {};

// The damaged file is kept under a new name, the other file is left alone, and
// the caller gets no record, so the game starts fresh without overwriting it.
TEST_P(DamagedSaveJson, IsSetAsideAndLogged) {
    store().SaveDataWithEnc(GameValuesImp{4, 0}, savePathImp);
    const std::string encrypted = contents("save1.json");
    put("save.json", GetParam());

    EXPECT_EQ(store().LoadData(savePath), std::nullopt);

    EXPECT_THAT(folder.entries(), ElementsAre("save.json.damaged-20261223-104500", "save1.json"));
    EXPECT_EQ(contents("save.json.damaged-20261223-104500"), GetParam());
    EXPECT_EQ(contents("save1.json"), encrypted);
    auto lines = logText();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith("save.json is damaged"));
    EXPECT_THAT(lines[0], HasSubstr("save.json.damaged-20261223-104500"));
    EXPECT_EQ(store().LoadDataWithEnc(savePathImp), (GameValuesImp{4, 0}));
}

// An empty file counts as damaged, unlike a missing one. 17 and null are valid JSON, but no
// object.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedSaveJson,
                         ::testing::Values("", "{\"Sound\":1,\"Mus", "[0,1,2]", "17", "null",
                                           "\x01\x02garbage"));

TEST_F(SaveDataScriptTest, ASecondDamageInTheSameSecondKeepsBothCopies) {
    put("save.json", "first");
    store().LoadData(savePath);
    put("save.json", "second");
    store().LoadData(savePath);
    EXPECT_EQ(contents("save.json.damaged-20261223-104500"), "first");
    // The fixed clock gives both files the same stamp, so the second needs the added -2 to keep
    // from replacing the first.
    EXPECT_EQ(contents("save.json.damaged-20261223-104500-2"), "second");
}

// The record is read with the faulty member at its default, and the file as it was is
// kept aside before any save can replace it, so the player's value is never lost.
TEST_F(SaveDataScriptTest, WrongMemberTypesKeepTheRestOfTheStatisticsAndACopyOfTheFile) {
    const std::string text = R"({"FlowerTotalWin":8,"BestMin":"fast","Sound":1})";
    put("save.json", text);
    auto record = store().LoadData(savePath);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->FlowerTotalWin, 8);
    EXPECT_EQ(record->BestMin, 60);
    EXPECT_EQ(record->Sound, 1);
    // The fault is logged first, then the name of the copy. Here save.json is copied, not renamed,
    // because its record is still in use.
    EXPECT_THAT(logText(), ElementsAre(HasSubstr("\"BestMin\""),
                                       HasSubstr("kept as save.json.damaged-20261223-104500")));
    EXPECT_EQ(contents("save.json"), text);
    EXPECT_EQ(contents("save.json.damaged-20261223-104500"), text);
}

// The parameter names the damage, and the test body picks the change by that name. A name without
// a branch there would leave the file intact, and the test would fail because the record loads.
class DamagedSave1Json : public SaveDataScriptTest,
                         public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedSave1Json, LogsAnErrorIsSetAsideAndLeavesTheGameRecordAlone) {
    store().SaveData(GameValues::firstRun(), savePath);
    const std::string plain = contents("save.json");
    saveDataScript writer = store();
    std::string bytes;
    if (GetParam() == "other key") {
        // The key is changed on this writer alone; the load below uses a new store with the usual
        // key. It has 32 characters, as a key of unusable length would make the save fail and
        // write nothing.
        writer.JSON_ENCRYPTED_KEY = "Zw7!zR2p@Lm9#Vt4$Hx6%Nb8^Kc3&Jd5";
        writer.SaveDataWithEnc(GameValuesImp{30, 0}, savePathImp);
        bytes = contents("save1.json");
    } else {
        writer.SaveDataWithEnc(GameValuesImp{30, 0}, savePathImp);
        bytes = contents("save1.json");
        // The intact file has 48 bytes: 32 of text and a block of padding. "truncated" drops that
        // last block but keeps whole blocks, "odd length" leaves 47 bytes, which is no multiple of
        // 16, and "bit flipped" changes byte 31, the last one before the padding block.
        if (GetParam() == "truncated") bytes.resize(bytes.size() - 16);
        if (GetParam() == "odd length") bytes.pop_back();
        if (GetParam() == "bit flipped") bytes[bytes.size() - 17] ^= 0x40;
        if (GetParam() == "garbled text") bytes[0] ^= 0x01;  // decrypts, but not to JSON
        if (GetParam() == "empty") bytes.clear();
        put("save1.json", bytes);
    }

    EXPECT_EQ(store().LoadDataWithEnc(savePathImp), std::nullopt);

    auto lines = logText();
    ASSERT_FALSE(lines.empty());
    // Garbled text gets through decryption and fails only as JSON, so no decryption error comes
    // before the line about the damaged file.
    if (GetParam() != "garbled text") {
        EXPECT_THAT(lines[0], StartsWith("Error: "));
    }
    EXPECT_THAT(lines.back(), StartsWith("save1.json is damaged"));
    for (const auto& line : lines)
        EXPECT_THAT(line, Not(HasSubstr(saveDataScript::defaultKeyText)));
    EXPECT_THAT(folder.entries(), ElementsAre("save.json", "save1.json.damaged-20261223-104500"));
    EXPECT_EQ(contents("save1.json.damaged-20261223-104500"), bytes);
    EXPECT_EQ(contents("save.json"), plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSave1Json,
                         ::testing::Values("other key", "truncated", "odd length", "bit flipped",
                                           "garbled text", "empty"),
                         [](const auto& info) {
                             // Test names in gtest may hold only letters, digits and underscores,
                             // so "other key" becomes other_key.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(SaveDataScriptTest, KeyTextIsASettingAndAFailedEncryptionWritesNothing) {
    store().SaveDataWithEnc(GameValuesImp{2, 0}, savePathImp);
    const std::string before = contents("save1.json");

    // Twelve characters make no Rijndael key, which needs 16, 24 or 32 bytes. The save must fail
    // before it touches the file, so the earlier record stays byte for byte, and the log must not
    // repeat the key text.
    settings.set(saveDataScript::keySetting, "short-secret");
    EXPECT_FALSE(store().SaveDataWithEnc(GameValuesImp{3, 0}, savePathImp));
    EXPECT_EQ(contents("save1.json"), before);
    auto lines = logText();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith("Error: "));
    EXPECT_THAT(lines[0], Not(HasSubstr("short-secret")));

    settings.set(saveDataScript::keySetting, "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(store().SaveDataWithEnc(GameValuesImp{3, 0}, savePathImp));
    EXPECT_EQ(store().LoadDataWithEnc(savePathImp), (GameValuesImp{3, 0}));
    // The file was last written under the other key. Going back to the default makes it
    // unreadable, so changing this setting gives up the record saved before.
    settings.set(saveDataScript::keySetting, saveDataScript::defaultKeyText);
    EXPECT_EQ(store().LoadDataWithEnc(savePathImp), std::nullopt);
}

}  // namespace
