#pragma once
// The "Gridlock" layout: two sheets of three rows of four and eight free cards (32
// layout cards, stock 32-50).

#include <vector>

#include "controller/LayoutComponent.h"
#include "rules/LayoutCatalog.h"

namespace engine {
class SceneObject;
}

class GridMode : public LayoutComponent {
  public:
    /// The 52 slots: entry p is where the card at position p lies.
    std::vector<engine::SceneObject*> GridPosition;

    GridMode() : LayoutComponent(layouts::gridlockLayout(), GridPosition) {}
};
