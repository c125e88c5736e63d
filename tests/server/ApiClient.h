#pragma once
// A client of the game-services API for the tests, and the deals they post: a solver's
// winning line pressed at a steady pace, with the claim the game would make for it.

#include <cstdint>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "rules/DealReplay.h"

struct Answer {
    int status = 0;  ///< 0: no answer (the connection failed)
    nlohmann::json body;
    std::string retryAfter;
};

struct Credentials {
    std::string player;
    std::string secret;
    std::string bearer() const { return "Bearer " + player + ":" + secret; }
};

class ApiClient {
  public:
    explicit ApiClient(int port);

    Answer send(const std::string& method, const std::string& path, const std::string& body,
                const httplib::Headers& headers = {});
    /// A new player named `name` (the server's default name when empty).
    Credentials newPlayer(const std::string& name = "");
    Answer get(const Credentials& who, const std::string& path);
    Answer postResult(const Credentials& who, const std::string& key, const std::string& body);

  private:
    httplib::Client http_;
};

struct PlayedDeal {
    int layout = 0;
    std::uint32_t deal = 0;
    std::vector<DealReplay::Press> presses;
    DealReplay::Outcome outcome;  ///< what the game shows at the end

    /// The results body claiming `outcome`, for the Daily Deal of `daily` when given.
    nlohmann::json body(const std::string& daily = "") const;
};

/// The solver's winning line of the first winnable deal from `from` on `layout`, pressed
/// every `gapMs` milliseconds.
PlayedDeal solverWin(int layout, std::uint32_t from, int gapMs);
