// render_icon: writes the launcher icon as PNG files in the freedesktop icon theme's
// layout, OUT_DIR/<size>x<size>/apps/tripeaks.png, one per size asked for.
//
//   render_icon OUT_DIR SIZE...

#include <cairo.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "art/AppIcon.h"
#include "frontend/sdl/CairoPainter.h"

namespace {

// Sizes are handled one at a time in argument order: main checks a size, writeIcon draws and saves
// it, and only then is the next one looked at. A bad size or failed write ends the run but leaves
// the icons already written. The exit status is 2 for bad arguments and 1 for a failed write.
constexpr int kLargest = 1024;

bool writeIcon(const std::filesystem::path& outDir, int size) {
    const std::filesystem::path folder =
        outDir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code error;
    // A folder that already exists is not an error, so icons can be rendered again in place.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "render_icon: cannot make " << folder << ": " << error.message() << "\n";
        return false;
    }
    const engine::PicturePtr icon = art::AppIcon::make();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // Width alone sets the scale for both axes: a picture 512 units wide drawn at size 128 gets
    // 0.25.
    const double scale = size / static_cast<double>(icon->width);
    cairo_scale(cr, scale, scale);
    {
        // The inner scope ends the painter's life before cr is destroyed.
        sdl::CairoPainter painter(cr);
        icon->draw(painter);
    }
    cairo_destroy(cr);
    const std::string path = (folder / "tripeaks.png").string();
    // A surface that could not be created also fails here, since cairo carries the error along.
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written) std::cerr << "render_icon: cannot write " << path << "\n";
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: render_icon OUT_DIR SIZE...\n";
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The end check rejects trailing text: "64x" parses as 64 but stops before the x.
        if (failure != std::errc{} || end != text.data() + text.size() || size < 16 ||
            size > kLargest) {
            std::cerr << "render_icon: a size is a number of pixels from 16 to " << kLargest
                      << ", not \"" << text << "\"\n";
            return 2;
        }
        if (!writeIcon(argv[1], size)) return 1;
    }
    return 0;
}
