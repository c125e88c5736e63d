#pragma once
// The card backs the player chooses among. Backs 11, 12 and 13 are the festive
// ones that the win celebrations build their figures from.

#include "platform/Picture.h"

namespace art {

class CardBack {
  public:
    /// How many backs there are (at least 14).
    static int count();
    /// Back `index` (clamped to 0..count()-1): 120 x 168 units, key "back/<index>".
    static engine::PicturePtr make(int index);
};

}  // namespace art
