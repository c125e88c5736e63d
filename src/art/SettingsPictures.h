#pragma once
// The settings panel's switches: an on/off toggle and the two-way orientation switch.
// Sizes are picture units (canvas units); the scene shows them at their natural size.

#include "platform/Picture.h"

namespace art {

class SettingsPictures {
  public:
    /// Natural size of the toggle.
    static constexpr float kToggleWidth = 150, kToggleHeight = 76;
    /// Natural size of the orientation switch.
    static constexpr float kOrientationWidth = 210, kOrientationHeight = 84;

    /// A sliding toggle: grey with its knob on the left when off, green with the knob on
    /// the right and a tick when on. Key "toggle/on" or "toggle/off".
    static engine::PicturePtr toggle(bool on);
    /// A pill with a lying and a standing screen; the chosen one is lit: `portrait` false
    /// lights the lying one. Key "orientation/portrait" or "orientation/landscape".
    static engine::PicturePtr orientation(bool portrait);
};

}  // namespace art
