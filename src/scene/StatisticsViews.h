#pragma once
// The statistics panel's pictures of the player's record, under its table: the Daily Deal
// (its figures and this month's calendar with the won days marked), each layout's win rate
// over its last deals, and a histogram of scores. Filled from the finished deals and the
// Daily Deal's days each time the panel is shown; where there is nothing to show yet, a
// line says so instead of a chart.

#include <array>
#include <memory>

#include "rules/LayoutCatalog.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
class gameManagerScript;

namespace scene {

class StatisticsViews {
  public:
    static constexpr int kCalendarCells = 42;  ///< 6 weeks of 7 days, Monday first
    static constexpr int kScoreBins = 8;

    /// Builds the views into `content` (the panel's scrolled content), reading the records
    /// of `controller`; both must outlive them.
    StatisticsViews(engine::Engine& engine, engine::SceneObject& content,
                    const gameManagerScript& controller);

    /// Canvas units the views take below the table.
    static float height();
    /// Lays the views out `width` units wide from `top` (the content's local y) down, and
    /// fills them again at their new sizes.
    void arrange(float width, float top);
    /// Fills every view from the records, its pictures at their objects' sizes.
    void show();

  private:
    engine::SceneObject& make(const char* name, float fontSize, bool bold = false);

    engine::Engine& engine_;
    engine::SceneObject& content_;
    const gameManagerScript& controller_;
    std::array<engine::SceneObject*, 3> headings_{};
    engine::SceneObject* dailyFigures_ = nullptr;
    engine::SceneObject* month_ = nullptr;
    std::array<engine::SceneObject*, 7> weekdays_{};
    /// The month's picture, and the day numbers laid over its cells.
    engine::SceneObject* monthPicture_ = nullptr;
    std::array<engine::SceneObject*, kCalendarCells> dayNumbers_{};
    /// Per layout: its name, its bar and its figure ("62% of 100").
    std::array<engine::SceneObject*, layouts::kLayoutCount> rateNames_{};
    std::array<engine::SceneObject*, layouts::kLayoutCount> rateBars_{};
    std::array<engine::SceneObject*, layouts::kLayoutCount> rateFigures_{};
    /// "No finished deals yet", in place of the bars and of the histogram.
    engine::SceneObject* ratesEmpty_ = nullptr;
    engine::SceneObject* scores_ = nullptr;
    /// Under the histogram: its lowest and highest bound and what it counts.
    engine::SceneObject* scoresLow_ = nullptr;
    engine::SceneObject* scoresHigh_ = nullptr;
    engine::SceneObject* scoresCaption_ = nullptr;
    engine::SceneObject* scoresEmpty_ = nullptr;
};

}  // namespace scene
