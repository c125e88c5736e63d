#pragma once
// The card back pictures the player can choose from (record field `CardBackValue`).

#include <vector>

#include "platform/Picture.h"

struct CardBacks {
    std::vector<engine::PicturePtr> cardBacks;
};
