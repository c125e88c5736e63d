/*
 * Runs a paged help panel whose whole state is the page index buttonCounter. The arrow handlers
 * move the index within its range, and setHowToplay() redraws the picture, dots, text block and
 * arrows from it. The callback given to shown_ sets the index back to 0 and redraws in the same
 * way.
 */
#include "screens/HowToPlayScript.h"

#include <algorithm>
#include <cstddef>

#include "platform/Engine.h"
#include "screens/PanelObject.h"

namespace {

void showPicture(engine::SceneObject* object, const std::vector<engine::PicturePtr>& pictures,
                 int index) {
    if (object == nullptr || object->image() == nullptr) return;
    // An index with no entry in the list leaves the picture already showing.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) return;
    object->image()->setPicture(pictures[static_cast<std::size_t>(index)]);
}

// An arrow that leads nowhere stays visible, dimmed, and takes no press.
void setArrow(engine::SceneObject* button, engine::SceneObject* image, bool usable) {
    if (button != nullptr && button->button() != nullptr) button->button()->setInteractable(usable);
    if (image != nullptr && image->image() != nullptr)
        image->image()->setColor({1, 1, 1, usable ? 1.0f : HowToPlayScript::kDimmedAlpha});
}

}  // namespace

HowToPlayScript::HowToPlayScript(engine::Engine& engine, engine::SceneObject& panel)
    : panel_(panel), shown_(engine, panel, [this] {
          // The index is reset before the redraw, which reads it; the other way round the old page
          // would be drawn.
          buttonCounter = 0;
          setHowToplay();
      }) {}

void HowToPlayScript::Start() {
    panel::onClick(LeftArrowButton, [this] { leftButtonFN(); });
    panel::onClick(RightArrowButton, [this] { rightButtonFN(); });
    setHowToplay();
}

void HowToPlayScript::HowToPlayPanelAnimatorDisable() {
    panel::stopAnimator(&panel_);
}

void HowToPlayScript::HowToPlayPopOffFromAnimator() {
    panel::hide(&panel_);
}

// The arrows at the ends cannot be pressed, but a click made in code still runs their
// handlers: the page stays within the three either way.
void HowToPlayScript::leftButtonFN() {
    buttonCounter = std::max(buttonCounter - 1, 0);
    setHowToplay();
}

void HowToPlayScript::rightButtonFN() {
    // The last index is kPages - 1: with three pages, a press on page 2 gives min(3, 2), so it
    // stays at 2.
    buttonCounter = std::min(buttonCounter + 1, kPages - 1);
    setHowToplay();
}

void HowToPlayScript::setHowToplay() {
    showPicture(HelpImage, HowToPlayImages, buttonCounter);
    showPicture(DotImage, DotImages, buttonCounter);
    // This hides every text block, so it must come before the current page's block is switched on,
    // or no text would show.
    setText();
    if (static_cast<std::size_t>(buttonCounter) < HelpText.size() && HelpText[buttonCounter])
        HelpText[buttonCounter]->setActive(true);
    // Page 0 dims the left arrow and the last page dims the right one; pages between leave both
    // usable.
    setArrow(LeftArrowButton, LeftArrowImage, buttonCounter > 0);
    setArrow(RightArrowButton, RightArrowImage, buttonCounter < kPages - 1);
}

void HowToPlayScript::setText() {
    for (engine::SceneObject* block : HelpText)
        if (block != nullptr) block->setActive(false);
}
