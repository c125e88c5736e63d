#include "scene/ThemeBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/Catalog.h"
#include "art/Icons.h"
#include "controller/gameManagerScript.h"
#include "platform/Engine.h"
#include "scene/UiKit.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"
#include "screens/popUpsHandler.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;

// Where the parts of one orientation's panel go, in its canvas units: the tabs under the
// title band, the grids' view under them, Preview and Done at the bottom.
struct Shape {
    float tabsY;
    Vec2 tab;
    Vec2 view;
    float viewY;
    float buttonsY;
    int faceColumns;
    float faceCellHeight;
    bool faceNameBeside;  // a face set's name beside its fan, else under it
    int backColumns;
    int backgroundColumns;
    // Size of one background choice. Its cell is 56 higher, and its width plus the mark's margins
    // must stay below the view's width divided by the columns: 384 + 28 = 412 against about 466 in
    // landscape.
    Vec2 backgroundThumb;
    bool portrait;
};

const Shape kLandscape{.tabsY = 327,
                       .tab = {320, ui::kPillHeight},
                       .view = {1780, 579},
                       .viewY = -45.5f,
                       .buttonsY = -420,
                       .faceColumns = 2,
                       .faceCellHeight = 289,
                       .faceNameBeside = true,
                       .backColumns = 8,
                       .backgroundColumns = 3,
                       .backgroundThumb = {400, 225},
                       .portrait = false};
// The right tab keeps clear of the close cross in the corner above it.
const Shape kPortrait{.tabsY = 568,
                      .tab = {300, ui::kPillHeight},
                      .view = {980, 1070},
                      .viewY = -50,
                      .buttonsY = -670,
                      .faceColumns = 2,
                      .faceCellHeight = 440,
                      .faceNameBeside = false,
                      .backColumns = 4,
                      .backgroundColumns = 3,
                      .backgroundThumb = {240, 427},
                      .portrait = true};

// Preview and Done, Set and Cancel: the pair's buttons and how far each stands from the middle.
constexpr Vec2 kPill{340, ui::kPillHeight};
constexpr float kPillSpread = 190;
// The cards of the grids, at the table's own card shape.
constexpr Vec2 kCard{150, 210};
constexpr float kMarkMargin = 14;
// A face set's fan of four sample cards at full size: from one card to the next, and the
// whole fan's width and height, tilt included.
constexpr float kFanSpread = 58;
constexpr float kFanWidth = 3 * kFanSpread + kCard.x + 60;
constexpr float kFanHeight = kCard.y + 100;
// A face set is shown by four cards of its four suits, courts included, fanned out.
constexpr std::array<int, 4> kSampleValues{0, 25, 37, 49};

// A grid on a scroll view filled row by row, each row centred, the rows centred in a view
// they do not fill; cells are `cell` units apart.
struct Grid {
    SceneObject* content;
    int columns;
    Vec2 cell;
    // Total number of choices, needed to know how many stand in the last row.
    int count;

    Vec2 at(int index) const {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        const float column = static_cast<float>(index % columns) - (inRow - 1) / 2.0f;
        const int rows = (count + columns - 1) / columns;
        const float top = cell.y * static_cast<float>(rows) / 2;
        return {cell.x * column, top - cell.y * (static_cast<float>(row) + 0.5f)};
    }
};

class Builder {
  public:
    Builder(engine::Engine& engine, const art::Catalog& catalog, canvasReferences& canvases,
            gameManagerScript& controller)
        : engine_(engine), catalog_(catalog), canvases_(canvases), controller_(controller) {}

