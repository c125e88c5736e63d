#pragma once
// What the rate prompt asks of the panel controller, which sits above the services: the
// win panel that follows the prompt, and the game record where a rating is kept.

struct GameValues;

class RateUsHost {
  public:
    virtual ~RateUsHost() = default;
    /// Opens the win panel.
    virtual void YouwinPopPanelOn() = 0;
    /// The game record (its `Rated`).
    virtual GameValues& gameRecord() = 0;
    /// Writes both records now.
    virtual void saveRecords() = 0;
};
