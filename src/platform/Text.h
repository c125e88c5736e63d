#pragma once
// One line (or a few lines split at '\n') of utf-8 text drawn in its object's rectangle.

#include <string>

#include "platform/Painter.h"
#include "platform/Part.h"

namespace engine {

class Text : public Part {
  public:
    /// Text does not take presses unless asked (labels must not hide their buttons).
    bool raycastTarget = false;

    /// The UTF-8 text shown.
    const std::string& text() const { return text_; }
    void setText(std::string utf8);
    /// Font size in canvas units.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    Color color() const { return color_; }
    void setColor(Color color);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign alignment);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

  private:
    std::string text_;
    float fontSize_ = 36;
    Color color_{0, 0, 0, 1};
    TextAlign alignment_ = TextAlign::Centre;
    bool bold_ = false;
    bool enabled_ = true;
};

}  // namespace engine
