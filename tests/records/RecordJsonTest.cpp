/*
 * Checks the JSON text of the two saved records in both directions: the exact text written, what a
 * reader accepts, and what it refuses. Faults come at two levels. Text that is no usable JSON
 * object gives no record and a stated problem, while a single bad member keeps its default, adds a
 * log line and leaves the record usable. Tests that expect a record mostly go through the read
 * helper, which fails the test when there is none; tests of refused text call the readers
 * directly.
 */
#include "records/RecordJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Written out by hand from the field list, not produced by the code under test.
const std::string defaultGameValuesText =
    R"({"CardFrontValue":0,"CardBackValue":0,"BackgroundValue":0,"themeValue":0,"layout":0,)"
    R"("orientation":0,"Animation":0,"AutomaticHint":0,"LeftHandMode":0,"Music":0,"Sound":0,)"
    R"("EndAnimation":false,"TripeaksScore":0,"totalWin":0,"FlowerTotalWin":0,)"
    R"("PyramidTotalWin":0,"AirPlaneTotalWin":0,"TwinPeaksTotalWin":0,"GridLockTotalWin":0,)"
    R"("loseCount":0,"FlowerLoseCount":0,"PyramidLoseCount":0,"AirplaneLoseCount":0,)"
    R"("TwinPeaksLoseCount":0,"GridLockLoseCount":0,"saveMin":0,"saveSec":0,"BestMin":60,)"
    R"("FlowerBestMin":60,"PyramidBestMin":60,"AirplaneBestMin":60,"TwinPeaksBestMin":60,)"
    R"("GridLockBestMin":60,"BestSec":0,"FlowerBestSec":0,"PyramidBestSec":0,)"
    R"("AirplaneBestSec":0,"TwinPeaksBestSec":0,"GridLockBestSec":0,"BestMoves":500,)"
    R"("FlowerBestMoves":500,"PyramidBestMoves":500,"AirplaneBestMoves":500,)"
    R"("TwinPeaksBestMoves":500,"GridLockBestMoves":500,"Beststrek":0,"BestCardsRemaining":0,)"
    R"("FlowerCardsRemaining":0,"PyramindCardsRemaining":0,"AirplaneCardsRemaining":0,)"
    R"("TwinPeaksCardsRemaining":0,"GridLockCardsRemaining":0,"TripeaksBestScore":0,)"
    R"("FlowerBestScore":0,"PyramidBestScore":0,"AirplaneBestScore":0,"TwinPeaksBestScore":0,)"
    R"("GridLockBestScore":0,"SaveStrek":0,"saveMoves":0,"saveValue":0,"SaveLastCardValue":0,)"
    R"("saveWinCheckCounter":0,"AdCounter":0,"Rated":false,"replaySaveArray":[],)"
    R"("SideCardSaveArray":[],"OpenCardSaveArray":[],"UndoSaveArray":[],)"
    R"("topCardsOpenStatusSaveArray":[],"cardPositionSaveArray":[],"ScoreKeeperArray":[],)"
    R"("layoutsArray":[0,1,2,3,4,5]})";

// EXPECT is used because gtest's ASSERT macros cannot return from a function with a result. When
// there is no record the test is marked failed with the reader's reason, and a default record
// keeps the caller running.
GameValues read(const std::string& text, engine::Log& log) {
    auto result = RecordJson::readGameValues(text, log, "save.json");
    EXPECT_TRUE(result.record) << result.problem;
    return result.record.value_or(GameValues{});
}

TEST(RecordJson, ConstructedRecordsWriteTheirExactText) {
    EXPECT_EQ(RecordJson::write(GameValues{}), defaultGameValuesText);
    EXPECT_EQ(RecordJson::write(GameValuesImp{}), R"({"TotalWin":0,"TripeakChips":0})");
    EXPECT_EQ(RecordJson::write(GameValuesImp{3, 0}), R"({"TotalWin":3,"TripeakChips":0})");
    // Checks the handwritten text itself: it must parse, and since an object keeps one entry per
    // name, a name typed twice or left out would change the count.
    EXPECT_EQ(nlohmann::json::parse(defaultGameValuesText).size(), 73u);
}

TEST(RecordJson, FirstRunRecordDiffersOnlyInAnimationSoundAndCelebration) {
    GameValues expected;
    expected.Animation = 1;
    expected.Sound = 1;
    expected.EndAnimation = true;
    EXPECT_EQ(GameValues::firstRun(), expected);
    // The zeros are spelled out because `expected` starts from the same defaults as firstRun: if
    // the default of Music became 1, the comparison above would still pass.
    EXPECT_EQ(GameValues::firstRun().Music, 0);
    EXPECT_EQ(GameValues::firstRun().AutomaticHint, 0);
    EXPECT_EQ(GameValues::firstRun().orientation, 0);
}

