#include "art/SettingsPictures.h"

#include "art/ColorMath.h"
#include "art/DrawnPicture.h"

namespace art {

namespace {

using engine::Paint;
using engine::Point;

// The sunken track both switches sit in: a dark lip under a face of `base`.
void track(engine::Painter& p, float w, float h, engine::Color base) {
    const float m = 4, r = (h - 2 * m) / 2;
    p.roundedRect(m, m + 2, w - 2 * m, h - 2 * m, r);
    p.fill(Paint::solid(ColorMath::hex(0x000000, 0.35f)));
    p.roundedRect(m, m, w - 2 * m, h - 2 * m, r);
    p.fill(Paint::linear({0, m}, {0, h - m},
                         {{0.0f, ColorMath::darker(base, 0.25f)},
                          {0.35f, base},
                          {1.0f, ColorMath::lighter(base, 0.12f)}}));
    p.roundedRect(m, m, w - 2 * m, h - 2 * m, r);
    p.stroke(Paint::solid(ColorMath::hex(0xe2bf68, 0.85f)), 2);
}

void paintToggle(engine::Painter& p, bool on) {
    const float w = SettingsPictures::kToggleWidth, h = SettingsPictures::kToggleHeight;
    track(p, w, h, on ? ColorMath::hex(0x2fa65a) : ColorMath::hex(0x4a5263));
    const float r = h / 2 - 10;
    const Point knob{on ? w - 10 - r : 10 + r, h / 2};
    // The knob: a pale disc with a soft shadow and a top light, so it reads as raised.
    p.circle({knob.x, knob.y + 3}, r + 1);
    p.fill(Paint::solid(ColorMath::hex(0x000000, 0.3f)));
    p.circle(knob, r);
    p.fill(Paint::radial({knob.x - r * 0.3f, knob.y - r * 0.4f}, r * 1.5f,
                         {{0.0f, ColorMath::hex(0xffffff)}, {1.0f, ColorMath::hex(0xc9ccd3)}}));
    p.circle(knob, r);
    p.stroke(Paint::solid(ColorMath::hex(0x000000, 0.25f)), 1.2f);
    // The free half of the track says which way it stands: a tick, or a ring.
    const float cx = on ? 10 + r + 4 : w - 10 - r - 4;
    if (on) {
        p.moveTo({cx - 13, h / 2 + 1});
        p.lineTo({cx - 4, h / 2 + 10});
        p.lineTo({cx + 13, h / 2 - 9});
        p.stroke(Paint::solid(ColorMath::hex(0xffffff)), 6);
    } else {
        p.circle({cx, h / 2}, 11);
        p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.55f)), 5);
    }
}

// A phone-like screen `w` x `h` centred on `c`, lit (gold) or dimmed.
void screen(engine::Painter& p, Point c, float w, float h, bool lit) {
    const engine::Color edge = lit ? ColorMath::hex(0xffe29a) : ColorMath::hex(0xffffff, 0.45f);
    p.roundedRect(c.x - w / 2, c.y - h / 2, w, h, 6);
    p.fill(Paint::solid(lit ? ColorMath::hex(0x1b2a44) : ColorMath::hex(0x000000, 0.2f)));
    p.roundedRect(c.x - w / 2, c.y - h / 2, w, h, 6);
    p.stroke(Paint::solid(edge), lit ? 4 : 3);
    const float inset = 7;
    p.roundedRect(c.x - w / 2 + inset, c.y - h / 2 + inset, w - 2 * inset, h - 2 * inset, 3);
    p.fill(Paint::solid(lit ? ColorMath::hex(0x3aa866) : ColorMath::hex(0xffffff, 0.12f)));
}

void paintOrientation(engine::Painter& p, bool portrait) {
    const float w = SettingsPictures::kOrientationWidth, h = SettingsPictures::kOrientationHeight;
    track(p, w, h, ColorMath::hex(0x27395a));
    // The chosen half sits on a lighter plate.
    const float m = 9, half = (w - 2 * m) / 2;
    const float px = portrait ? w / 2 : m;
    p.roundedRect(px, m, half, h - 2 * m, (h - 2 * m) / 2);
    p.fill(Paint::linear({0, m}, {0, h - m},
                         {{0.0f, ColorMath::hex(0x4f6fa6)}, {1.0f, ColorMath::hex(0x2f4a78)}}));
    screen(p, {m + half / 2, h / 2}, 62, 38, !portrait);
    screen(p, {w / 2 + half / 2, h / 2}, 36, 56, portrait);
}

}  // namespace

engine::PicturePtr SettingsPictures::toggle(bool on) {
    return drawnPicture(on ? "toggle/on" : "toggle/off", kToggleWidth, kToggleHeight,
                        [on](engine::Painter& p) { paintToggle(p, on); });
}

engine::PicturePtr SettingsPictures::orientation(bool portrait) {
    return drawnPicture(portrait ? "orientation/portrait" : "orientation/landscape",
                        kOrientationWidth, kOrientationHeight,
                        [portrait](engine::Painter& p) { paintOrientation(p, portrait); });
}

}  // namespace art
