#pragma once
// The six layouts by layout number: where each layout's record is registered.

#include <span>

#include "rules/LayoutData.h"

namespace layouts {

inline constexpr int kLayoutCount = 6;  ///< layout numbers are 0 .. kLayoutCount - 1

/// The six layouts in number order (entry k is layout k). The data lives for the whole run.
std::span<const LayoutData* const, kLayoutCount> allLayouts();

/// The layout with this number (0 Tripeaks, 1 Flowers, 2 Pyramid, 3 Airplane,
/// 4 Twinpeaks, 5 Gridlock), or nullptr for any other number.
const LayoutData* layoutByNumber(int number);

// Each layout's record, defined in its own file.
const LayoutData& tripeaksLayout();   ///< layout 0
const LayoutData& flowersLayout();    ///< layout 1
const LayoutData& pyramidLayout();    ///< layout 2
const LayoutData& airplaneLayout();   ///< layout 3
const LayoutData& twinPeaksLayout();  ///< layout 4
const LayoutData& gridlockLayout();   ///< layout 5

}  // namespace layouts
