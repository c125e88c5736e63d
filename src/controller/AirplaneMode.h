#pragma once
// The "Airplane" layout: a row of eight over two deeper groups, covered by a face-up
// row of five and two blocks of four under one face-up card each (32 layout cards,
// stock 32-50).

#include <vector>

#include "controller/LayoutComponent.h"
#include "rules/LayoutCatalog.h"

namespace engine {
class SceneObject;
}

class AirplaneMode : public LayoutComponent {
  public:
    /// The 52 slots: entry p is where the card at position p lies.
    std::vector<engine::SceneObject*> AirplanePosition;

    AirplaneMode() : LayoutComponent(layouts::airplaneLayout(), AirplanePosition) {}
};