    ThemePanel build(SceneObject& root, const Shape& shape) {
        ThemePanel made;
        made.script = std::make_unique<ThemePanelScript>(engine_, root);
        ThemePanelScript& theme = *made.script;
        theme.GameManager = &controller_;
        theme.gameValues = &controller_.gameTempValueSave;
        // The backdrop is the tap-beside way out, which the settings panel wires.
        if (SceneObject* backdrop = root.find("ThemePanelButton")) backdrop->addButton();
        ui::closeCross(engine_, catalog_, "ThemePanelClose", root);
        tabs(root, shape, theme);
        faces(pageFor(root, shape,
                      {"CardsPanel", &ThemePanelScript::CardsPanel, "CardFrontScrollRect",
                       &ThemePanelScript::CardFrontScrollRect},
                      shape.faceColumns, {shape.view.x / shape.faceColumns, shape.faceCellHeight},
                      catalog_.faceSets().size(), theme),
              shape.faceNameBeside, theme);
        backs(pageFor(root, shape,
                      {"CardBackPanel", &ThemePanelScript::CardBackPanel, "CardBackScrollRect",
                       &ThemePanelScript::CardBackScrollRect},
                      shape.backColumns, {shape.view.x / shape.backColumns, kCard.y + 56},
                      catalog_.cardBacks().size(), theme),
              theme);
        backgrounds(pageFor(root, shape,
                            {"BackgroundPanel", &ThemePanelScript::BackgroundPanel,
                             "BackgroundScrollRect", &ThemePanelScript::BackgroundScrollRect},
                            shape.backgroundColumns,
                            {shape.view.x / shape.backgroundColumns, shape.backgroundThumb.y + 56},
                            catalog_.backgroundsLandscape().size(), theme),
                    shape, theme);
        theme.PreviewButton = &pill(root, "PreviewButton", art::ButtonColor::Blue, "Preview",
                                    {-kPillSpread, shape.buttonsY});
        theme.DoneButton = &pill(root, "DoneButton", art::ButtonColor::Green, "Done",
                                 {kPillSpread, shape.buttonsY});

        made.preview = preview(root, shape, theme);

        ThemePanelScript* events = &theme;
        const PanelTriggers triggers =
            shape.portrait ? triggers::kThemesPortrait : triggers::kThemesLandscape;
        root.animator()->onClipEnd(triggers.open,
                                   [events] { events->ThemePanelAnimatorDisable(); });
        root.animator()->onClipEnd(triggers.close,
                                   [events] { events->ThemePanelPopOffFromAnimator(); });
        return made;
    }

  private:
    // A pill button that takes presses a finger's height tall; such pairs stand side by side.
    SceneObject& pill(SceneObject& parent, const char* name, art::ButtonColor color,
                      const char* caption, Vec2 at) {
        SceneObject& made = ui::button(engine_, name, parent, color, caption, at, kPill);
        ui::growToTouchTarget(made);
        return made;
    }

