/*
 * Maps layout numbers 0 to 5 to the address of that layout's data; any other number gives a null
 * pointer, which must not be dereferenced.
 */
#include "rules/LayoutCatalog.h"

namespace layouts {

const LayoutData* layoutByNumber(int number) {
    switch (number) {
        case 0:
            return &tripeaksLayout();
        case 1:
            return &flowersLayout();
        case 2:
            return &pyramidLayout();
        case 3:
            return &airplaneLayout();
        case 4:
            return &twinPeaksLayout();
        case 5:
            return &gridlockLayout();
        default:
            return nullptr;
    }
}

}  // namespace layouts
