#pragma once
// Base of the optional parts a scene object carries (image, text, button, ...).
// A part knows its object so that changing anything drawn bumps the scene revision.

namespace engine {

class SceneObject;

class Part {
  public:
    Part() = default;
    Part(const Part&) = default;
    Part& operator=(const Part&) = default;
    virtual ~Part() = default;

    /// The object carrying this part (set when the part is added).
    SceneObject& owner() const { return *owner_; }

  protected:
    /// Tells the scene that what is drawn changed.
    void changed();

  private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
};

}  // namespace engine
