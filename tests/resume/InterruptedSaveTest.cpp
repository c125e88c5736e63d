// A save killed at any step, at the moments that matter most: the win (the second record
// counts the Tripeaks wins, the game record ends the deal), a loss, and a focus loss in
// the middle of a deal. The next start finds the save as it was before or as it was
// meant to be, both files alike: never a win counted while its deal is still resumed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>

#include "controller/gameManagerScript.h"
#include "game/DesignedDeals.h"
#include "platform/Engine.h"
#include "platform/LocalStorage.h"
#include "records/RecordJson.h"
#include "records/Rijndael.h"
#include "records/saveDataScript.h"
#include "resume/RestartableGame.h"
#include "support/ReadFile.h"

namespace {

using Step = engine::LocalStorage::Step;

constexpr double kFlight = 0.6;

// The two records as the files hold them, as JSON text.
struct Files {
    std::string game;
    std::string second;
    bool operator==(const Files&) const = default;
};

Files onDisk(const RestartableGame& game) {
    engine::Log log;
    const std::string bytes = readFile(game.savePathImp());
    return {readFile(game.savePath()), Rijndael(log, engine::Settings{})
                                           .Decrypt(Rijndael::Bytes(bytes.begin(), bytes.end()),
                                                    saveDataScript::defaultKeyText)};
}

std::ostream& operator<<(std::ostream& out, const Files& files) {
    return out << files.game << "\n" << files.second;
}

bool hasEntryWith(const RestartableGame& game, const std::string& part) {
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDir())) {
        if (entry.path().filename().string().find(part) != std::string::npos) return true;
    }
    return false;
}

void play(RestartableGame& game, int position) {
    ASSERT_TRUE(game.clickCard(position));
    game.advance(kFlight);
}

struct Moment {
    const char* name;
    std::function<void(RestartableGame&)> before;  // up to the last complete save
    std::function<void(RestartableGame&)> save;    // the save that is killed
};

const Moment kMoments[] = {
    {"Win",
     [](RestartableGame& g) {
         g.dealOrder(winnableDeal());
         g.gm().gameTempValuesImp.TotalWin = 4;
         const std::vector<int> order = tripeaksClearingOrder();
         for (std::size_t k = 0; k + 1 < order.size(); ++k) play(g, order[k]);
     },
     [](RestartableGame& g) { ASSERT_TRUE(g.clickCard(tripeaksClearingOrder().back())); }},
    {"Loss",
     [](RestartableGame& g) {
         g.dealOrder(hopelessDeal());
         while (g.gm().SideCardList.size() > 1) play(g, g.gm().SideCardList.back());
     },
     [](RestartableGame& g) { play(g, g.gm().SideCardList.back()); }},
    {"FocusLossMidDeal",
     [](RestartableGame& g) {
         for (int draw = 0; draw < 3; ++draw) play(g, g.gm().SideCardList.back());
     },
     [](RestartableGame& g) {
         for (int draw = 0; draw < 2; ++draw) play(g, g.gm().SideCardList.back());
         g.app().engine().setFocus(false);
     }},
};

struct KillPoint {
    const char* name;
    Step step;
    const char* file;  // the start of the changed file's name; none: the save completes
    bool saved;        // whether the next start finds the new save
};

const KillPoint kKillPoints[] = {
    {"CreatingTheGameRecordsTemporary", Step::create, "save.json.tmp-", false},
    {"WritingIt", Step::write, "save.json.tmp-", false},
    {"FlushingIt", Step::flush, "save.json.tmp-", false},
    {"CreatingTheSecondRecordsTemporary", Step::create, "save1.json.tmp-", false},
    {"WritingThatOne", Step::write, "save1.json.tmp-", false},
    {"FlushingThatOne", Step::flush, "save1.json.tmp-", false},
    {"ReplacingTheGameRecord", Step::rename, "save.json", false},
    // Both contents were complete on the disk: the next start finishes the save.
    {"ReplacingTheSecondRecord", Step::rename, "save1.json", true},
    {"Never", Step::create, nullptr, true},
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}
void PrintTo(const KillPoint& kill, std::ostream* out) {
    *out << kill.name;
}

class InterruptedSave : public testing::TestWithParam<std::tuple<Moment, KillPoint>> {
  protected:
    bool resumed() const {
        return game.gm().gameTempValueSave.saveValue == 1 && !game.gm().cardPositionSave.empty();
    }

    RestartableGame game{4};
};

TEST_P(InterruptedSave, LeavesTheSaveBeforeOrAfterNeverAMixture) {
    const Moment& moment = std::get<0>(GetParam());
    const KillPoint& kill = std::get<1>(GetParam());
    game.returningPlayer();
    game.dealLayout(0);
    moment.before(game);
    game.app().engine().setFocus(false);
    game.app().engine().setFocus(true);
    const Files before = onDisk(game);
    const int winsBefore = game.gm().gameTempValuesImp.TotalWin;

    // The records as the killed save writes them, taken as it begins to write.
    Files after;
    bool killed = false;
    auto& storage = dynamic_cast<engine::LocalStorage&>(game.app().engine().storage);
    storage.setStepGate([&](Step step, const std::string& path) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (name.rfind("save", 0) != 0) return true;
        after = {RecordJson::write(game.gm().gameTempValueSave),
                 RecordJson::write(game.gm().gameTempValuesImp)};
        killed = kill.file != nullptr && step == kill.step && name.rfind(kill.file, 0) == 0;
        return !killed;
    });
    moment.save(game);
    ASSERT_EQ(killed, kill.file != nullptr) << "the save never came to this step";
    ASSERT_NE(after, before);
    const bool leftovers = hasEntryWith(game, ".tmp-");

    game.restart();

    EXPECT_EQ(onDisk(game), kill.saved ? after : before);
    EXPECT_EQ(game.logHas("interrupted save"), leftovers);
    EXPECT_FALSE(hasEntryWith(game, ".tmp-"));
    EXPECT_FALSE(hasEntryWith(game, ".damaged-"));
    // A win that is counted ended its deal.
    if (game.gm().gameTempValuesImp.TotalWin > winsBefore) {
        EXPECT_FALSE(resumed());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedSave,
                         testing::Combine(testing::ValuesIn(kMoments),
                                          testing::ValuesIn(kKillPoints)),
                         [](const testing::TestParamInfo<std::tuple<Moment, KillPoint>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
