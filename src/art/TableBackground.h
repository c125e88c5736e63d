#pragma once
// The table cloths behind the cards: felt in several colours, for both screen shapes.

#include <string>

#include "platform/Picture.h"

namespace art {

class TableBackground {
  public:
    /// How many backgrounds there are (at least 5); each has both orientations.
    static int count();
    /// Background `index` (clamped): 1920 x 1080 units in landscape, 1080 x 1920 in
    /// portrait; key "background/<landscape|portrait>/<index>".
    static engine::PicturePtr make(int index, bool portrait);
};

}  // namespace art
