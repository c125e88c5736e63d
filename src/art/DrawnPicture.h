#pragma once
// A picture from its key, natural size and drawing: what every picture factory makes.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Picture.h"

namespace art {

inline engine::PicturePtr drawnPicture(std::string key, float width, float height,
                                       std::function<void(engine::Painter&)> draw) {
    auto made = std::make_shared<engine::Picture>();
    made->key = std::move(key);
    made->width = width;
    made->height = height;
    made->draw = std::move(draw);
    return made;
}

}  // namespace art
