/*
 * Turns the statistics panel's figures into pictures that are painted on request. Each factory
 * builds a key from the size and the figures, then hands drawnPicture a lambda that holds its own
 * copies of them, so painting does not depend on the caller's data still being alive. Painting
 * goes from back to front, and the path is added anew for each fill or stroke.
 */
#include "art/StatisticsPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/ColorMath.h"
#include "art/DrawnPicture.h"

namespace art {

namespace {

using engine::Paint;

const engine::Color kTrack = ColorMath::hex(0x0b1a14, 0.55f);
const engine::Color kGold = ColorMath::hex(0xf1cf6e);
const engine::Color kGreen = ColorMath::hex(0x4fbf7a);
const engine::Color kGrey = ColorMath::hex(0xb7bdb4);

// Both sides are rounded to whole units: 320.4 by 24 gives "320x24".
std::string sizeKey(float w, float h) {
    return std::to_string(std::lround(w)) + "x" + std::to_string(std::lround(h));
}

}  // namespace

engine::PicturePtr StatisticsPictures::rateBar(float share, float width, float height) {
    // Clamping keeps the fill inside the track: 1.2 paints a full bar and -0.1 an empty one.
    share = std::clamp(share, 0.0f, 1.0f);
    const long perMille = std::lround(share * 1000);
    return drawnPicture("stats/rate/" + sizeKey(width, height) + "/" + std::to_string(perMille),
                        width, height, [share, width, height](engine::Painter& p) {
                            const float r = height / 2;
                            p.roundedRect(0, 0, width, height, r);
                            p.fill(Paint::solid(kTrack));
                            // A share above 0 fills at least a length equal to the height, so both
                            // round ends still fit: on a 300 by 20 bar, 0.02 comes to 6 units and
                            // is raised to 20. A share of 0 leaves the bare track.
                            const float filled = std::max(share * width, share > 0 ? height : 0.0f);
                            if (filled <= 0) return;
                            p.roundedRect(0, 0, filled, height, r);
                            p.fill(Paint::linear({0, 0}, {0, height},
                                                 {{0.0f, ColorMath::lighter(kGreen, 0.25f)},
                                                  {1.0f, ColorMath::darker(kGreen, 0.2f)}}));
                        });
}

engine::PicturePtr StatisticsPictures::histogram(const std::vector<int>& counts, float width,
                                                 float height) {
    std::string key = "stats/scores/" + sizeKey(width, height) + "/";
    for (int count : counts) key += std::to_string(count) + ",";
    return drawnPicture(key, width, height, [counts, width, height](engine::Painter& p) {
        const float base = height - 4;
        p.rect(0, base, width, 4);
        p.fill(Paint::solid(kGrey));
        if (counts.empty()) return;
        // At least 1, so a list of zeros causes no division by zero; max_element needs the
        // non-empty list that the return above ensures.
        const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
        const float slot = width / static_cast<float>(counts.size());
        const float gap = slot * 0.14f;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // A zero count still keeps its slot, so the later columns stay in place.
            if (counts[i] == 0) continue;
            // With a height of 200 the base is at 196 and the tallest column is 190 units, ending
            // 6 below the top edge; for counts 2 and 4 the first gets 95.
            const float h = (base - 6) * static_cast<float>(counts[i]) / static_cast<float>(most);
            const float x = slot * static_cast<float>(i) + gap / 2;
            p.roundedRect(x, base - h, slot - gap, h, std::min(10.0f, (slot - gap) / 4));
            p.fill(Paint::linear({0, base - h}, {0, base},
                                 {{0.0f, kGold}, {1.0f, ColorMath::darker(kGold, 0.35f)}}));
        }
    });
}

engine::PicturePtr StatisticsPictures::month(const std::vector<Day>& days, int firstWeekday,
                                             int today, float width, float height) {
    std::string key = "stats/month/" + sizeKey(width, height) + "/" + std::to_string(firstWeekday) +
                      "/" + std::to_string(today) + "/";
    // One digit per day from the enum's value (none 0, lost 1, won 2), so reordering Day changes
    // the keys.
    for (Day day : days) key += static_cast<char>('0' + static_cast<int>(day));
    return drawnPicture(key, width, height, [=](engine::Painter& p) {
        const float cw = width / 7, ch = height / 6;
        const float r = std::min(cw, ch) * 0.42f;
        for (std::size_t d = 0; d < days.size(); ++d) {
            // Cells run row by row from 0: with firstWeekday 2, day 6 has d = 5 and lands in cell
            // 7, the first column of the second week.
            const int cell = firstWeekday + static_cast<int>(d);
            const engine::Point centre{cw * (static_cast<float>(cell % 7) + 0.5f),
                                       ch * (static_cast<float>(cell / 7) + 0.5f)};
            p.circle(centre, r);
            switch (days[d]) {
                case Day::won:
                    p.fill(Paint::radial({centre.x - r * 0.3f, centre.y - r * 0.3f}, r * 1.3f,
                                         {{0.0f, ColorMath::lighter(kGold, 0.3f)},
                                          {1.0f, ColorMath::darker(kGold, 0.3f)}}));
                    break;
                case Day::lost:
                    p.stroke(Paint::solid(kGrey), std::max(2.0f, r * 0.1f));
                    break;
                case Day::none:
                    p.fill(Paint::solid(kTrack));
                    break;
            }
            // Day numbers start at 1 and d at 0, so a today of 0 matches no day.
            if (static_cast<int>(d) + 1 == today) {
                p.circle(centre, r + std::max(3.0f, r * 0.12f));
                p.stroke(Paint::solid(ColorMath::hex(0xffffff, 0.9f)), std::max(2.0f, r * 0.08f));
            }
        }
    });
}

}  // namespace art