// Every member gets its own value (booleans flipped, arrays distinct, the 32-bit
// limits included), so a field read into or written from the wrong place shows.
TEST(RecordJson, EveryMemberSurvivesARoundTripByteForByte) {
    // An ordered document keeps the members as they stand in the text. The plain json type sorts
    // them by name, and the byte comparison below would then fail.
    auto document = nlohmann::ordered_json::parse(defaultGameValuesText);
    // Counts the members from 1 to give each number its own value with alternating sign: the
    // third, BackgroundValue, gets 3003 and the fourth -4004. The last, layoutsArray, gets
    // [73,-73,511], which also shows that its length need not be six.
    int next = 1;
    for (auto& [name, value] : document.items()) {
        if (value.is_boolean())
            value = true;
        else if (value.is_array())
            value = {next, -next, next * 7};
        else
            value = next * 1001 * (next % 2 ? 1 : -1);
        ++next;
    }
    // Set after the loop, which would overwrite them. Both limits must be accepted; the values one
    // step beyond them are among the wrong members further down.
    document["CardFrontValue"] = std::numeric_limits<int>::max();
    document["CardBackValue"] = std::numeric_limits<int>::min();
    const std::string text = document.dump();

    engine::Log log;
    GameValues record = read(text, log);
    EXPECT_EQ(RecordJson::write(record), text);
    EXPECT_TRUE(record.Rated);
    EXPECT_TRUE(record.EndAnimation);
    EXPECT_EQ(read(RecordJson::write(record), log), record);
    EXPECT_THAT(log.take(), IsEmpty());

    auto imp = RecordJson::readGameValuesImp(R"({"TotalWin":12,"TripeakChips":-4})", log, "s");
    ASSERT_TRUE(imp.record);
    EXPECT_EQ(*imp.record, (GameValuesImp{12, -4}));
}

TEST(RecordJson, ReadsMembersInAnyOrderAndIgnoresUnknownOnes) {
    engine::Log log;
    GameValues record =
        read(R"({"layoutsArray":[0,9,2,9,4,5],"future":{"x":[1,"a"]},"Sound":1,"BestMin":3,)"
             R"("EndAnimation":true,"UndoSaveArray":[51,7],"sound":0})",
             log);
    // Names are matched with their case, so the later "sound":0 leaves Sound at 1. The 9s in
    // layoutsArray are taken as they are: the reader checks types, not whether entries repeat or
    // name a layout.
    GameValues expected;
    expected.layoutsArray = {0, 9, 2, 9, 4, 5};
    expected.Sound = 1;
    expected.BestMin = 3;
    expected.EndAnimation = true;
    expected.UndoSaveArray = {51, 7};
    EXPECT_EQ(record, expected);
    EXPECT_THAT(log.take(), IsEmpty());
}

// `text` is a whole member, name and value, pasted between two good ones; `member` is the name the
// log line must carry.
struct WrongMember {
    const char* text;
    const char* member;
};

class RecordJsonWrongMember : public ::testing::TestWithParam<WrongMember> {};

// A wrongly typed member keeps its default, names itself in the log, and does
// not stop the members around it from being read.
TEST_P(RecordJsonWrongMember, KeepsTheDefaultAndLogsTheMember) {
    engine::Log log;
    GameValues record =
        read(std::string(R"({"Music":1,)") + GetParam().text + R"(,"GridLockBestScore":9})", log);
    GameValues expected;
    expected.Music = 1;
    expected.GridLockBestScore = 9;
    EXPECT_EQ(record, expected);
    auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::Log::Level::Error);
    // The quotes are part of the search, so a line about "FlowerBestMin" would not pass for one
    // about "BestMin".
    EXPECT_THAT(lines[0].text, HasSubstr(std::string("\"") + GetParam().member + "\""));
    EXPECT_THAT(lines[0].text, HasSubstr("save.json"));
}

// 2147483648 and -2147483649 lie one step outside the 32-bit range. 18446744073709551615 fits only
// an unsigned 64-bit number and would turn into -1 if converted to signed before the range check.
// Booleans and numbers do not stand in for each other, and one bad entry rejects its whole array,
// so layoutsArray stays at 0 to 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordJsonWrongMember,
    ::testing::Values(WrongMember{R"("BestMin":"7")", "BestMin"},
                      WrongMember{R"("BestMoves":1.5)", "BestMoves"},
                      WrongMember{R"("BestMoves":2147483648)", "BestMoves"},
                      WrongMember{R"("BestMoves":-2147483649)", "BestMoves"},
                      WrongMember{R"("BestMoves":18446744073709551615)", "BestMoves"},
                      WrongMember{R"("BestMin":null)", "BestMin"},
                      WrongMember{R"("EndAnimation":1)", "EndAnimation"},
                      WrongMember{R"("Sound":true)", "Sound"},
                      WrongMember{R"("layoutsArray":{"0":0})", "layoutsArray"},
                      WrongMember{R"("layoutsArray":[0,1,"2",3,4,5])", "layoutsArray"},
                      WrongMember{R"("layoutsArray":[0,1,[2],3,4,5])", "layoutsArray"},
                      WrongMember{R"("UndoSaveArray":7)", "UndoSaveArray"}));

