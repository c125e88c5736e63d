// A question the game's search limit leaves open is decided beside the game, on the
// worker thread or a step a frame, and its answer arrives on the main thread, between
// frames; a question dropped never answers.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "OpenQuestion.h"
#include "controller/BackgroundSolver.h"
#include "platform/Clock.h"
#include "platform/FrameBackgroundWork.h"
#include "platform/MainThreadQueue.h"
#include "platform/Scheduler.h"
#include "platform/ThreadedBackgroundWork.h"

namespace {

// Plays the main thread's part: queued answers run inside drain(), on the calling thread. The 60 s
// limit ends the wait for an answer that does not come, and the caller's own assertion then
// reports it.
void drainUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done) {
    engine::Log log;
    const auto start = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        queue.drain(log);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

TEST(BackgroundSolver, TheWorkerThreadDecidesAnOpenQuestionAndAnswersOnTheMainThread) {
    engine::MainThreadQueue queue;
    engine::ThreadedBackgroundWork work(queue);
    const SolverTable table = openQuestion(1);
    // Solved directly on this thread, so the worker's verdict has an independent one to match.
    const Verdict expected = DealSolver(200'000'000).solve(table).verdict;

    BackgroundSolver dropped(work);
    bool droppedAnswered = false;
    // Nothing drains the queue before cancel() below, so this callback has had no chance to run,
    // however far the worker has got by then.
    dropped.decide(openQuestion(100), [&](const Solution&) { droppedAnswered = true; });

    BackgroundSolver solver(work);
    std::optional<Solution> answer;
    std::thread::id answeredOn;
    solver.decide(table, [&](const Solution& solution) {
        answer = solution;
        answeredOn = std::this_thread::get_id();
    });
    dropped.cancel();
    // The answer is delivered by a drain, and none has happened yet, so the question still counts
    // as open even if the worker has finished.
    EXPECT_TRUE(solver.asking());
    drainUntil(queue, [&] { return answer.has_value(); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->verdict, expected);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_FALSE(solver.asking());
    EXPECT_FALSE(droppedAnswered);
}

TEST(BackgroundSolver, AStepAFrameGradesAnOpenQuestionAsAFullSearchDoes) {
    engine::Clock clock;
    engine::Log log;
    engine::Scheduler scheduler(clock, log);
    engine::MainThreadQueue queue;
    engine::FrameBackgroundWork work(scheduler, queue);
    const SolverTable table = openQuestion(1);
    BackgroundSolver solver(work);
    std::optional<DealGrade> answer;
    solver.grade(table, [&](DealGrade grade) { answer = grade; });
    int frames = 0;
    // Each pass stands for one frame of 1/60 s. The bound of 10,000 frames, about 167 s of game
    // time, keeps a search that never answers from hanging the test.
    for (; !answer && frames < 10'000; ++frames) {
        queue.drain(log);
        clock.advance(1.0 / 60);
        scheduler.update();
    }
    ASSERT_TRUE(answer);
    // An answer within the first two frames would mean the search was not spread over frames.
    EXPECT_GT(frames, 2);
    EXPECT_EQ(*answer, DealGrader(200'000'000).grade(table));
}
