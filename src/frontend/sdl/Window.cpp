/*
 * Owns the SDL window and its renderer, from start-up to shutdown. The constructor picks a
 * renderer through a chain of fallbacks, then records what it really got and enlarges the window
 * if the display does not scale by itself. Sizes come in two units, window points and renderer
 * pixels, and their ratio is the density that decides on that enlargement. The remaining methods
 * convert pixels between SDL and Cairo for the icon and for screenshots, or turn the window's
 * shape.
 */
#include "frontend/sdl/Window.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "frontend/sdl/CairoPainter.h"
#include "frontend/sdl/RendererChoice.h"

namespace sdl {

Window::Window(const std::string& title, PixelSize size, float contentScale) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    // Rasterised pictures are drawn slightly scaled (a card mid-flip, a picture between two
    // raster sizes); linear filtering keeps their edges smooth.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touch arrives as finger events; a mouse must not pose as a finger as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // The message is copied first because later SDL calls may overwrite it. The destructor
        // does not run when a constructor throws, so each failure path undoes its own steps.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the window: " + why);
    }
    // Where GL would be Mesa rasterising on the CPU (no display, no GPU), it costs about
    // 100 ms and 75 MB to start; SDL's software renderer draws the same frames at once,
    // into the window's own memory (SDL would otherwise back that with a GL texture too).
    // SDL_RENDER_DRIVER still picks another renderer where someone asks for one.
    if (preferSoftwareRenderer(RendererFacts::gather(displayless())) &&
        !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        // Default priority lets a value from the environment win. It must be set before the
        // renderer is created, which is when SDL decides how to back the window's surface.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    // Vsync is given up before acceleration is, and software drawing is the last resort. Each
    // attempt runs only if the ones before it left no renderer.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot make a renderer: " + why);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // The flags are read back from the renderer because any of the attempts above may have
        // made it.
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        rendererName_ = info.name ? info.name : "";
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Where SDL already draws at the display's density, its own scale serves.
    if (contentScale > 1 && pixelDensity() == 1) {
        // Density can only be measured once window and renderer exist, so the window opens at its
        // plain size and grows here: 800 x 600 at 1.5 becomes 1200 x 900, then is centred again
        // for its new size.
        contentScale_ = contentScale;
        SDL_SetWindowSize(window_, static_cast<int>(std::lround(size.width * contentScale)),
                          static_cast<int>(std::lround(size.height * contentScale)));
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

// The explicit setting wins and may be fractional, while the desktop's value must be whole. A
// setting of "1.5" gives 1.5, but the same text from the desktop gives 1. A setting outside 1 to
// 4, such as "5", is passed over and the desktop's value is tried.
float Window::contentScaleFrom(const char* setting, const char* desktopScale) {
    constexpr float kLargest = 4;
    auto read = [](const char* text, float& out) {
        if (text == nullptr || *text == '\0') return false;
        char* end = nullptr;
        out = std::strtof(text, &end);
        // Text left over after the number rejects the whole value, so "2x" does not count as 2.
        return *end == '\0';
    };
    float scale = 0;
    if (read(setting, scale) && scale >= 1 && scale <= kLargest) return scale;
    if (read(desktopScale, scale) && scale >= 1 && scale <= kLargest && scale == std::floor(scale))
        return scale;
    return 1;
}

bool Window::displayless() {
    // SDL reports no driver until video is initialised, and the answer is then false; the
    // constructor therefore asks only after SDL_InitSubSystem.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

Window::~Window() {
    // The renderer draws into the window, so it goes first, and the video subsystem that serves
    // both goes last.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) {
        // If the renderer cannot tell its output size, the window's size in points stands in,
        // which makes the density come out as 1.
        SDL_GetWindowSize(window_, &size.width, &size.height);
    }
    return size;
}

PixelSize Window::pointSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

float Window::pixelDensity() const {
    const PixelSize points = pointSize();
    const PixelSize pixels = pixelSize();
    // A window without a width gives 1, which avoids dividing by zero. Otherwise 1600 pixels
    // across 800 points give 2.
    if (points.width <= 0 || pixels.width <= 0) return 1;
    return static_cast<float>(pixels.width) / static_cast<float>(points.width);
}

void Window::setIcon(const engine::Picture& icon, int size) {
    if (size <= 0 || icon.width <= 0 || icon.height <= 0) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // Each axis has its own factor, so a picture that is not square is stretched to fill the
    // square icon.
    cairo_scale(cr, size / icon.width, size / icon.height);
    {
        // The inner block ends the painter's life before the context it draws with is destroyed.
        CairoPainter painter(cr);
        icon.draw(painter);
    }
    cairo_destroy(cr);
    // Cairo may hold back drawing, so it must be flushed before the pixels are touched directly.
    cairo_surface_flush(surface);
    // Cairo keeps colours premultiplied by alpha; SDL's surfaces hold them straight.
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < size; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Fully opaque pixels are the same in both forms, and fully transparent ones have no
            // colour to recover.
            if (a == 0 || a == 255) continue;
            // Half of the alpha is added to round to nearest: a stored 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. The cap keeps a channel from spilling into its neighbour.
            auto straight = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (straight((p >> 16) & 0xff) << 16) |
                     (straight((p >> 8) & 0xff) << 8) | straight(p & 0xff);
        }
    }
    if (SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(data, size, size, 32, stride,
                                                                  SDL_PIXELFORMAT_ARGB8888)) {
        SDL_SetWindowIcon(window_, picture);
        // This surface only borrows Cairo's pixels, so it is freed before the Cairo surface that
        // owns them. SDL has made its own copy of the icon by then.
        SDL_FreeSurface(picture);
    }
    cairo_surface_destroy(surface);
}

void Window::setShape(bool portrait) {
    PixelSize usable;
    SDL_Rect bounds;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // When the display or its bounds are unknown, the usable size keeps its default value. A
    // usable area of 1920 x 1080 yields 1728 x 972.
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &bounds) == 0) {
        // Leave room for the window's title bar and frame.
        usable = {bounds.w * 9 / 10, bounds.h * 9 / 10};
    }
    const PixelSize current = pointSize();
    const PixelSize wanted = orientedSize(portrait, current, usable);
    // A window that already has the right size is left where the user put it, not centred again.
    if (wanted == current) return;
    SDL_SetWindowSize(window_, wanted.width, wanted.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
}

// Rows are packed without padding, and an empty result means either a window without area or a
// failed read. Call it after drawing and before presenting, as SDL does not promise the back
// buffer's contents afterwards.
std::vector<std::uint32_t> Window::readPixels() const {
    const PixelSize size = pixelSize();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
    if (pixels.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                               pixels.data(), size.width * 4) != 0) {
        return {};
    }
    return pixels;
}

bool Window::saveScreenshot(const std::string& path) const {
    std::vector<std::uint32_t> pixels = readPixels();
    if (pixels.empty()) return false;
    const PixelSize size = pixelSize();
    // The frame is opaque, so its straight ARGB values are valid premultiplied Cairo data.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, size.width,
        size.height, size.width * 4);
    // The Cairo surface uses the vector's memory without copying it, so the pixels must live until
    // the surface is destroyed.
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace sdl
