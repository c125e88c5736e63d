// The SDKs' answers reach the game on the main thread only, between frames, however many
// threads post them.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/ThreadedDelivery.h"

namespace {

// Four threads post 500 events each while this thread drains, until all 2000 have run. Order is
// promised per posting thread only; how the threads interleave is left open.
TEST(MainThreadQueue, EventsFromManyThreadsRunOnTheDrainingThreadInPostingOrder) {
    engine::MainThreadQueue queue;
    engine::Log log;
    constexpr int kThreads = 4, kEach = 500;
    // Plain ints, written only by the events: a data race here is what the queue prevents
    // (the sanitizer build would report one).
    std::vector<int> lastSeen(kThreads, -1);
    int outOfOrder = 0, ran = 0;
    const auto mainThread = std::this_thread::get_id();
    bool offTheMainThread = false;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                queue.post([&, t, i] {
                    offTheMainThread |= std::this_thread::get_id() != mainThread;
                    // Starting from -1, a thread's first event must carry 0, the next 1 and so on;
                    // a lost, repeated or overtaken event breaks the chain.
                    outOfOrder += i != lastSeen[t] + 1;
                    lastSeen[t] = i;
                    ++ran;
                });
            }
        });
    }
    while (ran < kThreads * kEach) queue.drain(log);
    // A std::thread destroyed while still joinable ends the program, so each is joined before the
    // vector goes.
    for (std::thread& poster : posters) poster.join();
    EXPECT_FALSE(offTheMainThread);
    EXPECT_EQ(outOfOrder, 0);
}

TEST(MainThreadQueue, AnEventPostedWhileDrainingWaitsForTheNextDrainAndAThrowIsLogged) {
    engine::MainThreadQueue queue;
    engine::Log log;
    int ran = 0;
    queue.post([&] {
        ++ran;
        queue.post([&] { ++ran; });
    });
    queue.post([] { throw std::runtime_error("broken handler"); });
    queue.post([&] { ++ran; });
    // The throwing event counts as drained and does not stop the one behind it: three handled, but
    // ran is only 2. The nested event stays pending until the second drain brings ran to 3.
    EXPECT_EQ(queue.drain(log), 3u);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(queue.pending(), 1u);
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("broken handler"), std::string::npos);
    queue.drain(log);
    EXPECT_EQ(ran, 3);
}

TEST(ThreadedDelivery, AnswersLandInTheQueueAfterTheirDelayAndNeverRunBeforeADrain) {
    engine::MainThreadQueue queue;
    engine::Log log;
    std::vector<int> order;
    {
        // The inner scope ends the delivery before the queue it posts to, without waiting out the
        // 60-second answer.
        engine::ThreadedDelivery delivery(queue);
        // Asked for in the opposite order to their delays, so the expected {1, 2} shows that the
        // due time decides.
        delivery.after(0.06, [&] { order.push_back(2); });
        delivery.after(0.02, [&] { order.push_back(1); });
        delivery.after(60, [&] { order.push_back(3); });  // dropped with the delivery
        const auto start = std::chrono::steady_clock::now();
        // Real time passes here, so the wait ends as soon as both answers are queued and gives up
        // after five seconds rather than hang.
        while (queue.pending() < 2 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(order.empty()) << "nothing runs on the worker";
        queue.drain(log);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.pending(), 0u);
}

}  // namespace
