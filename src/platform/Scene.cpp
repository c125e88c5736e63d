/*
 * Holds the object tree under a hidden root and keeps what is derived from it in step: root
 * canvases follow the screen, the camera and the scene shape, and the revision moves with changes.
 * Destruction has two steps: destroy() marks the subtree, tells the listeners and queues the top
 * object, then removeDestroyed() frees it, at once or when the outermost dispatch ends. In
 * between, marked objects still sit in the tree, so the name lookups and the draw walk skip them
 * by their flag.
 */
#include "platform/Scene.h"

#include <algorithm>

namespace engine {

namespace {
void collectActive(SceneObject& object, std::vector<SceneObject*>& out) {
    // Ends the walk here, so descendants are left out whatever their own flags say.
    if (!object.activeSelf() || object.isDestroyed()) return;
    out.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) collectActive(object.child(i), out);
}

void collectNamed(const SceneObject& object, std::string_view name,
                  std::vector<SceneObject*>& out) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        SceneObject& c = object.child(i);
        // The whole subtree can be skipped, since destroy() marks descendants too. Inactive
        // objects are still matched.
        if (c.isDestroyed()) continue;
        if (c.name == name) out.push_back(&c);
        collectNamed(c, name, out);
    }
}
}  // namespace

Scene::Scene() : root_(std::make_unique<SceneObject>(*this, "")) {}

Scene::~Scene() {
    // Children go before the hidden root so that nothing sees a half-torn scene.
    root_->children_.clear();
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    SceneObject* target = parent ? parent : root_.get();
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    object->parent_ = target;
    // An object made under a parent that is already on its way out goes with it.
    object->destroyed_ = target->destroyed_;
    // The reference outlives the move below: the pointer changes hands, the object stays where it
    // is.
    SceneObject& made = *object;
    target->children_.push_back(std::move(object));
    bumpRevision();
    return made;
}

SceneObject& Scene::clone(const SceneObject& original, SceneObject* parent) {
    std::vector<std::pair<const SceneObject*, SceneObject*>> map;
    SceneObject& copy = cloneInto(original, parent ? *parent : *root_, map);
    // A scroll view whose content lies inside the copied subtree must scroll the copy's
    // content, not the template's.
    for (auto& [from, to] : map) {
        // Content outside the copied subtree has no entry in the map and stays shared with the
        // original.
        if (!to->scrollView_ || !to->scrollView_->content) continue;
        for (auto& [f, t] : map) {
            if (f == to->scrollView_->content) to->scrollView_->content = t;
        }
    }
    // cloneInto() attaches the canvas without addCanvas(), so a copy that became a root is fitted
    // to the screen here.
    if (!copy.parent()) refreshCanvas(copy);
    return copy;
}

SceneObject& Scene::cloneInto(const SceneObject& original, SceneObject& parent,
                              std::vector<std::pair<const SceneObject*, SceneObject*>>& map) {
    // A snapshot: cloning into its own subtree adds the copy to a list being walked.
    const std::vector<SceneObject*> children = original.children();
    SceneObject& copy = create(original.name, &parent);
    // Recorded before the children are walked. Cloning A into its own child B puts the copy among
    // B's children, and when B is cloned in turn the check below must recognise that copy, or the
    // recursion would not end.
    map.emplace_back(&original, &copy);
    copy.active_ = original.active_;
    copy.position_ = original.position_;
    copy.rotation_ = original.rotation_;
    copy.scale_ = original.scale_;
    copy.size_ = original.size_;
    if (original.image_) copy.attach(copy.image_, std::make_unique<Image>(*original.image_));
    if (original.text_) copy.attach(copy.text_, std::make_unique<Text>(*original.text_));
    if (original.button_) {
        copy.attach(copy.button_,
                    std::make_unique<Button>(original.button_->cloneWithoutHandlers()));
    }
    if (original.canvas_) copy.attach(copy.canvas_, std::make_unique<Canvas>(*original.canvas_));
    if (original.scrollView_) {
        copy.attach(copy.scrollView_, std::make_unique<ScrollView>(*original.scrollView_));
    }
    if (original.animator_) {
        copy.attach(copy.animator_,
                    std::make_unique<Animator>(original.animator_->cloneWithoutHandlers()));
    }
    if (original.particles_) {
        auto particles = std::make_unique<ParticleSystem>();
        particles->settings = original.particles_->settings;
        copy.attach(copy.particles_, std::move(particles));
    }
    // The parts were attached without addAnimator() or addParticleSystem(), which would have
    // registered the object.
    if (copy.animator_ || copy.particles_) registerAnimated(copy);
    for (const SceneObject* c : children) {
        // Cloning into its own subtree puts the new copy among the originals: skip it.
        const bool madeHere = std::any_of(map.begin(), map.end(),
                                          [c](const auto& entry) { return entry.second == c; });
        if (!c->destroyed_ && !madeHere) cloneInto(*c, copy, map);
    }
    return copy;
}

