#pragma once
// The game's launcher icon: three cards standing as peaks on a rounded square of felt,
// drawn as vectors so that every size a desktop asks for is sharp.

#include "platform/Picture.h"

namespace art {

class AppIcon {
  public:
    /// Natural size, in picture units (the icon is square).
    static constexpr float kSize = 256;
    /// The icon, kSize x kSize units. Key "icon/app".
    static engine::PicturePtr make();
    /// The same on felt that fills the whole square, the cards inside its middle circle
    /// (80% of its width), for launchers that cut icons to a shape of their own and for
    /// icons that must have no transparent corners. Key "icon/app-full-bleed".
    static engine::PicturePtr makeFullBleed();
};

}  // namespace art
