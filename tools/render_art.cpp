// render_art: writes the game's pictures as PNG contact sheets and its sounds as
// WAV files, for looking at and listening to the art while it is made.
//
//   render_art OUT_DIR [SCALE]       contact sheets of faces (cards 36, 60 and 120 px wide,
//                                    times SCALE), backs, backgrounds, chrome
//   render_art OUT_DIR SCALE KEY...  one PNG per picture key (e.g. face/classic/12)
//   render_art --wav OUT_DIR         every clip at 44100 Hz

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "art/CardBlank.h"
#include "art/Catalog.h"
#include "frontend/sdl/CairoPainter.h"

namespace {

// One picture on a sheet: x and y are its top-left corner in sheet pixels, which scale leaves
// alone; scale only sizes the picture.
struct Placed {
    engine::PicturePtr picture;
    double x, y, scale;
};

// Translating before scaling keeps the position in sheet pixels. The save and restore pair stops
// one picture's transform from adding to the next one's.
void drawAt(cairo_t* cr, const Placed& p) {
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, p.scale, p.scale);
    sdl::CairoPainter painter(cr);
    p.picture->draw(painter);
    cairo_restore(cr);
}

// Items are painted in list order, so later ones cover earlier ones. A null backdrop leaves the
// sheet transparent. Cairo reports a surface it could not create through the status of the PNG
// write, so that one check covers both.
bool writeSheet(const std::string& path, int w, int h, const std::vector<Placed>& items,
                const engine::PicturePtr& backdrop) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    if (backdrop) {
        // The larger of the two ratios makes the backdrop cover the whole sheet, with the excess
        // cut off at the right or bottom. A 1920x1080 backdrop on a 960x1080 sheet gets max(0.5,
        // 1) = 1 and loses its right half.
        drawAt(cr, {backdrop, 0, 0,
                    std::max(w / static_cast<double>(backdrop->width),
                             h / static_cast<double>(backdrop->height))});
    }
    for (const Placed& item : items) drawAt(cr, item);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    std::cout << (ok ? "wrote " : "FAILED ") << path << "\n";
    return ok;
}

// Lays pictures out in rows of `columns`, each cell sized to the largest picture.
bool writeGrid(const std::string& path, const std::vector<engine::PicturePtr>& pictures,
               int columns, double scale, const engine::PicturePtr& backdrop) {
    double cellW = 0, cellH = 0;
    for (const auto& p : pictures) {
        cellW = std::max(cellW, static_cast<double>(p->width) * scale);
        cellH = std::max(cellH, static_cast<double>(p->height) * scale);
    }
    // The gap scales with the pictures, so the sheet keeps its proportions at every scale.
    const double gap = 12 * scale;
    std::vector<Placed> items;
    // Fills row by row: with 13 columns, picture 14 lands in column 1 of row 1. A picture smaller
    // than its cell sits at the cell's top left.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto col = static_cast<double>(i % static_cast<std::size_t>(columns));
        const auto row = static_cast<double>(i / static_cast<std::size_t>(columns));
        items.push_back({pictures[i], gap + col * (cellW + gap), gap + row * (cellH + gap), scale});
    }
    // Rounds up so that a part-filled last row gets its space: 14 pictures in 13 columns give (14
    // + 12) / 13 = 2 rows.
    const auto rows = (pictures.size() + static_cast<std::size_t>(columns) - 1) /
                      static_cast<std::size_t>(columns);
    // One gap before the first cell and one after each cell leave an equal margin on both sides:
    // 13 cells of 120 with a gap of 12 make 12 + 13 * 132 = 1728 pixels.
    const int w = static_cast<int>(std::ceil(gap + columns * (cellW + gap)));
    const int h = static_cast<int>(std::ceil(gap + static_cast<double>(rows) * (cellH + gap)));
    return writeSheet(path, w, h, items, backdrop);
}

