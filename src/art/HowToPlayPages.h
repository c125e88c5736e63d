#pragma once
// The pictures of the how-to-play panel: one drawing per page showing a rule with real
// cards, the row of page dots that marks each page, and the two page-turning arrows.

#include "art/FaceSet.h"
#include "platform/Picture.h"

namespace art {

class HowToPlayPages {
  public:
    static constexpr int kPages = 3;
    static constexpr float kPageWidth = 640;  ///< picture units of every page drawing
    static constexpr float kPageHeight = 300;
    static constexpr float kDotsWidth = 150;  ///< picture units of every dot row
    static constexpr float kDotsHeight = 36;

    /// The drawing of page `page` (clamped to 0..kPages-1), its cards taken from `faces`
    /// and `back`: 0 a card one rank up or down goes on the open card, king and ace
    /// included; 1 a covered card turns face up once the cards on it are gone; 2 the stock
    /// gives a new open card. Key "howToPlay/page/<page>/<face key>/<back key>".
    static engine::PicturePtr page(int page, const FaceSet& faces, engine::PicturePtr back);
    /// The dot row with dot `page` (clamped) lit. Key "howToPlay/dots/<page>".
    static engine::PicturePtr dots(int page);
    /// A round arrow button face, `size` units across, pointing right or left.
    /// Key "howToPlay/arrow/<right|left>/<size>".
    static engine::PicturePtr arrow(bool right, float size = 96);
};

}  // namespace art