    void tabs(SceneObject& root, const Shape& shape, ThemePanelScript& theme) {
        struct Tab {
            const char* name;
            const char* caption;
            SceneObject* ThemePanelScript::*button;
            std::array<engine::PicturePtr, 2> ThemePanelScript::*sprites;
        };
        const std::array<Tab, 3> tabs{
            {{"CardsButton", "Cards", &ThemePanelScript::CardsButton,
              &ThemePanelScript::CardButtonSprites},
             {"CardBackButton", "Backs", &ThemePanelScript::CardBackButton,
              &ThemePanelScript::CardBackButtonSprites},
             {"BackgroundButton", "Tables", &ThemePanelScript::BackgroundButton,
              &ThemePanelScript::BackgroundButtonSprites}}};
        const float step = shape.tab.x + 16;
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const Tab& tab = tabs[i];
            SceneObject& button =
                ui::button(engine_, tab.name, root, art::ButtonColor::Grey, tab.caption,
                           {step * (static_cast<float>(i) - 1), shape.tabsY}, shape.tab);
            ui::growToTouchTarget(button);
            theme.*tab.button = &button;
            theme.*tab.sprites = {
                art::UiPictures::button(art::ButtonColor::Grey, shape.tab.x, shape.tab.y),
                art::UiPictures::button(art::ButtonColor::Green, shape.tab.x, shape.tab.y)};
        }
    }

    // A tab page: an object holding the grid's scroll view, whose content fits `count`
    // choices in `columns` columns of `cell`.
    using Field = SceneObject* ThemePanelScript::*;
    // Object names of a page and its scroll view, with the script members that receive them.
    struct Page {
        const char* name;
        Field page;
        const char* viewName;
        Field view;
    };

    // Makes one tab's page and returns the grid for its choices. The pages of a panel share the
    // same place and size, so they lie over each other.
    Grid pageFor(SceneObject& root, const Shape& shape, const Page& names, int columns, Vec2 cell,
                 std::size_t count, ThemePanelScript& theme) {
        const char* pageName = names.name;
        const char* viewName = names.viewName;
        SceneObject& page = ui::object(engine_, pageName, root, {0, shape.viewY}, shape.view);
        // Division rounded up: 7 choices in 3 columns give (7 + 2) / 3 = 3 rows, and no choices
        // give 0.
        const int rows = (static_cast<int>(count) + columns - 1) / columns;
        // The content is never lower than the view, so a short grid still begins at the view's top
        // edge. In portrait, three rows of card backs need 798 and get 1040, while four need 1064
        // and can scroll.
        SceneObject& view = ui::scrollList(engine_, viewName, page, {0, 0}, shape.view,
                                           std::max(shape.view.y, rows * cell.y));
        theme.*names.page = &page;
        theme.*names.view = &view;
        return {view.scrollView()->content, columns, cell, static_cast<int>(count)};
    }

    // A choice: `item` takes the press, its mark (hidden) frames it.
    SceneObject& mark(SceneObject& item, Vec2 framed) {
        const Vec2 size{framed.x + 2 * kMarkMargin, framed.y + 2 * kMarkMargin};
        SceneObject& made =
            ui::picture(engine_, "Selected", item, art::UiPictures::selectionMark(size.x, size.y),
                        {0, 0}, size);
        // The mark covers its choice, so it must let presses through to the item below; the tick
        // needs the same.
        made.image()->raycastTarget = false;
        // A child of the mark, so it shows and hides with it. Its centre lies 20 inside the top
        // right corner and its half size is 26, so it sticks out by 6.
        SceneObject& tick = ui::picture(engine_, "Tick", made,
                                        catalog_.ui("icon/" + art::Icons::id(art::Icon::Tick)),
                                        {size.x / 2 - 20, size.y / 2 - 20}, {52, 52});
        tick.image()->raycastTarget = false;
        made.setActive(false);
        return made;
    }

    // Choice `index` of a grid: `picture` over `size` takes the press that calls `select`
    // with its index; its mark joins `marks`.
    SceneObject& choice(const Grid& grid, const std::string& name, int index,
                        engine::PicturePtr picture, Vec2 size, std::vector<SceneObject*>& marks,
                        void (ThemePanelScript::*select)(int), ThemePanelScript& theme) {
        SceneObject& item = ui::picture(engine_, name + std::to_string(index), *grid.content,
                                        std::move(picture), grid.at(index), size);
        item.addButton();
        // Appended without regard to `index`, so callers must create choices in ascending order
        // from 0 for the list and the indices to agree.
        marks.push_back(&mark(item, size));
        // Captured as a pointer so that the handler acts on the component itself; capturing
        // `theme` by value would copy it.
        ThemePanelScript* script = &theme;
        panel::onClick(&item, [script, select, index] { (script->*select)(index); });
        return item;
    }

    // A face set's plate shows its fan of four cards and its name, under the fan in a tall
    // cell or beside it in a wide one.
    void faces(const Grid& grid, bool nameBeside, ThemePanelScript& theme) {
        const auto& sets = catalog_.faceSets();
        const Vec2 plate{grid.cell.x - 30, grid.cell.y - 30};
        constexpr float kMargin = 40;
        // The fan keeps inside the plate however small the cells are.
        const float fit = std::min(
            1.0f, nameBeside ? (plate.y - kMargin) / kFanHeight : (plate.x - kMargin) / kFanWidth);
        const float fanWidth = kFanWidth * fit;
        const Vec2 fan = nameBeside ? Vec2{-plate.x / 2 + kMargin + fanWidth / 2, 0} : Vec2{0, 40};
        const float nameWidth = nameBeside ? plate.x - 3 * kMargin - fanWidth : plate.x - 20;
        const Vec2 name = nameBeside ? Vec2{plate.x / 2 - kMargin - nameWidth / 2, 0}
                                     : Vec2{0, -plate.y / 2 + 62};
        for (std::size_t i = 0; i < sets.size(); ++i) {
            SceneObject& item = choice(
                grid, "CardFace", static_cast<int>(i), art::UiPictures::panel(plate.x, plate.y),
                plate, theme.cardFaceSelections, &ThemePanelScript::CardFrontSelector, theme);
            for (std::size_t k = 0; k < kSampleValues.size(); ++k) {
                const float offset = (static_cast<float>(k) - 1.5f);
                SceneObject& card = ui::picture(
                    engine_, "Face", item, sets[i].card[kSampleValues[k]],
                    {fan.x + offset * kFanSpread * fit, fan.y - std::abs(offset) * 8 * fit},
                    kCard * fit);
                card.setLocalRotation(-offset * 8);
                card.image()->raycastTarget = false;
            }
            SceneObject& label =
                ui::label(engine_, "Name", item, sets[i].name, name, ui::kBodyText);
            label.setSize({nameWidth, ui::kBodyText * 1.4f});
            if (nameBeside) label.text()->setAlignment(engine::TextAlign::Left);
            // Drawn over the cards.
            item.find("Selected")->setAsLastSibling();
        }
    }

    void backs(const Grid& grid, ThemePanelScript& theme) {
        const auto& pictures = catalog_.cardBacks();
        // Backs need no plate: the picture itself, at card size, is the button.
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            choice(grid, "CardBack", static_cast<int>(i), pictures[i], kCard,
                   theme.cardBackSelections, &ThemePanelScript::CardBackSelector, theme);
        }
    }

    void backgrounds(const Grid& grid, const Shape& shape, ThemePanelScript& theme) {
        // Same index, same background choice in either orientation; just the picture's format
        // differs.
        const auto& pictures =
            shape.portrait ? catalog_.backgroundsPortrait() : catalog_.backgroundsLandscape();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            choice(grid, "Background", static_cast<int>(i), pictures[i], shape.backgroundThumb,
                   theme.backgroundSelections, &ThemePanelScript::BackgroundSelector, theme);
        }
    }

    // The mock table, laid out on a 1080 x 1920 (portrait) or 1920 x 1080 (landscape) table;
    // in portrait the preview fits the canvas to its width, which a 1080-wide table fills at
    // 16/9 of its size.
    std::unique_ptr<previewPanel> preview(SceneObject& theme, const Shape& shape,
                                          ThemePanelScript& script) {
        SceneObject& canvas = *theme.parent();
        SceneObject& root =
            ui::object(engine_, shape.portrait ? "PreviewPanelPortrait" : "PreviewPanelLandscape",
                       canvas, {0, 0}, {1920, 1920});
        // Just above its theme panel, under every panel opened over it.
        root.setSiblingIndex(theme.siblingIndex() + 1);
        ui::picture(engine_, "Backdrop", root, ui::solid({0.02f, 0.04f, 0.03f, 1}), {0, 0},
                    {8000, 8000});
        const float scale = shape.portrait ? 1920.0f / 1080.0f : 1.0f;
        const Vec2 table = shape.portrait ? Vec2{1080, 1920} : Vec2{1920, 1080};
        SceneObject& mock = ui::object(engine_, "Table", root, {0, 0}, table);
        mock.setLocalScale({scale, scale});

        auto made = std::make_unique<previewPanel>();
        // Taller and wider than the table so that a 9:21 screen still shows felt to its edges.
        constexpr float kFelt = 1.4f;
        made->PortraitBG =
            &ui::picture(engine_, "PortraitBG", mock, catalog_.backgroundsPortrait()[0], {0, 0},
                         {1080 * kFelt, 1920 * kFelt});
        made->LandscapeBG =
            &ui::picture(engine_, "LandscapeBG", mock, catalog_.backgroundsLandscape()[0], {0, 0},
                         {1920 * kFelt, 1080 * kFelt});
        const float top = table.y / 2;
        ui::label(engine_, "Title", mock, "Preview", {0, top - (shape.portrait ? 260 : 90)}, 60,
                  ui::kGold, true)
            .setSize({600, 90});

        const Vec2 card = shape.portrait ? Vec2{180, 252} : Vec2{170, 238};
        const float rowY = shape.portrait ? 260 : 210;
        const float spread = shape.portrait ? 150 : 200;
        for (std::size_t i = 0; i < made->FrontFacingCards.size(); ++i) {
            const float offset = static_cast<float>(i) - 2;
            SceneObject& face = ui::picture(engine_, "Face" + std::to_string(i), mock, nullptr,
                                            {offset * spread, rowY - std::abs(offset) * 40}, card);
            face.setLocalRotation(-offset * 4);
            made->FrontFacingCards[i] = &face;
        }
        const float pileY = shape.portrait ? -180 : -80;
        made->cardBack =
            &ui::picture(engine_, "CardBack", mock, nullptr, {-card.x * 0.75f, pileY}, card);
        ui::picture(engine_, "OpenPile", mock, art::UiPictures::slot(false),
                    {card.x * 0.75f, pileY}, card);

        const float buttonsY = shape.portrait ? -560 : -300;
        made->SetButton =
            &pill(mock, "SetButton", art::ButtonColor::Green, "Set", {-kPillSpread, buttonsY});
        made->CancelButton =
            &pill(mock, "CancelButton", art::ButtonColor::Grey, "Cancel", {kPillSpread, buttonsY});
        made->faceSets = &controller_.cardsFace;
        made->backPictures = &controller_.cardBack;
        made->backgroundPictures = &controller_.backgrounds;
        made->record = &controller_.gameTempValueSave;
        made->canvasReferenceScript = &canvases_;
        root.setActive(false);
        made->Start();
        script.PreviewPanel = &root;
        script.previewPanelScript = made.get();
        return made;
    }

    engine::Engine& engine_;
    const art::Catalog& catalog_;
    canvasReferences& canvases_;
    gameManagerScript& controller_;
};

}  // namespace

ThemePanels buildThemes(engine::Engine& engine, const art::Catalog& catalog, popUpsHandler& panels,
                        canvasReferences& canvases, gameManagerScript& controller) {
    Builder b(engine, catalog, canvases, controller);
    ThemePanels made;
    made.landscape = b.build(*panels.ThemesPanelLandscape, kLandscape);
    made.portrait = b.build(*panels.ThemesPanelPortrait, kPortrait);
    for (ThemePanel* each : {&made.landscape, &made.portrait})
        each->script->popUpsHandlerScript = &panels;
    panels.PreviewPanelLandscape = made.landscape.script->PreviewPanel;
    panels.PreviewPanelPortrait = made.portrait.script->PreviewPanel;
    panels.previewLandscapeScript = made.landscape.script->previewPanelScript;
    panels.previewPortraitScript = made.portrait.script->previewPanelScript;
    return made;
}

}  // namespace scene
