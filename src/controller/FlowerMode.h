#pragma once
// The "Flowers" layout: four flowers of eight cards, each with one face-up card on
// top and its heart under three cards (32 layout cards, stock 32-50).

#include <vector>

#include "controller/LayoutComponent.h"
#include "rules/LayoutCatalog.h"

namespace engine {
class SceneObject;
}

class FlowerMode : public LayoutComponent {
  public:
    /// The 52 slots: entry p is where the card at position p lies.
    std::vector<engine::SceneObject*> FlowerPositions;

    FlowerMode() : LayoutComponent(layouts::flowersLayout(), FlowerPositions) {}
};