// Writes a mono 16-bit PCM file: a 44-byte header, then the samples. Numbers go out in the
// machine's own byte order, so this relies on a little-endian host, as WAV fields are
// little-endian.
void writeWav(const std::string& path, const std::vector<std::int16_t>& pcm, int rate) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44. One second at 44100 Hz
    // has 88200 data bytes and stores 88236 here.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: one channel of two-byte samples.
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(bytes));
    std::cout << "wrote " << path << "\n";
}

int writeSounds(const std::string& dir) {
    const art::Catalog catalog;
    const art::SoundSet& s = catalog.sounds();
    std::vector<engine::SoundClipPtr> clips{s.CardShuffle,   s.CardSound,      s.CardUndoSound,
                                            s.CardFlipSound, s.CardErrorSound, s.WinAnimationSound,
                                            s.gameBGM};
    clips.insert(clips.end(), s.mnotes.begin(), s.mnotes.end());
    for (const auto& clip : clips) {
        // Slashes in a clip's name would point into subfolders, so they become underscores and
        // every file lands directly in dir.
        std::string file = clip->name;
        std::replace(file.begin(), file.end(), '/', '_');
        writeWav(dir + "/" + file + ".wav", clip->synthesize(44100), 44100);
    }
    return 0;
}

// A mock deal on the table, to judge how faces, backs, felt and chrome sit together.
bool writeTable(const std::string& path, const art::Catalog& c, double scale) {
    // The order of this list is the stacking order: each lower row of cards overlaps the one above
    // it.
    std::vector<Placed> items;
    const double cw = 120 * scale;
    const double left = 960 * scale - 4.5 * cw;
    const auto& faces = c.faceSets().front().card;
    // Three peaks over a row of ten: left edges in card widths, row by row.
    std::vector<std::vector<double>> rows(4);
    for (int p = 0; p < 3; ++p) {
        rows[0].push_back(1.5 + 3 * p);
        rows[1].insert(rows[1].end(), {1.0 + 3 * p, 2.0 + 3 * p});
    }
    for (int i = 0; i < 9; ++i) rows[2].push_back(0.5 + i);
    for (int i = 0; i < 10; ++i) rows[3].push_back(i);
    // Rows start 84 units apart, at 150, 234, 318 and 402 for scale 1. Only the last row is face
    // up; stepping by 7 modulo 52 picks ten different faces for it (3, 10, 17 and so on to 14).
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t i = 0; i < rows[row].size(); ++i) {
            const auto& pic = row == 3 ? faces[(i * 7 + 3) % 52] : c.cardBacks().front();
            items.push_back({pic, left + rows[row][i] * cw,
                             (150 + 84 * static_cast<double>(row)) * scale, scale});
        }
    }
    items.push_back({c.cardBacks().front(), 760 * scale, 720 * scale, scale});
    // A second back, shifted 4 units right and up, makes the pile look stacked.
    items.push_back({c.cardBacks().front(), 764 * scale, 716 * scale, scale});
    // The glow has to come before the face card, which is drawn over it.
    items.push_back({c.ui("glow/red"), 970 * scale, 690 * scale, scale});
    items.push_back({faces[38], 1000 * scale, 720 * scale, scale});
    items.push_back({c.ui("bar"), 0, 930 * scale, scale});
    // Four buttons 340 units apart start at 280, 620, 960 and 1300 for scale 1; the second one is
    // green.
    const double bx = 960 * scale - 2 * 340 * scale;
    int k = 0;
    for (const char* icon : {"icon/settings", "icon/newGame", "icon/hint", "icon/undo"}) {
        const double x = bx + k * 340 * scale;
        items.push_back({c.ui(k == 1 ? "button/green" : "button/blue"), x, 955 * scale, scale});
        items.push_back({c.ui(icon), x + 112 * scale, 957 * scale, scale});
        ++k;
    }
    items.push_back({c.ui("banner"), 640 * scale, 10 * scale, scale});
    return writeSheet(path, static_cast<int>(1920 * scale), static_cast<int>(1080 * scale), items,
                      c.backgroundsLandscape().front());
}

