#pragma once
// The one place that finds the controller's layout component for a layout number. Each
// component plays the layout of the record it was built with, so the number is matched
// against the records, and no caller writes its own six-way switch.

#include <array>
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

    /// The controller's six layout components, as the scene wired them (null where it did
    /// not), in no order that matters.
    static std::array<LayoutComponent*, layouts::kLayoutCount> all(const gameManagerScript& gm) {
        return {gm.TripeaksModeScript, gm.FlowerModeScript, gm.PyramidModeScript,
                gm.AirplanemodeScript, gm.TwinPeaksScript,  gm.GridmodeScript};
    }

    /// Calls `f(mode, slots)` with the controller's component for layout number `layout`
    /// (0 Tripeaks, 1 Flowers, 2 Pyramid, 3 Airplane, 4 Twinpeaks, 5 Gridlock) and that
    /// component's slots, and returns true. Any other number, or a component the scene
    /// did not wire, calls nothing and returns false.
    template <class F>
    static bool with(const gameManagerScript& gm, int layout, F&& f) {
        for (LayoutComponent* mode : all(gm)) {
            if (mode != nullptr && mode->layout().number == layout) {
                f(*mode, mode->slots());
                return true;
            }
        }
        return false;
    }
};
