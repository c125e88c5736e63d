/*
 * Answers the game's questions about the device by asking the page anew at each call, so no size,
 * date or connection state is cached here.
 */
#include "frontend/web/WebDevice.h"

#include "frontend/web/Js.h"

namespace web {

int WebDevice::screenWidth() const {
    return tp_canvas_width();
}

int WebDevice::screenHeight() const {
    return tp_canvas_height();
}

void WebDevice::requestOrientation(bool portrait) {
    tp_request_orientation(portrait ? 1 : 0);
}

bool WebDevice::internetReachable() const {
    return tp_online() != 0;
}

engine::LocalDate WebDevice::localDate() const {
    const int date = tp_local_date();
    // The date arrives packed in decimal digits: 20240309 splits into 2024, 3 and 9.
    return {date / 10000, date / 100 % 100, date % 100};
}

void WebDevice::openUrl(const std::string& url) {
    tp_open_url(url.c_str());
}

}  // namespace web