// Returns the first match, or null when there is none. The pointer refers into the catalog, so the
// catalog must outlive it. Interface pictures also answer to the name they are listed under.
const engine::PicturePtr* findKey(const art::Catalog& c, const std::string& key) {
    for (const auto& set : c.faceSets()) {
        for (const auto& p : set.card) {
            if (p->key == key) return &p;
        }
    }
    for (const auto* list : {&c.cardBacks(), &c.backgroundsLandscape(), &c.backgroundsPortrait()}) {
        for (const auto& p : *list) {
            if (p->key == key) return &p;
        }
    }
    for (const auto& [name, p] : c.uiPictures()) {
        if (p->key == key || name == key) return &p;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: render_art OUT_DIR [SCALE [KEY...]] | render_art --wav OUT_DIR\n";
        return 2;
    }
    const std::string first = argv[1];
    if (first == "--wav") return argc > 2 ? writeSounds(argv[2]) : 2;
    // Text that is not a number reads as 0 and is raised to 0.05, as is a negative scale, so
    // sheets keep a positive size.
    const double scale = argc > 2 ? std::max(0.05, std::atof(argv[2])) : 1.0;
    const art::Catalog catalog;
    bool ok = true;
    if (argc > 3) {
        for (int i = 3; i < argc; ++i) {
            // An unknown key is reported and skipped; the remaining keys are still written, and
            // the exit code becomes 1.
            const engine::PicturePtr* p = findKey(catalog, argv[i]);
            if (!p) {
                std::cerr << "no picture " << argv[i] << "\n";
                ok = false;
                continue;
            }
            std::string file = argv[i];
            std::replace(file.begin(), file.end(), '/', '_');
            // The write stands before "&& ok" here and below so that it runs even after an earlier
            // failure.
            ok = writeGrid(first + "/" + file + ".png", {*p}, 1, scale, nullptr) && ok;
        }
        return ok ? 0 : 1;
    }
    const engine::PicturePtr table = catalog.backgroundsLandscape().front();
    // Faces at the widths a card has on a small phone, a large one and a tablet.
    for (const auto& set : catalog.faceSets()) {
        std::string file = set.name;
        std::replace(file.begin(), file.end(), ' ', '_');
        for (int width : {36, 60, 120}) {
            // Multiplying by the double scale first keeps the division by the card width from
            // being a whole-number one. Thirteen columns put 52 cards in four rows.
            ok = writeGrid(first + "/faces_" + file + "_" + std::to_string(width) + "px.png",
                           {set.card.begin(), set.card.end()}, 13,
                           scale * width / art::CardBlank::kWidth, table) &&
                 ok;
        }
    }
    ok = writeGrid(first + "/backs.png", catalog.cardBacks(), 8, scale, table) && ok;
    ok = writeGrid(first + "/backgrounds_landscape.png", catalog.backgroundsLandscape(), 3,
                   scale * 0.2, nullptr) &&
         ok;
    ok = writeGrid(first + "/backgrounds_portrait.png", catalog.backgroundsPortrait(), 6,
                   scale * 0.2, nullptr) &&
         ok;
    ok = writeTable(first + "/table.png", catalog, scale) && ok;
    // Cells take the size of the largest picture, so a wide one would spread out the whole sheet.
    // Pictures over 400 units wide stay out of this one.
    std::vector<engine::PicturePtr> chrome;
    for (const auto& [name, p] : catalog.uiPictures()) {
        if (p->width <= 400) chrome.push_back(p);
    }
    ok = writeGrid(first + "/ui_small.png", chrome, 8, scale, table) && ok;
    ok = writeGrid(first + "/ui_large.png",
                   {catalog.ui("panel"), catalog.ui("popup"), catalog.ui("banner")}, 3, scale * 0.6,
                   table) &&
         ok;
    return ok ? 0 : 1;
}
