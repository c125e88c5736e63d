#pragma once
// One face set as the theme panel offers it.

#include <array>
#include <string>

#include "platform/Picture.h"

namespace art {

/// 52 faces indexed by card value, and the set's name.
struct FaceSet {
    std::string name;                         ///< shown in the theme panel
    std::array<engine::PicturePtr, 52> card;  ///< entry v: face of card value v
};

}  // namespace art
