// render_icon: writes the launcher icon as PNG files, in the freedesktop icon theme's layout
// (OUT_DIR/<size>x<size>/apps/tripeaks.png, one per size asked for) or as one file (the web
// page's icons; --full-bleed for the felt to the edges, as maskable and touch icons want).
//
//   render_icon OUT_DIR SIZE...
//   render_icon --png FILE SIZE [--full-bleed]

#include <cairo.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "art/AppIcon.h"
#include "frontend/sdl/CairoPainter.h"

namespace {

// At four bytes a pixel, a 1024 by 1024 surface takes 4 MiB.
constexpr int kLargest = 1024;

std::optional<int> sizeFrom(std::string_view text) {
    int size = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), size);
    // Parsing stops at the first character that is not a digit without failing, so "48px" gives 48
    // and only the check on the end turns it down.
    if (failure != std::errc{} || end != text.data() + text.size() || size < 16 ||
        size > kLargest) {
        std::cerr << "render_icon: a size is a number of pixels from 16 to " << kLargest
                  << ", not \"" << text << "\"\n";
        return std::nullopt;
    }
    return size;
}

bool writePng(const engine::Picture& icon, int size, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // The width alone sets the scale for both axes, so the picture has to be square to fill the
    // image. The cast keeps the fraction: width 64 at size 16 gives 0.25, not 0.
    const double scale = size / static_cast<double>(icon.width);
    cairo_scale(cr, scale, scale);
    {
        // The painter draws through cr, so this block ends its life before cr is destroyed.
        sdl::CairoPainter painter(cr);
        icon.draw(painter);
    }
    cairo_destroy(cr);
    // Cairo hands back an error surface, not null, when it cannot create one, so that failure
    // shows up here too.
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written) std::cerr << "render_icon: cannot write " << path << "\n";
    return written;
}

bool writeThemeIcon(const std::filesystem::path& outDir, int size) {
    const std::filesystem::path folder =
        outDir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    // With an error code, a failure is reported below instead of thrown. A folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "render_icon: cannot make " << folder << ": " << error.message() << "\n";
        return false;
    }
    return writePng(*art::AppIcon::make(), size, (folder / "tripeaks.png").string());
}

int usage() {
    std::cerr << "usage: render_icon OUT_DIR SIZE...\n"
                 "       render_icon --png FILE SIZE [--full-bleed]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    if (std::string_view(argv[1]) == "--png") {
        // The count is tested first, so argv[4] is read only when it was given.
        const bool fullBleed = argc == 5 && std::string_view(argv[4]) == "--full-bleed";
        if (argc != 4 && !fullBleed) return usage();
        const std::optional<int> size = sizeFrom(argv[3]);
        if (!size) return 2;
        const engine::PicturePtr icon =
            fullBleed ? art::AppIcon::makeFullBleed() : art::AppIcon::make();
        return writePng(*icon, *size, argv[2]) ? 0 : 1;
    }
    // Sizes are handled in turn: "16 48 9" writes two icons, then exits with 2 at the 9.
    for (int i = 2; i < argc; ++i) {
        const std::optional<int> size = sizeFrom(argv[i]);
        if (!size) return 2;
        if (!writeThemeIcon(argv[1], *size)) return 1;
    }
    return 0;
}
