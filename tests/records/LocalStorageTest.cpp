#include "platform/LocalStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "EnvironmentVariable.h"
#include "support/TempFolder.h"

namespace {

using ::testing::ElementsAre;

TEST(LocalStorage, WritesReplaceTheWholeFileAndLeaveNoTemporaryFile) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path + "/");
    EXPECT_EQ(storage.dataFolder(), folder.path);
    const std::string path = folder.path + "/save.json";

    ASSERT_TRUE(storage.write(path, std::string("a long first version\0with a zero", 32)));
    ASSERT_TRUE(storage.write(path, "short"));
    EXPECT_EQ(storage.read(path), "short");
    EXPECT_THAT(folder.entries(), ElementsAre("save.json"));

    ASSERT_TRUE(storage.write(path, ""));
    EXPECT_EQ(storage.read(path), "");
    EXPECT_TRUE(storage.remove(path));
    EXPECT_FALSE(storage.exists(path));
    EXPECT_EQ(storage.read(path), std::nullopt);
    EXPECT_THAT(folder.entries(), ::testing::IsEmpty());
}

// A reader holding the old file (here a second link to it) still sees the old
// text whole: the new text arrives as a new file renamed into place, never by
// rewriting the old one in place.
TEST(LocalStorage, AWriteReplacesTheFileInsteadOfRewritingIt) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path);
    const std::string path = folder.path + "/save.json";
    ASSERT_TRUE(storage.write(path, "old text"));
    std::filesystem::create_hard_link(path, folder.path + "/held");
    ASSERT_TRUE(storage.write(path, "new"));
    EXPECT_EQ(storage.read(path), "new");
    EXPECT_EQ(storage.read(folder.path + "/held"), "old text");
}

TEST(LocalStorage, AFailedWriteLeavesNoTemporaryFileBehind) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path);
    // A folder where the file should go: the final rename cannot replace it.
    std::filesystem::create_directory(folder.path + "/save.json");
    EXPECT_FALSE(storage.write(folder.path + "/save.json", "data"));
    EXPECT_THAT(folder.entries(), ElementsAre("save.json"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path + "/save.json"));
}

TEST(LocalStorage, CreatesItsFolder) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path + "/nested/data");
    EXPECT_TRUE(storage.write(folder.path + "/nested/data/save.json", "x"));
}

TEST(LocalStorage, RefusesPathsOutsideItsFolder) {
    TempFolder outer;
    engine::LocalStorage storage(outer.path + "/data");
    const std::string folder = storage.dataFolder();
    for (const std::string& path :
         {outer.path + "/escape.json", folder + "/../escape.json", folder + "/./save.json",
          folder + "x/save.json", folder, folder + "/", std::string("relative.json")}) {
        EXPECT_FALSE(storage.write(path, "x")) << path;
        EXPECT_FALSE(storage.exists(path)) << path;
    }
    EXPECT_THAT(outer.entries(), ElementsAre("data"));
    ASSERT_TRUE(storage.write(folder + "/save.json", "x"));
    EXPECT_FALSE(storage.rename(folder + "/save.json", outer.path + "/moved.json"));
    EXPECT_TRUE(storage.exists(folder + "/save.json"));
}

TEST(LocalStorage, DefaultFolderFollowsTheDesktopConventions) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/data", "/home/p", "/x/data/tripeaks"},
        {nullptr, "/home/p", "/home/p/.local/share/tripeaks"},
        {"relative/data", "/home/p", "/home/p/.local/share/tripeaks"},
        {"", "/home/p", "/home/p/.local/share/tripeaks"},
        {nullptr, nullptr, "./tripeaks-data"},
    };
    for (const auto& c : cases) {
        EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(engine::LocalStorage::defaultFolder(), c.expected);
    }
}

}  // namespace
