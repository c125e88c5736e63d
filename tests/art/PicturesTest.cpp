// Every picture of the catalogue, drawn through a recording painter: it paints
// something, stays inside its own size, keeps save/restore balanced and has a key
// of its own (the window caches textures by key, so a shared key shows the wrong art).

#include <gtest/gtest.h>

#include <set>

#include "RecordingPainter.h"
#include "art/Catalog.h"
#include "art/Icons.h"
#include "art/UiPictures.h"

namespace {

// Collects faces, backs, both background lists and the named interface pictures into one list for
// the tests below. A new collection in the catalogue has to be added here to be covered by them.
std::vector<engine::PicturePtr> everyPicture(const art::Catalog& c) {
    std::vector<engine::PicturePtr> all;
    for (const art::FaceSet& set : c.faceSets())
        all.insert(all.end(), set.card.begin(), set.card.end());
    for (const auto* list : {&c.cardBacks(), &c.backgroundsLandscape(), &c.backgroundsPortrait()}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    for (const auto& [name, picture] : c.uiPictures()) all.push_back(picture);
    return all;
}

TEST(Pictures, EveryPictureDrawsInsideItsBoundsWithBalancedState) {
    const art::Catalog catalog;
    // Strokes may reach a few units past an outline; anything further is a misplaced shape.
    constexpr float slack = 3;
    // Each picture gets a fresh painter, so state left open by one drawing cannot spoil the result
    // of the next.
    for (const engine::PicturePtr& picture : everyPicture(catalog)) {
        SCOPED_TRACE(picture->key);
        // These are assertions that stop the test, because calling an empty draw function or
        // measuring against a zero size would make the later checks meaningless.
        ASSERT_TRUE(picture->draw);
        ASSERT_GT(picture->width, 0);
        ASSERT_GT(picture->height, 0);
        RecordingPainter painter;
        picture->draw(painter);
        EXPECT_GT(painter.fills + painter.strokes, 0);
        // The two counters catch different mistakes: depth shows a save left open at the end,
        // unbalancedRestores a restore with nothing saved.
        EXPECT_EQ(painter.depth(), 0) << "save without restore";
        EXPECT_EQ(painter.unbalancedRestores, 0);
        // The edges below mean something only once the painted extent holds at least one shape.
        ASSERT_FALSE(painter.painted.empty());
        // For a card 120 wide, the painted area may run from -3 to 123.
        EXPECT_GE(painter.painted.left, -slack);
        EXPECT_GE(painter.painted.top, -slack);
        EXPECT_LE(painter.painted.right, picture->width + slack);
        EXPECT_LE(painter.painted.bottom, picture->height + slack);
    }
}

TEST(Pictures, KeysAreUnique) {
    const art::Catalog catalog;
    std::set<std::string> keys;
    for (const engine::PicturePtr& picture : everyPicture(catalog)) {
        // insert reports false in second when the key is already present, so the failure names the
        // later of the two pictures.
        EXPECT_TRUE(keys.insert(picture->key).second) << "duplicate key " << picture->key;
    }
}

// Neighbouring variants mostly differ in a single argument, so a key that leaves that argument out
// collides here. A button key built from colour alone, for instance, would give the green 320 by
// 100 and the green 100 by 100 the same texture. The two panels swap width and height, which
// catches a key that ignores their order.
TEST(Pictures, FactoriesGiveEveryDistinctDrawingItsOwnKey) {
    // The scene asks the factories for the sizes it lays out; each variant must be
    // cached apart from the others.
    const std::vector<engine::PicturePtr> variants{
        art::UiPictures::panel(800, 600),
        art::UiPictures::panel(600, 800),
        art::UiPictures::popupFrame(900, 700, 110),
        art::UiPictures::popupFrame(900, 700, 80),
        art::UiPictures::button(art::ButtonColor::Green, 320, 100),
        art::UiPictures::button(art::ButtonColor::Blue, 320, 100),
        art::UiPictures::button(art::ButtonColor::Green, 100, 100),
        art::UiPictures::bannerPlate(640, 130),
        art::UiPictures::bannerPlate(900, 200),
        art::UiPictures::softGlow(256),
        art::UiPictures::softGlow(128),
        art::UiPictures::spark(64),
        art::UiPictures::spark(32),
        art::UiPictures::suitParticle(0, 48),
        art::UiPictures::suitParticle(0, 24),
        art::UiPictures::suitParticle(1, 48),
        art::Icons::make(art::Icon::Hint, 96),
        art::Icons::make(art::Icon::Hint, 64),
        art::Icons::make(art::Icon::Undo, 96),
        art::UiPictures::slot(true),
        art::UiPictures::slot(false),
        art::UiPictures::cardGlow(true),
        art::UiPictures::cardGlow(false),
    };
    std::set<std::string> keys;
    for (const auto& p : variants) EXPECT_TRUE(keys.insert(p->key).second) << p->key;
}

TEST(Pictures, CatalogueHoldsWhatTheThemePanelAndCelebrationsNeed) {
    const art::Catalog catalog;
    // Stops here if sets are missing, before the per-card checks.
    ASSERT_GE(catalog.faceSets().size(), 3u);
    std::set<std::string> names;
    for (const art::FaceSet& set : catalog.faceSets()) {
        EXPECT_FALSE(set.name.empty());
        // Names must differ as well as keys, since a set can be looked up by its name.
        EXPECT_TRUE(names.insert(set.name).second);
        for (const auto& card : set.card) {
            ASSERT_NE(card, nullptr);
            // All faces share one size, 120 by 168, so switching sets does not change a card's
            // proportions.
            EXPECT_FLOAT_EQ(card->width, 120);
            EXPECT_FLOAT_EQ(card->height, 168);
        }
    }
    // The castle celebration builds its figure from backs 11, 12 and 13.
    ASSERT_GE(catalog.cardBacks().size(), 14u);
    ASSERT_GE(catalog.backgroundsLandscape().size(), 5u);
    // Equal counts are required before the loop, which uses one index for both lists and would
    // otherwise read past the shorter one.
    ASSERT_EQ(catalog.backgroundsLandscape().size(), catalog.backgroundsPortrait().size());
    for (std::size_t i = 0; i < catalog.backgroundsLandscape().size(); ++i) {
        // The portrait version has the landscape sides swapped: 1920 by 1080 becomes 1080 by 1920.
        EXPECT_FLOAT_EQ(catalog.backgroundsLandscape()[i]->width, 1920);
        EXPECT_FLOAT_EQ(catalog.backgroundsLandscape()[i]->height, 1080);
        EXPECT_FLOAT_EQ(catalog.backgroundsPortrait()[i]->width, 1080);
        EXPECT_FLOAT_EQ(catalog.backgroundsPortrait()[i]->height, 1920);
    }
    // Pictures are found by string, so renaming one in the catalogue breaks its lookup at run time
    // and not at compile time.
    for (const char* name : {"panel", "popup", "banner", "bar", "slot/open", "slot/stockEmpty",
                             "glow/red", "glow/black", "glow/soft", "spark", "selection",
                             "particle/0", "particle/3", "button/green", "button/red",
                             "icon/newGame", "icon/undo", "icon/hint", "icon/settings"}) {
        EXPECT_NE(catalog.ui(name), nullptr) << name;
    }
    // An unknown name gives null and not a substitute picture, which is what makes the non-null
    // checks above meaningful.
    EXPECT_EQ(catalog.ui("no such picture"), nullptr);
}

}  // namespace
