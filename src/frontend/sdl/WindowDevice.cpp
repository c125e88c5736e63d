#include "frontend/sdl/WindowDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace sdl {

bool WindowDevice::isWebAddress(const std::string& url) {
    auto startsWithNoCase = [&](const std::string& prefix) {
        return url.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    std::size_t hostStart = 0;
    if (startsWithNoCase("https://")) {
        hostStart = 8;
    } else if (startsWithNoCase("http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    // The address goes to the desktop's opener; blanks and control bytes could make it
    // something other than one address.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

void WindowDevice::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        // The address itself is not written: it came from a setting and may be anything.
        logError("openUrl: refused an address that is not http or https");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) logError(std::string("openUrl: ") + SDL_GetError());
}

void WindowDevice::logError(const std::string& text) {
    if (log_) log_->error(text);
}

}  // namespace sdl
