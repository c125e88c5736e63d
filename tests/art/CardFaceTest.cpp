// What a player reads off a face: the right rank, in the suit's ink, big enough for
// a phone, and as many pips as the rank says.

#include <gtest/gtest.h>

#include <set>

#include "RecordingPainter.h"
#include "art/CardFace.h"
#include "art/Catalog.h"
#include "art/PipLayout.h"

namespace {

struct Drawn {
    RecordingPainter painter;
    explicit Drawn(const engine::PicturePtr& p) { p->draw(painter); }
};

bool sameColor(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f &&
           std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

// The ink of a face is the colour its rank is printed in.
engine::Color rankInk(const engine::PicturePtr& face, const std::string& label) {
    Drawn d(face);
    for (const RecordedText& t : d.painter.texts) {
        if (t.text == label) return t.paint.color;
    }
    ADD_FAILURE() << face->key << " does not print " << label;
    return {};
}

TEST(CardFace, EveryFacePrintsItsRankLargeInItsSuitsInk) {
    const art::Catalog catalog;
    for (const art::FaceSet& set : catalog.faceSets()) {
        for (int value = 0; value < 52; ++value) {
            const auto& face = set.card[static_cast<std::size_t>(value)];
            SCOPED_TRACE(face->key);
            const std::string label = art::CardFace::rankLabel(value % 13);
            Drawn d(face);
            // The corner index is the largest print of the rank (a court's monogram is smaller).
            // Capitals of the bold face stand ~0.73 em: 46 units make a 34-unit index.
            float indexSize = 0;
            for (const RecordedText& t : d.painter.texts) {
                if (t.text != label) continue;
                EXPECT_TRUE(t.bold);
                indexSize = std::max(indexSize, t.size);
            }
            EXPECT_GE(indexSize, 46.0f);
            // Same suit, same ink; the other colour's suits differ.
            const engine::Color ink = rankInk(face, label);
            const int suit = value / 13;
            const int sameColourSuit = suit ^ 1;
            const int otherColourSuit = (suit + 2) % 4;
            EXPECT_TRUE(
                sameColor(ink, rankInk(set.card[static_cast<std::size_t>(suit * 13)], "A")));
            EXPECT_FALSE(sameColor(
                ink, rankInk(set.card[static_cast<std::size_t>(otherColourSuit * 13)], "A")));
            if (set.name != "Four Colour") {
                EXPECT_TRUE(sameColor(
                    ink, rankInk(set.card[static_cast<std::size_t>(sameColourSuit * 13)], "A")));
            }
        }
    }
}

TEST(CardFace, RankLabelsRunAceToKing) {
    const std::vector<std::string> expected{"A", "2", "3",  "4", "5", "6", "7",
                                            "8", "9", "10", "J", "Q", "K"};
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(art::CardFace::rankLabel(r), expected[static_cast<std::size_t>(r)]);
}

TEST(CardFace, FourColourSetGivesEachSuitItsOwnInk) {
    const art::Catalog catalog;
    const art::FaceSet& set = catalog.faceSets().at(2);
    ASSERT_EQ(set.name, "Four Colour");
    std::vector<engine::Color> inks;
    for (int suit = 0; suit < 4; ++suit) {
        inks.push_back(rankInk(set.card[static_cast<std::size_t>(suit * 13)], "A"));
        for (int other = 0; other < suit; ++other) {
            EXPECT_FALSE(sameColor(inks[static_cast<std::size_t>(suit)],
                                   inks[static_cast<std::size_t>(other)]))
                << "suits " << other << " and " << suit;
        }
    }
}

TEST(CardFace, ClassicNumberCardsShowAsManyPipsAsTheirRank) {
    const art::Catalog catalog;
    for (const art::FaceSet& set : {catalog.faceSets().at(0), catalog.faceSets().at(2)}) {
        for (int value = 0; value < 52; ++value) {
            const int rank = value % 13;
            if (rank < 1 || rank > 9) continue;
            const auto& face = set.card[static_cast<std::size_t>(value)];
            SCOPED_TRACE(face->key);
            const engine::Color ink = rankInk(face, art::CardFace::rankLabel(rank));
            Drawn d(face);
            int inked = 0;
            for (const engine::Paint& p : d.painter.filled) {
                if (p.kind == engine::Paint::Kind::Solid && sameColor(p.color, ink)) ++inked;
            }
            // A suit symbol under each of the two corner indices, plus the pips of the rank.
            EXPECT_EQ(inked, 2 + (rank + 1));
        }
    }
}

TEST(PipLayout, PipsAreDistinctInsideTheFieldAndSymmetricUnderAHalfTurn) {
    for (int rank = 1; rank <= 9; ++rank) {
        SCOPED_TRACE(rank + 1);
        const auto pips = art::PipLayout::forRank(rank);
        ASSERT_EQ(pips.size(), static_cast<std::size_t>(rank + 1));
        std::set<std::pair<int, int>> at;
        for (const art::Pip& p : pips) {
            EXPECT_GE(p.u, 0);
            EXPECT_LE(p.u, 1);
            EXPECT_GE(p.v, 0);
            EXPECT_LE(p.v, 1);
            at.insert(
                {static_cast<int>(std::lround(p.u * 60)), static_cast<int>(std::lround(p.v * 60))});
        }
        EXPECT_EQ(at.size(), pips.size()) << "two pips on one spot";
        // A card reads the same either way up; only the 7's extra pip breaks the symmetry.
        if (rank + 1 == 7) continue;
        for (const art::Pip& p : pips) {
            EXPECT_TRUE(at.count({static_cast<int>(std::lround((1 - p.u) * 60)),
                                  static_cast<int>(std::lround((1 - p.v) * 60))}));
        }
    }
    EXPECT_TRUE(art::PipLayout::forRank(0).empty());
    EXPECT_TRUE(art::PipLayout::forRank(10).empty());
}

TEST(CardFace, OutOfRangeValuesFallBackToTheNearestCard) {
    const art::FaceStyle style{"test", "Test", art::FaceStyle::Layout::Classic, {}};
    for (auto [value, key] : std::vector<std::pair<int, std::string>>{
             {-5, "face/test/0"}, {52, "face/test/51"}, {1000, "face/test/51"}}) {
        const auto face = art::CardFace::make(style, value);
        EXPECT_EQ(face->key, key);
        RecordingPainter painter;
        face->draw(painter);
        EXPECT_GT(painter.fills, 0);
    }
}

}  // namespace
