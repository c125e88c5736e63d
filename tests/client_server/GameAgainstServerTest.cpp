// The game's own client against a real tripeaks-server process on loopback (SQLite): deals
// played through the game are verified and ranked; a post whose answer is lost is sent again
// under its key and recorded once; a deal finished while the server is down waits in the
// queue, through a restart of the game, and is recorded at the next sign-in; a deal resumed
// after the game was closed midway is verified too.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "controller/gameManagerScript.h"
#include "platform/CurlTransport.h"
#include "platform/FrameDelivery.h"
#include "platform/NetworkGameServices.h"
#include "records/GameValues.h"
#include "rules/DealNumber.h"
#include "rules/DealSolver.h"
#include "rules/DealState.h"
#include "support/BareEngine.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

namespace {

using engine::HttpAnswer;
using engine::HttpRequest;

// A deal of `layout` played through the game to its end, as the game hands it to the
// services: a solver's winning line with an undo in it, or, for a loss, the first deal from
// deal 30 on that drawing the whole stock and then playing greedily loses. With `resumeAfter`
// presses the game loses focus (it saves), dies and starts again, resuming the deal.
engine::DealResult played(int layout, bool win, std::size_t resumeAfter = 0) {
    for (std::uint32_t number = 30; number < 60; ++number) {
        std::vector<int> line;
        if (win) {
            std::array<int, 52> values{};
            const std::vector<int> order = DealNumber::order(number);
            std::copy(order.begin(), order.end(), values.begin());
            const Solution s = DealSolver().solve(SolverTable::fresh(layout, values));
            if (s.verdict != Verdict::Winnable || s.line.size() < 8) continue;
            line = s.line;
        }
        GameHarness game(5);
        game.dealLayout(layout);
        EXPECT_TRUE(game.gm().PlayDealNumber(number));
        game.advance(4);
        std::size_t next = 0;
        bool undone = false;
        while (game.gm().gameTempValueSave.saveValue == 1) {
            gameManagerScript& gm = game.gm();
            if (resumeAfter > 0 && next == resumeAfter) {
                resumeAfter = 0;
                game.app().engine().setFocus(false);
                game.restart();
                game.waitForSplash();
                game.advance(1);
                continue;
            }
            int position = -1;
            if (win) {
                position = line.at(next++);
            } else if (!gm.SideCardList.empty()) {
                position = gm.SideCardList.back();
            } else if (!gm.deal.playablePositions().empty()) {
                position = gm.deal.playablePositions().front();
            } else {
                break;
            }
            EXPECT_TRUE(game.clickCard(position));
            game.advance(0.6);
            if (win && next == 3 && !undone) {  // an undo, and the same play again
                undone = true;
                EXPECT_TRUE(game.press("UndoButton"));
                game.advance(0.6);
                --next;
            }
        }
        game.advance(2);
        const std::optional<engine::DealResult>& result = game.app().gameServices().lastResult();
        if (result && result->won == win) return *result;
    }
    ADD_FAILURE() << "no such deal";
    return {};
}

// The answer to the first post of a result never arrives, as when the game is killed while
// it is on its way; the server has recorded it all the same.
struct LosingTransport : engine::HttpTransport {
    explicit LosingTransport(engine::HttpTransport& inner) : inner(inner) {}
    void send(HttpRequest request, std::function<void(HttpAnswer)> done) override {
        const bool lose = request.path == "/v1/results" && answersToLose > 0;
        if (lose) --answersToLose;
        inner.send(std::move(request), [lose, done = std::move(done)](const HttpAnswer& got) {
            done(lose ? HttpAnswer{0, "", "the answer was lost", -1} : got);
        });
    }
    engine::HttpTransport& inner;
    int answersToLose = 0;
};

// One start of the game's services on the bare engine's data folder.
struct Client {
    Client(BareEngine& bare, int port)
        : delivery(bare.engine.scheduler, bare.engine.mainThread),
          curl("http://127.0.0.1:" + std::to_string(port), bare.engine.mainThread),
          losing(curl),
          services(bare.storage, bare.engine.log, bare.preferences, bare.device, delivery, losing,
                   {}) {}
    engine::FrameDelivery delivery;
    engine::CurlTransport curl;
    LosingTransport losing;
    engine::NetworkGameServices services;
};

// Runs frames (in game time, quicker than real time) until `done`, for at most 15 s.
template <class Done>
bool until(BareEngine& bare, Done done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        bare.engine.frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

bool signIn(BareEngine& bare, engine::NetworkGameServices& services) {
    std::optional<bool> answer;
    services.authenticate([&](bool success) { answer = success; });
    return until(bare, [&] { return answer.has_value(); }) && *answer;
}

engine::BoardRows board(BareEngine& bare, engine::NetworkGameServices& services) {
    std::optional<engine::BoardRows> rows;
    services.loadBoard(engine::Board::wins, [&](const engine::BoardRows& got) { rows = got; });
    until(bare, [&] { return rows.has_value(); });
    return rows.value_or(engine::BoardRows{});
}

bool logHas(const std::vector<engine::Log::Line>& lines, const std::string& part) {
    for (const engine::Log::Line& line : lines)
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

TEST(GameAgainstServer, DealsAreVerifiedRecordedOnceAndNeverLost) {
    const engine::DealResult win = played(0, true);
    const engine::DealResult loss = played(2, false);
    const engine::DealResult resumed = played(4, true, 5);
    ASSERT_EQ(
        std::count_if(resumed.presses.begin(), resumed.presses.end(),
                      [](const engine::Press& p) { return p.position == engine::Press::kResumed; }),
        1);
    ASSERT_TRUE(win.won);
    ASSERT_FALSE(loss.won);

    TempFolder db;
    ServerProcess server("sqlite:" + db.path + "/services.db");
    BareEngine bare;
    bare.device.setInternetReachable(true);
    std::vector<engine::Log::Line> lines;
    {
        Client client(bare, server.port());
        ASSERT_TRUE(signIn(bare, client.services));
        client.losing.answersToLose = 1;
        client.services.reportResult(win);
        ASSERT_TRUE(until(bare, [&] { return client.services.queue().empty(); }))
            << "sent again after its answer was lost";
        const engine::BoardRows rows = board(bare, client.services);
        ASSERT_EQ(rows.rows.size(), 1u) << rows.message;
        EXPECT_TRUE(rows.rows[0].isLocalPlayer);
        EXPECT_EQ(rows.rows[0].score, 1) << "the win verified and recorded once";

        server.kill();
        client.services.reportResult(loss);
        ASSERT_TRUE(until(bare, [&] {
            for (engine::Log::Line& line : bare.engine.log.take()) lines.push_back(std::move(line));
            return logHas(lines, "it stays queued");
        })) << testing::PrintToString(lines.size());
        EXPECT_EQ(client.services.queue().entries().size(), 1u);
    }  // the game is closed with the loss still queued

    server.restart();
    Client next(bare, server.port());
    ASSERT_EQ(next.services.queue().entries().size(), 1u);
    ASSERT_TRUE(signIn(bare, next.services));
    ASSERT_TRUE(until(bare, [&] { return next.services.queue().empty(); }));
    for (engine::Log::Line& line : bare.engine.log.take()) lines.push_back(std::move(line));
    EXPECT_EQ(board(bare, next.services).rows.at(0).score, 1) << "a loss is no win";

    // A deal resumed after the game was closed midway is verified as well.
    next.services.reportResult(resumed);
    ASSERT_TRUE(until(bare, [&] { return next.services.queue().empty(); }));
    for (engine::Log::Line& line : bare.engine.log.take()) lines.push_back(std::move(line));
    EXPECT_FALSE(logHas(lines, "refused")) << "every deal verified";
    EXPECT_EQ(board(bare, next.services).rows.at(0).score, 2);
    const std::string secret =
        bare.preferences.getString(engine::NetworkGameServices::kSecretKey).value_or("");
    ASSERT_EQ(secret.size(), 64u) << "the server's secret, kept in the preferences";
    for (const engine::Log::Line& line : lines)
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

}  // namespace
