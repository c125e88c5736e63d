#include "platform/LocalAdNetwork.h"

#include <utility>

namespace engine {

namespace {

// What an advert's pending reports look at when they arrive: the advert may have been
// destroyed (or replaced) in the meantime, and then they are dropped.
struct AdState {
    AdEvents* events = nullptr;
    bool loaded = false;
};

using StatePtr = std::shared_ptr<AdState>;

// Calls one of the advert's handlers, if the advert is still there and has that handler.
template <class Pick, class... Args>
void report(const StatePtr& state, Pick pick, Args... args) {
    if (state->events == nullptr) return;
    const auto& handler = pick(*state->events);
    if (handler) handler(args...);
}

void startLoad(LocalAdNetwork::Behaviour behaviour, ServiceDelivery& delivery,
               const StatePtr& state) {
    delivery.after(behaviour.loadSeconds, [state, behaviour] {
        if (state->events == nullptr) return;
        if (behaviour.failLoads) {
            report(
                state, [](AdEvents & e) -> auto& { return e.failedToLoad; }, behaviour.failMessage);
            return;
        }
        state->loaded = true;
        report(
            state, [](AdEvents & e) -> auto& { return e.loaded; });
    });
}

}  // namespace

class HouseInterstitial : public InterstitialAd {
  public:
    explicit HouseInterstitial(LocalAdNetwork& network)
        : network_(network), state_(std::make_shared<AdState>()) {
        state_->events = &events;
    }
    ~HouseInterstitial() override { destroy(); }

    void load() override {
        ++network_.loadsStarted_;
        state_->loaded = false;
        startLoad(network_.behaviour, network_.delivery_, state_);
    }
    bool isLoaded() const override { return state_->loaded; }
    void show() override {
        if (!state_->loaded) return;
        state_->loaded = false;
        ++network_.interstitialsShown_;
        ServiceDelivery& delivery = network_.delivery_;
        const double eventSeconds = network_.behaviour.eventSeconds;
        StatePtr state = state_;
        delivery.after(eventSeconds, [state] {
            report(
                state, [](AdEvents & e) -> auto& { return e.opening; });
        });
        auto closed = [state, &delivery, eventSeconds] {
            delivery.after(eventSeconds, [state] {
                report(
                    state, [](AdEvents & e) -> auto& { return e.closed; });
            });
        };
        if (network_.presentInterstitial) {
            network_.presentInterstitial(closed);
        } else {
            delivery.after(1.0, closed);
        }
    }
    void destroy() override {
        state_->events = nullptr;
        state_->loaded = false;
    }

  private:
    LocalAdNetwork& network_;
    StatePtr state_;
};

class HouseBanner : public BannerAd {
  public:
    explicit HouseBanner(LocalAdNetwork& network)
        : network_(network), state_(std::make_shared<AdState>()) {
        state_->events = &events;
    }
    ~HouseBanner() override { destroy(); }

    void load() override {
        ++network_.loadsStarted_;
        startLoad(network_.behaviour, network_.delivery_, state_);
    }
    // The house network draws no banners: a shown banner takes no room on the screen.
    void show() override {}
    void destroy() override {
        state_->events = nullptr;
        state_->loaded = false;
    }

  private:
    LocalAdNetwork& network_;
    StatePtr state_;
};

void LocalAdNetwork::initialize(std::function<void()> done) {
    if (done) delivery_.after(behaviour.eventSeconds, std::move(done));
}

std::unique_ptr<InterstitialAd> LocalAdNetwork::createInterstitial(const std::string&) {
    return std::make_unique<HouseInterstitial>(*this);
}

std::unique_ptr<BannerAd> LocalAdNetwork::createBanner(const std::string&) {
    return std::make_unique<HouseBanner>(*this);
}

}  // namespace engine
