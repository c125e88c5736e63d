// A start on damaged or hand-edited save files: the game always starts, never loses the
// data of the file that is still good, keeps the damaged file's bytes on disk, and never
// rebuilds a table from a saved deal that is not a complete deal of its layout (it starts
// as without one, statistics kept).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "controller/gameManagerScript.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "records/Rijndael.h"
#include "records/saveDataScript.h"
#include "resume/RestartableGame.h"
#include "screens/downHudReference.h"
#include "support/ReadFile.h"

namespace {

using Json = nlohmann::json;

// The two counts differ from each other and from the default 0, so a test can tell a kept record
// from a lost one and the two records from each other.
constexpr int kTripeaksWins = 7;
constexpr int kPyramidWins = 3;

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps the bytes as given, which ciphertext needs. The temporary stream closes at
    // the end of the statement, so the file is complete when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void writeEncrypted(const std::filesystem::path& path, const std::string& text,
                    const char* keyText = saveDataScript::defaultKeyText) {
    // A log of its own keeps messages from this encryption out of the game's log, which the tests
    // search. The key text needs a valid length: Encrypt() gives no bytes on failure, and the file
    // would then be empty.
    engine::Log log;
    const Rijndael::Bytes bytes = Rijndael(log, engine::Settings{}).Encrypt(text, keyText);
    writeFile(path, std::string(bytes.begin(), bytes.end()));
}

// Arrays in arrays, deep enough to overflow the stack of any code that walks them
// recursively: 100 KB of text.
std::string deeplyNested() {
    // The brackets are balanced and stay below the 256 KiB size limit, so only the depth is wrong
    // and only the depth check can stop the text.
    return std::string(50'000, '[') + std::string(50'000, ']');
}

// Whether a file named "<name>.damaged-..." in `folder` holds `bytes`.
bool keptAside(const std::filesystem::path& folder, const std::string& name,
               const std::string& bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // rfind() with position 0 is a test for a prefix. The rest of the name holds the time of
        // the start, which the test cannot know, so the content decides whether it is the right
        // copy.
        if (entry.path().filename().string().rfind(name + ".damaged-", 0) == 0 &&
            readFile(entry.path()) == bytes)
            return true;
    }
    return false;
}

// A returning player in the middle of a Tripeaks deal, with wins in both records, who
// has just left the game (both files written).
class SavedGame : public testing::Test {
  protected:
    void SetUp() override {
        game.returningPlayer();
        game.dealLayout(0);
        gameManagerScript& gm = game.gm();
        gm.gameTempValuesImp.TotalWin = kTripeaksWins;
        gm.gameTempValueSave.PyramidTotalWin = kPyramidWins;
        for (int draw = 0; draw < 3; ++draw) {
            // Each click takes the last card of the stock, and the half second lets the game run
            // on before the next one.
            game.clickCard(gm.SideCardList.back());
            game.advance(0.5);
        }
        // Losing the focus is what writes both files. The wins have to be set before this, or they
        // would not be on disk.
        game.app().engine().setFocus(false);
        // saveValue 1 marks a deal in progress. If the assertion fails, GoogleTest skips the test
        // body, which would have no deal to damage.
        ASSERT_EQ(gm.gameTempValueSave.saveValue, 1);
    }

    Json savedRecord() const { return Json::parse(readFile(game.savePath())); }

    bool resumed() const {
        const gameManagerScript& gm = game.gm();
        // Both are needed: the mark of a deal in progress and a full deck of 52 dealt cards.
        return gm.gameTempValueSave.saveValue == 1 && gm.cardPositionSave.size() == 52;
    }

    RestartableGame game{5};
};

// One way to damage the files, with the outcome expected after the next start. The three flags are
// independent: a game record can be kept while its deal is refused, and a lost second record does
// not stop the deal.
struct FileDamage {
    const char* name;
    std::function<void(RestartableGame&)> damage;
    bool gameRecordKept;
    bool secondRecordKept;
    bool dealResumed;
    const char* logged;   // what the start's log says
    const char* damaged;  // the file whose bytes must stay on disk, or none
};

class DamagedFile : public SavedGame, public testing::WithParamInterface<FileDamage> {};

