#pragma once
// The game's one SDL window and its renderer. Owns both; the video subsystem stays
// initialised for as long as a Window lives.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/sdl/OrientedSize.h"
#include "platform/Picture.h"

namespace sdl {

class Window {
  public:
    /// Opens a resizable, high-DPI-aware window of `size` points with an accelerated renderer,
    /// or a software one where GL would draw on the CPU anyway (see RendererChoice). Where
    /// the video driver does not scale for the display itself (X11, the offscreen driver),
    /// a `contentScale` above 1 (the desktop's scale) makes the window that many times
    /// larger in pixels, so the scene is drawn at the display's density. Throws
    /// std::runtime_error with SDL's message when no window or renderer can be made.
    Window(const std::string& title, PixelSize size, float contentScale = 1);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    /// True when the renderer is the software fallback.
    bool softwareRenderer() const { return software_; }
    /// True when the renderer waits for the display's refresh on present.
    bool vsync() const { return vsync_; }
    /// SDL's name of the renderer ("software", "opengl", ...).
    const std::string& rendererName() const { return rendererName_; }
    /// True when SDL's video driver has no display: frames are drawn to memory only, and
    /// nothing outside the process sends events (the offscreen and dummy drivers).
    static bool displayless();

    /// The drawable size in pixels (the scene's screen size).
    PixelSize pixelSize() const;
    /// The window size in SDL's window units (mouse coordinates use these).
    PixelSize pointSize() const;
    /// Pixels per SDL window unit (mouse coordinates use these): 2 where the video driver
    /// scales for a high-density display, else 1.
    float pixelDensity() const;
    /// Pixels per point as the player sees them: pixelDensity() times the content scale
    /// the window applied itself.
    float uiScale() const { return pixelDensity() * contentScale_; }
    /// The desktop's scale for the window: `setting` (a developer setting, "2" say) when it
    /// is a number from 1 to 4, else `desktopScale` (GDK_SCALE) when that is a whole number
    /// from 1 to 4, else 1.
    static float contentScaleFrom(const char* setting, const char* desktopScale);
    /// Gives the window `icon` (drawn at `size` x `size` pixels) for the title bar and the
    /// task switcher.
    void setIcon(const engine::Picture& icon, int size);
    /// Reshapes the window to a portrait or landscape aspect that fits the display.
    void setShape(bool portrait);

    /// The pixels drawn so far in this frame (before present), rows top first, as
    /// 0xAARRGGBB values; empty when the renderer cannot read them back.
    std::vector<std::uint32_t> readPixels() const;
    /// Writes the current frame (before present) as a PNG file; false when it could not.
    bool saveScreenshot(const std::string& path) const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    bool vsync_ = false;
    std::string rendererName_;
    float contentScale_ = 1;
};

}  // namespace sdl
