#include "aids/AidsRig.h"

#include <gtest/gtest.h>

namespace {

engine::SceneObject* textObject(engine::Scene& scene, const char* name) {
    engine::SceneObject& o = scene.create(name);
    o.addText();
    return &o;
}

}  // namespace

AidsRig::AidsRig()
    : storage(folder_.path),
      preferences(storage, prefsLog_),
      self(engine.scene.create("GameManager")),
      gm(engine, self) {
    hud.TimerLandscapeText = textObject(engine.scene, "TimerLandscapeText");
    hud.ScoreLandscapeText = textObject(engine.scene, "ScoreLandscapeText");
    hud.TimerPortraitText = textObject(engine.scene, "TimerPortraitText");
    hud.ScorePortraitText = textObject(engine.scene, "ScorePortraitText");
    gm.topHudReferencesScript = &hud;
    gm.scoreManagerScript = &scoreManager;
    gm.timerScriptReference = &timer;
    timer.gameManager = &gm;
    scoreManager.init(&gm);
    // As the scene does: the award's fall-back is a per-frame check.
    engine.scheduler.addUpdate(&self, [this] { scoreManager.Update(); });
}

AidsRig::~AidsRig() = default;

void AidsRig::advance(double seconds) {
    const double step = 1.0 / 60;
    const int frames = static_cast<int>(seconds / step + 0.5);
    for (int i = 0; i < frames; ++i) {
        engine.frame(step);
    }
}

std::string AidsRig::scoreText() const {
    const std::string& landscape = hud.ScoreLandscapeText->text()->text();
    EXPECT_EQ(landscape, hud.ScorePortraitText->text()->text());
    return landscape;
}

std::string AidsRig::clockText() const {
    const std::string& landscape = hud.TimerLandscapeText->text()->text();
    EXPECT_EQ(landscape, hud.TimerPortraitText->text()->text());
    return landscape;
}
