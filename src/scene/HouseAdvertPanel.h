#pragma once
// The house advert network's interstitial screen: a poster as large as the screen allows, in
// front of the game, which takes every press and the back key. Its close button appears after
// a short delay (the settings' "ads.houseCloseDelay" seconds, 3 unless set), as an
// interstitial's does; until then a countdown stands in its place. Its call to action opens
// the advertised game's page (the setting "ads.housePageUrl"; none by default, and then it
// opens nothing and logs so).

#include <functional>

#include "platform/Routine.h"
#include "platform/RoutineHandle.h"
#include "scene/ModalScreen.h"

namespace scene {

class HouseAdvertPanel {
  public:
    static constexpr double kCloseDelay = 3.0;
    static constexpr const char* kPageSetting = "ads.housePageUrl";

    /// `panel` is the hidden full-screen object, laid out at its rectangle's size;
    /// `closeButton`, `countdown` and `action` (the call to action) are its children. All
    /// must outlive the component.
    HouseAdvertPanel(engine::Engine& engine, engine::SceneObject& panel,
                     engine::SceneObject& closeButton, engine::SceneObject& countdown,
                     engine::SceneObject& action);
    ~HouseAdvertPanel();
    HouseAdvertPanel(const HouseAdvertPanel&) = delete;
    HouseAdvertPanel& operator=(const HouseAdvertPanel&) = delete;

    /// Shows the advert; `closed` runs once the player has closed it. An advert already up
    /// is closed first.
    void show(std::function<void()> closed);
    /// The player closes it (the close button, or the back key once the button shows).
    void close();
    bool showing() const { return screen_.showing(); }

  private:
    /// The countdown in the close button's place, then the close button.
    engine::Routine countDown(double seconds);
    /// The call to action: the advertised game's page.
    void openPage();

    engine::Engine& engine_;
    ModalScreen screen_;
    engine::SceneObject& closeButton_;
    engine::SceneObject& countdown_;
    std::function<void()> closed_;
    engine::RoutineHandle countdownRoutine_;
};

}  // namespace scene
