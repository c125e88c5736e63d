/*
 * Implements the scene tree and the transforms that run through it. Each object owns its children
 * through unique_ptr and points back at its parent with a raw pointer, so moving an object must
 * update both sides. World values are not cached: they are computed on request by walking up the
 * parents. Changes to the order, activity, transform or parts end in markChanged(), which raises
 * the scene's revision.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::parent() const {
    // Root objects hang under the scene's hidden root, which has no parent itself.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

// The pointers do not own the children, and children already marked destroyed are included while
// they are still linked.
std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> list;
    list.reserve(children_.size());
    for (const auto& c : children_) list.push_back(c.get());
    return list;
}

// Dereferences parent_ without a check, so callers must first make sure it is set; it is null for
// the scene's hidden root.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() const {
    return parent_->children_;
}

int SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& list = siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void SceneObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = siblings();
    const int from = siblingIndex();
    // The list holds at least this object, so the upper bound is never below 0.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    // Ownership is taken out first; erasing the slot while it still held the object would delete
    // it. The target index needs no correction after the erase: moving A to 2 in A, B, C, D leaves
    // B, C, D and then gives B, C, A, D.
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    markChanged();
}

void SceneObject::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(siblings().size()) - 1);
}

// The walk starts at the parent, so an object is not its own descendant. It also passes through
// the hidden root, which therefore counts as an ancestor of the objects below it.
bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

bool SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
    SceneObject* target = newParent ? newParent : scene_->root_.get();
    // Moving an object under itself or its own subtree would cut that subtree off in a cycle. The
    // hidden root, which has no parent, cannot be moved either.
    if (target == this || target->isDescendantOf(*this) || !parent_) return false;
    // World values must be read before relinking, since afterwards the same calls would go through
    // the new parent.
    const Vec2 worldPos = worldPosition();
    const float worldRot = worldRotation();
    const Vec2 worldScl = worldScale();

    // This is the old parent's list, so it has to be fetched before parent_ changes.
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    list.erase(it);
    parent_ = target;
    target->children_.push_back(std::move(self));

    // Solves for the local values that give the old world values under the new parent: a world
    // scale of 2 under a parent scale of 4 becomes 0.5, and a world rotation of 90 under 30
    // becomes 60. A parent scale of 0 cannot be divided by, so the world scale is then stored as
    // it is.
    if (keepWorld) {
        const Vec2 parentScale = target->worldScale();
        const float parentRot = target->worldRotation();
        scale_ = {parentScale.x != 0 ? worldScl.x / parentScale.x : worldScl.x,
                  parentScale.y != 0 ? worldScl.y / parentScale.y : worldScl.y};
        rotation_ = worldRot - parentRot;
        position_ = target->worldToLocal(worldPos);
    }
    markChanged();
    return true;
}

// Tests a child before its descendants, and the descendants before the next sibling. A destroyed
// child is skipped with its whole subtree; the object itself is not tested.
SceneObject* SceneObject::find(std::string_view wanted) const {
    for (const auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name == wanted) return c.get();
        if (SceneObject* found = c->find(wanted)) return found;
    }
    return nullptr;
}

// Each part takes the first match and does not go back: if the first A has no B below it, "A/B"
// gives nullptr even when a later A has one. Empty parts are skipped, so "/A//B" equals "A/B", and
// a path without any names gives nullptr.
SceneObject* SceneObject::findPath(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        at = at->find(part);
        if (!at) return nullptr;
    }
    return at == this ? nullptr : const_cast<SceneObject*>(at);
}

// Only this object's own flag changes; descendants keep theirs, and activeInHierarchy() combines
// them when asked.
void SceneObject::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    markChanged();
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->active_ || o->destroyed_) return false;
    }
    return true;
}

void SceneObject::setLocalPosition(Vec2 position) {
    // Setting an equal value returns early, here and in the setters below, so the revision does
    // not move and no needless redraw is asked for.
    if (position == position_) return;
    position_ = position;
    markChanged();
}

void SceneObject::setLocalRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    markChanged();
}

void SceneObject::setLocalScale(Vec2 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    markChanged();
}

void SceneObject::setSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    markChanged();
}

Affine2 SceneObject::worldMatrix() const {
    Affine2 m = Affine2::trs(position_, rotation_, scale_);
    for (const SceneObject* p = parent(); p; p = p->parent()) {
        // Each parent goes on the left, so a point passes through the object's own transform first
        // and the outermost one last. With a parent at (10, 0) scaled by 2, a child at (3, 0) has
        // its origin at (16, 0). The walk uses parent(), so the hidden root's transform is left
        // out.
        m = Affine2::trs(p->position_, p->rotation_, p->scale_) * m;
    }
    return m;
}

Vec2 SceneObject::worldPosition() const {
    const SceneObject* p = parent();
    // position_ is in the parent's space, so the parent's matrix converts it, not this object's
    // own.
    return p ? p->localToWorld(position_) : position_;
}

void SceneObject::setWorldPosition(Vec2 position) {
    const SceneObject* p = parent();
    setLocalPosition(p ? p->worldToLocal(position) : position);
}

float SceneObject::worldRotation() const {
    float sum = 0;
    // Stops at the hidden root, whose rotation is not added. The sum is not wrapped: 300 under 100
    // gives 400.
    for (const SceneObject* o = this; o && o->parent_; o = o->parent_) sum += o->rotation_;
    return sum;
}

void SceneObject::setWorldRotation(float degrees) {
    const SceneObject* p = parent();
    setLocalRotation(p ? degrees - p->worldRotation() : degrees);
}

Vec2 SceneObject::worldScale() const {
    Vec2 s{1, 1};
    for (const SceneObject* o = this; o && o->parent_; o = o->parent_) {
        s = {s.x * o->scale_.x, s.y * o->scale_.y};
    }
    return s;
}

Vec2 SceneObject::localToWorld(Vec2 local) const {
    return worldMatrix().apply(local);
}

Vec2 SceneObject::worldToLocal(Vec2 world) const {
    return worldMatrix().inverse().apply(world);
}

bool SceneObject::containsWorldPoint(Vec2 world) const {
    // The default size of 100 by 100 gives a rectangle from -50 to 50 on both axes.
    const Vec2 half = size_ * 0.5f;
    return containsWorldPoint(world, {{-half.x, -half.y}, half});
}

bool SceneObject::containsWorldPoint(Vec2 world, const LocalRect& area) const {
    const Affine2 m = worldMatrix();
    if (m.determinant() == 0) return false;  // squashed flat: covers nothing
    // The point is brought into local space instead of turning the rectangle, so a plain range
    // check is enough under rotation. Points on the edges count as inside.
    const Vec2 p = m.inverse().apply(world);
    return p.x >= area.min.x && p.x <= area.max.x && p.y >= area.min.y && p.y <= area.max.y;
}

Image& SceneObject::addImage() {
    return attach(image_, std::make_unique<Image>());
}
Text& SceneObject::addText() {
    return attach(text_, std::make_unique<Text>());
}
Button& SceneObject::addButton() {
    return attach(button_, std::make_unique<Button>());
}
ScrollView& SceneObject::addScrollView() {
    return attach(scrollView_, std::make_unique<ScrollView>());
}

Canvas& SceneObject::addCanvas() {
    // Must be noted before attach() fills the slot; afterwards a new canvas looks the same as an
    // existing one. Only a new canvas needs its first layout here.
    const bool added = !canvas_;
    Canvas& c = attach(canvas_, std::make_unique<Canvas>());
    if (added) scene_->refreshCanvas(*this);
    return c;
}

Animator& SceneObject::addAnimator() {
    // Only a newly added animator registers the object, so repeated calls do not register it
    // again.
    const bool added = !animator_;
    Animator& a = attach(animator_, std::make_unique<Animator>());
    if (added) scene_->registerAnimated(*this);
    return a;
}

ParticleSystem& SceneObject::addParticleSystem() {
    const bool added = !particles_;
    ParticleSystem& p = attach(particles_, std::make_unique<ParticleSystem>());
    if (added) scene_->registerAnimated(*this);
    return p;
}

void SceneObject::markChanged() {
    scene_->bumpRevision();
}

}  // namespace engine
