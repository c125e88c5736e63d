/*
 * Arranges the contents of the how-to-play panel for a tall or a wide canvas, using one fixed set
 * of measures for each. The shape callback picks the set and applies it to the objects the builder
 * made, changing their positions, sizes and font sizes but not their words or pictures. Positions
 * are set outright rather than shifted, so turning the screen back and forth does not add up
 * errors.
 */
#include "scene/HowToPlayLayout.h"

#include "art/HowToPlayPages.h"
#include "platform/SceneObject.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;

struct Arrangement {
    Vec2 panel;
    float pictureY, pictureScale;
    // In the wide set the arrows share the picture's y, 130; in the tall set they share the dots'
    // y, -60, and so stand on either side of the dots.
    Vec2 rightArrow;  // the left one mirrors it
    Vec2 arrowArea;
    float arrowSize;
    float dotsY;
    float headingY, headingSize;
    float bodyY, bodySize;
};

// Between the bars of a 16:9 landscape screen (1080 units tall, 270 of them bars).
constexpr Arrangement kWide{.panel = {kHowToPlayWidth, kHowToPlayHeight},
                            .pictureY = 130,
                            .pictureScale = 1,
                            .rightArrow = {420, 130},
                            .arrowArea = {ui::kTouchTarget, 200},
                            .arrowSize = 96,
                            .dotsY = -50,
                            .headingY = -105,
                            .headingSize = ui::kBodyText + 4,
                            .bodyY = -262,
                            .bodySize = ui::kBodyText - 2};
// As wide as a portrait screen allows (ui::canvasFit narrows it on a 9:21 phone), with
// height to spare.
constexpr Arrangement kTall{.panel = {1020, 1040},
                            .pictureY = 200,
                            .pictureScale = 1.35f,
                            .rightArrow = {330, -60},
                            .arrowArea = {200, ui::kTouchTarget},
                            .arrowSize = 110,
                            .dotsY = -60,
                            .headingY = -150,
                            .headingSize = 52,
                            .bodyY = -330,
                            .bodySize = ui::kBodyText};

void apply(const HowToPlayParts& parts, const Arrangement& a) {
    ui::resizePanel(*parts.panel, a.panel, *parts.close);
    parts.picture->setLocalPosition({0, a.pictureY});
    // One factor scales both sides, so the page keeps its proportions: 1 when wide, 1.35 when
    // tall.
    parts.picture->setSize(Vec2{art::HowToPlayPages::kPageWidth, art::HowToPlayPages::kPageHeight} *
                           a.pictureScale);
    parts.dots->setLocalPosition({0, a.dotsY});
    for (const float side : {-1.0f, 1.0f}) {
        // A side of -1 mirrors x only: {420, 130} gives the left arrow {-420, 130}.
        const Vec2 at{side * a.rightArrow.x, a.rightArrow.y};
        SceneObject& area = *(side > 0 ? parts.rightArrow : parts.leftArrow);
        SceneObject& image = *(side > 0 ? parts.rightArrowImage : parts.leftArrowImage);
        area.setLocalPosition(at);
        area.setSize(a.arrowArea);
        // The picture is not a child of its press area, so it has to be moved along with it here.
        image.setLocalPosition(at);
        image.setSize({a.arrowSize, a.arrowSize});
    }
    for (SceneObject* heading : parts.headings) {
        heading->setLocalPosition({0, a.headingY});
        // Leaves 40 units free on each side: the tall panel, 1020 wide, gives a heading 940 wide
        // and 52 * 1.4 = 72.8 high.
        heading->setSize({a.panel.x - 80, a.headingSize * 1.4f});
        heading->text()->setFontSize(a.headingSize);
    }
    for (SceneObject* body : parts.bodies) {
        body->setLocalPosition({0, a.bodyY});
        // Room for four lines at 1.3 times the font size, the length of the longest page text; a
        // longer text needs a larger factor.
        body->setSize({a.panel.x - 80, a.bodySize * 1.3f * 4});
        body->text()->setFontSize(a.bodySize);
    }
}

}  // namespace

void keepHowToPlayArranged(engine::Engine& engine, const HowToPlayParts& parts) {
    // The parts are captured by value, since the builder's own copy is a local that ends with its
    // function; the objects they point to must outlive the callback.
    ui::followCanvasShape(engine, *parts.panel,
                          [parts](bool tall) { apply(parts, tall ? kTall : kWide); });
}

}  // namespace scene