void Scene::destroy(SceneObject& object) {
    if (object.destroyed_ || &object == root_.get()) return;
    // Mark the subtree first so that listeners see a consistent state, children first.
    std::vector<SceneObject*> subtree;
    // Takes itself as a parameter because a lambda cannot name itself. Children are added before
    // their parent; objects marked by an earlier destroy() are left out, so listeners do not hear
    // of them twice.
    auto gather = [&subtree](auto& self, SceneObject& o) -> void {
        for (auto& c : o.children_) self(self, *c);
        if (!o.destroyed_) subtree.push_back(&o);
    };
    gather(gather, object);
    for (SceneObject* o : subtree) o->destroyed_ = true;
    std::erase_if(animated_, [](SceneObject* o) { return o->destroyed_; });
    // Works on a copy, so a listener may add or remove listeners while the loop runs. One removed
    // meanwhile is still called for this destruction.
    const auto listeners = destroyListeners_;
    for (SceneObject* o : subtree) {
        for (const auto& [id, listener] : listeners) listener(*o);
    }
    // Queuing the top object is enough: it owns its subtree, which is freed with it.
    doomed_.push_back(&object);
    bumpRevision();
    if (!dispatching()) removeDestroyed();
}

void Scene::removeDestroyed() {
    // Doomed objects are kept in the order destroy() was called, and a subtree destroyed
    // after one of its descendants comes later, so no entry points into freed memory.
    auto doomed = std::exchange(doomed_, {});
    for (SceneObject* object : doomed) {
        auto& list = object->parent_->children_;
        auto it = std::find_if(list.begin(), list.end(),
                               [object](const auto& c) { return c.get() == object; });
        if (it != list.end()) list.erase(it);
    }
}

void Scene::endDispatch() {
    // Only the step from 1 to 0 frees objects; a nested end (2 to 1) leaves them for the outer
    // one. An end without a begin is ignored.
    if (dispatchDepth_ > 0 && --dispatchDepth_ == 0) removeDestroyed();
}

std::vector<SceneObject*> Scene::roots() const {
    return root_->children();
}

SceneObject* Scene::find(std::string_view name) const {
    return root_->find(name);
}

SceneObject* Scene::findPath(std::string_view path) const {
    return root_->findPath(path);
}

std::vector<SceneObject*> Scene::findAll(std::string_view name) const {
    std::vector<SceneObject*> out;
    collectNamed(*root_, name, out);
    return out;
}

SceneObject* Scene::findUnique(std::string_view path) const {
    const auto slash = path.find('/');
    // Without a slash the whole path is the name. Only this first part must be unique: for "A/B",
    // two live objects named A give nullptr, while several B below a single A give the first.
    const std::vector<SceneObject*> matches = findAll(path.substr(0, slash));
    if (matches.size() != 1) return nullptr;
    return slash == std::string_view::npos ? matches.front()
                                           : matches.front()->findPath(path.substr(slash + 1));
}

std::vector<SceneObject*> Scene::drawOrder() const {
    std::vector<SceneObject*> world, canvases;
    // Only a canvas on a root object is sorted. One further down is drawn where its parent's walk
    // reaches it.
    for (const auto& r : root_->children_) (r->canvas_ ? canvases : world).push_back(r.get());
    std::stable_sort(canvases.begin(), canvases.end(), [](SceneObject* a, SceneObject* b) {
        return a->canvas_->sortOrder() < b->canvas_->sortOrder();
    });
    std::vector<SceneObject*> out;
    for (SceneObject* r : world) collectActive(*r, out);
    for (SceneObject* r : canvases) collectActive(*r, out);
    return out;
}

