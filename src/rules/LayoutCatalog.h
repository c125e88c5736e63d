#pragma once
// The six layouts by layout number.

#include "rules/LayoutData.h"

namespace layouts {

inline constexpr int kLayoutCount = 6;  ///< layout numbers are 0 .. kLayoutCount - 1

/// The layout with this number (0 Tripeaks, 1 Flowers, 2 Pyramid, 3 Airplane,
/// 4 Twinpeaks, 5 Gridlock), or nullptr for any other number. The data lives for the
/// whole run.
const LayoutData* layoutByNumber(int number);

const LayoutData& tripeaksLayout();   ///< layout 0
const LayoutData& flowersLayout();    ///< layout 1
const LayoutData& pyramidLayout();    ///< layout 2
const LayoutData& airplaneLayout();   ///< layout 3
const LayoutData& twinPeaksLayout();  ///< layout 4
const LayoutData& gridlockLayout();   ///< layout 5

}  // namespace layouts
