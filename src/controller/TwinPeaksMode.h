#pragma once
// The "Twinpeaks" layout: two peaks on a shared face-up row of seven and two chains
// of five (31 layout cards, stock 31-50).

#include <vector>

#include "controller/LayoutComponent.h"
#include "rules/LayoutCatalog.h"

namespace engine {
class SceneObject;
}

class TwinPeaksMode : public LayoutComponent {
  public:
    /// The 52 slots: entry p is where the card at position p lies.
    std::vector<engine::SceneObject*> TwinPeaksPosition;

    TwinPeaksMode() : LayoutComponent(layouts::twinPeaksLayout(), TwinPeaksPosition) {}
};
