#pragma once
// A node of the scene: name, active flag, parent and ordered owned children (child order
// is draw order), a local transform (position, z rotation in degrees counter-clockwise,
// scale) with a rectangle of `size` centred on its position, and optional parts added on
// demand. Objects are made and destroyed through the Scene; pointers to an object stay
// valid until the scene removes it after destroy().

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Affine2.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/Vec2.h"

namespace engine {

class Scene;

class SceneObject {
  public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;

    /// The scene that created and owns this object.
    Scene& scene() const { return *scene_; }

    // --- Hierarchy -------------------------------------------------------------------
    /// The parent; nullptr for a root object.
    SceneObject* parent() const;
    /// The children in order, as a snapshot (safe to keep iterating while reordering).
    std::vector<SceneObject*> children() const;
    std::size_t childCount() const { return children_.size(); }
    /// Child i (0-based); i must be below childCount().
    SceneObject& child(std::size_t i) const { return *children_.at(i); }
    /// Position among its siblings (roots count among the roots).
    int siblingIndex() const;
    /// Moves it among its siblings; the index is clamped to the valid range.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    /// Moves it after all its siblings (drawn last, on top).
    void setAsLastSibling();
    /// Moves it under `newParent` (nullptr: a root) as the last child. With keepWorld the
    /// world position, rotation and scale stay; otherwise the local ones do. Refused (false)
    /// when `newParent` is the object itself or one of its descendants.
    bool setParent(SceneObject* newParent, bool keepWorld = true);
    /// True when `ancestor` is this object's parent, grandparent, ...
    bool isDescendantOf(const SceneObject& ancestor) const;
    /// First descendant (depth first, in child order) with that name; nullptr if none.
    SceneObject* find(std::string_view name) const;
    /// "A/B/C": A among the descendants, then B among A's descendants, ...; nullptr if none.
    SceneObject* findPath(std::string_view path) const;

    // --- Activity --------------------------------------------------------------------
    void setActive(bool active);
    bool activeSelf() const { return active_; }
    /// Active itself and every ancestor active, and not destroyed.
    bool activeInHierarchy() const;
    /// True from destroy() until the scene removes the object.
    bool isDestroyed() const { return destroyed_; }

    // --- Transform (local: relative to the parent; world: scene units) -----------------
    Vec2 localPosition() const { return position_; }
    void setLocalPosition(Vec2 position);
    float localRotation() const { return rotation_; }
    void setLocalRotation(float degrees);
    Vec2 localScale() const { return scale_; }
    void setLocalScale(Vec2 scale);
    /// Rectangle width and height in local units, centred on the position.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    /// Local-to-world matrix through every ancestor.
    Affine2 worldMatrix() const;
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position);
    /// Sum of the z rotations up the chain, degrees.
    float worldRotation() const;
    void setWorldRotation(float degrees);
    /// Product of the scales up the chain (exact without rotated non-uniform parents).
    Vec2 worldScale() const;
    /// A point in this object's local space to world space, and back.
    Vec2 localToWorld(Vec2 local) const;
    Vec2 worldToLocal(Vec2 world) const;
    /// True when the world point lies in this object's rectangle (through rotation and scale).
    bool containsWorldPoint(Vec2 world) const;
    /// True when the world point lies in `area`, a rectangle of this object's local units.
    bool containsWorldPoint(Vec2 world, const LocalRect& area) const;

    // --- Parts (nullptr when absent; add* returns the existing part if there is one) ----
    Image* image() const { return image_.get(); }
    Image& addImage();
    Text* text() const { return text_.get(); }
    Text& addText();
    Button* button() const { return button_.get(); }
    Button& addButton();
    Canvas* canvas() const { return canvas_.get(); }
    Canvas& addCanvas();
    Animator* animator() const { return animator_.get(); }
    Animator& addAnimator();
    ScrollView* scrollView() const { return scrollView_.get(); }
    ScrollView& addScrollView();
    ParticleSystem* particleSystem() const { return particles_.get(); }
    ParticleSystem& addParticleSystem();

    /// Tells the scene that something drawn changed (bumps its revision).
    void markChanged();

  private:
    friend class Scene;
    std::vector<std::unique_ptr<SceneObject>>& siblings() const;
    /// Puts `part` into an empty slot and points it at this object; returns the slot's part.
    template <class P>
    P& attach(std::unique_ptr<P>& slot, std::unique_ptr<P> part) {
        if (!slot) {
            slot = std::move(part);
            slot->owner_ = this;
            markChanged();
        }
        return *slot;
    }

    Scene* scene_;
    SceneObject* parent_ = nullptr;  // the scene's hidden root for root objects
    std::vector<std::unique_ptr<SceneObject>> children_;
    bool active_ = true;
    bool destroyed_ = false;
    Vec2 position_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    Vec2 size_{100, 100};
    std::unique_ptr<Image> image_;
    std::unique_ptr<Text> text_;
    std::unique_ptr<Button> button_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Animator> animator_;
    std::unique_ptr<ScrollView> scrollView_;
    std::unique_ptr<ParticleSystem> particles_;
};

}  // namespace engine
