#pragma once
// The how-to-play panel's component: three pages, each a picture, a row of page dots and
// a text block, turned by two arrows that are dimmed and inert at the ends. Every time
// the panel is shown it starts again at the first page; it answers the panel's two
// clip-end events.

#include <vector>

#include "platform/Picture.h"
#include "screens/ShownWatch.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

class HowToPlayScript {
  public:
    /// Entry p is the picture of page p.
    std::vector<engine::PicturePtr> HowToPlayImages;
    /// Entry p is the page-dot row that marks page p.
    std::vector<engine::PicturePtr> DotImages;
    /// Entry p is the text block of page p.
    std::vector<engine::SceneObject*> HelpText;
    /// Shows the page-dot row (an object with an image).
    engine::SceneObject* DotImage = nullptr;
    /// Shows the page picture (an object with an image).
    engine::SceneObject* HelpImage = nullptr;
    /// The two page-turning buttons.
    engine::SceneObject* LeftArrowButton = nullptr;
    engine::SceneObject* RightArrowButton = nullptr;
    /// The arrows' pictures (objects with an image).
    engine::SceneObject* RightArrowImage = nullptr;
    engine::SceneObject* LeftArrowImage = nullptr;

    /// The number of pages; the last page is kPages - 1.
    static constexpr int kPages = 3;
    /// Opacity of an arrow that cannot be pressed, out of 1.
    static constexpr float kDimmedAlpha = 150.0f / 255.0f;

    /// `panel` is the how-to-play panel; from now on, on the first frame it is active
    /// after being hidden, the first page is shown. Both must outlive the component.
    HowToPlayScript(engine::Engine& engine, engine::SceneObject& panel);
    HowToPlayScript(const HowToPlayScript&) = delete;
    HowToPlayScript& operator=(const HowToPlayScript&) = delete;

    /// Connects the arrows to the pages (once, after the fields are set) and shows page 0.
    void Start();
    /// End of the opening clip: disables the panel's animator.
    void HowToPlayPanelAnimatorDisable();
    /// End of the closing clip: hides the panel.
    void HowToPlayPopOffFromAnimator();

  private:
    void leftButtonFN();
    void rightButtonFN();
    void setHowToplay();
    void setText();

    engine::SceneObject& panel_;
    int buttonCounter = 0;
    ShownWatch shown_;
};
