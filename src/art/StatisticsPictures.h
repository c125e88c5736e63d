#pragma once
// The statistics panel's charts, drawn from figures the panel hands over (the words and
// numbers around them are the panel's own texts): a bar per layout for its win rate, a
// histogram of scores, and a month calendar with the Daily Deal's days marked.

#include <vector>

#include "platform/Picture.h"

namespace art {

class StatisticsPictures {
  public:
    /// One horizontal bar, `width` x `height` units: a track, filled to `share` (0..1).
    /// Key "stats/rate/<w>x<h>/<per mille>".
    static engine::PicturePtr rateBar(float share, float width, float height);
    /// Columns of `counts` side by side over a base line, the tallest reaching the top.
    /// Key "stats/scores/<w>x<h>/<counts>".
    static engine::PicturePtr histogram(const std::vector<int>& counts, float width, float height);
    /// What a calendar cell shows under its day's number.
    enum class Day { none, lost, won };
    /// A month on a grid of 7 columns (Monday first) and 6 weeks: `days` (entry d - 1 for
    /// day d) from column `firstWeekday` (0 Monday) of the first week on, day `today`
    /// (0: none) ringed. A won day is a gold disc, a day played and not won a grey ring.
    /// Key "stats/month/<w>x<h>/<first>/<today>/<marks>".
    static engine::PicturePtr month(const std::vector<Day>& days, int firstWeekday, int today,
                                    float width, float height);
};

}  // namespace art
