/*
 * Reacts to the rate prompt's buttons. init keeps the host and wires the handlers; a star press
 * then redraws the row and stores its number, which Submit reads. Submit, Later and close all end
 * in CloseFN, which hides the panel and hands control to the host. The host pointer is null until
 * init has run, so the handlers test it first.
 */
#include "services/RateUsScript.h"

#include <array>
#include <functional>
#include <utility>

#include "platform/Engine.h"
#include "records/GameValues.h"
#include "services/RateUsHost.h"

namespace {

// Ratings above this open the store page.
constexpr int kStoreRating = 3;

void onClick(engine::SceneObject* object, std::function<void()> handler) {
    // A button that is null or lacks a Button part is skipped, and the others are still wired.
    if (object && object->button()) object->button()->addListener(std::move(handler));
}

}  // namespace

RateUsScript::RateUsScript(engine::Engine& engine, engine::SceneObject& panel)
    : engine_(engine), panel_(panel) {}

void RateUsScript::init(RateUsHost& val) {
    popUpHandlerScript = &val;
    rateUsAnimator = panel_.animator();
    const std::array<engine::SceneObject*, kStars> stars{Star1, Star2, Star3, Star4, Star5};
    // Each handler keeps its own copy of i: Star1 has i = 0 and passes 1, Star5 passes 5.
    for (int i = 0; i < kStars; ++i) onClick(stars[i], [this, i] { starFN(i + 1); });
    onClick(SubmitButton, [this] { submitFN(); });
    onClick(LaterButton, [this] { laterFN(); });
    onClick(closeButton, [this] { CloseFN(); });
}

void RateUsScript::starFN(int stars) {
    for (int i = 0; i < static_cast<int>(starImage.size()); ++i) {
        if (starImage[i]) starImage[i]->setActive(i < stars);
    }
    starValue = stars;
}

void RateUsScript::submitFN() {
    if (starValue > kStoreRating) {
        const std::string page = engine_.settings.text(kStorePageSetting, "");
        if (page.empty()) {
            engine_.log.info("rate: no store page address is set");
        } else {
            engine_.device.openUrl(page);
        }
    }
    // Recorded before CloseFN, so Rated is already set when the win panel opens.
    if (popUpHandlerScript) {
        popUpHandlerScript->gameRecord().Rated = true;
        // A rating is the player's once and for all: it must not wait for the next save.
        popUpHandlerScript->saveRecords();
    }
    CloseFN();
}

void RateUsScript::laterFN() {
    CloseFN();
}

void RateUsScript::CloseFN() {
    // Enabled again, so that the next showing animates.
    if (rateUsAnimator) rateUsAnimator->enabled = true;
    panel_.setActive(false);
    if (popUpHandlerScript) popUpHandlerScript->YouwinPopPanelOn();
}

void RateUsScript::AnimationComplete() {
    if (rateUsAnimator) rateUsAnimator->enabled = false;
}
