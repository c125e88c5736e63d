#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"

namespace engine {

void Canvas::setSortOrder(int order) {
    if (order == sortOrder_) return;
    sortOrder_ = order;
    changed();
}

void Canvas::setReferenceResolution(Vec2 reference) {
    reference_ = {std::max(reference.x, 1.0f), std::max(reference.y, 1.0f)};
    owner().scene().refreshCanvases();
}

void Canvas::setMatchWeight(float weight) {
    matchWeight_ = std::clamp(weight, 0.0f, 1.0f);
    owner().scene().refreshCanvases();
}

float Canvas::computeScaleFactor(Vec2 screen, Vec2 reference, float matchWeight) {
    // Blending in log2 space makes a screen twice as wide and half as tall come out
    // at the reference scale for weight 0.5, instead of favouring the larger side.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float w = std::clamp(matchWeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * w);
}

}  // namespace engine
