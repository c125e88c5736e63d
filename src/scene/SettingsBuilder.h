#pragma once
// The settings panel's content, in its two instances: the seven switches with their
// captions, the animation speed, the buttons to the theme panel, the layout picker, the statistics
// and how-to-play panels and the leaderboard, the Done and close buttons, the background button and
// the scrolling content; each instance's component, wired to the panel controller and the
// controller.

#include <memory>

#include "platform/Vec2.h"
#include "screens/AnimationSpeed.h"
#include "screens/SettingsPanelScript.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
}
class popUpsHandler;
class gameManagerScript;

namespace scene {

/// Sizes of the two settings panels in canvas units.
inline constexpr engine::Vec2 kSettingsLandscapeSize{1860, 1040};
inline constexpr engine::Vec2 kSettingsPortraitSize{1020, 1830};

struct SettingsPanels {
    std::unique_ptr<SettingsPanelScript> landscape;
    std::unique_ptr<SettingsPanelScript> portrait;
    /// The animation speed, shown on a button of each instance; started when built.
    std::unique_ptr<AnimationSpeed> speed;
};

/// Fills `panels.SettingsPopLandscape` and `panels.SettingsPopPortrait` (framed, titled
/// and with their clips already; their backdrops become their background buttons) and
/// makes their components, which answer the panels' clip ends. The objects belong to the
/// engine's scene; the components must outlive nothing but the scene.
SettingsPanels buildSettings(engine::Engine& engine, const art::Catalog& catalog,
                             popUpsHandler& panels, gameManagerScript& controller);

/// Once every panel is built, before the first frame: hands both components the
/// sub-panels' ways back (found by name: "ThemePanelClose", "StatisticsCloseButton",
/// "StatisticsDoneButton", "LayoutCloseButton", "LayoutDoneButton", "HowToPlayClose";
/// each sub-panel's backdrop becomes its background button, "ThemePanelButton",
/// "StatisticsPanelButton", "LayoutPanelButton", "HowToPlayPanelButton", unless its
/// builder made one of that name) and the orientation handling, then starts them.
void startSettings(popUpsHandler& panels, gameManagerScript& controller);

}  // namespace scene
