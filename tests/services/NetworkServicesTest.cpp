// The network game services against a fake server: a finished deal is on disk before it is
// posted, posted with one key however often it is sent, dropped only when the server has
// answered, and nothing secret reaches the log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameDelivery.h"
#include "platform/NetworkGameServices.h"
#include "support/BareEngine.h"

namespace {

using engine::HttpAnswer;
using engine::HttpRequest;
using engine::NetworkGameServices;

// The same pair is handed out by happyServer and stored by knownPlayer, so a run that makes its
// player and a run that finds one end up with equal credentials.
constexpr const char* kPlayer = "0123456789abcdef0123456789abcdef";
constexpr const char* kSecret = "fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210";

// The name must match exactly, capitals included. A missing header gives an empty string, so
// comparing two keys does not show that there was one; the restart test also checks the key's
// length for that.
std::string header(const HttpRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.headers)
        if (key == name) return value;
    return {};
}

// The server: answers each request with `answer` (a copy of the request kept), or holds it
// unanswered while `answer` is empty, as a connection that hangs.
struct FakeServer : engine::HttpTransport {
    explicit FakeServer(engine::MainThreadQueue& queue) : queue(queue) {}
    // The request is recorded before anything else, so one that is never answered still counts.
    // The reply is worked out at once but handed over through the main-thread queue, so `done`
    // never runs inside send(): a test has to advance time to see its effect, and changing
    // `answer` later does not alter a reply already queued.
    void send(HttpRequest request, std::function<void(HttpAnswer)> done) override {
        requests.push_back(request);
        if (!answer) return;
        HttpAnswer got = answer(request);
        queue.post([done = std::move(done), got] { done(got); });
    }
    // Returns copies in the order sent, so the result stays valid after `requests` is cleared or
    // grows. Other requests, such as sign-ins and boards, are left out of the count.
    std::vector<HttpRequest> posts() const {
        std::vector<HttpRequest> found;
        for (const HttpRequest& r : requests)
            if (r.path == "/v1/results") found.push_back(r);
        return found;
    }
    engine::MainThreadQueue& queue;
    std::function<HttpAnswer(const HttpRequest&)> answer;
    std::vector<HttpRequest> requests;
};

HttpAnswer ok(const std::string& body = "{}") {
    return {200, body, {}, -1};
}

// A server that knows the player, records every result and has the boards it is given.
HttpAnswer happyServer(const HttpRequest& request) {
    if (request.path == "/v1/players") {
        return {201,
                std::string(R"({"player":")") + kPlayer + R"(","secret":")" + kSecret +
                    R"(","name":"Player"})",
                {},
                -1};
    }
    if (request.path == "/v1/results")
        return ok(
            R"({"recorded":true,"won":true,"score":900,"moves":40,"seconds":95,"totalWins":1})");
    return ok(R"({"player":"x","name":"Player","totalWins":1})");
}

// The same deal number gives an equal result each time, so a test can compare a posted body with
// bodyOf(aResult()). Different numbers, such as 4242 and 77, tell two queued results apart.
engine::DealResult aResult(std::uint32_t deal = 4242) {
    engine::DealResult result;
    result.layout = 2;
    result.deal = deal;
    result.presses = {{50, 800}, {3, 1500}, {engine::Press::kUndo, 2100}, {3, 2600}};
    result.won = false;
    result.score = 120;
    result.moves = 3;
    result.seconds = 3;
    return result;
}

// One run of the services on the bare engine's data folder and preferences.
struct ServicesRun {
    ServicesRun(BareEngine& bare, FakeServer& server)
        : delivery(bare.engine.scheduler, bare.engine.mainThread),
          services(bare.storage, bare.engine.log, bare.preferences, bare.device, delivery, server,
                   {}) {}
    engine::FrameDelivery delivery;
    NetworkGameServices services;
};

