#include "scene/HowToPlayBuilder.h"

#include <array>
#include <string>

#include "art/Catalog.h"
#include "art/HowToPlayPages.h"
#include "platform/Engine.h"
#include "scene/UiKit.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"
#include "screens/popUpsHandler.h"

namespace scene {

namespace {

using engine::SceneObject;

struct PageText {
    const char* heading;
    const char* body;
};

// Short lines: a text is not wrapped, and each line must fit the panel on a small phone.
constexpr std::array<PageText, HowToPlayScript::kPages> kPageTexts{{
    {"One up or one down",
     "Tap a face-up card one rank above or\n"
     "below the open card to play it there.\n"
     "Suits do not count, and the ranks wrap:\n"
     "King and Ace are neighbours."},
    {"Uncover the cards",
     "A face-down card turns face up once\n"
     "the cards lying on it are gone.\n"
     "Clear every card from the table to win."},
    {"Draw from the stock",
     "No card fits? Tap the stock for a new\n"
     "open card. When the stock is empty and\n"
     "no card can be played, the deal is lost."},
}};

// A page-turning arrow: its picture, and over it a see-through press area larger than the
// picture (a fingertip is wider than the arrow). The picture is not the button's child, so
// the dimming the window gives an inert button does not add to the arrow's own opacity.
SceneObject& arrow(engine::Engine& engine, const art::Catalog& catalog, SceneObject& panel,
                   const char* name, const char* imageName, bool right, SceneObject*& image) {
    image = &ui::picture(engine, imageName, panel,
                         catalog.ui(right ? "howToPlay/arrow/right" : "howToPlay/arrow/left"),
                         {0, 0}, {1, 1});
    image->image()->raycastTarget = false;
    SceneObject& area = ui::picture(engine, name, panel, ui::solid({0, 0, 0, 0}), {0, 0}, {1, 1});
    area.image()->setAlpha(0);
    area.addButton().setSpokenName(right ? "Next page" : "Previous page");
    return area;
}

}  // namespace

std::unique_ptr<HowToPlayScript> buildHowToPlay(engine::Engine& engine, const art::Catalog& catalog,
                                                popUpsHandler& handler) {
    SceneObject& panel = *handler.HowToPlayPop;
    auto script = std::make_unique<HowToPlayScript>(engine, panel);

    for (int p = 0; p < HowToPlayScript::kPages; ++p) {
        script->HowToPlayImages.push_back(catalog.ui("howToPlay/page/" + std::to_string(p)));
        script->DotImages.push_back(catalog.ui("howToPlay/dots/" + std::to_string(p)));
    }
    HowToPlayParts parts;
    parts.panel = &panel;
    script->HelpImage =
        &ui::picture(engine, "HelpImage", panel, script->HowToPlayImages.front(), {0, 0}, {1, 1});
    script->HelpImage->image()->raycastTarget = false;
    script->DotImage =
        &ui::picture(engine, "DotImage", panel, script->DotImages.front(), {0, 0},
                     {art::HowToPlayPages::kDotsWidth, art::HowToPlayPages::kDotsHeight});
    script->DotImage->image()->raycastTarget = false;
    parts.picture = script->HelpImage;
    parts.dots = script->DotImage;
    for (int p = 0; p < HowToPlayScript::kPages; ++p) {
        SceneObject& block =
            ui::object(engine, "HelpText" + std::to_string(p), panel, {0, 0}, {0, 0});
        parts.headings.push_back(&ui::label(engine, "Heading", block, kPageTexts[p].heading, {0, 0},
                                            44, ui::kGold, true));
        parts.bodies.push_back(&ui::label(engine, "Body", block, kPageTexts[p].body, {0, 0}, 38));
        script->HelpText.push_back(&block);
    }
    script->LeftArrowButton = &arrow(engine, catalog, panel, "LeftArrowButton", "LeftArrowImage",
                                     false, script->LeftArrowImage);
    script->RightArrowButton = &arrow(engine, catalog, panel, "RightArrowButton", "RightArrowImage",
                                      true, script->RightArrowImage);
    parts.leftArrow = script->LeftArrowButton;
    parts.rightArrow = script->RightArrowButton;
    parts.leftArrowImage = script->LeftArrowImage;
    parts.rightArrowImage = script->RightArrowImage;

    // The ways back, the cross and a tap on the dimmed table around the panel, belong to
    // the settings panels, which wire them once every panel is built (and again when the
    // first-time help opens this panel over the table).
    SceneObject& close = ui::closeCross(engine, catalog, "HowToPlayClose", panel);
    parts.close = &close;
    keepHowToPlayArranged(engine, parts);

    HowToPlayScript* component = script.get();
    panel.animator()->onClipEnd(triggers::kHowToPlay.open,
                                [component] { component->HowToPlayPanelAnimatorDisable(); });
    panel.animator()->onClipEnd(triggers::kHowToPlay.close,
                                [component] { component->HowToPlayPopOffFromAnimator(); });
    script->Start();
    return script;
}

}  // namespace scene
