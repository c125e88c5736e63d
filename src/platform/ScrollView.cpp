/*
 * Scrolls by moving the content's local y between two limits that are worked out from the current
 * sizes on every call, so a resize needs no extra step. Without content, reads give 1 and moves do
 * nothing.
 */
#include "platform/ScrollView.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace engine {

namespace {
// The content's local y for position 1 (top shown) and 0 (bottom shown); equal when the
// content fits the viewport.
struct Range {
    float top, bottom;
};
// A viewport 400 high with content 1000 high overflows by 600, giving top -300 and bottom 300: at
// y -300 the content's upper edge is at 200, level with the viewport's.
Range range(const SceneObject& viewport, const SceneObject& content) {
    const float overflow = std::max(0.0f, content.size().y - viewport.size().y);
    return {-overflow / 2, overflow / 2};
}
}  // namespace

float ScrollView::verticalNormalizedPosition() const {
    if (!content) return 1;
    const Range r = range(owner(), *content);
    // Content that fits has no travel; this keeps the division below from being 0 / 0.
    if (r.bottom == r.top) return 1;
    const float y = content->localPosition().y;
    return std::clamp((y - r.bottom) / (r.top - r.bottom), 0.0f, 1.0f);
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    if (!content) return;
    const Range r = range(owner(), *content);
    const float p = std::clamp(position, 0.0f, 1.0f);
    content->setLocalPosition({content->localPosition().x, r.bottom + (r.top - r.bottom) * p});
}

void ScrollView::scrollBy(float dy) {
    if (!content) return;
    const Range r = range(owner(), *content);
    const float y = std::clamp(content->localPosition().y + dy, r.top, r.bottom);
    content->setLocalPosition({content->localPosition().x, y});
}

}  // namespace engine
