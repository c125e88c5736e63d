#pragma once
// Marks a root object as a UI canvas: its children are laid out in canvas units of a
// reference resolution, scaled to the screen by one match weight, drawn by sort order.
//
// Scale factor (pixels per canvas unit), as the usual "match width or height" scaler:
//   log2 factor = lerp(log2(screenW / refW), log2(screenH / refH), matchWeight).
// A canvas on a non-root object only switches input for its subtree.

#include "platform/Part.h"
#include "platform/Vec2.h"

namespace engine {

class Canvas : public Part {
  public:
    /// The canvas's touch-input switch: when off, presses pass through everything under it.
    bool inputEnabled = true;
    /// Spans the whole screen even where the scene is letterboxed (the table's felt);
    /// other canvases take only the scene's area (Scene::sceneArea).
    bool fillsScreen = false;

    int sortOrder() const { return sortOrder_; }
    /// Higher sort orders are drawn later (on top) and hit first.
    void setSortOrder(int order);
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 reference);
    /// 0 matches the width, 1 the height; clamped to [0, 1].
    float matchWeight() const { return matchWeight_; }
    void setMatchWeight(float weight);
    /// Pixels per canvas unit for the scene's current screen size.
    float scaleFactor() const { return scaleFactor_; }

    /// The scaler formula (pure; used by the scene when the screen or a setting changes).
    static float computeScaleFactor(Vec2 screen, Vec2 reference, float matchWeight);

  private:
    friend class Scene;
    int sortOrder_ = 0;
    Vec2 reference_{1920, 1080};
    float matchWeight_ = 0.5f;
    float scaleFactor_ = 1;
};

}  // namespace engine
