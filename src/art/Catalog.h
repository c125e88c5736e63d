#pragma once
// Every picture and sound of the game, built once at start-up. Building is cheap:
// pictures and clips are only descriptions; the front end rasterises a picture or
// synthesises a clip the first time it is shown or played.

#include <map>
#include <string>
#include <vector>

#include "art/FaceSet.h"
#include "art/SoundSet.h"
#include "platform/Picture.h"

namespace art {

class Catalog {
  public:
    /// Builds all descriptions (no rasterising, no synthesis).
    Catalog();

    /// The face sets: 0 "Large Index" (the default), 1 "Classic", 2 "Four Colour".
    const std::vector<FaceSet>& faceSets() const { return faceSets_; }
    /// The card backs; entry 0 is the default, 11 to 13 are the festive ones.
    const std::vector<engine::PicturePtr>& cardBacks() const { return cardBacks_; }
    /// Backgrounds, 1920 x 1080; same order as the portrait list.
    const std::vector<engine::PicturePtr>& backgroundsLandscape() const { return landscape_; }
    /// Backgrounds, 1080 x 1920; same order as the landscape list.
    const std::vector<engine::PicturePtr>& backgroundsPortrait() const { return portrait_; }
    /// The chrome pictures by name; nullptr for an unknown name. Names: "panel", "popup",
    /// "banner", "bar", "slot/open", "slot/stockEmpty", "glow/red", "glow/black",
    /// "glow/soft", "spark", "selection", "particle/0".."particle/3" (by suit),
    /// "button/<green|blue|red|orange|purple|grey>", "icon/<newGame|undo|hint|settings|
    /// close|tick|trophy|star>", "howToPlay/page/0".."2" (drawn with the default faces and
    /// back), "howToPlay/dots/0".."2", "howToPlay/arrow/<right|left>". Other sizes come
    /// from the UiPictures and Icons factories.
    engine::PicturePtr ui(const std::string& name) const;
    /// Every name ui() knows, with its picture.
    const std::map<std::string, engine::PicturePtr>& uiPictures() const { return ui_; }
    /// The clips of the game's sound.
    const SoundSet& sounds() const { return sounds_; }

  private:
    std::vector<FaceSet> faceSets_;
    std::vector<engine::PicturePtr> cardBacks_, landscape_, portrait_;
    std::map<std::string, engine::PicturePtr> ui_;
    SoundSet sounds_;
};

}  // namespace art
