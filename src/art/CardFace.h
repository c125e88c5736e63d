#pragma once
// The face picture of one card in one face set.

#include <string>

#include "art/FaceStyle.h"
#include "platform/Picture.h"

namespace art {

class CardFace {
  public:
    /// The printed rank of rank index 0..12: "A", "2" .. "10", "J", "Q", "K".
    static std::string rankLabel(int rankIndex);
    /// The face of card `value` (0..51: suit = value / 13, rank index = value % 13) drawn in
    /// `style`; 120 x 168 units, key "face/<style key>/<value>". The style is copied.
    static engine::PicturePtr make(const FaceStyle& style, int value);
};

}  // namespace art
