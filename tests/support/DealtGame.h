#pragma once
// A fixture with a dealt, laid-out table (the deal itself switches the bottom bar's
// Hint and Undo on).

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "controller/gameManagerScript.h"
#include "screens/downHudReference.h"
#include "support/GameHarness.h"

class DealtGame : public ::testing::Test {
  protected:
    /// `layout` 0-5 deals only that layout; any other number lets the game choose.
    explicit DealtGame(std::uint32_t seed, GameDriver::SettingValues settings = {}, int layout = -1)
        : h(seed, std::move(settings)), layout_(layout) {}

    void SetUp() override {
        if (layout_ >= 0 && layout_ < 6) {
            h.dealLayout(layout_);
        } else {
            h.dealNew();
        }
    }

    gameManagerScript& gm() { return h.gm(); }
    downHudReference& bar() { return *h.gm().downHudScript; }

    GameHarness h;

  private:
    int layout_;
};
