#pragma once
// A described animation: a length and a function that poses the object at a time.

#include <functional>
#include <string>

namespace engine {

class SceneObject;

struct AnimationClip {
    std::string name;
    double length = 0;  ///< seconds
    bool loop = false;
    /// Poses the object at time t in [0, length] (scale, position, alpha...).
    std::function<void(SceneObject&, double t)> apply;
};

}  // namespace engine
