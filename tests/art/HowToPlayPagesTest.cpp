// The how-to-play pictures: every distinct drawing has a key of its own (the window
// caches textures by key). The catalogue's own test draws the ones the game shows.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "art/Catalog.h"
#include "art/HowToPlayPages.h"

namespace {

using art::HowToPlayPages;

TEST(HowToPlayPages, EveryDistinctDrawingHasItsOwnKey) {
    const art::Catalog catalog;
    std::set<std::string> keys;
    // The pages draw the cards they are given: another face set or back is another drawing.
    const auto& sets = catalog.faceSets();
    const auto& backs = catalog.cardBacks();
    ASSERT_GE(sets.size(), 2u);
    ASSERT_GE(backs.size(), 2u);
    for (const auto& [faces, back] : {std::pair{&sets[0], backs[0]}, std::pair{&sets[1], backs[0]},
                                      std::pair{&sets[0], backs[1]}}) {
        for (int p = 0; p < HowToPlayPages::kPages; ++p) {
            const engine::PicturePtr page = HowToPlayPages::page(p, *faces, back);
            EXPECT_TRUE(keys.insert(page->key).second) << "duplicate key " << page->key;
        }
    }
    for (const engine::PicturePtr& picture :
         {HowToPlayPages::dots(0), HowToPlayPages::dots(1), HowToPlayPages::dots(2),
          HowToPlayPages::arrow(true), HowToPlayPages::arrow(false),
          HowToPlayPages::arrow(true, 64)})
        EXPECT_TRUE(keys.insert(picture->key).second) << "duplicate key " << picture->key;
}

}  // namespace
