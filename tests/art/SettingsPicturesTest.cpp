// The settings panel's switch pictures: each state draws inside its size with balanced
// state and has a key of its own.

#include <gtest/gtest.h>

#include <set>

#include "RecordingPainter.h"
#include "art/SettingsPictures.h"

namespace {

using art::SettingsPictures;

TEST(SettingsPictures, EachStateDrawsInsideItsSizeUnderItsOwnKey) {
    const engine::PicturePtr pictures[] = {
        SettingsPictures::toggle(false), SettingsPictures::toggle(true),
        SettingsPictures::orientation(false), SettingsPictures::orientation(true)};
    std::set<std::string> keys;
    for (const engine::PicturePtr& picture : pictures) {
        SCOPED_TRACE(picture->key);
        // insert() reports false for a key already in the set, so two pictures sharing a key fail
        // here.
        EXPECT_TRUE(keys.insert(picture->key).second);
        // A new painter for each picture, so no counts or boxes carry over.
        RecordingPainter painter;
        picture->draw(painter);
        EXPECT_GT(painter.fills + painter.strokes, 0);
        EXPECT_EQ(painter.depth(), 0);
        // Must stop here: an empty box has left and top at +infinity and right and bottom at
        // -infinity, and would pass all four checks below.
        ASSERT_FALSE(painter.painted.empty());
        // Three units may spill over each side: a picture 100 wide may paint from -3 to 103.
        EXPECT_GE(painter.painted.left, -3);
        EXPECT_GE(painter.painted.top, -3);
        EXPECT_LE(painter.painted.right, picture->width + 3);
        EXPECT_LE(painter.painted.bottom, picture->height + 3);
    }
    EXPECT_FLOAT_EQ(pictures[0]->width, SettingsPictures::kToggleWidth);
    EXPECT_FLOAT_EQ(pictures[2]->height, SettingsPictures::kOrientationHeight);
}

}  // namespace
