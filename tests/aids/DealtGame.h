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
    /// `layout` 0-5 deals only that layout; any other number lets the game choose.
    explicit DealtGame(std::uint32_t seed,
                       std::vector<std::pair<std::string, std::string>> settings = {},
                       int layout = -1)
        : h(seed, std::move(settings)), layout_(layout) {}

    void SetUp() override {
        if (layout_ >= 0 && layout_ < 6) h.onlyLayout(layout_);
        h.dealNew();
        for (engine::SceneObject* aid : {bar().HintButton, bar().UndoButton})
            aid->button()->setEnabled(true);
    }

    gameManagerScript& gm() { return h.gm(); }
    downHudReference& bar() { return *h.gm().downHudScript; }

    GameHarness h;

  private:
    int layout_;
};
