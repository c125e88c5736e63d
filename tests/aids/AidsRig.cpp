/*
 * Wires a score manager and a timer to four text objects and to the controller's saved values, so
 * a test can advance the clock and read back what is displayed. The links are raw pointers between
 * members of the rig, so they hold as long as the rig does.
 */
#include "aids/AidsRig.h"

#include <gtest/gtest.h>

namespace {

engine::SceneObject* textObject(engine::Scene& scene, const char* name) {
    engine::SceneObject& o = scene.create(name);
    o.addText();
    return &o;
}

}  // namespace

// The controller takes self, so self has to be declared ahead of gm in the class.
AidsRig::AidsRig() : self(engine.scene.create("GameManager")), gm(engine, self) {
    hud.TimerLandscapeText = textObject(engine.scene, "TimerLandscapeText");
    hud.ScoreLandscapeText = textObject(engine.scene, "ScoreLandscapeText");
    hud.TimerPortraitText = textObject(engine.scene, "TimerPortraitText");
    hud.ScorePortraitText = textObject(engine.scene, "ScorePortraitText");
    gm.topHudReferencesScript = &hud;
    gm.scoreManagerScript = &scoreManager;
    gm.timerScriptReference = &timer;
    timer.hudReferences = &hud;
    timer.scheduler = &engine.scheduler;
    timer.owner = &self;
    timer.scoreManager = &scoreManager;
    scoreManager.init(gm.gameTempValueSave, &hud, engine.clock);
    // As the scene does: the award's fall-back is a per-frame check.
    engine.scheduler.addUpdate(&self, [this] { scoreManager.Update(); });
}

AidsRig::~AidsRig() = default;

std::string AidsRig::scoreText() const {
    const std::string& landscape = hud.ScoreLandscapeText->text()->text();
    // A mismatch is recorded as a failure, but the landscape text is still returned, so the
    // caller's own check runs too.
    EXPECT_EQ(landscape, hud.ScorePortraitText->text()->text());
    return landscape;
}

std::string AidsRig::clockText() const {
    const std::string& landscape = hud.TimerLandscapeText->text()->text();
    EXPECT_EQ(landscape, hud.TimerPortraitText->text()->text());
    return landscape;
}
