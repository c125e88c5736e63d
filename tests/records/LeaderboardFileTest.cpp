#include "platform/LeaderboardFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/LocalStorage.h"
#include "support/ReadFile.h"
#include "support/TempFolder.h"

namespace {

// A folder where nothing can be renamed aside (as on a disk gone read-only for renames).
class NoRenames : public engine::LocalStorage {
  public:
    using LocalStorage::LocalStorage;
    bool rename(const std::string&, const std::string&) override { return false; }
};

// A damaged board that cannot be set aside is the player's only copy of their scores.
TEST(LeaderboardFile, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver) {
    TempFolder folder;
    NoRenames storage(folder.path);
    const std::string path = folder.path + "/leaderboard.json";
    std::ofstream(path) << R"({"leaderboards":{"total-wins":12})";
    engine::Log log;
    engine::LeaderboardFile board(storage, log);

    EXPECT_FALSE(board.post("total-wins", 13));
    EXPECT_EQ(readFile(path), R"({"leaderboards":{"total-wins":12})");
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].text, ::testing::HasSubstr("could not be set aside"));
}

}  // namespace
