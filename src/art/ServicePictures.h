#pragma once
// The pictures of the services around play: the rating stars of the rate prompt and the
// house advert's poster (an advert for another game of the house).

#include "platform/Picture.h"

namespace art {

class ServicePictures {
  public:
    /// A rating star `size` units square: a gold star when `filled`, else its dark outline.
    static engine::PicturePtr ratingStar(bool filled, float size = 120);
    /// The house advert's poster, `width` by `height` units: a fan of cards over a night
    /// sky with the advertised game's name and a line about it.
    static engine::PicturePtr houseAdvert(float width = 900, float height = 1100);
};

}  // namespace art
