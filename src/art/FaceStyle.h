#pragma once
// What sets one face set apart from another: its name, how the face is laid out
// and the ink of each suit.

#include <array>
#include <string>

#include "platform/Painter.h"

namespace art {

struct FaceStyle {
    enum class Layout {
        Classic,     ///< tall corner index top-left and bottom-right, pips in the middle
        LargeIndex,  ///< one huge index across the top, one big suit symbol below
    };
    std::string key;   ///< stable id used in picture keys, e.g. "classic"
    std::string name;  ///< shown to the player, e.g. "Classic"
    Layout layout = Layout::Classic;
    std::array<engine::Color, 4> suitInk;  ///< by suit index: spades, clubs, hearts, diamonds
};

}  // namespace art