class RecordJsonNotARecord : public ::testing::TestWithParam<const char*> {};

TEST_P(RecordJsonNotARecord, GivesNoRecordAndSaysWhy) {
    engine::Log log;
    auto game = RecordJson::readGameValues(GetParam(), log, "save.json");
    auto imp = RecordJson::readGameValuesImp(GetParam(), log, "save1.json");
    EXPECT_FALSE(game.record);
    EXPECT_FALSE(imp.record);
    EXPECT_THAT(game.problem, ::testing::Not(IsEmpty()));
}

// Some of these are valid JSON but no object, such as 42 and null. A byte order mark with nothing
// after it is as empty as "". The number 1e99999 is too large for a double and fails the parse
// itself, so even the game record, which has no member TotalWin, is refused.
INSTANTIATE_TEST_SUITE_P(Cases, RecordJsonNotARecord,
                         ::testing::Values("", "   ", "not json", R"({"Music":1)", "[1,2,3]", "42",
                                           "\"text\"", "null", R"({"Music":1}})", "\xEF\xBB\xBF",
                                           "{\"Music\":\"\xFF\"}", R"({"TotalWin":1e99999})"));

TEST(RecordJson, SkipsALeadingByteOrderMark) {
    engine::Log log;
    EXPECT_EQ(read("\xEF\xBB\xBF{\"Sound\":1}", log).Sound, 1);
}

// `levels` levels in all: the record's object and, in one member, arrays inside arrays.
std::string nested(const std::string& member, int levels) {
    // For 3 levels and the member "a" the text is {"a":[[]]}. `levels` must be at least 2, because
    // 1 would leave the member without a value and the text would not be JSON.
    return "{\"" + member + "\":" + std::string(levels - 1, '[') + std::string(levels - 1, ']') +
           "}";
}

TEST(RecordJson, TextNestedDeeperThanTheLimitIsNoRecord) {
    struct Case {
        const char* member;
        int levels;
        bool read;
    } cases[] = {
        {"future", engine::kMaxJsonDepth, true},
        {"future", engine::kMaxJsonDepth + 1, false},
        {"UndoSaveArray", engine::kMaxJsonDepth + 1, false},
        // Deep enough to overflow the stack of anything that walks it recursively.
        {"UndoSaveArray", 50'000, false},
        {"TotalWin", 50'000, false},
    };
    // Both readers get each text, although a member known to one is unknown to the other: the
    // depth limit covers ignored members too. The first two cases sit on either side of it.
    for (const Case& c : cases) {
        engine::Log log;
        const std::string text = nested(c.member, c.levels);
        auto game = RecordJson::readGameValues(text, log, "save.json");
        auto imp = RecordJson::readGameValuesImp(text, log, "save1.json");
        EXPECT_EQ(game.record.has_value(), c.read) << c.member << " " << c.levels;
        EXPECT_EQ(imp.record.has_value(), c.read) << c.member << " " << c.levels;
        if (!c.read) {
            // The 16 is written out here, while the cases use kMaxJsonDepth, so a change of the
            // limit needs a change of this text as well.
            EXPECT_THAT(game.problem, HasSubstr("nested deeper than 16 levels"));
        }
    }
}

// A bad value is described in a few words, never copied whole into the log.
TEST(RecordJson, ABadValueIsDescribedNotCopied) {
    std::string longArray = nlohmann::json(std::vector<int>(100'000, 7)).dump();
    // Goes in just before the closing bracket. After 100000 sevens, at indexes 0 to 99999, the bad
    // entry has index 100000 and the array 100001 entries.
    longArray.insert(longArray.size() - 1, ",\"x\"");
    const std::string deepInside =
        "[1,2,{\"a\":" + nlohmann::json(std::vector<int>(5'000, 0)).dump() + "}]";
    // Each description ends in a semicolon, which pins where it stops: nothing of the value may
    // follow. A long string is cut after 40 characters and marked with dots.
    struct Case {
        std::string value;
        std::string description;
    } cases[] = {
        {longArray, "found an array of 100001 entries, entry 100000 \"x\";"},
        {deepInside, "found an array of 3 entries, entry 2 an object of 1 member;"},
        {"[1.5]", "found an array of 1 entry, entry 0 1.5;"},
        {"\"" + std::string(100'000, 'x') + "\"", "found \"" + std::string(40, 'x') + "\"...;"},
        {R"({"a":1,"b":[2]})", "found an object of 2 members;"},
    };
    for (const Case& c : cases) {
        engine::Log log;
        auto read = RecordJson::readGameValues("{\"UndoSaveArray\":" + c.value + "}", log, "s");
        ASSERT_TRUE(read.record);
        // A bad member counts as a fault without costing the record, so a caller can tell a partly
        // read file from a sound one.
        EXPECT_EQ(read.faults, 1);
        auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u);
        // The longest values here have over 100000 characters, so a line this short cannot contain
        // them.
        EXPECT_LT(lines[0].text.size(), 200u);
        EXPECT_THAT(lines[0].text, HasSubstr(c.description));
    }
}

}  // namespace
