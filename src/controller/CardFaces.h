#pragma once
// One face set: the 52 face pictures of a card design, entry v showing card value v
// (13 ascending ranks per suit, suits 0-3 in value order).

#include <vector>

#include "platform/Picture.h"

struct CardFaces {
    std::vector<engine::PicturePtr> card;
};
