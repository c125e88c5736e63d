// A real tripeaks-server process on loopback, on both engines: a solver's win verified and
// ranked; refused posts (forged, inflated, malformed, oversized, unauthenticated) refused
// with their reason and changing nothing; a repeated post, one cut off mid-flight and one
// sent to two servers at once recorded once; a name that reads like SQL kept as text;
// floods answered 429.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <functional>
#include <thread>

#include "ApiClient.h"
#include "rules/DailyDeal.h"
#include "ServerProcess.h"
#include "TestDatabases.h"

namespace {

// The same date is passed as numbers to DailyDeal::forDate below. The two must agree, or posts
// naming this day are refused as not being that date's deal.
constexpr const char* kDay = "2027-01-03";

class ServerOnEngine : public testing::TestWithParam<Engine> {
  protected:
    void SetUp() override {
        db_ = std::make_unique<TestDatabase>(GetParam());
        SKIP_WITHOUT(*db_);
    }
    // Separate from SetUp so that a test can pass its own server arguments. It must run before
    // anything uses server_ or api_.
    void start(std::vector<std::string> args = {}) {
        server_ = std::make_unique<ServerProcess>(db_->url(), std::move(args));
        api_ = std::make_unique<ApiClient>(server_->port());
    }
    void restart() {
        server_->restart();
        // A new client is needed because the old one may hold a kept-alive connection to the
        // process that has ended.
        api_ = std::make_unique<ApiClient>(server_->port());
    }
    int totalWins(const Credentials& who) {
        // An answer without the member gives -1, so a failed lookup cannot pass for zero wins.
        return api_->get(who, "/v1/players/me").body.value("totalWins", -1);
    }

