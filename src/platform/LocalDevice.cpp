/*
 * Records each orientation and address request, then passes it to the front end's handler if one
 * is set.
 */
#include "platform/LocalDevice.h"

#include <algorithm>

namespace engine {

void LocalDevice::requestOrientation(bool portrait) {
    orientationRequests_.push_back(portrait);
    if (orientationHandler) {
        orientationHandler(portrait);
        return;
    }
    // True when the shape contradicts the request: 1280x720 asked for portrait becomes 720x1280.
    if ((width_ > height_) == portrait) setScreenSize(height_, width_);
}

void LocalDevice::openUrl(const std::string& url) {
    openedUrls_.push_back(url);
    if (urlHandler) urlHandler(url);
}

void LocalDevice::setScreenSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (screenSizeListener) screenSizeListener(width_, height_);
}

}  // namespace engine
