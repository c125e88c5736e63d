#pragma once
// A fixture with a dealt, laid-out table and the bottom bar's Hint and Undo reacting.
//
// On a fresh installation the start-up leaves Hint and Undo switched off and only a
// press of the bar's New Game button while it calls for attention switches them on
// again, which a first run never shows; so a returning player's state is set here.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controller/gameManagerScript.h"
#include "platform/Button.h"
#include "platform/SceneObject.h"
#include "screens/downHudReference.h"
#include "support/GameHarness.h"

class DealtGame : public ::testing::Test {
  protected:
    explicit DealtGame(std::uint32_t seed,
                       std::vector<std::pair<std::string, std::string>> settings = {})
        : h(seed, std::move(settings)) {}

    void SetUp() override {
        h.dealNew();
        for (engine::SceneObject* aid : {bar().HintButton, bar().UndoButton})
            aid->button()->setEnabled(true);
    }

    gameManagerScript& gm() { return h.gm(); }
    downHudReference& bar() { return *h.gm().downHudScript; }

    GameHarness h;
};
