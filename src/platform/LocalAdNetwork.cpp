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
template <class Handler, class... Args>
void report(const StatePtr& state, Handler AdEvents::*handler, const Args&... args) {
    if (state->events == nullptr) return;
    const Handler& call = state->events->*handler;
    if (call) call(args...);
}

}  // namespace

// What both house adverts share: loading (the network's behaviour decides how it ends) and
// being thrown away with the reports still on their way.
template <class Ad>
class HouseAd : public Ad {
  public:
    explicit HouseAd(LocalAdNetwork& network)
        : network_(network), state_(std::make_shared<AdState>()) {
        state_->events = &this->events;
    }
    ~HouseAd() override { destroy(); }

    void load() override {
        ++network_.loadsStarted_;
        state_->loaded = false;
        const LocalAdNetwork::Behaviour behaviour = network_.behaviour;
        network_.delivery_.after(behaviour.loadSeconds, [state = state_, behaviour] {
            if (state->events == nullptr) return;
            if (behaviour.failLoads) {
                report(state, &AdEvents::failedToLoad, behaviour.failMessage);
                return;
            }
            state->loaded = true;
            report(state, &AdEvents::loaded);
        });
    }
    void destroy() override {
        state_->events = nullptr;
        state_->loaded = false;
    }

  protected:
    LocalAdNetwork& network_;
    StatePtr state_;
};

class HouseInterstitial : public HouseAd<InterstitialAd> {
  public:
    using HouseAd::HouseAd;

    bool isLoaded() const override { return state_->loaded; }
    void show() override {
        if (!state_->loaded) return;
        state_->loaded = false;
        ++network_.interstitialsShown_;
        ServiceDelivery& delivery = network_.delivery_;
        const double eventSeconds = network_.behaviour.eventSeconds;
        StatePtr state = state_;
        delivery.after(eventSeconds, [state] { report(state, &AdEvents::opening); });
        auto closed = [state, &delivery, eventSeconds] {
            delivery.after(eventSeconds, [state] { report(state, &AdEvents::closed); });
        };
        if (network_.presentInterstitial) {
            network_.presentInterstitial(closed);
        } else {
            delivery.after(1.0, closed);
        }
    }
};

class HouseBanner : public HouseAd<BannerAd> {
  public:
    using HouseAd::HouseAd;

    // The house network draws no banners: a shown banner takes no room on the screen.
    void show() override {}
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
