/*
 * Gathers the layout records into one array on first use; its order must match the layout numbers,
 * because layoutByNumber uses the number as index.
 */
#include "rules/LayoutCatalog.h"

#include <array>

namespace layouts {

std::span<const LayoutData* const, kLayoutCount> allLayouts() {
    static const std::array<const LayoutData*, kLayoutCount> all = {
        &tripeaksLayout(), &flowersLayout(),   &pyramidLayout(),
        &airplaneLayout(), &twinPeaksLayout(), &gridlockLayout()};
    return all;
}

const LayoutData* layoutByNumber(int number) {
    return number >= 0 && number < kLayoutCount ? allLayouts()[number] : nullptr;
}

}  // namespace layouts
