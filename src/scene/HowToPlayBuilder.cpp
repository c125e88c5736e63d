#include "scene/HowToPlayBuilder.h"

#include "art/Catalog.h"
#include "art/Icons.h"
#include "platform/Engine.h"
#include "scene/UiKit.h"
#include "screens/PanelObject.h"
#include "screens/popUpsHandler.h"

namespace scene {

namespace {

constexpr const char* kHelp =
    "Clear every card from the table to win.\n\n"
    "Play a face-up card one rank above or\n"
    "below the open card. Ace and King are\n"
    "neighbours: the ranks wrap around.\n\n"
    "No card fits? Tap the stock to draw one.\n\n"
    "Undo takes a move back, and Hint\n"
    "shows a card you can play.";

}  // namespace

void buildHowToPlay(engine::Engine& engine, const art::Catalog& catalog, popUpsHandler& handler) {
    engine::SceneObject& panel = *handler.HowToPlayPop;
    const engine::Vec2 size = panel.size();
    ui::label(engine, "HelpText", panel, kHelp, {0, -40}, 36).setSize({size.x - 100, 560});
    // Its way back belongs to the settings panels, which wire it once every panel is built
    // (and again when the first-time help opens this panel over the table).
    ui::iconButton(engine, "HowToPlayClose", panel,
                   catalog.ui("icon/" + art::Icons::id(art::Icon::Close)),
                   {size.x / 2 - 64, size.y / 2 - 58}, 76);
}

}  // namespace scene