TEST_P(DamagedFile, StartsWithoutLosingTheOtherFile) {
    const FileDamage& c = GetParam();
    c.damage(game);
    // The bytes have to be read before the restart, because the start may move the file to another
    // name.
    const std::string damagedBytes = c.damaged ? readFile(game.dataDir() / c.damaged) : "";
    game.restart();
    game.advance(1);
    const gameManagerScript& gm = game.gm();
    // A record that could not be read starts again from its defaults, so the count is 0 rather
    // than the old one.
    EXPECT_EQ(gm.gameTempValueSave.PyramidTotalWin, c.gameRecordKept ? kPyramidWins : 0);
    EXPECT_EQ(gm.gameTempValuesImp.TotalWin, c.secondRecordKept ? kTripeaksWins : 0);
    EXPECT_EQ(resumed(), c.dealResumed);
    EXPECT_TRUE(game.logHas(c.logged)) << c.logged;
    EXPECT_FALSE(game.logHas(saveDataScript::defaultKeyText));
    // The next save keeps what was good and replaces only what was lost.
    game.app().engine().setFocus(false);
    // The second restart reads what the save just wrote. This shows that the good count reached
    // the disk again and that the lost one was not written over it.
    game.restart();
    EXPECT_EQ(game.gm().gameTempValueSave.PyramidTotalWin, c.gameRecordKept ? kPyramidWins : 0);
    EXPECT_EQ(game.gm().gameTempValuesImp.TotalWin, c.secondRecordKept ? kTripeaksWins : 0);
    // What could not be read is still on disk, byte for byte.
    if (c.damaged) {
        EXPECT_TRUE(keptAside(game.dataDir(), c.damaged, damagedBytes));
    }
}

