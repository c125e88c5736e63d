/*
 * Checks the calendar arithmetic and the daily deal built on it. A date becomes a day number and
 * back, and DailyDeal turns a date into a layout and a deal number. The number is then expanded
 * into a card order and given to the solver, which must find the deal winnable. Fixed results for
 * three days guard the whole chain against change.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/CalendarDate.h"
#include "rules/DailyDeal.h"
#include "rules/DealNumber.h"
#include "rules/DealSolver.h"

TEST(CalendarDate, DayNumbersRoundTripAndKnownWeekdays) {
    for (std::int64_t n = 0; n < 40'000; n += 7)  // 1970 .. 2079, every leap rule met
        EXPECT_EQ(CalendarDate::fromDayNumber(n).dayNumber(), n) << n;
    // Divisible by 400, 2000 has a 29 February; 2100 has none.
    EXPECT_EQ((CalendarDate{2000, 3, 1}.dayNumber() - CalendarDate{2000, 2, 28}.dayNumber()), 2);
    EXPECT_EQ((CalendarDate{2100, 3, 1}.dayNumber() - CalendarDate{2100, 2, 28}.dayNumber()), 1);
    // Weekdays count from Monday as 0.
    EXPECT_EQ((CalendarDate{1970, 1, 1}.weekday()), 3);   // Thursday
    EXPECT_EQ((CalendarDate{2027, 1, 3}.weekday()), 6);   // Sunday
    EXPECT_EQ((CalendarDate{2024, 2, 29}.weekday()), 3);  // Thursday
}

TEST(CalendarDate, OnlyRealDaysAreAccepted) {
    EXPECT_TRUE(CalendarDate::make(2024, 2, 29));
    EXPECT_FALSE(CalendarDate::make(2023, 2, 29));
    EXPECT_FALSE(CalendarDate::make(2024, 13, 1));
    EXPECT_FALSE(CalendarDate::make(2024, 4, 31));
    // The day before day number 0 is refused.
    EXPECT_FALSE(CalendarDate::make(1969, 12, 31));
    EXPECT_EQ(CalendarDate::parse("2027-01-03"), (CalendarDate{2027, 1, 3}));
    // Parsing is strict about width and separators; a lenient number reader would accept "+027" as
    // a year.
    for (const char* bad :
         {"", "2027-1-3", "2027-01-03x", "2027/01/03", "20a7-01-03", "2027-02-30", "+027-01-03"})
        EXPECT_FALSE(CalendarDate::parse(bad)) << bad;
    EXPECT_EQ((CalendarDate{2027, 1, 3}).text(), "2027-01-03");
}

TEST(DailyDeal, SameForADateNewTheNextDayAndWinnable) {
    const CalendarDate first{2026, 12, 27};
    std::set<std::uint32_t> numbers;
    std::set<int> layouts;
    DealSolver solver(DailyDeal::kNodeLimit);
    // Runs from 27 December to 3 January.
    for (int i = 0; i < 8; ++i) {  // over a year's end
        const CalendarDate date = CalendarDate::fromDayNumber(first.dayNumber() + i);
        const DailyDeal deal = DailyDeal::forDate(date);
        EXPECT_EQ(DailyDeal::forDate(date.year, date.month, date.day), deal);
        EXPECT_TRUE(DealNumber::isValid(deal.number));
        // insert() reports false for a number already seen on an earlier day.
        EXPECT_TRUE(numbers.insert(deal.number).second) << date.text();
        layouts.insert(deal.layout);
        const std::vector<int> order = DealNumber::order(deal.number);
        std::array<int, DeckOrder::kDeckSize> values{};
        std::copy(order.begin(), order.end(), values.begin());
        EXPECT_EQ(solver.solve(SolverTable::fresh(deal.layout, values)).verdict, Verdict::Winnable)
            << date.text();
    }
    // These eight days must between them use six different layouts.
    EXPECT_EQ(layouts.size(), 6u);
    EXPECT_FALSE(DailyDeal::forDate(2027, 2, 29));
}

// Every copy of the game, every build and the services' server must agree on these: a
// change to the hash, the candidates or the shuffle would give players different deals.
TEST(DailyDeal, PinnedDays) {
    EXPECT_EQ(DailyDeal::forDate(2027, 1, 3), (DailyDeal{1, 548872588}));
    EXPECT_EQ(DailyDeal::forDate(2027, 1, 4), (DailyDeal{2, 974696485}));
    EXPECT_EQ(DailyDeal::forDate(2027, 1, 8), (DailyDeal{0, 264523700}));
}
