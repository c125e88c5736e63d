/*
 * Draws the player's record below the statistics table: a Daily Deal calendar, win rates per
 * layout and a histogram of scores. The constructor makes the labels and pictures once as children
 * of the scrolled content, with placeholder sizes. `arrange` then gives them places and sizes from
 * a running y and ends by calling `show`, which reads the controller's records and redraws
 * pictures at the sizes just set. `show` can also run alone to refresh the contents, but it relies
 * on an earlier `arrange` for the sizes. The height constants tie `height` to the steps `arrange`
 * takes.
 */
#include "scene/StatisticsViews.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/StatisticsPictures.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "records/HistoryFigures.h"
#include "scene/UiKit.h"
#include "screens/PanelObject.h"

namespace scene {

namespace {

using engine::SceneObject;

constexpr float kWidest = 960;  // of the views on a wide panel: a calendar square enough
constexpr float kHeading = 80;
constexpr float kHeadingSize = 50;
constexpr float kLine = 70;
constexpr float kSmallLine = 54;
constexpr float kWeekRow = 100;
constexpr float kRateRow = 80;
constexpr float kBarHeight = 34;
constexpr float kRateName = 300;
constexpr float kRateFigure = 250;
constexpr float kScoresHeight = 280;
constexpr float kSectionGap = 30;
// Six week rows are needed: a 31-day month whose first day falls in the last column reaches cell
// 37, and five rows hold 35.
constexpr float kCalendarHeight = 6 * kWeekRow;
// The three section heights repeat the steps by which `arrange` moves down, here 80 + 70 + 70 + 54
// + 600 = 874. A line added there must be added here too, or the content height comes out wrong.
constexpr float kDailyHeight = kHeading + kLine + kLine + kSmallLine + kCalendarHeight;
constexpr float kRatesHeight = kHeading + layouts::kLayoutCount * kRateRow;
constexpr float kScoresSection = kHeading + kScoresHeight + kSmallLine;

// Indexed like `headings_`, so the order must match the sections as `arrange` lays them out.
const char* const kHeadings[] = {"Daily Deal", "Win rate, last 100 deals", "Scores"};
const char* const kWeekdays[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
// Dark ink for the numbers of won days; the other days keep the light text colour.
constexpr engine::Color kOnGold{0.12f, 0.1f, 0.05f, 1};

std::string dailyLine(const DailyFigures& f) {
    if (f.played == 0) return "No Daily Deal played yet";
    return "Played " + std::to_string(f.played) + "   Won " + std::to_string(f.won) + "   Streak " +
           std::to_string(f.currentStreak) + "   Best " + std::to_string(f.bestStreak);
}

// Puts `object` `size` big with its top-left corner at (left, top) of its parent.
void place(SceneObject* object, float left, float top, engine::Vec2 size) {
    // Local positions are of an object's centre and y grows upwards, so half the size is added to
    // left and taken from top: left -480, top 100 and size 960 by 80 give (0, 60).
    object->setLocalPosition({left + size.x / 2, top - size.y / 2});
    object->setSize(size);
}

void setPicture(SceneObject* object, engine::PicturePtr picture) {
    object->image()->setPicture(std::move(picture));
}

}  // namespace

StatisticsViews::StatisticsViews(engine::Engine& engine, SceneObject& content,
                                 const gameManagerScript& controller)
    : engine_(engine), content_(content), controller_(controller) {
    for (std::size_t h = 0; h < headings_.size(); ++h) {
        headings_[h] = &make("Heading", kHeadingSize, true);
        headings_[h]->text()->setColor(ui::kGold);
        panel::setText(headings_[h], kHeadings[h]);
    }
    dailyFigures_ = &make("DailyFiguresText", ui::kBodyText);
    month_ = &make("MonthText", ui::kBodyText);
    month_->text()->setColor(ui::kMuted);
    for (std::size_t d = 0; d < weekdays_.size(); ++d) {
        weekdays_[d] = &make("Weekday", ui::kSmallestText, true);
        weekdays_[d]->text()->setColor(ui::kMuted);
        panel::setText(weekdays_[d], kWeekdays[d]);
    }
    // Clear until the first show draws them.
    const engine::PicturePtr clear = ui::solid({0, 0, 0, 0});
    // The 1 by 1 size is a placeholder until `arrange` sets the real one, at which `show` draws
    // the picture.
    monthPicture_ = &ui::picture(engine_, "MonthPicture", content_, clear, {0, 0}, {1, 1});
    for (SceneObject*& number : dayNumbers_) number = &make("Day", ui::kBodyText);
    for (int k = 0; k < layouts::kLayoutCount; ++k) {
        rateNames_[k] = &make("RateName", ui::kBodyText);
        rateNames_[k]->text()->setAlignment(engine::TextAlign::Left);
        rateNames_[k]->text()->setColor(ui::kMuted);
        // The index k is also the one `show` uses for the win rates, so names, bars and figures
        // stay matched only while both follow the order of `allLayouts`.
        panel::setText(rateNames_[k], std::string(layouts::allLayouts()[k]->name));
        rateBars_[k] = &ui::picture(engine_, "RateBar", content_, clear, {0, 0}, {1, 1});
        rateFigures_[k] = &make("RateText", ui::kBodyText, true);
        rateFigures_[k]->text()->setAlignment(engine::TextAlign::Right);
    }
    ratesEmpty_ = &make("RatesEmptyText", ui::kBodyText);
    scores_ = &ui::picture(engine_, "ScoresPicture", content_, clear, {0, 0}, {1, 1});
    scoresLow_ = &make("ScoresLowText", ui::kSmallestText);
    scoresLow_->text()->setAlignment(engine::TextAlign::Left);
    scoresHigh_ = &make("ScoresHighText", ui::kSmallestText);
    scoresHigh_->text()->setAlignment(engine::TextAlign::Right);
    scoresCaption_ = &make("ScoresCaption", ui::kSmallestText);
    scoresCaption_->text()->setColor(ui::kMuted);
    scoresEmpty_ = &make("ScoresEmptyText", ui::kBodyText);
    for (SceneObject* empty : {ratesEmpty_, scoresEmpty_}) {
        empty->text()->setColor(ui::kMuted);
        panel::setText(empty, "No finished deals yet");
    }
    for (SceneObject* picture : {monthPicture_, scores_}) picture->image()->raycastTarget = false;
    for (SceneObject* bar : rateBars_) bar->image()->raycastTarget = false;
}

SceneObject& StatisticsViews::make(const char* name, float fontSize, bool bold) {
    return ui::label(engine_, name, content_, "", {0, 0}, fontSize, ui::kLight, bold);
}

// Independent of the width, so the caller can size the scrolled content before calling `arrange`.
// Two of the three gaps separate the sections; the third is left free below the last one.
float StatisticsViews::height() {
    return kDailyHeight + kRatesHeight + kScoresSection + 3 * kSectionGap;
}

void StatisticsViews::arrange(float width, float top) {
    // Wider panels get the views centred at the cap: a width of 1400 gives w = 960 and left =
    // -480.
    const float w = std::min(width, kWidest);
    const float left = -w / 2;
    float y = top;
    // Places a full-width line and moves y below it. Items set with `place` directly leave y
    // alone, so their height is subtracted separately.
    auto line = [&](SceneObject* object, float h) {
        place(object, left, y, {w, h});
        y -= h;
    };
    line(headings_[0], kHeading);
    line(dailyFigures_, kLine);
    line(month_, kLine);
    const float cell = w / 7;
    for (std::size_t d = 0; d < weekdays_.size(); ++d)
        place(weekdays_[d], left + cell * static_cast<float>(d), y, {cell, kSmallLine});
    y -= kSmallLine;
    place(monthPicture_, left, y, {w, kCalendarHeight});
    // Cells run row by row: cell 16 is column 2 (16 % 7) of row 2 (16 / 7), the same numbering
    // `show` uses to find a cell's day.
    for (int c = 0; c < kCalendarCells; ++c)
        place(dayNumbers_[c], left + cell * static_cast<float>(c % 7),
              y - kWeekRow * static_cast<float>(c / 7), {cell, kWeekRow});
    y -= kCalendarHeight + kSectionGap;

    line(headings_[1], kHeading);
    // Shares the place of the first rate row and does not move y, since `show` activates either
    // this line or the rows.
    place(ratesEmpty_, left, y, {w, kRateRow});
    // The 40 is a margin of 20 on both sides of the bar, so at w = 960 the bar is 370 wide. The
    // offset below centres it in its row: (80 - 34) / 2 = 23.
    const float bar = w - kRateName - kRateFigure - 40;
    for (int k = 0; k < layouts::kLayoutCount; ++k) {
        place(rateNames_[k], left, y, {kRateName, kRateRow});
        place(rateBars_[k], left + kRateName + 20, y - (kRateRow - kBarHeight) / 2,
              {bar, kBarHeight});
        place(rateFigures_[k], left + w - kRateFigure, y, {kRateFigure, kRateRow});
        y -= kRateRow;
    }
    y -= kSectionGap;

    line(headings_[2], kHeading);
    place(scoresEmpty_, left, y, {w, kRateRow});
    place(scores_, left, y, {w, kScoresHeight});
    y -= kScoresHeight;
    place(scoresLow_, left, y, {w / 4, kSmallLine});
    place(scoresCaption_, left + w / 4, y, {w / 2, kSmallLine});
    place(scoresHigh_, left + 3 * w / 4, y, {w / 4, kSmallLine});
    // Pictures are drawn for a given size, so they have to be made again after the sizes change.
    show();
}

void StatisticsViews::show() {
    const DealHistory* history = controller_.dealHistory();
    const DailyRecord* daily = controller_.dailyRecord();
    // Without both records nothing is touched, and the views keep what they held before.
    if (!history || !daily) return;
    const CalendarDate today = controller_.today();
    panel::setText(dailyFigures_, dailyLine(daily->figures(today)));
    panel::setText(month_,
                   std::string(kMonths[today.month - 1]) + " " + std::to_string(today.year));

    // Used as the number of empty cells before day 1, so it has to count from 0 at the first
    // column, Monday.
    const int first = CalendarDate{today.year, today.month, 1}.weekday();
    const std::vector<HistoryFigures::DayMark> days =
        HistoryFigures::monthMarks(daily->days(), today.year, today.month);
    std::vector<art::StatisticsPictures::Day> marks;
    // The cast carries the number over unchanged, so the two enums must keep their enumerators in
    // the same order and values.
    for (HistoryFigures::DayMark mark : days)
        marks.push_back(static_cast<art::StatisticsPictures::Day>(mark));
    setPicture(monthPicture_,
               art::StatisticsPictures::month(marks, first, today.day, monthPicture_->size().x,
                                              monthPicture_->size().y));
    for (int c = 0; c < kCalendarCells; ++c) {
        // With first = 2, cell 2 gives day 1 and cell 0 gives -1, which is outside the month and
        // leaves the label blank. `days` holds one mark per day, so its size serves as the month's
        // length.
        const int d = c - first + 1;
        const bool inMonth = d >= 1 && d <= static_cast<int>(days.size());
        panel::setText(dayNumbers_[c], inMonth ? std::to_string(d) : std::string{});
        // The `inMonth` test must come first, as it keeps d - 1 within `days`.
        const bool won =
            inMonth && days[static_cast<std::size_t>(d - 1)] == HistoryFigures::DayMark::won;
        dayNumbers_[c]->text()->setColor(won ? kOnGold : ui::kLight);
    }

    const std::vector<FinishedDeal>& deals = history->deals();
    const bool any = !deals.empty();
    const auto rates = HistoryFigures::winRates(deals);
    ratesEmpty_->setActive(!any);
    for (int k = 0; k < layouts::kLayoutCount; ++k) {
        const HistoryFigures::WinRate rate = rates[static_cast<std::size_t>(k)];
        for (SceneObject* part : {rateNames_[k], rateBars_[k], rateFigures_[k]})
            part->setActive(any);
        // A layout without deals gets an empty bar instead of a division by zero, even when other
        // layouts have some.
        const float share =
            rate.deals == 0 ? 0 : static_cast<float>(rate.wins) / static_cast<float>(rate.deals);
        setPicture(rateBars_[k], art::StatisticsPictures::rateBar(share, rateBars_[k]->size().x,
                                                                  rateBars_[k]->size().y));
        // Adding half the divisor rounds the integer percentage to the nearest: 2 wins of 3 give
        // (200 + 1) / 3 = 67, where plain division would give 66.
        panel::setText(rateFigures_[k],
                       rate.deals == 0
                           ? std::string("none yet")
                           : std::to_string((rate.wins * 100 + rate.deals / 2) / rate.deals) +
                                 "% of " + std::to_string(rate.deals));
    }

    scoresEmpty_->setActive(!any);
    for (SceneObject* part : {scores_, scoresLow_, scoresHigh_, scoresCaption_})
        part->setActive(any);
    // With no deals the histogram's parts are already inactive, so the bins need not be computed.
    if (!any) return;
    const HistoryFigures::ScoreBins bins = HistoryFigures::scoreBins(deals, kScoreBins);
    setPicture(scores_, art::StatisticsPictures::histogram(bins.counts, scores_->size().x,
                                                           scores_->size().y));
    panel::setText(scoresLow_, "0");
    // The upper bound of the last bin, not the best score: bins 500 wide would give 8 * 500 =
    // 4000.
    panel::setText(scoresHigh_, std::to_string(bins.width * kScoreBins));
    panel::setText(scoresCaption_, "points, last " + std::to_string(deals.size()) +
                                       (deals.size() == 1 ? " deal" : " deals"));
}

}  // namespace scene
