/*
 * Turns the four face styles, the backs, the backgrounds, the interface pictures and the clips
 * into lists and a name table, all in one constructor. Positions in the lists follow the order of
 * insertion, while interface pictures are found by name through ui(). The help pages are drawn
 * with the first face set and first back, so those two lists must be filled before them.
 */
#include "art/Catalog.h"

#include <array>

#include "art/CardBack.h"
#include "art/CardFace.h"
#include "art/ColorMath.h"
#include "art/FaceStyle.h"
#include "art/HowToPlayPages.h"
#include "art/Icons.h"
#include "art/SoundLibrary.h"
#include "art/TableBackground.h"
#include "art/UiPictures.h"

namespace art {

namespace {

std::vector<FaceStyle> faceStyles() {
    const engine::Color black = ColorMath::hex(0x1b1c22);
    const engine::Color red = ColorMath::hex(0xc8141e);
    // Ordered by suit index, so green lands on index 1 and blue on index 3.
    const std::array<engine::Color, 4> fourColour{black, ColorMath::hex(0x17803a), red,
                                                  ColorMath::hex(0x1a56c4)};
    return {
        // First, so a fresh game starts with the faces that read best on a phone.
        {"large", "Large Index", FaceStyle::Layout::LargeIndex, {black, black, red, red}},
        {"classic", "Classic", FaceStyle::Layout::Classic, {black, black, red, red}},
        {"fourcolour", "Four Colour", FaceStyle::Layout::Classic, fourColour},
        // The large index in four inks, for players who find red and black hard to tell
        // apart at a phone's size: clubs green, diamonds blue.
        {"fourlarge", "Four Colour Large", FaceStyle::Layout::LargeIndex, fourColour},
    };
}

}  // namespace

Catalog::Catalog() {
    // The style list is a temporary that ends with this loop; the faces outlive it because each
    // one copies its style.
    for (const FaceStyle& style : faceStyles()) {
        FaceSet set;
        set.name = style.name;
        // The slot equals the card value: 18 is suit 1, rank index 5, the six of clubs.
        for (int v = 0; v < 52; ++v)
            set.card[static_cast<std::size_t>(v)] = CardFace::make(style, v);
        faceSets_.push_back(std::move(set));
    }
    for (int i = 0; i < CardBack::count(); ++i) cardBacks_.push_back(CardBack::make(i));
    // One loop fills both lists, so an index picks the same background in either orientation.
    for (int i = 0; i < TableBackground::count(); ++i) {
        landscape_.push_back(TableBackground::make(i, false));
        portrait_.push_back(TableBackground::make(i, true));
    }

    ui_["panel"] = UiPictures::panel();
    ui_["popup"] = UiPictures::popupFrame();
    ui_["banner"] = UiPictures::bannerPlate();
    ui_["bar"] = UiPictures::bar();
    ui_["slot/open"] = UiPictures::slot(false);
    ui_["slot/stockEmpty"] = UiPictures::slot(true);
    ui_["glow/red"] = UiPictures::cardGlow(true);
    ui_["glow/black"] = UiPictures::cardGlow(false);
    ui_["glow/soft"] = UiPictures::softGlow();
    ui_["spark"] = UiPictures::spark();
    ui_["selection"] = UiPictures::selectionMark();
    for (int suit = 0; suit < 4; ++suit) {
        ui_["particle/" + std::to_string(suit)] = UiPictures::suitParticle(suit);
    }
    for (ButtonColor c : {ButtonColor::Green, ButtonColor::Blue, ButtonColor::Red,
                          ButtonColor::Orange, ButtonColor::Purple, ButtonColor::Grey}) {
        ui_["button/" + UiPictures::id(c)] = UiPictures::button(c);
    }
    for (Icon icon : {Icon::NewGame, Icon::Undo, Icon::Hint, Icon::Settings, Icon::Close,
                      Icon::Tick, Icon::Trophy, Icon::Star}) {
        ui_["icon/" + Icons::id(icon)] = Icons::make(icon);
    }
    for (int page = 0; page < HowToPlayPages::kPages; ++page) {
        const std::string n = std::to_string(page);
        // The name here is shorter than the picture's own key, which also carries the keys of the
        // face and back used, as in howToPlay/page/0/face/large/0/back/0.
        ui_["howToPlay/page/" + n] =
            HowToPlayPages::page(page, faceSets_.front(), cardBacks_.front());
        ui_["howToPlay/dots/" + n] = HowToPlayPages::dots(page);
    }
    ui_["howToPlay/arrow/right"] = HowToPlayPages::arrow(true);
    ui_["howToPlay/arrow/left"] = HowToPlayPages::arrow(false);
    sounds_ = SoundLibrary::make();
}

engine::PicturePtr Catalog::ui(const std::string& name) const {
    // A lookup with find leaves the map unchanged when the name is unknown.
    const auto found = ui_.find(name);
    return found == ui_.end() ? nullptr : found->second;
}

}  // namespace art
