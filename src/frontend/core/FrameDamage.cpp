/*
 * Finds the part of the screen that has to be repainted by comparing a frame's draw items with
 * those of the frame before. Each item is reduced to a hash of what it paints and a pixel box of
 * where. `update` lines up the two sequences and joins the boxes of the items that have no
 * partner. It keeps the new marks for the next call, so it has to see the frames in the order they
 * are painted.
 */
#include "frontend/core/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace frontend {

namespace {

// The longest stretch of the two frames compared item by item; beyond it the whole screen is
// painted (a frame of many items changes nearly everywhere anyway).
constexpr std::size_t kMaxComparisons = std::size_t{1} << 20;

// Mixes in eight bytes per value, those a narrower type does not fill being zero. Floats count by
// their bits, so 0 and -0 differ, which costs at most a needless repaint.
class Hash {
  public:
    template <class T>
    void add(T value) {
        static_assert(sizeof(T) <= 8);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof(T));
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((bits >> (8 * i)) & 0xff)) * 0x100000001b3ull;
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

PixelRect PixelRect::joined(const PixelRect& other) const {
    // An empty side is left out, or its coordinates would stretch the result.
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
            std::max(y1, other.y1)};
}

// Rectangles that do not meet come out inverted: x from 0 to 10 cut with 20 to 30 gives 20 to 10.
PixelRect PixelRect::cut(const PixelRect& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
            std::min(y1, other.y1)};
}

PixelRect FrameDamage::boxOf(const DrawList& list, const DrawItem& item) {
    const engine::Affine2& toPixels = list.placements[item.placement].toPixels;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Sprite& s : list.spritesOf(item)) {
        // All four corners are needed, since under a rotation any of them can be the outermost.
        for (engine::Vec2 corner :
             {s.min, s.max, engine::Vec2{s.min.x, s.max.y}, engine::Vec2{s.max.x, s.min.y}}) {
            const engine::Vec2 p = toPixels.apply(corner);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    if (item.clip) {
        x0 = std::max(x0, item.clip->x0), y0 = std::max(y0, item.clip->y0);
        x1 = std::min(x1, item.clip->x1), y1 = std::min(y1, item.clip->y1);
    }
    // Clamped first, because converting a float beyond the range of int is undefined; an item
    // without sprites still holds 1e30 here.
    auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
    // Rounds outwards with a pixel to spare: 10.3 to 20.2 becomes 9 to 22.
    const PixelRect box{whole(std::floor(x0) - 1), whole(std::floor(y0) - 1),
                        whole(std::ceil(x1) + 1), whole(std::ceil(y1) + 1)};
    return box.cut({0, 0, list.width, list.height});
}

// Leaves out the item's indices into the list, so an item that merely shifts position there keeps
// its hash. A raster counts by its handle, not its pixels; `update` compares the rasterisation
// count as well.
std::uint64_t FrameDamage::hashOf(const DrawList& list, const DrawItem& item) {
    Hash h;
    h.add(static_cast<std::uint64_t>(item.raster ? item.raster->handle : 0));
    h.add(static_cast<std::uint32_t>(item.opaque) | (item.clip ? 2u : 0u));
    if (item.clip) {
        for (float v : {item.clip->x0, item.clip->y0, item.clip->x1, item.clip->y1}) h.add(v);
    }
    const engine::Affine2& m = list.placements[item.placement].toPixels;
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h.add(v);
    for (const Sprite& s : list.spritesOf(item)) {
        for (float v :
             {s.min.x, s.min.y, s.max.x, s.max.y, s.tint.r, s.tint.g, s.tint.b, s.tint.a}) {
            h.add(v);
        }
    }
    h.add(static_cast<std::uint64_t>(item.spriteCount));
    return h.value();
}

PixelRect FrameDamage::update(const DrawList& list, std::uint64_t rasterisations) {
    std::vector<Mark> now;
    now.reserve(list.items.size());
    for (const DrawItem& item : list.items) now.push_back({hashOf(list, item), boxOf(list, item)});
    const PixelRect screen{0, 0, list.width, list.height};
    const bool comparable = valid_ && width_ == list.width && height_ == list.height &&
                            rasterisations_ == rasterisations &&
                            last_.size() * now.size() <= kMaxComparisons;
    PixelRect damage = screen;
    if (comparable) {
        // The longest run of items common to both frames in the same order keeps its pixels;
        // whatever else was or is painted is damaged.
        const std::size_t n = last_.size(), m = now.size();
        // at(i, j) is the length of the longest common run from last_[i] and now[j] onwards. The
        // extra row and column stay 0 as the base, so the table is filled from the end.
        std::vector<std::uint32_t> longest((n + 1) * (m + 1), 0);
        auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& {
            return longest[i * (m + 1) + j];
        };
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t j = m; j-- > 0;) {
                at(i, j) = last_[i].what == now[j].what ? at(i + 1, j + 1) + 1
                                                        : std::max(at(i + 1, j), at(i, j + 1));
            }
        }
        damage = {};
        std::size_t i = 0, j = 0;
        // With A B C before and A C D now, A and C pair up and the boxes of B and D are damaged.
        // An item that changed or moved counts twice, at its old place and its new one.
        while (i < n || j < m) {
            if (i < n && j < m && last_[i].what == now[j].what) {
                ++i, ++j;
            } else if (j == m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
                damage = damage.joined(last_[i++].box);
            } else {
                damage = damage.joined(now[j++].box);
            }
        }
    }
    // Joined in whether or not the frames were comparable, then cleared so that it counts for one
    // update only.
    damage = damage.joined(again_);
    again_ = {};
    last_ = std::move(now);
    width_ = list.width;
    height_ = list.height;
    rasterisations_ = rasterisations;
    valid_ = true;
    return damage.cut(screen);
}

}  // namespace frontend
