#pragma once
// A vertically scrolling viewport: its object's rectangle shows part of `content`
// (a child object, usually taller). Front ends clip drawing of the content to the viewport.

#include "platform/Part.h"

namespace engine {

class SceneObject;

class ScrollView : public Part {
  public:
    /// The object that moves; a descendant of the scroll view's object. Not owned.
    SceneObject* content = nullptr;
    /// A disabled scroll view ignores drags (the position can still be set by code).
    bool enabled = true;

    /// 1 shows the top of the content, 0 its bottom.
    float verticalNormalizedPosition() const;
    /// Moves the content to show that position (clamped to [0, 1]).
    void setVerticalNormalizedPosition(float position);
    /// Moves the content by dy canvas units (positive drags it up), kept within its range.
    void scrollBy(float dy);
};

}  // namespace engine
