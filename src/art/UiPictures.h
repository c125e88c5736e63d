#pragma once
// The pictures of the game's chrome: panels, buttons, slots, glows and sparks.
// Each factory returns a fresh description; sizes are picture units (canvas units),
// so the scene asks for the exact size it lays out and corners stay round.

#include <string>

#include "platform/Picture.h"

namespace art {

enum class ButtonColor { Green, Blue, Red, Orange, Purple, Grey };

class UiPictures {
  public:
    /// The short id of a button colour: "green", "blue", ...
    static std::string id(ButtonColor color);
    /// A dark, softly lit rounded panel with a gold hairline; light text reads on it.
    /// Key "panel/<w>x<h>".
    static engine::PicturePtr panel(float width = 800, float height = 600);
    /// A popup frame: the panel with a title band across the top `titleHeight` units.
    /// Key "popup/<w>x<h>/<titleHeight>".
    static engine::PicturePtr popupFrame(float width = 900, float height = 700,
                                         float titleHeight = 110);
    /// A raised pill button. Key "button/<colour>/<w>x<h>".
    static engine::PicturePtr button(ButtonColor color, float width = 320, float height = 100);
    /// The ribbon plate the layout name is written on. Key "banner/<w>x<h>".
    static engine::PicturePtr bannerPlate(float width = 640, float height = 130);
    /// A translucent strip for the top and bottom bars. Key "bar/<w>x<h>".
    static engine::PicturePtr bar(float width = 1920, float height = 150);
    /// A card-sized empty place: a faint outlined well; `stockEmpty` adds the ring
    /// that marks a used-up stock. Key "slot/open" or "slot/stockEmpty".
    static engine::PicturePtr slot(bool stockEmpty);
    /// A card-shaped halo for the landing glow, red (true) or pale for black suits.
    /// 180 x 228 units, the card centred in it. Key "glow/red" or "glow/black".
    static engine::PicturePtr cardGlow(bool red);
    /// A soft round white glow, `size` units across. Key "glow/soft/<size>".
    static engine::PicturePtr softGlow(float size = 256);
    /// A twinkling four-pointed spark for particles. Key "spark/<size>".
    static engine::PicturePtr spark(float size = 64);
    /// A small suit symbol with a light rim, the particle of suit 0..3. Key
    /// "particle/<suit>/<size>".
    static engine::PicturePtr suitParticle(int suit, float size = 48);
    /// The ring drawn round a chosen entry of a theme grid. Key "selection/<w>x<h>".
    static engine::PicturePtr selectionMark(float width = 140, float height = 188);
    /// The keyboard's focus ring, a bright outline with a dark halo that reads on the felt,
    /// on cards and on panels, `width` x `height` units. Key "focus/<w>x<h>".
    static engine::PicturePtr focusRing(float width, float height);
};

}  // namespace art
