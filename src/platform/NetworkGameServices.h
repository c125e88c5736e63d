#pragma once
// The game services on a server of the game's own (services.url): the player is made on
// the first sign-in (an anonymous id and a secret, kept in the preferences and never
// logged), every finished deal is queued in the data folder before it is posted with the
// idempotency key it was queued with, and it leaves the queue only when the server has
// answered: recorded, or refused for good (the reason logged). No answer, a server error
// or a "too many requests" keeps it for later: the next sign-in, the next deal, or a retry
// after a wait that doubles with each failure. The total of won deals is what the server
// counts from the verified wins, so reporting it only sends what is queued. The boards come
// from the server; without a connection the screen says so in one line. A player once made
// stays signed in while the server cannot be reached; only a refusal of the credentials
// signs the player out.
//
// The logic is the same whatever carries the requests (HttpTransport).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/HttpTransport.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ResultQueue.h"
#include "platform/ServiceDelivery.h"

namespace engine {

class NetworkGameServices : public GameServices {
  public:
    /// The preference keys of the player's id and secret.
    static constexpr const char* kPlayerKey = "services.player";
    static constexpr const char* kSecretKey = "services.secret";

    struct Options {
        double firstRetrySeconds = 5;  ///< the wait after a first failed post
        double longestRetrySeconds = 600;
        int boardRows = 7;  ///< top rows asked for; the player's own may follow
        /// Today's date, "YYYY-MM-DD", for the day's Daily Deal board (UTC by default).
        std::function<std::string()> today;
    };

    /// Everything must outlive the services.
    NetworkGameServices(Storage& storage, Log& log, Preferences& preferences, Device& device,
                        ServiceDelivery& delivery, HttpTransport& transport, Options options);

    void activate() override {}
    void authenticate(std::function<void(bool success)> done) override;
    bool isAuthenticated() const override { return signedIn_; }
    /// Sends what is queued; `done(signed in)` follows.
    void reportScore(long long score, const std::string& leaderboardId,
                     std::function<void(bool success)> done) override;
    /// Queues the result (on disk first), then sends the queue.
    void reportResult(const DealResult& result) override;
    void showLeaderboardUI(const std::string& leaderboardId) override;
    void loadBoard(Board board, std::function<void(BoardRows)> done) override;

    /// The results not yet recorded (tests).
    const ResultQueue& queue() const { return queue_; }
    /// The JSON text a result is posted as.
    static std::string bodyOf(const DealResult& result);
    /// Sends the oldest queued result, unless one is on its way (or there is no player yet,
    /// then the player is made first).
    void flush();

  private:
    struct Player {
        std::string id;
        std::string secret;
    };
    std::optional<Player> player() const;
    /// The transport's and the delivery's calls back, dropped once the services are gone
    /// (an answer may still wait in the main-thread queue).
    void send(HttpRequest request, std::function<void(const HttpAnswer&)> then);
    void later(double seconds, std::function<void()> then);
    HttpRequest authorised(std::string method, std::string path) const;
    /// Makes the player on the server and keeps the id and secret; `done(success)` (also
    /// when a player is already being made: it is that one).
    void createPlayer(std::function<void(bool)> done);
    void posted(const HttpAnswer& answer);
    void retryLater(double serverWait);

    Log& log_;
    Preferences& preferences_;
    Device& device_;
    ServiceDelivery& delivery_;
    HttpTransport& transport_;
    Options options_;
    ResultQueue queue_;
    bool signedIn_ = false;
    bool posting_ = false;
    bool creating_ = false;
    std::vector<std::function<void(bool)>> madeWaiters_;
    int failures_ = 0;              // posts in a row that found no server to answer them
    std::uint64_t retryRound_ = 0;  // only the latest retry wait acts
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
