/*
 * Checks a small key-value store by what it leaves on disk and in the log. Each test opens a store
 * over a temporary folder, changes or damages preferences.json, then opens the store again or
 * reads the folder directly. The fixture shares one folder, storage and log among the stores of a
 * test, so a second store sees only what the first one wrote to disk.
 */
#include "platform/LocalPreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/LocalStorage.h"
#include "support/ReadFile.h"
#include "support/TempFolder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A fixed clock makes the names of set-aside files predictable: this time is 10:45:00 UTC on 23
// December 2026, hence the suffix 20261223-104500 expected below.
std::chrono::system_clock::time_point fixedNow() {
    return std::chrono::system_clock::from_time_t(1798022700);
}

class LocalPreferencesTest : public ::testing::Test {
  protected:
    // Declared before the storage, whose initializer reads folder.path.
    TempFolder folder;
    engine::LocalStorage storage{folder.path};
    engine::Log log;

    engine::LocalPreferences open() { return engine::LocalPreferences(storage, log, fixedNow); }
};

TEST_F(LocalPreferencesTest, EveryChangeSurvivesIntoTheNextRun) {
    {
        auto preferences = open();
        EXPECT_FALSE(preferences.hasKey("Game_Installed"));
        preferences.setString("Game_Installed", "True");
        preferences.setInt("update3.0", 1);
        preferences.setInt("update2.0", 1);
        preferences.deleteKey("update2.0");
        // Deleting an absent key must pass quietly; the log is checked to be empty at the end.
        preferences.deleteKey("never there");
    }
    auto preferences = open();
    EXPECT_EQ(preferences.getString("Game_Installed"), "True");
    EXPECT_EQ(preferences.getInt("update3.0"), 1);
    EXPECT_FALSE(preferences.hasKey("update2.0"));
    EXPECT_THAT(folder.entries(), ElementsAre("preferences.json"));
    EXPECT_EQ(readFile(folder.path + "/preferences.json"),
              R"({"Game_Installed":"True","update3.0":1})");
    EXPECT_TRUE(log.take().empty());
}

TEST_F(LocalPreferencesTest, AValueIsOnlyGivenAsTheTypeItWasStoredAs) {
    auto preferences = open();
    preferences.setString("text", "7");
    preferences.setInt("number", 7);
    EXPECT_EQ(preferences.getInt("text"), std::nullopt);
    EXPECT_EQ(preferences.getString("number"), std::nullopt);
    preferences.setInt("text", -3);  // a new value replaces the old one, type and all
    EXPECT_EQ(preferences.getInt("text"), -3);
    // The first store is still alive here, so the value must reach the disk with setInt, not when
    // the store is destroyed.
    EXPECT_EQ(open().getInt("text"), -3);
}

TEST_F(LocalPreferencesTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    ASSERT_TRUE(storage.write(folder.path + "/preferences.json", R"({"Game_Installed":)"));
    auto preferences = open();
    EXPECT_FALSE(preferences.hasKey("Game_Installed"));
    auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].text, HasSubstr("preferences.json.damaged-20261223-104500"));
    // No new preferences.json appears merely from opening the store.
    EXPECT_THAT(folder.entries(), ElementsAre("preferences.json.damaged-20261223-104500"));
}

// The next write would drop what could not be read: the file as it was is kept first.
TEST_F(LocalPreferencesTest, MembersOfOtherTypesAreSkippedAndTheFileAsItWasIsKept) {
    // An array, 2^32 (one past the largest unsigned 32-bit value) and a fraction are neither int
    // nor string, so b, d and e are skipped.
    const std::string text = R"({"a":1,"b":[1],"c":"x","d":4294967296,"e":1.5})";
    ASSERT_TRUE(storage.write(folder.path + "/preferences.json", text));
    auto preferences = open();
    EXPECT_EQ(preferences.getInt("a"), 1);
    EXPECT_EQ(preferences.getString("c"), "x");
    for (const char* key : {"b", "d", "e"}) EXPECT_FALSE(preferences.hasKey(key)) << key;
    auto lines = log.take();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[3].text, HasSubstr("kept as preferences.json.damaged-20261223-104500"));
    preferences.setInt("a", 2);
    EXPECT_EQ(readFile(folder.path + "/preferences.json.damaged-20261223-104500"), text);
    EXPECT_EQ(readFile(folder.path + "/preferences.json"), R"({"a":2,"c":"x"})");
}

}  // namespace
