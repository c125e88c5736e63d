#pragma once
// Pictograms for the bars and panels: white glyphs with a soft shadow, meant to
// sit on a button or a bar.

#include <string>

#include "platform/Picture.h"

namespace art {

enum class Icon { NewGame, Undo, Hint, Settings, Close, Tick, Trophy, Star };

class Icons {
  public:
    /// The short id of an icon, used in its key: "newGame", "undo", "hint", ...
    static std::string id(Icon icon);
    /// A square picture `size` units wide, key "icon/<id>/<size>".
    static engine::PicturePtr make(Icon icon, float size = 96);
};

}  // namespace art
