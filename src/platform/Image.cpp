/*
 * Setters for an image's look: a real change of picture, colour or enabled state is stored and
 * then announced through changed(), while setting the current value again returns early and
 * announces nothing.
 */
#include "platform/Image.h"

#include "platform/SceneObject.h"

namespace engine {

void Image::setPicture(PicturePtr picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    changed();
}

void Image::setColor(Color color) {
    if (color == color_) return;
    color_ = color;
    changed();
}

void Image::setAlpha(float alpha) {
    Color c = color_;
    c.a = alpha;
    setColor(c);
}

void Image::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed();
}

void Image::setNativeSize() {
    // The size is set on the owning object; the image keeps none of its own.
    if (picture_) owner().setSize({picture_->width, picture_->height});
}

}  // namespace engine
