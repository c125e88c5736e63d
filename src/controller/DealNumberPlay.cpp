// Dealing a deal by its number: from the number entry panel, and from the command line
// (--deal N, which the program hands over as the setting "game.deal").

#include <string>

#include "controller/DealPicker.h"
#include "controller/GameScreens.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "rules/DealNumber.h"

bool gameManagerScript::PlayDealNumber(std::uint32_t number) {
    if (!DealNumber::isValid(number)) {
        engine_.log.info("Deal number " + std::to_string(number) + " is not one the game deals");
        return false;
    }
    // Refused before the request is taken, or it would be kept for the next New Deal.
    if (refuseDeal("Play Deal Number")) return false;
    dealPicker.request(number);
    return startDeal(DealStart::fresh);
}

void gameManagerScript::startRequestedDeal() {
    if (!engine_.settings.has("game.deal")) return;
    const std::optional<std::uint32_t> number =
        DealNumber::parse(engine_.settings.text("game.deal", ""));
    if (!number) {
        engine_.log.info("game.deal is not a deal number (1 to 999999999); no deal is made");
        return;
    }
    // The deal replaces whatever the start offered: the New Game popup goes, a resumed
    // deal is left as a New Deal press would leave it.
    gameScreens->NewGamePop().setActive(false);
    PlayDealNumber(*number);
}
