#pragma once
// The "Tripeaks" layout: three peaks over a common base of ten face-up cards (28
// layout cards, stock 28-50).

#include <vector>

#include "controller/LayoutComponent.h"
#include "rules/LayoutCatalog.h"

namespace engine {
class SceneObject;
}

class TripeaksMode : public LayoutComponent {
  public:
    /// The 52 slots: entry p is where the card at position p lies.
    std::vector<engine::SceneObject*> TripeaksPosition;

    TripeaksMode() : LayoutComponent(layouts::tripeaksLayout(), TripeaksPosition) {}
};
