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
};

}  // namespace art