    // Members are destroyed in reverse order: the client goes first, then the server, and the
    // database last, once nothing uses it.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<ApiClient> api_;
};

TEST_P(ServerOnEngine, ASolverLineWinIsVerifiedAndRanked) {
    start();
    const Credentials ann = api_->newPlayer("Ann");
    const Credentials bob = api_->newPlayer("Bob");
    // Ann presses quickly and earns award runs; Bob's pauses cost him the runs.
    const DailyDeal today = *DailyDeal::forDate(2027, 1, 3);
    // Both players press the same line on the same deal and only the gap differs, so any
    // difference in score comes from the timing.
    const PlayedDeal quick = solverWin(today.layout, today.number, 600);
    const PlayedDeal slow = solverWin(today.layout, today.number, 2500);
    // solverWin moves on to a later number when a deal is not winnable, and the posts for kDay
    // would then carry the wrong deal. This stops the test before that can mislead.
    ASSERT_EQ(quick.deal, today.number);
    ASSERT_GT(quick.outcome.score, slow.outcome.score);

    const Answer first = api_->postResult(ann, "ann-first-deal-0001", quick.body(kDay).dump());
    ASSERT_EQ(first.status, 200) << first.body.dump();
    // Comparing the whole body also catches a member too many or too few.
    EXPECT_EQ(first.body, (nlohmann::json{{"recorded", true},
                                          {"won", true},
                                          {"score", quick.outcome.score},
                                          {"moves", quick.outcome.moves},
                                          {"seconds", quick.outcome.seconds},
                                          {"totalWins", 1}}));
    ASSERT_EQ(api_->postResult(bob, "bob-first-deal-0001", slow.body(kDay).dump()).status, 200);
    // The next layout, wrapping from 5 to 0, keeps this win off the daily deal's layout board. The
    // last check needs a layout that Bob never played.
    const PlayedDeal another = solverWin((today.layout + 1) % 6, 500, 700);
    ASSERT_EQ(api_->postResult(ann, "ann-second-deal-001", another.body().dump()).status, 200);

    const Answer wins = api_->get(bob, "/v1/boards/wins");
    ASSERT_EQ(wins.status, 200);
    // Ann's daily win and her second deal make 2, against Bob's 1. Bob is asking, so "me" is true
    // on his row and not on hers.
    EXPECT_EQ(wins.body["rows"],
              (nlohmann::json{{{"rank", 1}, {"name", "Ann"}, {"value", 2}, {"me", false}},
                              {{"rank", 2}, {"name", "Bob"}, {"value", 1}, {"me", true}}}));
    EXPECT_EQ(wins.body["me"], (nlohmann::json{{"rank", 2}, {"value", 1}}));

    // Two players have a result for this day, so a limit of 1 must cut Bob's row and leave the
    // higher score.
    const Answer daily = api_->get(ann, std::string("/v1/boards/daily/") + kDay + "?limit=1");
    ASSERT_EQ(daily.status, 200);
    EXPECT_EQ(daily.body["rows"], (nlohmann::json{{{"rank", 1},
                                                   {"name", "Ann"},
                                                   {"value", quick.outcome.score},
                                                   {"seconds", quick.outcome.seconds},
                                                   {"me", true}}}));
    const std::string boardOf = "/v1/boards/layout/";
    // A daily result also counts on the board of its layout, where Bob's lower score puts him
    // second. On the other layout he has no result, so "me" is null there.
    EXPECT_EQ(api_->get(bob, boardOf + std::to_string(today.layout)).body["me"]["rank"], 2);
    EXPECT_EQ(api_->get(bob, boardOf + std::to_string(another.layout)).body["me"], nullptr);
}

// A request as a refusal case builds it from a good one.
struct Refusal {
    const char* name;
    // Called for each case, even when rawBody replaces the result, so it must never be empty: an
    // empty std::function throws when called. Cases with nothing to alter pass `keep`.
    std::function<void(nlohmann::json& body)> change;  // of the good body
    std::string rawBody;                               // used instead when not empty
    // The status and reason come after the members with defaults, so a row in the table has to
    // spell out the key and wrongSecret to reach them.
    std::string key = "refused-post-00001";
    bool wrongSecret = false;
    int status;
    std::string reason;  // part of the answer's "error"
};

TEST_P(ServerOnEngine, RefusedPostsSayWhyAndChangeNothing) {
    start();
    const Credentials ann = api_->newPlayer("Ann");
    const PlayedDeal win = solverWin(0, 100, 700);
    const auto keep = [](nlohmann::json&) {};
    // A body that is well formed but does not hold up in the replay gets 422, and one with the
    // wrong shape gets 400. Press messages count from one, so swapping indexes 3 and 4 is reported
    // at press 4. The oversized body is 70 KiB of blanks and then an object lacking its fields, so
    // the 413 also shows that size is checked before shape.
    const std::vector<Refusal> cases{
        {"forged: a covered card", [](nlohmann::json& b) { b["presses"][0][0] = 0; }, "",
         "refused-post-00001", false, 422, "press 1: position 0 is covered"},
        {"forged: a press out of order",
         [](nlohmann::json& b) { std::swap(b["presses"][3], b["presses"][4]); }, "",
         "refused-post-00001", false, 422, "press 4"},
        {"inflated score",
         [](nlohmann::json& b) { b["claimed"]["score"] = b["claimed"]["score"].get<int>() + 100; },
         "", "refused-post-00001", false, 422, "claimed score"},
        {"unfinished", [](nlohmann::json& b) { b["presses"].erase(b["presses"].size() - 1); }, "",
         "refused-post-00001", false, 422, "not finished"},
        {"too fast",
         [](nlohmann::json& b) {
             // Times of 0, 20, 40 ms still rise from press to press, so the order stays valid and
             // only the pace is refused.
             for (std::size_t k = 0; k < b["presses"].size(); ++k) b["presses"][k][1] = 20 * k;
         },
         "", "refused-post-00001", false, 422, "finished too fast"},
        {"claimed win, wrong moves", [](nlohmann::json& b) { b["claimed"]["moves"] = 3; }, "",
         "refused-post-00001", false, 422, "claimed 3 moves"},
        {"malformed JSON", keep, "{\"layout\": 0,", "refused-post-00001", false, 400, "not JSON"},
        {"a member twice", keep, "{\"layout\": 0, \"layout\": 1}", "refused-post-00001", false, 400,
         "twice"},
        {"unknown field", [](nlohmann::json& b) { b["bonus"] = 1000; }, "", "refused-post-00001",
         false, 400, "body.bonus is not expected"},
        {"missing field", [](nlohmann::json& b) { b.erase("claimed"); }, "", "refused-post-00001",
         false, 400, "body.claimed is missing"},
        {"mistyped field", [](nlohmann::json& b) { b["deal"] = "7"; }, "", "refused-post-00001",
         false, 400, "body.deal is not an integer"},
        {"float for an integer", [](nlohmann::json& b) { b["presses"][0][1] = 1.5; }, "",
         "refused-post-00001", false, 400, "presses[0][1] is not an integer"},
        {"not the day's deal", [](nlohmann::json& b) { b["daily"] = kDay; }, "",
         "refused-post-00001", false, 422, "not that date's Daily Deal"},
        {"a date that is none", [](nlohmann::json& b) { b["daily"] = "2027-02-30"; }, "",
         "refused-post-00001", false, 400, "body.daily"},
        {"oversized body", keep, std::string(70 * 1024, ' ') + "{}", "refused-post-00001", false,
         413, "64 KiB"},
        {"bad idempotency key", keep, "", "short", false, 400, "Idempotency-Key"},
        {"wrong secret", keep, "", "refused-post-00001", true, 401, "credentials"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case alters a fresh copy, so one case's damage cannot cause the next one's refusal.
        nlohmann::json body = win.body();
        c.change(body);
        Credentials who = ann;
        if (c.wrongSecret) who.secret = std::string(64, 'a');
        const Answer a = api_->postResult(who, c.key, c.rawBody.empty() ? body.dump() : c.rawBody);
        EXPECT_EQ(a.status, c.status);
        // A missing "error" reads as an empty string, which contains none of the reasons, so an
        // answer without an explanation fails.
        EXPECT_NE(a.body.value("error", std::string()).find(c.reason), std::string::npos)
            << a.body.dump();
    }
    // Checked once after all the cases: had any refused post been recorded, it would show up in
    // the win count or on the layout board.
    EXPECT_EQ(totalWins(ann), 0);
    EXPECT_EQ(api_->get(ann, "/v1/boards/layout/0").body["rows"], nlohmann::json::array());
    // The key the refusals used is still free: refusing recorded nothing under it.
    EXPECT_EQ(api_->postResult(ann, "refused-post-00001", win.body().dump()).status, 200);
    EXPECT_EQ(api_->get({ann.player, std::string(64, '0')}, "/v1/players/me").status, 401);
    // Sending no Authorization header at all is answered with 401 as well.
    EXPECT_EQ(api_->send("GET", "/v1/players/me", "").status, 401);
}

TEST_P(ServerOnEngine, TheSamePostTwiceIsRecordedOnce) {
    start();
    const Credentials ann = api_->newPlayer("Ann");
    const std::string body = solverWin(2, 40, 800).body().dump();
    const Answer first = api_->postResult(ann, "same-post-twice-01", body);
    const Answer again = api_->postResult(ann, "same-post-twice-01", body);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(again.status, 200);
    // The second answer must be the first one again, with its totalWins of 1, and not a new count
    // or an error.
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(totalWins(ann), 1);
    // A different deal under a used key is a conflict. Returning the earlier answer would hide
    // that this deal was not recorded, so 409 is expected and the total stays at 1.
    const std::string other = solverWin(2, 900, 800).body().dump();
    EXPECT_EQ(api_->postResult(ann, "same-post-twice-01", other).status, 409);
    EXPECT_EQ(totalWins(ann), 1);
}

// Sends a whole results request on a socket of its own and hangs up without the answer.
void postAndHangUp(int port, const Credentials& who, const std::string& key,
                   const std::string& body) {
    // A plain socket is used because the HTTP client's calls wait for the answer, and here the
    // connection must close before it is read.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed ASSERT returns from the function it stands in, so this helper has to return void.
    // It ends only the helper, and the calling test carries on.
    ASSERT_EQ(connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    const std::string request =
        "POST /v1/results HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Authorization: " +
        who.bearer() + "\r\nIdempotency-Key: " + key +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\n\r\n" + body;
    // The full length must have been handed over, so that the server can receive a complete
    // request even though the sender leaves. Content-Length is the body's size in bytes for the
    // same reason.
    ASSERT_EQ(send(s, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    close(s);
}

TEST_P(ServerOnEngine, APostCutOffMidFlightIsRetriedAndRecordedOnce) {
    start();
    struct Cut {
        const char* name;
        bool killServer;
        int waitMs;  // between the request and the cut
    };
    // With no wait it is left open whether the result was stored before the cut, while 300 ms
    // gives the server time to store and answer. The retry must end the same way in either case.
    const std::vector<Cut> cuts{{"client hangs up at once", false, 0},
                                {"server killed at once", true, 0},
                                {"server killed after answering", true, 300}};
    std::uint32_t from = 10;
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        // A new player for each cut means the expected total is 1 every time, whatever the earlier
        // cuts left behind.
        const Credentials who = api_->newPlayer();
        const PlayedDeal win = solverWin(0, from, 700);
        // The next search starts after this deal, so the cuts use different deals and, as the key
        // ends in the deal number, different keys. Deal 12 gives cut-off-post-000012.
        from = win.deal + 1;
        const std::string key = "cut-off-post-0000" + std::to_string(win.deal);
        postAndHangUp(server_->port(), who, key, win.body().dump());
        std::this_thread::sleep_for(std::chrono::milliseconds(c.waitMs));
        if (c.killServer) restart();
        // The client's queue posts it again with the same key.
        const Answer retry = api_->postResult(who, key, win.body().dump());
        ASSERT_EQ(retry.status, 200) << retry.body.dump();
        // A total of 2 here would mean that the cut-off post and its retry were both counted.
        EXPECT_EQ(retry.body["totalWins"], 1);
        // A third post must get the same answer as the retry, so the stored answer also holds when
        // the first attempt never delivered one.
        EXPECT_EQ(api_->postResult(who, key, win.body().dump()).body, retry.body);
        EXPECT_EQ(totalWins(who), 1);
    }
}

TEST_P(ServerOnEngine, TwoServersOnOneStoreRecordEachPostOnce) {
    start();
    // Both servers get the same database address, so the database is what they have in common. The
    // client is declared after its server and is therefore destroyed before it.
    ServerProcess second(db_->url());
    ApiClient other(second.port());
    const Credentials ann = api_->newPlayer("Ann");
    constexpr int kPosts = 6;
    std::uint32_t from = 200;
    std::vector<std::string> bodies;
    for (int k = 0; k < kPosts; ++k) {
        // Six posts cover layouts 0 to 5 once each, and raising `from` keeps the deals distinct.
        // The bodies are made before the threads start, so solving time cannot pull the paired
        // posts apart.
        const PlayedDeal win = solverWin(k % 6, from, 700);
        from = win.deal + 1;
        bodies.push_back(win.body().dump());
    }
    // Each post goes to both servers at once, as a retry after a lost answer might.
    std::vector<Answer> viaFirst(kPosts), viaSecond(kPosts);
    // Each thread has its own client and fills its own vector, already sized, so no lock is
    // needed. Checks wait until both threads have joined.
    std::thread t1([&] {
        for (int k = 0; k < kPosts; ++k)
            viaFirst[k] =
                api_->postResult(ann, "two-servers-" + std::to_string(k) + "-key", bodies[k]);
    });
    std::thread t2([&] {
        for (int k = 0; k < kPosts; ++k)
            viaSecond[k] =
                other.postResult(ann, "two-servers-" + std::to_string(k) + "-key", bodies[k]);
    });
    t1.join();
    t2.join();
    for (int k = 0; k < kPosts; ++k) {
        ASSERT_EQ(viaFirst[k].status, 200) << viaFirst[k].body.dump();
        // The answer contains totalWins, which grows with each post. Equal bodies therefore mean
        // that the server that lost the race returned the winner's answer instead of counting for
        // itself.
        EXPECT_EQ(viaSecond[k].body, viaFirst[k].body);
    }
    // Twelve requests were sent for six results, so 6 shows that no pair was counted twice. The
    // board is then read through the second server, which must see the wins stored through both.
    EXPECT_EQ(totalWins(ann), kPosts);
    EXPECT_EQ(other.get(ann, "/v1/boards/wins").body["me"]["value"], kPosts);
}

TEST_P(ServerOnEngine, ANameThatReadsLikeSqlIsKeptAsText) {
    start();
    // The quote and bracket would close a string literal and a value list if the name were pasted
    // into a statement. The second name tries the same with a double quote.
    const std::string name = "'); DROP TABLE players;--";
    const Credentials bobby = api_->newPlayer(name);
    EXPECT_EQ(api_->get(bobby, "/v1/players/me").body["name"], name);
    const std::string other = "Robert\"); DELETE FROM bests;--";
    const Answer renamed =
        api_->send("PUT", "/v1/players/me/name", nlohmann::json{{"name", other}}.dump(),
                   {{"Authorization", bobby.bearer()}});
    EXPECT_EQ(renamed.status, 200);
    // The player needs a win to appear on the board, which checks the changed name on one more
    // path than the profile.
    ASSERT_EQ(
        api_->postResult(bobby, "bobby-tables-0001", solverWin(0, 3, 700).body().dump()).status,
        200);
    EXPECT_EQ(api_->get(bobby, "/v1/boards/wins").body["rows"][0]["name"], other);
    EXPECT_EQ(api_->newPlayer("Ann").player.size(), 32u);  // the tables are all there
    // Refused names are empty, start with a space, run to 33 characters or contain a tab. They go
    // through send because newPlayer turns an empty name into a request without one, which the
    // server accepts.
    for (const std::string& bad :
         std::vector<std::string>{"", " Ann", std::string(33, 'x'), "tab\there"}) {
        EXPECT_EQ(api_->send("POST", "/v1/players", nlohmann::json{{"name", bad}}.dump()).status,
                  400)
            << bad;
    }
}

TEST_P(ServerOnEngine, FloodsAreAnswered429WithRetryAfter) {
    // The player limit lets three requests through at once and then regains one every two seconds,
    // 1 / 0.5, which is the Retry-After expected below. The address limit is higher so that the
    // player limit is met first.
    start({"--rate-player", "0.5:3", "--rate-address", "1:20"});
    const Credentials ann = api_->newPlayer("Ann");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(api_->get(ann, "/v1/players/me").status, 200);
    const Answer limited = api_->get(ann, "/v1/players/me");
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.retryAfter, "2");
    // Another player on the same address still goes ahead, until the address's own limit.
    const Credentials bob = api_->newPlayer("Bob");
    EXPECT_EQ(api_->get(bob, "/v1/players/me").status, 200);
    int refused = 0;
    // Seven requests have already come from this address, and 25 more make 32, well above its 20.
    // Some allowance returns as time passes, so the exact number refused is not fixed and the
    // check asks only for more than none.
    for (int k = 0; k < 25; ++k) refused += api_->send("POST", "/v1/players", "{}").status == 429;
    EXPECT_GT(refused, 0);
}

// Runs each test above once per engine. The engine's name becomes part of the test name, so it
// must be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothEngines, ServerOnEngine,
                         testing::Values(Engine::sqlite, Engine::postgres),
                         [](const auto& info) { return engineName(info.param); });

}  // namespace
