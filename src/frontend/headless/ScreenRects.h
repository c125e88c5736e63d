#pragma once
// Where the visible cards and buttons lie on the screen, for the `dump` command and the
// screen-fitting tests: rectangles in pixels, origin at the bottom-left corner, y up, read
// off the draw list's placements, as the front ends paint them.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class Engine;
}
class gameManagerScript;

namespace headless {

struct ScreenRect {
    std::string name;  ///< a card's position (cardPosition), or a button's object name
    float left, bottom, right, top;
};

/// A text shown: where its object lies and how tall its letters are drawn (the font size in
/// pixels).
struct ScreenText {
    ScreenRect rect;  ///< named "Parent/Name"
    float pixelHeight = 0;
    std::string text;
};

struct ScreenRects {
    std::vector<ScreenRect> cards;    ///< the cards shown, by position
    /// The press areas of the buttons a finger can reach (a press at the middle reaches
    /// them), but not the covers over the whole scene (the felt's, a panel's backdrop).
    std::vector<ScreenRect> buttons;
    /// Entry i: the rectangle of buttons[i]'s own picture, which its press area may exceed.
    std::vector<ScreenRect> buttonPictures;
    std::vector<ScreenText> texts;    ///< texts shown
    ScreenRect area;                  ///< the part of the screen the scene takes

    static ScreenRects of(const engine::Engine& engine, const gameManagerScript& gm);
    /// {"width", "height", "area", "cards": [[position, rect]...],
    /// "buttons": [[name, press rect, picture rect]...], "texts": [[name, rect, pixel height]...]};
    /// a rect is [left, bottom, right, top].
    static nlohmann::json json(const engine::Engine& engine, const gameManagerScript& gm);
};

}  // namespace headless
