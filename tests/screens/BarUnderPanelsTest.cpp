// A panel covers both bars: their Hint and Undo do nothing to the table under it.

#include <gtest/gtest.h>

#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "scene/GameApp.h"
#include "support/DealtGame.h"

namespace {

class BarUnderPanels : public DealtGame {
  protected:
    BarUnderPanels() : DealtGame(3) {}
};

TEST_F(BarUnderPanels, HintAndUndoActOnlyOnAnUncoveredTable) {
    ASSERT_TRUE(h.clickCard(gm().SideCardList.back()));
    h.advance(1);
    const auto played = gm().UndoList;
    ASSERT_EQ(played.size(), 1u);

    h.app().engine().input.pressBack();
    h.advance(1);
    ASSERT_TRUE(h.active("QuitPop"));
    h.press("UndoButton");
    h.press("HintButton");
    h.advance(2);
    EXPECT_EQ(gm().UndoList, played) << "an undo under the quit panel";

    // Once the panel has gone the same buttons work again.
    h.app().engine().input.pressBack();
    h.advance(1);
    ASSERT_FALSE(h.active("QuitPop"));
    ASSERT_TRUE(h.press("UndoButton"));
    h.advance(1);
    EXPECT_TRUE(gm().UndoList.empty());
}

}  // namespace
