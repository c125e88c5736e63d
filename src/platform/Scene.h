#pragma once
// Owns every scene object (root canvases and world objects), the camera and the screen
// size. Screen points are pixels with the origin at the bottom-left corner, y up.
//
// Destruction is deferred while the engine dispatches (a frame, a press, a focus change):
// destroy() at once stops the object's routines, invokes and tweens (destroy listeners) and
// hides it from lookups; the memory goes when the outermost dispatch ends. Outside any
// dispatch the object is removed at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/SceneShape.h"

namespace engine {

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// A new empty object named `name`, last child of `parent` (nullptr: a new root).
    /// The scene owns it.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    /// A deep copy of `original` and its subtree with every part (no click, clip-end or other
    /// handlers; particles not copied), last child of `parent`, at the original's local
    /// position, rotation and scale. A scroll view's content inside the copy points into it.
    SceneObject& clone(const SceneObject& original, SceneObject* parent);
    /// Destroys the object and its subtree (see the header comment for timing). Idempotent.
    void destroy(SceneObject& object);

    /// The root objects in order.
    std::vector<SceneObject*> roots() const;
    /// First object with that name, depth first through the roots in order; nullptr if none.
    SceneObject* find(std::string_view name) const;
    /// "A/B": A anywhere, then B among A's descendants (see SceneObject::findPath).
    SceneObject* findPath(std::string_view path) const;
    /// Every live object with that name, in depth-first order.
    std::vector<SceneObject*> findAll(std::string_view name) const;
    /// The object of a unique name, or "A/B": B among the descendants of the one object
    /// named A; nullptr when there is none or A is not unique.
    SceneObject* findUnique(std::string_view path) const;

    /// Counts changes to anything drawn; a front end redraws when it moved.
    std::uint64_t revision() const { return revision_; }
    void bumpRevision() { ++revision_; }

    /// The objects active in the hierarchy in draw order: world roots first (in root order),
    /// then canvases by sort order (ties in root order), each parent before its children.
    std::vector<SceneObject*> drawOrder() const;

    // --- Camera and screen -------------------------------------------------------------
    const Camera& camera() const { return camera_; }
    /// Moves or zooms the camera; root canvases follow it.
    void setCamera(Camera camera);
    /// Sets the screen in pixels (at least 1x1) and rescales every root canvas: it sits on
    /// the camera, is screen / scaleFactor canvas units large, and one canvas unit is
    /// scaleFactor pixels (at the reference resolution 1920x1080: world scale 0.01).
    /// Every engine frame takes the device's screen size, so a front end reports size
    /// changes through its Device.
    void setScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    /// Pixels per world unit.
    float pixelsPerUnit() const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    /// Recomputes the scale of root canvases (called when a canvas setting changes).
    void refreshCanvases();
    /// The shapes the scene is laid out for: root canvases take the part of the screen
    /// that shape fits (sceneArea), except those that fill the screen (backgrounds).
    void setShape(SceneShape shape);
    SceneShape shape() const { return shape_; }
    /// The screen rectangle (pixels) the fitted canvases take.
    ScreenRect sceneArea() const;

    // --- Engine hooks ------------------------------------------------------------------
    /// Called for every object of a destroyed subtree (children first) when destroy() is
    /// called. Returns an id for removeDestroyListener.
    int addDestroyListener(std::function<void(SceneObject&)> listener);
    void removeDestroyListener(int id);
    /// Objects carrying an animator or particle system, live ones only, in adding order.
    const std::vector<SceneObject*>& animated() const { return animated_; }
    /// Marks the start and end of an engine dispatch; removal of destroyed objects waits
    /// for the outermost end.
    void beginDispatch() { ++dispatchDepth_; }
    void endDispatch();
    bool dispatching() const { return dispatchDepth_ > 0; }

    /// RAII form of beginDispatch/endDispatch.
    class Dispatch {
      public:
        explicit Dispatch(Scene& scene) : scene_(scene) { scene_.beginDispatch(); }
        ~Dispatch() { scene_.endDispatch(); }
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

      private:
        Scene& scene_;
    };

  private:
    friend class SceneObject;
    void registerAnimated(SceneObject& object);
    void removeDestroyed();
    void refreshCanvas(SceneObject& object);
    SceneObject& cloneInto(const SceneObject& original, SceneObject& parent,
                           std::vector<std::pair<const SceneObject*, SceneObject*>>& map);

    std::unique_ptr<SceneObject> root_;  // hidden parent of the root objects
    Camera camera_;
    SceneShape shape_;
    int screenWidth_ = 1920, screenHeight_ = 1080;
    std::uint64_t revision_ = 1;
    std::vector<std::pair<int, std::function<void(SceneObject&)>>> destroyListeners_;
    int nextListenerId_ = 1;
    std::vector<SceneObject*> animated_;
    std::vector<SceneObject*> doomed_;
    int dispatchDepth_ = 0;
};

}  // namespace engine
