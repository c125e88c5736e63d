/*
 * Lands card values on a bare play area and checks which glow and which particle system answer.
 * The fixture builds the effects under the play area, lays out 52 slots and hands them to Init
 * together with the saved values. Each landing goes through ProcessCardValueAndAnimate, after
 * which _particleCounter is the index of the system it used. Time moves only when a test advances
 * the rig, so a test decides whether earlier bursts are still playing.
 */
#include "aids/CardEffectsManager.h"

#include <gtest/gtest.h>

#include <set>

#include "aids/AidsRig.h"
#include "art/Catalog.h"
#include "records/GameValues.h"
#include "scene/AidsBuilder.h"

namespace {

class CardEffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Scene& scene = rig.engine.scene;
        playArea = &scene.create("PlayArea");
        aids.build(*playArea, rig.self);
        // Slots stand 10 units apart, so slot 51, the open pile, starts at x = 510 and no two
        // slots share a place.
        for (int p = 0; p < 52; ++p) {
            engine::SceneObject& slot = scene.create("slot" + std::to_string(p), playArea);
            slot.setLocalPosition({p * 10.f, 0});
            rig.gm.GameCardPosition.push_back(&slot);
        }
        effects.Init(scene, rig.gm.gameTempValueSave, rig.gm.GameCardPosition);
    }
    const engine::Animator& red() const { return *effects.RedGlow->animator(); }
    const engine::Animator& black() const { return *effects.BlackGlow->animator(); }

    AidsRig rig;
    art::Catalog catalog;
    AidsBuilder aids{rig.engine, catalog};
    // A reference into aids, which is therefore declared first, just as rig and catalog come
    // before aids.
    CardEffectsManager& effects = aids.effects;
    engine::SceneObject* playArea = nullptr;
};

TEST_F(CardEffectsTest, InitMakesTwoHiddenPoolsOfFourAtTheBurstPoint) {
    for (auto* pool : {&effects.LandscapeAvailableParticles, &effects.PortraitAvailableParticles}) {
        ASSERT_EQ(pool->size(), 4u);
        // A set drops repeated pointers, so a size of four proves that no system was listed twice.
        std::set<engine::ParticleSystem*> distinct(pool->begin(), pool->end());
        EXPECT_EQ(distinct.size(), 4u);
        for (engine::ParticleSystem* ps : *pool) {
            ASSERT_NE(ps, nullptr);
            EXPECT_FALSE(ps->owner().activeSelf());
            EXPECT_EQ(ps->owner().parent(), effects.self);
            EXPECT_EQ(ps->owner().localPosition(), CardEffectsManager::burstPoint);
        }
    }
}

TEST_F(CardEffectsTest, SuitPicksTheGlowAndTheMaterial) {
    struct Case {
        int value;
        bool redGlow;
        int material;
    };
    // The material is the value divided by 13: 12 gives 0, 13 and 25 give 1, 26 gives 2, 40 and 51
    // give 3. The glow turns red from 26 on, so the cases sit on both sides of that border.
    for (Case c : {Case{0, false, 0},
                   {12, false, 0},
                   {13, false, 1},
                   {25, false, 1},
                   {26, true, 2},
                   {40, true, 3},
                   {51, true, 3}}) {
        SCOPED_TRACE(c.value);
        rig.advance(2);  // every glow and burst has finished
        effects.ProcessCardValueAndAnimate(c.value);
        rig.advance(1.0 / 60);
        EXPECT_EQ(red().isPlaying(), c.redGlow);
        EXPECT_EQ(black().isPlaying(), !c.redGlow);
        // Read after the landing, since the call may move the counter to another system.
        engine::ParticleSystem* used =
            effects.LandscapeAvailableParticles[effects._particleCounter];
        EXPECT_TRUE(used->owner().activeSelf());
        EXPECT_TRUE(used->isPlaying());
        EXPECT_EQ(used->settings.picture, effects.RenderMaterials[c.material].picture);
    }
}

TEST_F(CardEffectsTest, OutOfRangeValueShowsNothing) {
    // The nearest values on either side of the valid range 0 to 51.
    for (int value : {-1, 52}) effects.ProcessCardValueAndAnimate(value);
    rig.advance(1.0 / 60);
    EXPECT_FALSE(red().isPlaying());
    EXPECT_FALSE(black().isPlaying());
    for (engine::ParticleSystem* ps : effects.LandscapeAvailableParticles)
        EXPECT_FALSE(ps->isPlaying());
}

TEST_F(CardEffectsTest, QuickLandingsTakeTheFourSystemsInTurnThenReuse) {
    std::vector<engine::ParticleSystem*> used;
    for (int i = 0; i < 5; ++i) {
        effects.ProcessCardValueAndAnimate(i);
        used.push_back(effects.LandscapeAvailableParticles[effects._particleCounter]);
        // Five landings 0.05 s apart start within 0.2 s, well before the first burst ends.
        rig.advance(0.05);
    }
    EXPECT_EQ(std::set<engine::ParticleSystem*>(used.begin(), used.begin() + 4).size(), 4u);
    // All four still burst: the fifth takes one over instead of waiting.
    EXPECT_TRUE(used[4]->isPlaying());
    // Once one has finished, the next landing starts from the system used last.
    rig.advance(2);
    const int last = effects._particleCounter;
    effects.ProcessCardValueAndAnimate(7);
    EXPECT_EQ(effects._particleCounter, last);
}

TEST_F(CardEffectsTest, PortraitUsesItsOwnPool) {
    // Orientation 1 selects the portrait pool; the other tests leave it alone and look at the
    // landscape one.
    rig.gm.gameTempValueSave.orientation = 1;
    effects.ProcessCardValueAndAnimate(5);
    EXPECT_TRUE(effects.PortraitAvailableParticles[effects._particleCounter]->isPlaying());
    for (engine::ParticleSystem* ps : effects.LandscapeAvailableParticles)
        EXPECT_FALSE(ps->isPlaying());
}

TEST_F(CardEffectsTest, EffectsFollowTheOpenPile) {
    // The pile moves after Init has run, so a position remembered from SetUp would fail here.
    // World positions are compared because the slot and the effects have different parents.
    rig.gm.GameCardPosition[51]->setLocalPosition({-300, 420});
    effects.ProcessCardValueAndAnimate(5);
    const engine::Vec2 pile = rig.gm.GameCardPosition[51]->worldPosition();
    const engine::Vec2 glow = effects.RedGlow->worldPosition();
    EXPECT_NEAR(glow.x, pile.x, 1e-3);
    EXPECT_NEAR(glow.y, pile.y, 1e-3);
    const engine::Vec2 burst = effects.LandscapeAvailableParticles[0]->owner().worldPosition();
    EXPECT_NEAR(burst.x, pile.x, 1e-3);
    EXPECT_NEAR(burst.y, pile.y, 1e-3);
}

}  // namespace
