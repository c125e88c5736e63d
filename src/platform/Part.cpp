/*
 * Passes a part's change on to its object, if any.
 */
#include "platform/Part.h"

#include "platform/SceneObject.h"

namespace engine {

void Part::changed() {
    if (owner_) owner_->markChanged();
}

}  // namespace engine
