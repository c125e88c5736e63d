#include "platform/LocalStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "EnvironmentVariable.h"
#include "support/ReadFile.h"
#include "support/TempFolder.h"

namespace {

using ::testing::ElementsAre;

// The whole file as the storage reads it, or nothing.
std::optional<std::string> textAt(const engine::Storage& storage, const std::string& path) {
    engine::FileRead file = storage.read(path, 1024);
    if (!file.ok()) return std::nullopt;
    return std::move(file.bytes);
}

TEST(LocalStorage, WritesReplaceTheWholeFileAndLeaveNoTemporaryFile) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path + "/");
    EXPECT_EQ(storage.dataFolder(), folder.path);
    const std::string path = folder.path + "/save.json";

    ASSERT_TRUE(storage.write(path, std::string("a long first version\0with a zero", 32)));
    ASSERT_TRUE(storage.write(path, "short"));
    EXPECT_EQ(textAt(storage, path), "short");
    EXPECT_THAT(folder.entries(), ElementsAre("save.json"));

    ASSERT_TRUE(storage.write(path, ""));
    EXPECT_EQ(textAt(storage, path), "");
    EXPECT_TRUE(storage.remove(path));
    EXPECT_FALSE(storage.exists(path));
    EXPECT_EQ(textAt(storage, path), std::nullopt);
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
    EXPECT_EQ(textAt(storage, path), "new");
    EXPECT_EQ(textAt(storage, folder.path + "/held"), "old text");
}

struct GroupFailure {
    const char* name;
    const char* folderAt;  // the file of the group that is a folder instead
    const char* firstAfter;
    const char* secondAfter;
};

class LocalStorageGroup : public ::testing::TestWithParam<GroupFailure> {};

// A file that cannot be replaced stops the group there: the files before it are new, the
// ones after it as they were, no temporary file is left, and the reason is the system's.
TEST_P(LocalStorageGroup, StopsAtTheFileThatCannotBeReplaced) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path);
    const std::string first = folder.path + "/save.json";
    const std::string second = folder.path + "/save1.json";
    ASSERT_TRUE(storage.write(first, "old first"));
    ASSERT_TRUE(storage.write(second, "old second"));
    const std::string blocked = folder.path + "/" + GetParam().folderAt;
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);

    const engine::WriteResult result = storage.writeGroup({{first, "new"}, {second, "new"}});

    EXPECT_FALSE(result);
    EXPECT_EQ(result.path, blocked);
    EXPECT_EQ(result.reason, "Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    if (GetParam().firstAfter) {
        EXPECT_EQ(textAt(storage, first), GetParam().firstAfter);
    }
    if (GetParam().secondAfter) {
        EXPECT_EQ(textAt(storage, second), GetParam().secondAfter);
    }
    EXPECT_THAT(folder.entries(), ElementsAre("save.json", "save1.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalStorageGroup,
    ::testing::Values(GroupFailure{"FirstFile", "save.json", nullptr, "old second"},
                      GroupFailure{"SecondFile", "save1.json", "new", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Someone who knows the name of the next temporary file and puts a link there (here at
// the last moment, through the step gate) gets nothing written through it.
TEST(LocalStorage, ALinkAtATemporaryFilesNameIsNeverFollowed) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path + "/data");
    const std::string target = folder.path + "/target";
    std::ofstream(target) << "the target";
    std::vector<std::string> planted;
    storage.setStepGate([&](engine::LocalStorage::Step step, const std::string& path) {
        if (step == engine::LocalStorage::Step::create && planted.empty()) {
            std::filesystem::create_symlink(target, path);
            planted.push_back(path);
        }
        return true;
    });

    ASSERT_TRUE(storage.write(storage.dataFolder() + "/save.json", "new"));

    EXPECT_EQ(textAt(storage, storage.dataFolder() + "/save.json"), "new");
    EXPECT_EQ(readFile(target), "the target");
    ASSERT_EQ(planted.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_symlink(planted[0]));
    // Nor is a link of that name taken for a temporary that a start finishes.
    ASSERT_TRUE(storage.write(storage.dataFolder() + "/save1.json", "own"));
    std::filesystem::create_symlink(target, storage.dataFolder() + "/save1.json.tmp-abcdef");
    EXPECT_EQ(storage.recoverGroup(
                  {storage.dataFolder() + "/save.json", storage.dataFolder() + "/save1.json"}),
              "");
    EXPECT_EQ(textAt(storage, storage.dataFolder() + "/save1.json"), "own");
}

TEST(LocalStorage, CreatesItsFolder) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path + "/nested/data");
    EXPECT_TRUE(storage.write(folder.path + "/nested/data/save.json", "x"));
}

// Removed while the game runs, the folder is there again for the next save.
TEST(LocalStorage, MakesItsFolderAgainWhenItHasGone) {
    TempFolder folder;
    engine::Log log;
    engine::LocalStorage storage(folder.path + "/data", &log);
    ASSERT_TRUE(storage.write(storage.dataFolder() + "/save.json", "first"));
    EXPECT_TRUE(log.take().empty());
    std::filesystem::remove_all(storage.dataFolder());

    ASSERT_TRUE(storage.write(storage.dataFolder() + "/save.json", "second"));
    EXPECT_EQ(textAt(storage, storage.dataFolder() + "/save.json"), "second");
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].text, ::testing::HasSubstr("data folder had gone"));
}

// A file is read whole up to the caller's limit; one byte more and it is refused unread,
// and so is whatever is not a file. A link to a file reads as the file.
TEST(LocalStorage, ReadsOnlyAFileWithinTheLimit) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path);
    using Status = engine::FileRead::Status;
    const std::string path = folder.path + "/save.json";
    struct Case {
        std::size_t size;
        std::uintmax_t limit;
        Status status;
        const char* reason;
    } cases[] = {
        {0, 0, Status::ok, ""},
        {100, 100, Status::ok, ""},
        {101, 100, Status::tooLarge, "it has 101 bytes, more than the 100 bytes allowed"},
        {5000, 4096, Status::tooLarge, "it has 5000 bytes, more than the 4 KiB allowed"},
    };
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(c.size, '\0');
        const engine::FileRead read = storage.read(path, c.limit);
        EXPECT_EQ(read.status, c.status) << c.size;
        EXPECT_EQ(read.bytes.size(), c.status == Status::ok ? c.size : 0) << c.size;
        EXPECT_EQ(read.reason, c.reason) << c.size;
    }
    std::filesystem::create_symlink(path, folder.path + "/link");
    EXPECT_EQ(storage.read(folder.path + "/link", 5000).bytes.size(), 5000u);
    std::filesystem::create_symlink(folder.path + "/nothing", folder.path + "/dangling");
    EXPECT_EQ(storage.read(folder.path + "/dangling", 10).status, Status::missing);
    EXPECT_EQ(storage.read(path + "/below", 10).status, Status::missing);
    std::filesystem::create_directory(folder.path + "/folder");
    EXPECT_EQ(storage.read(folder.path + "/folder", 10).reason, "it is a folder");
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