void Scene::setScreenSize(int width, int height) {
    // At least 1 pixel keeps pixelsPerUnit() above zero, which screenToWorld() and refreshCanvas()
    // divide by.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == screenWidth_ && height == screenHeight_) return;
    screenWidth_ = width;
    screenHeight_ = height;
    refreshCanvases();
    bumpRevision();
}

void Scene::setCamera(Camera camera) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    // The old size is kept, but the new position still applies.
    if (!(camera.orthographicSize > 0)) camera.orthographicSize = camera_.orthographicSize;
    camera_ = camera;
    refreshCanvases();
    bumpRevision();
}

float Scene::pixelsPerUnit() const {
    // orthographicSize is half the visible height in world units: 1080 pixels at size 5.4 give
    // 1080 / 10.8 = 100 pixels per unit.
    return static_cast<float>(screenHeight_) / (2 * camera_.orthographicSize);
}

Vec2 Scene::worldToScreen(Vec2 world) const {
    const float ppu = pixelsPerUnit();
    // The camera's position lands in the middle of the screen. With the camera at x = 1, 100
    // pixels per unit and a width of 1920, world x = 3 becomes 2 * 100 + 960 = 1160.
    return {(world.x - camera_.position.x) * ppu + screenWidth_ / 2.0f,
            (world.y - camera_.position.y) * ppu + screenHeight_ / 2.0f};
}

Vec2 Scene::screenToWorld(Vec2 screen) const {
    const float ppu = pixelsPerUnit();
    return {(screen.x - screenWidth_ / 2.0f) / ppu + camera_.position.x,
            (screen.y - screenHeight_ / 2.0f) / ppu + camera_.position.y};
}

void Scene::refreshCanvases() {
    for (const auto& r : root_->children_) refreshCanvas(*r);
}

void Scene::setShape(SceneShape shape) {
    if (shape.narrowest == shape_.narrowest && shape.widest == shape_.widest) return;
    shape_ = shape;
    refreshCanvases();
    bumpRevision();
}

ScreenRect Scene::sceneArea() const {
    return shape_.fit({static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)});
}

void Scene::refreshCanvas(SceneObject& object) {
    Canvas* canvas = object.canvas_.get();
    // Only root canvases are fitted. Their scale, rotation, position and size are overwritten on
    // each refresh, so values set by hand do not last.
    if (!canvas || object.parent()) return;
    const ScreenRect area = canvas->fillsScreen ? ScreenRect{0, 0, static_cast<float>(screenWidth_),
                                                             static_cast<float>(screenHeight_)}
                                                : sceneArea();
    const float factor =
        Canvas::computeScaleFactor(area.size(), canvas->reference_, canvas->matchWeight_);
    canvas->scaleFactor_ = factor;
    // On a 3840x2160 screen with orthographicSize 5.4 and a factor of 2, there are 200 pixels per
    // world unit, so the local scale is 2 / 200 = 0.01; a canvas filling the screen is 1920x1080
    // units large.
    const float worldPerCanvasUnit = factor / pixelsPerUnit();
    object.setLocalScale({worldPerCanvasUnit, worldPerCanvasUnit});
    object.setLocalRotation(0);
    object.setLocalPosition(screenToWorld(area.centre()));
    object.setSize({area.width / factor, area.height / factor});
}

int Scene::addDestroyListener(std::function<void(SceneObject&)> listener) {
    // Ids count up and are not reused, so removing an id twice cannot hit a later listener.
    const int id = nextListenerId_++;
    destroyListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Scene::removeDestroyListener(int id) {
    std::erase_if(destroyListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Scene::registerAnimated(SceneObject& object) {
    // An object with both an animator and a particle system is listed once.
    if (std::find(animated_.begin(), animated_.end(), &object) == animated_.end()) {
        animated_.push_back(&object);
    }
}

}  // namespace engine
