#pragma once
// The look of a card-effect particle burst: the colour and picture each particle is
// drawn with. One per suit, so a burst shows which suit just landed.

#include "platform/Painter.h"
#include "platform/Picture.h"

struct ParticleMaterial {
    engine::Color color;
    engine::PicturePtr picture;  ///< may be empty: the front end then draws a dot
};
