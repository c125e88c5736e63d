// The records kept beside the saves: the Daily Deal's figures over runs of days, what
// counts for a day, the history's bound, and both files against kills and damage as the
// saves are.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/LocalStorage.h"
#include "records/DailyRecord.h"
#include "records/DealHistory.h"
#include "records/HistoryFigures.h"
#include "support/ReadFile.h"
#include "support/TempFolder.h"

namespace {

// A clock that stands still, handed to both kinds of record so that nothing in these tests depends
// on when they run.
std::chrono::system_clock::time_point fixedNow() {
    return std::chrono::system_clock::from_time_t(1798022700);
}

// The parsed result is dereferenced unchecked, so the text must be a valid date.
CalendarDate day(const char* text) {
    return *CalendarDate::parse(text);
}

// Taking the lines empties the log, even when a match is found early. A second question to the
// same log sees only what was written since.
bool logHas(engine::Log& log, const std::string& part) {
    for (const auto& line : log.take())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

void writeText(const std::string& path, const std::string& text) {
    // Binary mode keeps zero bytes and line ends as given. The temporary stream closes at the end
    // of the statement, so the file is complete before anything opens it.
    std::ofstream(path, std::ios::binary) << text;
}

// Makes deals that can be told apart: k + 1 and 100 * k differ for every k, so comparing with
// deal(3) identifies one entry in a list.
FinishedDeal deal(int k) {
    return {day("2027-01-03"),
            k % 6,
            static_cast<std::uint32_t>(k + 1),
            "Easy",
            k % 2 == 0,
            100 * k,
            60 + k,
            40 + k};
}

struct StreakCase {
    const char* name;
    std::vector<DailyDay> days;
    const char* today;
    DailyFigures figures;  // played, won, current, best
};

// A current run has to end today or yesterday; the best run may lie anywhere. In the row with a
// gap, 1 to 3 December make a run of 3 and 5 to 6 December one of 2, so best is 3 and current 2.
// The day after today still counts as played and won, but the current run is then just 2 January.
const StreakCase kStreaks[] = {
    {"Nothing played", {}, "2027-01-03", {0, 0, 0, 0}},
    {"A run up to today",
     {{day("2027-01-01"), true}, {day("2027-01-02"), true}, {day("2027-01-03"), true}},
     "2027-01-03",
     {3, 3, 3, 3}},
    // Today's deal still to play: the run up to yesterday holds.
    {"A run up to yesterday",
     {{day("2027-01-01"), true}, {day("2027-01-02"), true}},
     "2027-01-03",
     {2, 2, 2, 2}},
    {"A missed day ends it", {{day("2027-01-01"), true}}, "2027-01-03", {1, 1, 0, 1}},
    {"Lost today",
     {{day("2027-01-02"), true}, {day("2027-01-03"), false}},
     "2027-01-03",
     {2, 1, 0, 1}},
    {"A gap splits two runs",
     {{day("2026-12-01"), true},
      {day("2026-12-02"), true},
      {day("2026-12-03"), true},
      {day("2026-12-05"), true},
      {day("2026-12-06"), true}},
     "2026-12-06",
     {5, 5, 2, 3}},
    {"A loss splits two runs",
     {{day("2026-12-01"), true}, {day("2026-12-02"), false}, {day("2026-12-03"), true}},
     "2026-12-03",
     {3, 2, 1, 1}},
    {"Across a month's and a year's end",
     {{day("2026-11-30"), true},
      {day("2026-12-01"), true},
      {day("2026-12-31"), true},
      {day("2027-01-01"), true},
      {day("2027-01-02"), true}},
     "2027-01-02",
     {5, 5, 3, 3}},
    {"Across a leap day",
     {{day("2028-02-28"), true}, {day("2028-02-29"), true}, {day("2028-03-01"), true}},
     "2028-03-02",
     {3, 3, 3, 3}},
    {"A day after today (a clock set back) is no part of the current run",
     {{day("2027-01-02"), true}, {day("2027-01-09"), true}},
     "2027-01-03",
     {2, 2, 1, 1}},
};

class Streaks : public testing::TestWithParam<StreakCase> {};

void PrintTo(const StreakCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace

TEST_P(Streaks, FollowTheDays) {
    const StreakCase& c = GetParam();
    // Today is passed in, so the figures follow from the row alone.
    const DailyFigures got = DailyFigures::of(c.days, day(c.today));
    EXPECT_EQ(got.played, c.figures.played);
    EXPECT_EQ(got.won, c.figures.won);
    EXPECT_EQ(got.currentStreak, c.figures.currentStreak);
    EXPECT_EQ(got.bestStreak, c.figures.bestStreak);
}

INSTANTIATE_TEST_SUITE_P(Days, Streaks, testing::ValuesIn(kStreaks));

TEST(DailyRecordFile, OnlyTheDailyDealOnTheTableCountsAndADayOnceWonStaysWon) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path);
    engine::Log log;
    const CalendarDate third = day("2027-01-03"), fourth = day("2027-01-04");
    {
        // The inner scope ends this record before another is opened, so the checks after it see
        // what was stored, not what was held in memory.
        DailyRecord daily(storage, log, fixedNow);
        daily.started({third, 1, 548872588});
        EXPECT_EQ(daily.finished(1, 548872588, false, third), third);
        // A replay after the loss tries the same day again, past midnight too.
        EXPECT_EQ(daily.finished(1, 548872588, true, fourth), third);
        // The loss is accepted for its day, but the days read back below still show the third as
        // won.
        EXPECT_EQ(daily.finished(1, 548872588, false, third), third);
        daily.started({fourth, 2, 974696485});
        EXPECT_EQ(daily.finished(0, 12345, true, fourth), std::nullopt);  // another deal ended
        // The right deal, yet it no longer counts: the other deal that ended just before took the
        // daily one off the table.
        EXPECT_EQ(daily.finished(2, 974696485, true, fourth), std::nullopt);
        // Two days on, an old day's deal no longer counts.
        daily.started({fourth, 2, 974696485});
        EXPECT_EQ(daily.finished(2, 974696485, false, day("2027-01-06")), std::nullopt);
    }
    DailyRecord again(storage, log, fixedNow);
    EXPECT_EQ(again.days(), (std::vector<DailyDay>{{third, true}}));
    EXPECT_EQ(again.inPlay(), std::nullopt);
    // Seen from the fourth, the win on the third was yesterday, so the current run still stands at
    // 1.
    EXPECT_EQ(again.figures(fourth), (DailyFigures{1, 1, 1, 1}));
}

TEST(DealHistoryFile, KeepsTheLastThousandDealsInOrderAcrossRuns) {
    TempFolder folder;
    engine::LocalStorage storage(folder.path);
    engine::Log log;
    // A file a little over the bound, as an older build might have left it.
    nlohmann::json list = nlohmann::json::array();
    // Written straight into the file, because a DealHistory would not let the list grow past its
    // bound.
    for (int k = 0; k < 1002; ++k) list.push_back(DealHistory::toJson(deal(k)));
    const auto path = std::filesystem::path(folder.path) / DealHistory::kFileName;
    writeText(path.string(), nlohmann::json{{"deals", list}}.dump());
    {
        DealHistory history(storage, log, fixedNow);
        ASSERT_EQ(history.deals().size(), DealHistory::kMostDeals);
        // Loading 1002 deals drops the two oldest, so the list begins with deal(2). Adding one
        // more then pushes that out too, and deal(3) leads after reopening.
        EXPECT_EQ(history.deals().front(), deal(2));
        history.add(deal(1002));
    }
    DealHistory again(storage, log, fixedNow);
    ASSERT_EQ(again.deals().size(), DealHistory::kMostDeals);
    EXPECT_EQ(again.deals().front(), deal(3));
    EXPECT_EQ(again.deals().back(), deal(1002));
    // A full history must stay well below the size limit, so that longer entries still fit.
    EXPECT_LT(std::filesystem::file_size(path), ListFile::kMaxBytes / 2);
}

// The two files as one table: each is made from its folder, given one entry, and read
// back as the number of its entries.
struct RecordFile {
    const char* name;
    // Opens the record anew on each call, so the count comes from the file and not from an object
    // that was kept.
    std::function<int(engine::LocalStorage&, engine::Log&)> entries;
    std::function<void(engine::LocalStorage&, engine::Log&, int)> add;  // adds entry k
};

const RecordFile kFiles[] = {
    {DealHistory::kFileName,
     [](engine::LocalStorage& s, engine::Log& l) {
         return static_cast<int>(DealHistory(s, l, fixedNow).deals().size());
     },
     [](engine::LocalStorage& s, engine::Log& l, int k) {
         DealHistory(s, l, fixedNow).add(deal(k));
     }},
    {DailyRecord::kFileName,
     [](engine::LocalStorage& s, engine::Log& l) {
         return static_cast<int>(DailyRecord(s, l, fixedNow).days().size());
     },
     [](engine::LocalStorage& s, engine::Log& l, int k) {
         DailyRecord daily(s, l, fixedNow);
         // Each k needs its own date, since a second result for the same day would change that
         // day's entry instead of adding one.
         const CalendarDate date = CalendarDate::fromDayNumber(20'000 + k);
         // A daily deal counts only if it was started first, so both calls are needed for one
         // entry.
         daily.started({date, 0, 7});
         daily.finished(0, 7, true, date);
     }},
};

class RecordFiles : public testing::TestWithParam<RecordFile> {};

void PrintTo(const RecordFile& f, std::ostream* out) {
    *out << f.name;
}

TEST_P(RecordFiles, AKillAtAnyStepOfAWriteLeavesTheFileBeforeOrAfter) {
    using Step = engine::LocalStorage::Step;
    const RecordFile& file = GetParam();
    for (Step kill : {Step::create, Step::write, Step::flush, Step::rename}) {
        TempFolder folder;
        engine::Log log;
        {
            engine::LocalStorage storage(folder.path);
            for (int k = 0; k < 3; ++k) file.add(storage, log, k);
            // The gate is set after three entries have been written normally. Refusing one step
            // cuts the fourth write short there, as a kill would.
            storage.setStepGate([kill](Step step, const std::string&) { return step != kill; });
            file.add(storage, log, 3);
        }
        // A new storage on the same folder stands for the next run of the program.
        engine::LocalStorage storage(folder.path);
        // Three in every case: even when only the rename is refused, the old file is still the one
        // in place.
        EXPECT_EQ(file.entries(storage, log), 3) << static_cast<int>(kill);
        // What the write left behind is cleared away; nothing was set aside.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{file.name});
    }
}

TEST_P(RecordFiles, ADamagedFileIsSetAsideAndAnEntryThatCannotBeReadKeepsACopy) {
    const RecordFile& file = GetParam();
    TempFolder folder;
    engine::LocalStorage storage(folder.path);
    const std::string path = (std::filesystem::path(folder.path) / file.name).string();
    // Four kinds of damage: text cut off, a list where an object belongs, zero bytes after the
    // text, and an object without its list. The length 14 is needed for the third, 11 characters
    // and 3 zero bytes, as the string would otherwise end at the first zero.
    for (const std::string& damage :
         {std::string("{\"deals\":[{\"date\":\"2027-01-03\""), std::string("[1,2,3]"),
          std::string("{\"days\":{}}\0\0\0", 14), std::string("{}")}) {
        engine::Log log;
        writeText(path, damage);
        EXPECT_EQ(file.entries(storage, log), 0);
        EXPECT_TRUE(logHas(log, std::string(file.name) + " is damaged")) << damage;
        EXPECT_FALSE(std::filesystem::exists(path));
        file.add(storage, log, 0);  // a fresh file beside the damaged one
        EXPECT_EQ(file.entries(storage, log), 1);
        // Removes the fresh file so that only the damaged ones set aside are left to count after
        // the loop.
        std::filesystem::remove(path);
    }
    // All four were set aside under the same standing clock, so the time alone could not have kept
    // their names apart.
    EXPECT_EQ(folder.entries().size(), 4u);  // each damaged file kept

    // One entry of the wrong kind among good ones: the good ones stay, the file is copied.
    for (auto& entry : std::filesystem::directory_iterator(folder.path))
        std::filesystem::remove(entry.path());
    engine::Log log;
    for (int k = 0; k < 2; ++k) file.add(storage, log, k);
    std::string text = readFile(path);
    // Puts the bad entry at the front of the list. The comma after it relies on entries following,
    // which the two added above provide.
    text.insert(text.find('[') + 1, "{\"date\":7},");
    writeText(path, text);
    EXPECT_EQ(file.entries(storage, log), 2);
    EXPECT_TRUE(logHas(log, "some members could not be read"));
    // The file itself and the one copy made of it.
    EXPECT_EQ(folder.entries().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Both, RecordFiles, testing::ValuesIn(kFiles));

TEST(HistoryFigures, WinRatesLookAtEachLayoutsLastHundredDeals) {
    std::vector<FinishedDeal> deals;
    for (int k = 0; k < 150; ++k) {  // Tripeaks: 50 losses, then wins and losses in turn
        FinishedDeal d = deal(0);
        d.layout = 0;
        // The last hundred are k = 50 to 149, of which the 50 even ones are won. Counting the
        // older losses as well would give 50 of 150.
        d.won = k >= 50 && k % 2 == 0;
        deals.push_back(d);
    }
    FinishedDeal pyramid = deal(0);
    pyramid.layout = 2;
    pyramid.won = true;
    // The limit applies to each layout separately; the last hundred of the whole list would leave
    // this deal out.
    deals.insert(deals.begin(), pyramid);  // older than every Tripeaks deal, still counted
    const auto rates = HistoryFigures::winRates(deals);
    EXPECT_EQ(rates[0], (HistoryFigures::WinRate{100, 50}));
    EXPECT_EQ(rates[2], (HistoryFigures::WinRate{1, 1}));
    EXPECT_EQ(rates[1], (HistoryFigures::WinRate{0, 0}));
}

TEST(HistoryFigures, ScoreBinsAreRoundAndReachPastTheHighestScore) {
    auto scored = [](std::vector<int> scores) {
        std::vector<FinishedDeal> deals;
        for (int s : scores) {
            FinishedDeal d = deal(0);
            d.score = s;
            deals.push_back(d);
        }
        return HistoryFigures::scoreBins(deals, 8);
    };
    // 2345 over 8 bins needs at least 294 each, rounded up to 500. Then 0 and 499 fall in the
    // first bin, 500 opens the second, and 2345 lands in the fifth, from 2000 up to 2500.
    EXPECT_EQ(scored({0, 2345, 499, 500}),
              (HistoryFigures::ScoreBins{500, {2, 1, 0, 0, 1, 0, 0, 0}}));
    // With no score above zero the width is 1, so it never becomes zero.
    EXPECT_EQ(scored({0, 0}), (HistoryFigures::ScoreBins{1, {2, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(scored({1600}).width, 500);  // 200 a bin would stop at 1600 itself
    EXPECT_EQ(HistoryFigures::scoreBins({}, 8), HistoryFigures::ScoreBins{});
}
