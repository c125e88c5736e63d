// The deal's grade is worked out once as the deal begins: known at once when the picker
// graded it, else decided beside the game and kept for the deal's replays; what was stored
// of a deal while its grade was being decided is told it even after the next deal began.

#include <gtest/gtest.h>

#include <vector>

#include "OpenQuestion.h"
#include "controller/DealGrading.h"
#include "platform/Clock.h"
#include "platform/FrameBackgroundWork.h"
#include "platform/MainThreadQueue.h"
#include "platform/Scheduler.h"

namespace {

struct Frames {
    engine::Clock clock;
    engine::Log log;
    engine::Scheduler scheduler{clock, log};
    engine::MainThreadQueue queue;
    engine::FrameBackgroundWork work{scheduler, queue};

    void run(int frames) {
        for (int k = 0; k < frames; ++k) {
            queue.drain(log);
            clock.advance(1.0 / 60);
            scheduler.update();
        }
    }
    void runWhile(const DealGrading& grading) {
        for (int k = 0; k < 20'000 && grading.deciding(); ++k) run(1);
    }
};

}  // namespace

TEST(DealGrading, AskedOnceAsTheDealBeginsAndKeptForItsReplays) {
    Frames frames;
    DealGrading grading(frames.work);
    const SolverTable hard = openQuestion(1);
    grading.begin(hard, std::nullopt);
    EXPECT_TRUE(grading.deciding());
    EXPECT_EQ(grading.grade(), DealGrade::Unknown);
    std::vector<DealGrade> told;
    grading.whenDecided([&](DealGrade grade) { told.push_back(grade); });
    frames.runWhile(grading);
    const DealGrade expected = DealGrader(200'000'000).grade(hard);
    EXPECT_EQ(grading.grade(), expected);
    EXPECT_EQ(told, std::vector<DealGrade>{expected});

    // A replay asks nothing and knows at once.
    grading.begin(hard, std::nullopt);
    EXPECT_FALSE(grading.deciding());
    grading.whenDecided([&](DealGrade grade) { told.push_back(grade); });
    EXPECT_EQ(told, (std::vector<DealGrade>{expected, expected}));

    // The picker's grade is taken as it is; a deal that is not a whole deck has none.
    grading.begin(SolverTable::ofDealNumber(0, 7), DealGrade::Hard);
    EXPECT_FALSE(grading.deciding());
    EXPECT_EQ(grading.grade(), DealGrade::Hard);
    grading.begin(std::nullopt, std::nullopt);
    EXPECT_FALSE(grading.deciding());
    EXPECT_EQ(grading.grade(), DealGrade::Unknown);
}

TEST(DealGrading, WhatWaitsBeyondItsDealIsToldThePanelsOfTheOldDealAreNot) {
    Frames frames;
    DealGrading grading(frames.work);
    const SolverTable first = openQuestion(1);
    const SolverTable second = openQuestion(200);
    grading.begin(first, std::nullopt);
    std::vector<DealGrade> stored;
    int panels = 0;
    grading.whenDecidedEvenLater([&](DealGrade grade) { stored.push_back(grade); });
    grading.whenDecided([&](DealGrade) { ++panels; });
    grading.begin(second, std::nullopt);
    ASSERT_TRUE(grading.deciding());
    std::vector<DealGrade> secondTold;
    grading.whenDecided([&](DealGrade grade) { secondTold.push_back(grade); });
    frames.runWhile(grading);
    for (int k = 0; k < 20'000 && stored.empty(); ++k) frames.run(1);
    EXPECT_EQ(stored, std::vector<DealGrade>{DealGrader(200'000'000).grade(first)});
    EXPECT_EQ(panels, 0);
    EXPECT_EQ(secondTold, std::vector<DealGrade>{DealGrader(200'000'000).grade(second)});
    EXPECT_EQ(grading.grade(), secondTold.front());
}