// Starts online, with a server that accepts everything and no stored player. Tests that need a
// failure replace server.answer, often only after signing in, so that the sign-in itself succeeds.
struct Fixture {
    Fixture() {
        bare.device.setInternetReachable(true);
        server.answer = happyServer;
    }
    // Stores the credentials as an earlier run would have left them. The tests call it before they
    // build the services; without it, the first sign-in makes a player through /v1/players.
    void knownPlayer() {
        bare.preferences.setString(NetworkGameServices::kPlayerKey, kPlayer);
        bare.preferences.setString(NetworkGameServices::kSecretKey, kSecret);
    }
    // `answered` starts false, so a refused sign-in and one that gets no answer within 0.1 seconds
    // both fail here.
    void signIn(NetworkGameServices& services) {
        bool answered = false;
        services.authenticate([&](bool success) { answered = success; });
        bare.advance(0.1);
        ASSERT_TRUE(answered);
    }
    bool logHas(const std::string& part) {
        for (const engine::Log::Line& line : lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    // Moves newly taken log lines into lines_ and returns the whole collection, so a line fetched
    // by one logHas() call can still be found by a later one.
    const std::vector<engine::Log::Line>& lines() {
        for (engine::Log::Line& line : bare.engine.log.take()) lines_.push_back(std::move(line));
        return lines_;
    }
    BareEngine bare;
    // Takes the main-thread queue of `bare` by reference, so `bare` has to stay declared above it.
    FakeServer server{bare.engine.mainThread};

  private:
    std::vector<engine::Log::Line> lines_;
};

TEST(NetworkServices, AResultQueuedBeforeAKillIsPostedOnceAtTheNextStartUnderItsKey) {
    Fixture f;
    f.knownPlayer();
    std::string key;
    {
        ServicesRun first(f.bare, f.server);
        f.signIn(first.services);
        // An empty function makes send() record the post and discard its callback. The post can be
        // counted, yet no answer ever comes to take the result off the queue.
        f.server.answer = nullptr;  // the post goes out, and the process dies before an answer
        first.services.reportResult(aResult());
        ASSERT_EQ(f.server.posts().size(), 1u);
        key = header(f.server.posts()[0], "Idempotency-Key");
        EXPECT_GE(key.size(), 16u);
    }
    // Forgets the first run's requests, so the count of one below belongs to the second run alone.
    f.server.requests.clear();
    f.server.answer = happyServer;
    ServicesRun next(f.bare, f.server);
    ASSERT_EQ(next.services.queue().entries().size(), 1u) << "kept on disk across the kill";
    f.signIn(next.services);
    f.bare.advance(0.5);
    ASSERT_EQ(f.server.posts().size(), 1u);
    EXPECT_EQ(header(f.server.posts()[0], "Idempotency-Key"), key);
    EXPECT_EQ(f.server.posts()[0].body, NetworkGameServices::bodyOf(aResult()));
    EXPECT_TRUE(next.services.queue().empty());
    // Nothing left to send: later reports post nothing again.
    next.services.reportScore(1, "total-wins", {});
    // A minute is well past the 5.5 seconds within which a failed post is sent again, so a
    // leftover retry would show up as a second post.
    f.bare.advance(60);
    EXPECT_EQ(f.server.posts().size(), 1u);
    EXPECT_TRUE(ServicesRun(f.bare, f.server).services.queue().empty()) << "and gone from the disk";
}

TEST(NetworkServices, APostWithoutAUsefulAnswerIsSentAgainLaterUnderTheSameKey) {
    struct Case {
        const char* name;
        HttpAnswer first;
        // The two limits bracket the retry. A refused connection and a 503 are tried again between
        // 4.5 and 5.5 seconds; the 429 carries 30 as its last value, and its retry falls between
        // 29 and 31 seconds instead.
        double waitBefore;  ///< no second post this long after the first
        double waitAfter;   ///< the second post by then
    };
    const Case cases[] = {
        {"NoConnection", {0, "", "Could not connect", -1}, 4.5, 5.5},
        {"ServerError", {503, R"({"error":"store failure"})", {}, -1}, 4.5, 5.5},
        {"TooManyRequests", {429, R"({"error":"slow down"})", {}, 30}, 29, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.knownPlayer();
        ServicesRun run(f.bare, f.server);
        f.signIn(run.services);
        int posts = 0;
        f.server.answer = [&](const HttpRequest& request) {
            // The path is tested first, so only result posts raise the counter. The first makes it
            // 1 and gets c.first; the retry makes it 2 and reaches happyServer, as do requests to
            // other paths.
            return request.path == "/v1/results" && ++posts == 1 ? c.first : happyServer(request);
        };
        run.services.reportResult(aResult());
        f.bare.advance(c.waitBefore);
        EXPECT_EQ(f.server.posts().size(), 1u);
        EXPECT_EQ(run.services.queue().entries().size(), 1u);
        // Advances by the difference only, as time has already moved by waitBefore: 4.5 and then 1
        // second reach 5.5, 29 and then 2 reach 31.
        f.bare.advance(c.waitAfter - c.waitBefore);
        ASSERT_EQ(f.server.posts().size(), 2u);
        const auto sent = f.server.posts();
        EXPECT_EQ(header(sent[1], "Idempotency-Key"), header(sent[0], "Idempotency-Key"));
        EXPECT_EQ(sent[1].body, sent[0].body);
        EXPECT_TRUE(run.services.queue().empty());
        EXPECT_TRUE(f.logHas("it stays queued"));
    }
}

// An answer still in the main-thread queue and a retry still waiting when the services go
// (the game closing) are dropped, never run on services that are gone.
TEST(NetworkServices, LateAnswersAndRetriesAfterTheServicesAreGoneAreDropped) {
    Fixture f;
    f.knownPlayer();
    {
        ServicesRun first(f.bare, f.server);
        f.signIn(first.services);
        f.server.answer = [](const HttpRequest&) { return HttpAnswer{503, "", {}, -1}; };
        first.services.reportResult(aResult());
        f.bare.advance(0.1);  // the 503 has come: a retry waits
        first.services.reportResult(aResult(77));
        first.services.loadBoard(engine::Board::wins, [](const engine::BoardRows&) {});
    }  // gone with a post's answer and a board's answer in the queue
    f.server.answer = happyServer;
    // Runs the answers left in the queue and goes past the time of the waiting retry, all after
    // `first` is destroyed. A callback that still used the services would do so here.
    f.bare.advance(30);
    ServicesRun next(f.bare, f.server);
    // Neither result was accepted: the first got a 503, and the run ended before the second was
    // settled. Both must therefore be read back from disk.
    EXPECT_EQ(next.services.queue().entries().size(), 2u);
}

TEST(NetworkServices, ARefusedPostIsDroppedWithItsReasonAndTheNextOneGoesOn) {
    struct Case {
        int status;
        const char* reason;
        bool dropped;
    };
    const Case cases[] = {
        {422, "press 17: position 12 is covered", true},
        {409, "idempotency key reused with a different body", true},
        {400, "malformed body", true},
        {401, "wrong credentials", false},  // never dropped: the results wait for a sign-in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Fixture f;
        f.knownPlayer();
        ServicesRun run(f.bare, f.server);
        f.signIn(run.services);
        f.server.answer = [&](const HttpRequest& request) {
            // Only the result of deal 4242 is refused, recognised by its number in the body. The
            // one for deal 77 goes to happyServer, which shows whether a refusal blocks what is
            // queued behind it.
            if (request.path == "/v1/results" && request.body.find("4242") != std::string::npos)
                return HttpAnswer{
                    c.status, std::string(R"({"error":")") + c.reason + "\"}", {}, -1};
            return happyServer(request);
        };
        run.services.reportResult(aResult(4242));
        run.services.reportResult(aResult(77));
        f.bare.advance(0.5);
        if (c.dropped) {
            EXPECT_TRUE(
                f.logHas(std::string("HTTP ") + std::to_string(c.status) + ": " + c.reason));
            EXPECT_TRUE(run.services.queue().empty()) << "dropped, and the next one recorded";
            EXPECT_EQ(f.server.posts().size(), 2u);
        } else {
            // A 401 concerns the credentials and not the result, so both results stay and the
            // player is signed out. The second is not even tried: after 700 seconds the count is
            // still the one refused post.
            EXPECT_EQ(run.services.queue().entries().size(), 2u);
            EXPECT_FALSE(run.services.isAuthenticated());
            f.bare.advance(700);
            EXPECT_EQ(f.server.posts().size(), 1u) << "no retry with credentials refused";
        }
    }
}

TEST(NetworkServices, ADamagedQueueFileIsSetAsideAndAFreshQueueStarts) {
    // Four kinds of damage: JSON cut off in the middle, valid JSON whose outer value is an array,
    // an entry whose key is a number and not text, and a byte that cannot start JSON. The second
    // and third parse, so checking the syntax alone would let them through.
    const char* damaged[] = {"{\"results\": [1, 2", "[]", "{\"results\":[{\"key\":3}]}", "\x01"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        Fixture f;
        const std::filesystem::path folder = f.bare.storage.dataFolder();
        // Written before the services are built, because the queue is already expected to be
        // empty, and the damaged copy made, right after construction.
        std::ofstream(folder / "results.json") << text;
        ServicesRun run(f.bare, f.server);
        EXPECT_TRUE(run.services.queue().empty());
        EXPECT_TRUE(f.logHas("results.json"));
        int copies = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            copies += entry.path().filename().string().starts_with("results.json.damaged");
        EXPECT_EQ(copies, 1) << "the bytes are kept beside it";
        run.services.reportResult(aResult());
        // No time passes between the report and this second reader, so the result has to be on
        // disk by the time reportResult() returns, before any answer can arrive.
        EXPECT_EQ(ServicesRun(f.bare, f.server).services.queue().entries().size(), 1u);
    }
}

// A deal's post and a sign-in that both need a player before one exists make one player.
TEST(NetworkServices, ASignInWhileThePlayerIsBeingMadeWaitsForThatPlayer) {
    Fixture f;
    ServicesRun run(f.bare, f.server);
    // The order matters: the report starts making the player, and authenticate() comes in before
    // that answer is delivered. A sign-in that did not wait would send a second /v1/players
    // request, and `made` would be 2.
    run.services.reportResult(aResult());  // no player yet: one is made first
    bool signedIn = false;
    run.services.authenticate([&](bool success) { signedIn = success; });
    f.bare.advance(0.5);
    EXPECT_TRUE(signedIn);
    int made = 0;
    for (const HttpRequest& request : f.server.requests) made += request.path == "/v1/players";
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(run.services.queue().empty());
}

TEST(NetworkServices, TheFirstSignInMakesThePlayerAndTheSecretNeverReachesTheLog) {
    Fixture f;
    ServicesRun run(f.bare, f.server);
    f.signIn(run.services);
    EXPECT_EQ(f.bare.preferences.getString(NetworkGameServices::kPlayerKey), kPlayer);
    EXPECT_EQ(f.bare.preferences.getString(NetworkGameServices::kSecretKey), kSecret);
    // Every kind of answer the client logs about.
    const HttpAnswer answers[] = {
        {0, "", "Connection refused", -1},
        {503, R"({"error":"down"})", {}, -1},
        {422, R"({"error":"claimed score 900, replay gives 850"})", {}, -1},
        {401, R"({"error":"wrong secret"})", {}, -1}};
    // Each round provokes one kind of failure and then signs in again with happyServer. Without
    // that, the signed-out state left by a 401 would carry over into whatever follows it.
    for (const HttpAnswer& answer : answers) {
        f.server.answer = [&](const HttpRequest&) { return answer; };
        run.services.reportResult(aResult());
        run.services.loadBoard(engine::Board::wins, [](const engine::BoardRows&) {});
        f.bare.advance(1);
        f.server.answer = happyServer;
        f.signIn(run.services);
    }
    for (const HttpRequest& request : f.server.requests) {
        // The request that makes the player is left out, as there are no credentials to send until
        // it is answered. The rest must carry the pair the server gave, joined by a colon.
        if (request.path != "/v1/players") {
            EXPECT_EQ(header(request, "Authorization"),
                      std::string("Bearer ") + kPlayer + ":" + kSecret);
        }
    }
    // With no lines at all the loop below would check nothing and still pass.
    ASSERT_FALSE(f.lines().empty());
    for (const engine::Log::Line& line : f.lines())
        EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
}

// A player the server knows signs in even when the server cannot be reached (the board then
// says so); only credentials the server refuses sign the player out.
TEST(NetworkServices, AKnownPlayerSignsInUnlessTheServerRefusesTheCredentials) {
    struct Case {
        HttpAnswer answer;
        bool signedIn;
    };
    const Case cases[] = {{ok(), true},
                          {{0, "", "Connection refused", -1}, true},
                          {{503, "", {}, -1}, true},
                          {{401, R"({"error":"wrong secret"})", {}, -1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.status);
        Fixture f;
        f.knownPlayer();
        ServicesRun run(f.bare, f.server);
        f.server.answer = [&](const HttpRequest&) { return c.answer; };
        // Starts as the opposite of what is expected, so a callback that never runs fails the
        // test: the 401 case starts at true and has to be set to false.
        bool answered = !c.signedIn;
        run.services.authenticate([&](bool success) { answered = success; });
        f.bare.advance(0.1);
        EXPECT_EQ(answered, c.signedIn);
        EXPECT_EQ(run.services.isAuthenticated(), c.signedIn);
        // The sign-in takes a single request whatever the answer. Even after a 401 the client must
        // not ask for a new player, which would replace the stored one.
        EXPECT_EQ(f.server.requests.size(), 1u) << "no new player made over a known one";
    }
}

TEST(NetworkServices, TheBoardsShowTheServersRowsWithThePlayersOwnOrOneLineWhy) {
    struct Case {
        engine::Board board;
        HttpAnswer answer;
        std::vector<std::string> players;
        std::string message;
    };
    // In the first case the player's rank of 40 is outside the rows sent, so an extra row named
    // "You" is added at the end. In the second a row is already marked as the player's, so it
    // keeps the name "Cy" and nothing is added. The last three have no rows and must explain why
    // in one line.
    const Case cases[] = {
        {engine::Board::wins,
         ok(R"({"board":"wins","rows":[{"rank":1,"name":"Ada","value":12,"me":false},
               {"rank":2,"name":"Bo","value":9,"me":false}],"me":{"rank":40,"value":2}})"),
         {"Ada", "Bo", "You"},
         ""},
        {engine::Board::daily,
         ok(R"({"board":"daily","rows":[{"rank":1,"name":"Cy","value":900,"seconds":95,"me":true}],
               "me":{"rank":1,"value":900}})"),
         {"Cy"},
         ""},
        {engine::Board::wins,
         {0, "", "Could not resolve host", -1},
         {},
         "No connection: the leaderboard cannot be shown now"},
        {engine::Board::daily,
         ok(R"({"board":"daily","rows":[],"me":null})"),
         {},
         "Nobody has won today's Daily Deal yet"},
        {engine::Board::wins, ok("<html>"), {}, "The leaderboard's answer could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Fixture f;
        f.knownPlayer();
        engine::FrameDelivery delivery(f.bare.engine.scheduler, f.bare.engine.mainThread);
        NetworkGameServices::Options options;
        // A fixed day makes the daily board's path predictable, whatever the date on which the
        // test runs.
        options.today = [] { return std::string("2027-01-03"); };
        NetworkGameServices services(f.bare.storage, f.bare.engine.log, f.bare.preferences,
                                     f.bare.device, delivery, f.server, options);
        f.server.answer = [&](const HttpRequest&) { return c.answer; };
        // Stays empty if the callback never runs. That cannot pass unnoticed, since each case
        // expects either some players or a message.
        engine::BoardRows got;
        services.loadBoard(c.board, [&](const engine::BoardRows& rows) { got = rows; });
        f.bare.advance(0.1);
        ASSERT_EQ(f.server.requests.size(), 1u);
        EXPECT_EQ(f.server.requests[0].path, c.board == engine::Board::wins
                                                 ? "/v1/boards/wins?limit=7"
                                                 : "/v1/boards/daily/2027-01-03?limit=7");
        std::vector<std::string> players;
        for (const engine::LeaderboardEntry& row : got.rows) players.push_back(row.player);
        EXPECT_EQ(players, c.players);
        EXPECT_EQ(got.message, c.message);
        // The player's row comes last in both cases that have rows, whether it was added or sent
        // by the server.
        if (!got.rows.empty()) {
            EXPECT_TRUE(got.rows.back().isLocalPlayer);
        }
    }
}

}  // namespace

TEST(ResultQueueBound, ALongTimeOfflineDropsTheOldestResultsOneByOneAndSaysSo) {
    Fixture f;
    {
        engine::ResultQueue queue(f.bare.storage, f.bare.engine.log);
        // The `<=` adds one entry more than the limit, key-0 up to the key numbered kMostEntries.
        // Exactly one has to go, and it must be key-0, the oldest.
        for (std::size_t k = 0; k <= engine::ResultQueue::kMostEntries; ++k)
            queue.add({"key-" + std::to_string(k), "{}"});
    }
    // A second queue reads the file after the first is gone, so the limit and the order are
    // checked on what was saved, not on what was in memory.
    const engine::ResultQueue again(f.bare.storage, f.bare.engine.log);
    ASSERT_EQ(again.entries().size(), engine::ResultQueue::kMostEntries);
    EXPECT_EQ(again.entries().front().key, "key-1");
    EXPECT_EQ(again.entries().back().key,
              "key-" + std::to_string(engine::ResultQueue::kMostEntries));
    EXPECT_TRUE(f.logHas("the oldest is dropped"));
    // Dropping for length must not be mistaken for damage: the shortened file has to load as a
    // normal queue.
    EXPECT_FALSE(f.logHas("damaged"));
}
