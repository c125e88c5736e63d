#pragma once
// The pictures of the layout picker and the layout-name banner: the banner's ribbon with a
// layout's name, the picker's check box and its tick, and a small plan of a layout.

#include <string>
#include <vector>

#include "platform/Picture.h"
#include "platform/Vec2.h"

namespace art {

class LayoutPictures {
  public:
    /// Size of a banner picture, in canvas units.
    static constexpr float kNameWidth = 820;
    static constexpr float kNameHeight = 180;

    /// The banner's ribbon with `name` across it; key "layoutName/<name>".
    static engine::PicturePtr namePlate(const std::string& name);
    /// An empty check box, `size` units square; key "layoutPicker/box/<size>".
    static engine::PicturePtr checkBox(float size);
    /// The green tick that sits in the check box; key "layoutPicker/tick/<size>".
    static engine::PicturePtr tick(float size);
    /// A plan of a layout, `width` x `height` units: one small card at each of `cards` (card
    /// centres in any units, y up), fitted and centred; key "layoutPlan/<name>".
    static engine::PicturePtr plan(const std::string& name, const std::vector<engine::Vec2>& cards,
                                   engine::Vec2 cardSize, float width, float height);
};

}  // namespace art
