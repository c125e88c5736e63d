/*
 * Builds the pip positions of a number card from shared groups (corners, side pips, pips at the
 * thirds) and adds the middle column for each rank.
 */
#include "art/PipLayout.h"

namespace art {

std::vector<Pip> PipLayout::forRank(int rankIndex) {
    constexpr float third = 1.0f / 3.0f;
    const std::vector<Pip> corners{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const std::vector<Pip> sides{{0, 0.5f}, {1, 0.5f}};
    const std::vector<Pip> thirds{{0, third}, {1, third}, {0, 2 * third}, {1, 2 * third}};
    auto join = [](std::vector<Pip> a, const std::vector<Pip>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The index is one below the rank: index 8 is rank 9, with four corners, four thirds and a
    // centre pip.
    switch (rankIndex + 1) {
        case 2:
            return {{0.5f, 0}, {0.5f, 1}};
        case 3:
            return {{0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}};
        case 4:
            return corners;
        case 5:
            return join(corners, {{0.5f, 0.5f}});
        case 6:
            return join(corners, sides);
        case 7:
            return join(join(corners, sides), {{0.5f, 0.25f}});
        case 8:
            return join(join(corners, sides), {{0.5f, 0.25f}, {0.5f, 0.75f}});
        case 9:
            return join(join(corners, thirds), {{0.5f, 0.5f}});
        case 10:
            // One sixth lies midway between rows 0 and 1/3, five sixths midway between 2/3 and 1.
            return join(join(corners, thirds), {{0.5f, 1.0f / 6}, {0.5f, 5.0f / 6}});
        default:
            return {};
    }
}

}  // namespace art
