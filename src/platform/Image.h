#pragma once
// A picture stretched over its object's rectangle, tinted by a colour.

#include "platform/Painter.h"
#include "platform/Part.h"
#include "platform/Picture.h"

namespace engine {

class Image : public Part {
  public:
    /// Whether a press on this image stops there (the topmost target wins). Not drawn.
    bool raycastTarget = true;

    /// The picture shown (shared with every image showing it); without one the image is a
    /// plain rectangle of its colour.
    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture);
    /// Tint multiplied into the picture; alpha 0 is invisible but still takes presses.
    Color color() const { return color_; }
    void setColor(Color color);
    void setAlpha(float alpha);
    /// A disabled image is neither drawn nor hit.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Sets the object's rectangle to the picture's natural size (no-op without a picture).
    void setNativeSize();

  private:
    PicturePtr picture_;
    Color color_;
    bool enabled_ = true;
};

}  // namespace engine
