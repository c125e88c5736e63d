#pragma once
// The table backgrounds, one landscape and one portrait picture per choice (record
// field `BackgroundValue` indexes both arrays).

#include <vector>

#include "platform/Picture.h"

struct BackGrounds {
    std::vector<engine::PicturePtr> BackgroundsLandscpe;
    std::vector<engine::PicturePtr> BackgoundsProtrait;
};