// Changes members of the saved record and writes it back as valid JSON. The parser therefore
// accepts the file, and what is tested is how the game treats the values.
void editRecord(RestartableGame& game, const std::function<void(Json&)>& edit) {
    Json record = Json::parse(readFile(game.savePath()));
    edit(record);
    writeFile(game.savePath(), record.dump());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, DamagedFile,
    testing::Values(
        FileDamage{"TruncatedGameRecord",
                   [](RestartableGame& g) {
                       const std::string text = readFile(g.savePath());
                       writeFile(g.savePath(), text.substr(0, text.size() / 2));
                   },
                   false, true, false, "save.json is damaged", "save.json"},
        FileDamage{"EmptyGameRecord", [](RestartableGame& g) { writeFile(g.savePath(), ""); },
                   false, true, false, "save.json is damaged", "save.json"},
        FileDamage{"GameRecordNotAnObject",
                   [](RestartableGame& g) { writeFile(g.savePath(), "[1,2,3]"); }, false, true,
                   false, "save.json is damaged", "save.json"},
        FileDamage{"DeeplyNestedGameRecord",
                   [](RestartableGame& g) {
                       // The nested value goes in front of the real record, and substr(1) drops
                       // that record's own opening brace so that the whole is one object. Apart
                       // from the depth the text is well formed.
                       writeFile(g.savePath(), "{\"Sound\":" + deeplyNested() + "," +
                                                   readFile(g.savePath()).substr(1));
                   },
                   false, true, false, "nested deeper than 16 levels", "save.json"},
        FileDamage{"BitFlippedCiphertext",
                   [](RestartableGame& g) {
                       std::string bytes = readFile(g.savePathImp());
                       // The fifth byte from the end lies in the last block. One flipped bit there
                       // garbles that whole block when decrypted, padding included.
                       bytes[bytes.size() - 5] = static_cast<char>(bytes[bytes.size() - 5] ^ 0x10);
                       writeFile(g.savePathImp(), bytes);
                   },
                   true, false, true, "save1.json is damaged", "save1.json"},
        FileDamage{"TruncatedCiphertext",
                   [](RestartableGame& g) {
                       // 21 bytes are one block and 5 bytes more, which is no valid ciphertext
                       // length.
                       writeFile(g.savePathImp(), readFile(g.savePathImp()).substr(0, 21));
                   },
                   true, false, true, "save1.json is damaged", "save1.json"},
        FileDamage{"CiphertextUnderAnotherKey",
                   [](RestartableGame& g) {
                       // The text is a correct record with the expected 7 wins, so a start that
                       // somehow accepted it would show 7 where the test wants 0.
                       writeEncrypted(g.savePathImp(), R"({"TotalWin":7,"TripeakChips":0})",
                                      "another key of thirty-two chars!");
                   },
                   true, false, true, "save1.json is damaged", "save1.json"},
        FileDamage{"DeeplyNestedSecondRecord",
                   [](RestartableGame& g) {
                       // This file decrypts without error. The depth limit has to be applied to
                       // the decrypted text as well.
                       writeEncrypted(g.savePathImp(), "{\"TotalWin\":" + deeplyNested() + "}");
                   },
                   true, false, true, "nested deeper than 16 levels", "save1.json"},
        FileDamage{"WrongTypeInSecondRecord",
                   [](RestartableGame& g) {
                       // Only the faulty member falls back to its default, but here that member is
                       // the win count itself, so the record counts as not kept.
                       writeEncrypted(g.savePathImp(), R"({"TotalWin":"seven","TripeakChips":0})");
                   },
                   true, false, true, "save1.json: some members could not be read", "save1.json"},
        FileDamage{"WrongTypes",
                   [](RestartableGame& g) {
                       editRecord(g, [](Json& r) {
                           // Each member gets a value of another kind: a text for a number, an
                           // object for a list, a list for a number.
                           r["saveMin"] = "five";
                           r["UndoSaveArray"] = Json::object();
                           r["Sound"] = Json::array({1});
                       });
                   },
                   // The record is read, its other fields kept; its deal is incomplete.
                   true, true, false, "save.json: some members could not be read", "save.json"},
        FileDamage{"OversizedFile",
                   [](RestartableGame& g) {
                       editRecord(g, [](Json& r) {
                           // A million entries of "40," take about 3 MB, so the size limit refuses
                           // the file before any member is used, and the statistics in it are lost
                           // to the game.
                           r["SideCardSaveArray"] = Json(std::vector<int>(1'000'000, 40));
                       });
                   },
                   false, true, false, "more than the 256 KiB", "save.json"},
        FileDamage{"LongArrayWithinTheSizeLimit",
                   [](RestartableGame& g) {
                       editRecord(g, [](Json& r) {
                           // 60,000 entries of "4," take about 120,000 bytes, under the limit of
                           // 262,144. The record is read and its wins kept; only the check of the
                           // deal refuses the list. The file counts as readable, so no copy is
                           // expected.
                           r["SideCardSaveArray"] = Json(std::vector<int>(60'000, 4));
                       });
                   },
                   true, true, false, "The saved deal cannot be resumed", nullptr},
        FileDamage{"NegativeValues",
                   [](RestartableGame& g) {
                       editRecord(g, [](Json& r) {
                           // All three are proper integers, so the record loads without complaint.
                           // The clock and the list of drawn cards make the deal unusable, while a
                           // bad picture index alone would only be replaced.
                           r["CardFrontValue"] = -3;
                           r["saveSec"] = -1;
                           r["UndoSaveArray"] = Json::array({-4});
                       });
                   },
                   true, true, false, "The saved deal cannot be resumed", nullptr}),
    [](const testing::TestParamInfo<FileDamage>& info) { return std::string(info.param.name); });

TEST_F(SavedGame, AFolderAtTheGameRecordsPathIsLeftAloneAndEverySaveSaysWhyItFails) {
    // The file has to go first, because a folder cannot be created under a name that is in use.
    std::filesystem::remove(game.savePath());
    std::filesystem::create_directory(game.savePath());
    game.restart();
    EXPECT_TRUE(game.logHas("save.json is not a file"));
    EXPECT_EQ(game.gm().gameTempValueSave.PyramidTotalWin, 0);
    EXPECT_EQ(game.gm().gameTempValuesImp.TotalWin, kTripeaksWins);
    EXPECT_FALSE(resumed());
    game.app().engine().setFocus(false);
    // The end of the message is the system's own text for writing to a folder.
    EXPECT_TRUE(game.logHas("Could not write save.json: Is a directory"));
    EXPECT_TRUE(std::filesystem::is_directory(game.savePath()));
    game.restart();
    // The second record is still written and read, although saving the first one failed just
    // before.
    EXPECT_EQ(game.gm().gameTempValuesImp.TotalWin, kTripeaksWins);
}

// The counterpart to the tests with damage: without it they could pass simply because no deal is
// ever resumed.
TEST_F(SavedGame, AnUntouchedSaveResumes) {
    game.restart();
    EXPECT_TRUE(resumed());
    EXPECT_FALSE(game.logHas("cannot be resumed"));
}

// One change to the saved deal that leaves the file readable but the deal inconsistent.
struct DealEdit {
    const char* name;
    std::function<void(Json&)> edit;
};

class IncompleteDeal : public SavedGame, public testing::WithParamInterface<DealEdit> {};

// The saved deal: three draws (50, 49, 48 on the open pile, 28-47 in the stock), nothing
// played, the ten base cards 18-27 face up.
TEST_P(IncompleteDeal, IsNotResumedAndTheStatisticsStay) {
    // No focus change follows the edit, since that would save the running game over it.
    editRecord(game, GetParam().edit);
    game.restart();
    game.advance(1);
    const gameManagerScript& gm = game.gm();
    EXPECT_FALSE(resumed());
    EXPECT_TRUE(game.logHas("The saved deal cannot be resumed"));
    EXPECT_EQ(gm.gameTempValueSave.PyramidTotalWin, kPyramidWins);
    EXPECT_EQ(gm.gameTempValuesImp.TotalWin, kTripeaksWins);
    // No card may be left clickable on a table that was not rebuilt.
    EXPECT_EQ(game.dump()["enabledCards"], Json::array());
    // The player is offered a new deal as after any deal.
    EXPECT_TRUE(gm.downHudScript->NewGameButton->animator()->enabled);
}

// Most cases break one rule of a complete deal. The stock list holds 28 to 47, so adding 47 puts a
// position in twice, and erasing index 19 removes that same 47 from it. Copying entry 1 of the
// deal order over entry 0 doubles one card and loses another while the length stays 52. Status 1
// at position 27 claims a played card while the counter says none was played. A clock of 75
// seconds is past 59, and 40 scores are more than the 28 layout cards can give.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, IncompleteDeal,
    testing::Values(
        DealEdit{"StatusListShort", [](Json& r) { r["topCardsOpenStatusSaveArray"].erase(0); }},
        DealEdit{"StatusNotZeroOrOne", [](Json& r) { r["topCardsOpenStatusSaveArray"][0] = 2; }},
        DealEdit{"DealOrderNotWholeDeck",
                 [](Json& r) { r["cardPositionSaveArray"][0] = r["cardPositionSaveArray"][1]; }},
        DealEdit{"DealOrderShort", [](Json& r) { r["cardPositionSaveArray"].erase(51); }},
        DealEdit{"StockPositionOutOfRange", [](Json& r) { r["SideCardSaveArray"].push_back(77); }},
        DealEdit{"StockHoldsALayoutPosition", [](Json& r) { r["SideCardSaveArray"].push_back(5); }},
        DealEdit{"PositionTwice", [](Json& r) { r["UndoSaveArray"].push_back(47); }},
        DealEdit{"PositionLost", [](Json& r) { r["SideCardSaveArray"].erase(19); }},
        DealEdit{"LayoutOutOfRange", [](Json& r) { r["layout"] = 6; }},
        DealEdit{"NegativeLayout", [](Json& r) { r["layout"] = -1; }},
        DealEdit{"PlayedStatusWithoutAPlay",
                 [](Json& r) { r["topCardsOpenStatusSaveArray"][27] = 1; }},
        DealEdit{"PlayedCountWrong", [](Json& r) { r["saveWinCheckCounter"] = 1; }},
        DealEdit{"CoveredCardFaceUp",
                 [](Json& r) { r["OpenCardSaveArray"].push_back(r["cardPositionSaveArray"][0]); }},
        DealEdit{"FaceUpCardMissing", [](Json& r) { r["OpenCardSaveArray"].erase(0); }},
        DealEdit{"TopCardWrong",
                 [](Json& r) { r["SaveLastCardValue"] = r["cardPositionSaveArray"][0]; }},
        DealEdit{"ClockOutOfRange", [](Json& r) { r["saveSec"] = 75; }},
        DealEdit{"ScoreTrailLongerThanTheLayout",
                 [](Json& r) { r["ScoreKeeperArray"] = Json(std::vector<int>(40, 100)); }}),
    [](const testing::TestParamInfo<DealEdit>& info) { return std::string(info.param.name); });

TEST_F(SavedGame, PictureIndicesThatNameNothingFallBackToTheFirstPicture) {
    // One index too high, one negative and one far too high. They affect only how the table looks,
    // so the deal itself must still resume.
    editRecord(game, [](Json& r) {
        r["CardFrontValue"] = 99;
        r["CardBackValue"] = -1;
        r["BackgroundValue"] = 1000;
    });
    game.restart();
    const gameManagerScript& gm = game.gm();
    EXPECT_TRUE(resumed());
    for (const char* field : {"CardFrontValue", "CardBackValue", "BackgroundValue"}) {
        EXPECT_TRUE(game.logHas(std::string("Record field ") + field)) << field;
    }
    EXPECT_EQ(gm.gameTempValueSave.CardFrontValue, 0);
    EXPECT_EQ(gm.gameTempValueSave.CardBackValue, 0);
    EXPECT_EQ(gm.gameTempValueSave.BackgroundValue, 0);
    const Json table = game.table();
    // Position 48 is the last card drawn and lies face up, so it shows a face from the first set.
    // Position 0 is still covered and shows the first back.
    EXPECT_EQ(table[48]["picture"], gm.cardsFace[0].card[gm.cardPositionSave[48]]->key);
    EXPECT_EQ(table[0]["picture"], gm.cardBack.cardBacks[0]->key);
}

TEST_F(SavedGame, AReplayOrderThatIsNotTheWholeDeckIsDropped) {
    // Copying entry 4 over entry 3 keeps 52 entries but has one card twice and another missing, so
    // checking the length would not be enough. Only the replay is dropped; the current deal has
    // its own order.
    editRecord(game, [](Json& r) { r["replaySaveArray"][3] = r["replaySaveArray"][4]; });
    game.restart();
    EXPECT_TRUE(resumed());
    EXPECT_TRUE(game.logHas("replaySaveArray is not a whole deck"));
    EXPECT_TRUE(game.gm().ReplayList.empty());
}

}  // namespace
