#pragma once
// The one place that picks the controller's layout component by layout number. The six
// components are separate classes, so every caller that acts on "the current layout"
// goes through here instead of writing its own six-way switch.

#include <vector>

#include "controller/AirplaneMode.h"
#include "controller/FlowerMode.h"
#include "controller/GridMode.h"
#include "controller/PyramidMode.h"
#include "controller/TripeaksMode.h"
#include "controller/TwinPeaksMode.h"
#include "controller/gameManagerScript.h"

struct LayoutModes {
    /// The 52 slot objects of a layout component.
    using Slots = std::vector<engine::SceneObject*>;

    /// Calls `f(mode, slots)` with the controller's component for layout number `layout`
    /// (0 Tripeaks, 1 Flowers, 2 Pyramid, 3 Airplane, 4 Twinpeaks, 5 Gridlock) and that
    /// component's slots, and returns true. Any other number, or a component the scene
    /// did not wire, calls nothing and returns false.
    template <class F>
    static bool with(const gameManagerScript& gm, int layout, F&& f) {
        switch (layout) {
            case 0:
                return call(gm.TripeaksModeScript, &TripeaksMode::TripeaksPosition, f);
            case 1:
                return call(gm.FlowerModeScript, &FlowerMode::FlowerPositions, f);
            case 2:
                return call(gm.PyramidModeScript, &PyramidMode::PyramidPosition, f);
            case 3:
                return call(gm.AirplanemodeScript, &AirplaneMode::AirplanePosition, f);
            case 4:
                return call(gm.TwinPeaksScript, &TwinPeaksMode::TwinPeaksPosition, f);
            case 5:
                return call(gm.GridmodeScript, &GridMode::GridPosition, f);
            default:
                return false;
        }
    }

  private:
    template <class Mode, class F>
    static bool call(Mode* mode, Slots Mode::*slots, F& f) {
        if (mode == nullptr) return false;
        f(*mode, (*mode).*slots);
        return true;
    }
};
