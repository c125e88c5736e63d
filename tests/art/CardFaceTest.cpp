// What a player reads off a face: the right rank, in the suit's ink, big enough for
// a phone, the pips in their printed places and the courts as figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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

const art::FaceSet& setNamed(const art::Catalog& catalog, const std::string& name) {
    for (const art::FaceSet& set : catalog.faceSets()) {
        if (set.name == name) return set;
    }
    ADD_FAILURE() << "no face set " << name;
    return catalog.faceSets().front();
}

engine::Point centreOf(const Extent& e) {
    return {(e.left + e.right) / 2, (e.top + e.bottom) / 2};
}

// Where a face is filled with its own ink (the pips and the corner suits), in the
// picture's units times `scale`.
std::vector<Extent> inkFills(const engine::PicturePtr& face, const engine::Color& ink,
                             float scale = 1) {
    RecordingPainter painter;
    painter.scale(scale, scale);
    face->draw(painter);
    std::vector<Extent> at;
    for (std::size_t i = 0; i < painter.filled.size(); ++i) {
        const engine::Paint& p = painter.filled[i];
        if (p.kind == engine::Paint::Kind::Solid && sameColor(p.color, ink))
            at.push_back(painter.filledAt[i]);
    }
    return at;
}

bool sameSpot(const Extent& a, const Extent& b) {
    return std::abs(a.left - b.left) < 0.5f && std::abs(a.top - b.top) < 0.5f &&
           std::abs(a.right - b.right) < 0.5f && std::abs(a.bottom - b.bottom) < 0.5f;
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
            // It draws in full, inside the card, and leaves the painter as it found it.
            EXPECT_EQ(d.painter.unbalancedRestores, 0);
            EXPECT_EQ(d.painter.depth(), 0);
            EXPECT_GE(d.painter.painted.left, -1.0f);
            EXPECT_GE(d.painter.painted.top, -1.0f);
            EXPECT_LE(d.painter.painted.right, face->width + 1);
            EXPECT_LE(d.painter.painted.bottom, face->height + 1);
            // Same suit, same ink; the other colour's suits differ.
            const engine::Color ink = rankInk(face, label);
            const int suit = value / 13;
            const int sameColourSuit = suit ^ 1;
            const int otherColourSuit = (suit + 2) % 4;
            EXPECT_TRUE(
                sameColor(ink, rankInk(set.card[static_cast<std::size_t>(suit * 13)], "A")));
            EXPECT_FALSE(sameColor(
                ink, rankInk(set.card[static_cast<std::size_t>(otherColourSuit * 13)], "A")));
            if (set.name.rfind("Four Colour", 0) != 0) {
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

TEST(CardFace, FourColourSetsGiveEachSuitItsOwnInkClubsGreenDiamondsBlue) {
    const art::Catalog catalog;
    for (const std::size_t index : {2u, 3u}) {
        const art::FaceSet& set = catalog.faceSets().at(index);
        ASSERT_EQ(set.name.rfind("Four Colour", 0), 0u) << set.name;
        std::vector<engine::Color> inks;
        for (int suit = 0; suit < 4; ++suit) {
            inks.push_back(rankInk(set.card[static_cast<std::size_t>(suit * 13)], "A"));
            for (int other = 0; other < suit; ++other) {
                EXPECT_FALSE(sameColor(inks[static_cast<std::size_t>(suit)],
                                       inks[static_cast<std::size_t>(other)]))
                    << set.name << ": suits " << other << " and " << suit;
            }
        }
        const engine::Color clubs = inks[1], diamonds = inks[3];
        EXPECT_TRUE(clubs.g > clubs.r && clubs.g > clubs.b) << set.name << ": clubs are green";
        EXPECT_TRUE(diamonds.b > diamonds.r && diamonds.b > diamonds.g)
            << set.name << ": diamonds are blue";
    }
}

TEST(CardFace, TheDefaultFacesReadOnACard36PixelsWide) {
    // A saved CardFrontValue 0, and every fresh game, gets the first set.
    const art::Catalog catalog;
    std::vector<std::string> names;
    for (const art::FaceSet& set : catalog.faceSets()) names.push_back(set.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Large Index", "Classic", "Four Colour",
                                               "Four Colour Large"}));

    // On a 360-pixel-wide phone a card is about 36 px wide and 50 px tall, and the next
    // row of the layout covers its lower part: the rank and suit must stand large in
    // the top 40% of it.
    constexpr float scale = 36.0f / 120;
    constexpr float cardHeight = 168 * scale;
    constexpr float boldCap = 0.73f;  // cap height of the bold face, in em
    auto indexCap = [&](const engine::PicturePtr& face, const std::string& label) {
        RecordingPainter painter;
        painter.scale(scale, scale);
        face->draw(painter);
        float cap = 0;
        for (const RecordedText& t : painter.texts) {
            if (t.text != label || t.baseline.y > 0.4f * cardHeight) continue;
            cap = std::max(cap, t.size * boldCap);
        }
        return cap;
    };
    const art::FaceSet& large = catalog.faceSets().front();
    const art::FaceSet& classic = setNamed(catalog, "Classic");
    for (int value = 0; value < 52; ++value) {
        const auto& face = large.card[static_cast<std::size_t>(value)];
        SCOPED_TRACE(face->key);
        const std::string label = art::CardFace::rankLabel(value % 13);
        const float cap = indexCap(face, label);
        EXPECT_GE(cap, 0.25f * cardHeight);
        EXPECT_GE(cap, 1.4f * indexCap(classic.card[static_cast<std::size_t>(value)], label));
        float cornerSuit = 0;
        for (const Extent& e : inkFills(face, rankInk(face, label), scale)) {
            if (e.bottom <= 0.4f * cardHeight) cornerSuit = std::max(cornerSuit, e.bottom - e.top);
        }
        EXPECT_GE(cornerSuit, 0.2f * cardHeight);
    }
}

