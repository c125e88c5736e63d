#pragma once
// The "Pyramid" layout: five rows of four to eight cards, the row of eight face up
// (30 layout cards, stock 30-50).

#include <vector>

#include "controller/LayoutComponent.h"
#include "rules/LayoutCatalog.h"

namespace engine {
class SceneObject;
}

class PyramidMode : public LayoutComponent {
  public:
    /// The 52 slots: entry p is where the card at position p lies.
    std::vector<engine::SceneObject*> PyramidPosition;

    PyramidMode() : LayoutComponent(layouts::pyramidLayout(), PyramidPosition) {}
};
