// The store on both engines: a key is recorded once however many ask at once, a key with
// another request is told apart, totals count verified wins, and the boards rank by
// score then seconds with ties sharing a rank.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Store.h"
#include "TestDatabases.h"

namespace {

using server::Recorded;
using server::VerifiedResult;

class StoreOnEngine : public testing::TestWithParam<Engine> {
  protected:
    void SetUp() override {
        db_ = std::make_unique<TestDatabase>(GetParam());
        SKIP_WITHOUT(*db_);
        store_ = std::make_unique<server::Store>(server::openDatabase(db_->url(), 8));
        for (const char* id : {"a", "b", "c"})
            store_->addPlayer({id, std::string("name ") + id, "s", "h", 0});
    }
    static VerifiedResult win(const std::string& player, const std::string& key, int score,
                              int seconds, const std::string& daily = "") {
        return {player, key, "hash-" + key, 0, 7, true, score, 30, seconds, daily};
    }
    Recorded record(const VerifiedResult& r) {
        return store_->record(r, [](int total) { return std::to_string(total); });
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<server::Store> store_;
};

TEST_P(StoreOnEngine, AKeyIsRecordedOnceEvenWhenManyAskAtOnce) {
    constexpr int kAsking = 8;
    std::atomic<int> recorded{0};
    std::atomic<int> repeated{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kAsking; ++t) {
        threads.emplace_back([&] {
            const Recorded r = record(win("a", "key-1", 900, 40));
            (r.kind == Recorded::Kind::recorded ? recorded : repeated)++;
            EXPECT_EQ(r.answer, "1");
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(repeated, kAsking - 1);
    EXPECT_EQ(store_->player("a")->totalWins, 1);

    VerifiedResult other = win("a", "key-1", 1900, 40);
    other.requestHash = "another";
    EXPECT_EQ(record(other).kind, Recorded::Kind::keyReused);
    // Keys are each player's own.
    EXPECT_EQ(record(win("b", "key-1", 900, 40)).kind, Recorded::Kind::recorded);
    VerifiedResult loss = win("a", "key-2", 300, 50);
    loss.won = false;
    EXPECT_EQ(record(loss).answer, "1");
    EXPECT_EQ(store_->player("a")->totalWins, 1);
}

TEST_P(StoreOnEngine, BoardsRankByScoreThenSecondsAndKeepEachPlayersBest) {
    record(win("a", "k1", 900, 60, "2027-01-03"));
    record(win("a", "k2", 800, 10, "2027-01-03"));  // worse: the best stays
    record(win("b", "k3", 900, 50, "2027-01-03"));  // same score, quicker
    record(win("c", "k4", 900, 60, "2027-01-04"));  // another day

    const server::Board day = store_->daily("2027-01-03", "a", 10);
    ASSERT_EQ(day.rows.size(), 2u);
    EXPECT_EQ(day.rows[0].player, "b");
    EXPECT_EQ(day.rows[0].rank, 1);
    EXPECT_EQ(day.rows[1].player, "a");
    EXPECT_EQ(day.rows[1].value, 900);
    EXPECT_EQ(day.rows[1].seconds, 60);
    ASSERT_TRUE(day.me);
    EXPECT_EQ(day.me->rank, 2);
    EXPECT_FALSE(store_->daily("2027-01-03", "c", 10).me);

    // On the layout, a and c tie: one rank for both, and the next rank after them is 3.
    record(win("c", "k5", 100, 5));
    const server::Board layout = store_->layout(0, "c", 10);
    ASSERT_EQ(layout.rows.size(), 3u);
    EXPECT_EQ(layout.rows[0].player, "b");
    EXPECT_EQ(layout.rows[1].rank, 2);
    EXPECT_EQ(layout.rows[2].rank, 2);
    EXPECT_EQ(layout.me->rank, 2);
    EXPECT_EQ(store_->layout(0, "c", 1).rows.size(), 1u);

    const server::Board wins = store_->wins("c", 10);
    ASSERT_EQ(wins.rows.size(), 3u);
    EXPECT_EQ(wins.rows[0].player, "a");
    EXPECT_EQ(wins.rows[0].value, 2);
    EXPECT_EQ(wins.me->rank, 1);  // c has two wins too
    EXPECT_EQ(wins.me->value, 2);
}

INSTANTIATE_TEST_SUITE_P(BothEngines, StoreOnEngine,
                         testing::Values(Engine::sqlite, Engine::postgres),
                         [](const auto& info) { return engineName(info.param); });

}  // namespace