TEST(CardFace, EveryNumberCardSetsOutItsPipsInTheClassicPlaces) {
    const art::Catalog catalog;
    for (const art::FaceSet& set : catalog.faceSets()) {
        for (int suit = 0; suit < 4; ++suit) {
            auto face = [&](int rank) {
                return set.card[static_cast<std::size_t>(suit * 13 + rank)];
            };
            const engine::Color ink = rankInk(face(0), "A");
            // The corner suits sit on every card of the suit where they sit on the ace;
            // everything else of the ink on a number card is a pip.
            const std::vector<Extent> ace = inkFills(face(0), ink);
            auto pipsOf = [&](int rank) {
                std::vector<Extent> pips;
                for (const Extent& e : inkFills(face(rank), ink)) {
                    if (std::none_of(ace.begin(), ace.end(),
                                     [&](const Extent& a) { return sameSpot(a, e); }))
                        pips.push_back(e);
                }
                return pips;
            };
            // The ten spans the pip field: its outer pips mark the columns and rows.
            Extent field;
            for (const Extent& e : pipsOf(9)) field.add(centreOf(e));
            ASSERT_FALSE(field.empty());
            for (int rank = 1; rank <= 9; ++rank) {
                SCOPED_TRACE(face(rank)->key);
                const auto pips = pipsOf(rank);
                const auto expected = art::PipLayout::forRank(rank);
                ASSERT_EQ(pips.size(), expected.size());
                for (const art::Pip& pip : expected) {
                    const engine::Point want{field.left + pip.u * (field.right - field.left),
                                             field.top + pip.v * (field.bottom - field.top)};
                    EXPECT_TRUE(std::any_of(pips.begin(), pips.end(),
                                            [&](const Extent& e) {
                                                const engine::Point c = centreOf(e);
                                                return std::hypot(c.x - want.x, c.y - want.y) <
                                                       1.5f;
                                            }))
                        << "no pip at " << pip.u << ", " << pip.v;
                }
            }
        }
    }
}

TEST(CardFace, CourtCardsShowAFigureNotALetter) {
    const art::Catalog catalog;
    for (const art::FaceSet& set : catalog.faceSets()) {
        // A number card of the set prints the rank only in its corner indices.
        std::size_t indices = Drawn(set.card[9]).painter.texts.size();
        for (int suit = 0; suit < 4; ++suit) {
            std::vector<std::vector<engine::Color>> inksOfRank;
            for (int rank = 10; rank <= 12; ++rank) {
                const auto& face = set.card[static_cast<std::size_t>(suit * 13 + rank)];
                SCOPED_TRACE(face->key);
                Drawn d(face);
                EXPECT_EQ(d.painter.texts.size(), indices) << "a letter besides the indices";
                // A figure is many-coloured (face, hair, robe, gold) and fills the body of
                // the card; the suit's ink alone would be the index and a symbol.
                const engine::Color ink = rankInk(face, art::CardFace::rankLabel(rank));
                std::vector<engine::Color> colours;
                Extent figure;
                for (std::size_t i = 0; i < d.painter.filled.size(); ++i) {
                    const engine::Paint& p = d.painter.filled[i];
                    if (p.kind != engine::Paint::Kind::Solid || sameColor(p.color, ink)) continue;
                    if (std::none_of(colours.begin(), colours.end(),
                                     [&](const engine::Color& c) { return sameColor(c, p.color); }))
                        colours.push_back(p.color);
                    figure.add(d.painter.filledAt[i]);
                }
                EXPECT_GE(colours.size(), 5u);
                EXPECT_GE(figure.right - figure.left, 0.35f * face->width);
                EXPECT_GE(figure.bottom - figure.top, 0.4f * face->height);
                inksOfRank.push_back(colours);
            }
            // Jack, Queen and King are told apart by their figures, not only their index.
            EXPECT_NE(inksOfRank[0], inksOfRank[1]);
            EXPECT_NE(inksOfRank[1], inksOfRank[2]);
            EXPECT_NE(inksOfRank[0], inksOfRank[2]);
        }
    }
}

TEST(PipLayout, PipsStandInTheTraditionalColumnsDistinctAndSymmetricUnderAHalfTurn) {
    // Pips in the left, middle and right column of the 2 to the 10 of a printed deck.
    const std::array<std::array<int, 3>, 9> columns{{{0, 2, 0},
                                                     {0, 3, 0},
                                                     {2, 0, 2},
                                                     {2, 1, 2},
                                                     {3, 0, 3},
                                                     {3, 1, 3},
                                                     {3, 2, 3},
                                                     {4, 1, 4},
                                                     {4, 2, 4}}};
    for (int rank = 1; rank <= 9; ++rank) {
        SCOPED_TRACE(rank + 1);
        const auto pips = art::PipLayout::forRank(rank);
        ASSERT_EQ(pips.size(), static_cast<std::size_t>(rank + 1));
        std::array<int, 3> inColumn{};
        std::set<std::pair<int, int>> at;
        for (const art::Pip& p : pips) {
            ++inColumn[static_cast<std::size_t>(std::lround(p.u * 2))];
            EXPECT_GE(p.u, 0);
            EXPECT_LE(p.u, 1);
            EXPECT_GE(p.v, 0);
            EXPECT_LE(p.v, 1);
            at.insert(
                {static_cast<int>(std::lround(p.u * 60)), static_cast<int>(std::lround(p.v * 60))});
        }
        EXPECT_EQ(inColumn, columns[static_cast<std::size_t>(rank - 1)]);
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
