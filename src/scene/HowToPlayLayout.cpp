#include "scene/HowToPlayLayout.h"

#include <memory>

#include "art/HowToPlayPages.h"
#include "art/UiPictures.h"
#include "platform/Engine.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr float kTitleBand = 110;

struct Arrangement {
    Vec2 panel;
    float pictureY, pictureScale;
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
    const Vec2 half = a.panel * 0.5f;
    parts.panel->setSize(a.panel);
    parts.frame->setSize(a.panel);
    parts.frame->image()->setPicture(art::UiPictures::popupFrame(a.panel.x, a.panel.y, kTitleBand));
    parts.title->setLocalPosition({0, half.y - 72});
    parts.close->setLocalPosition(ui::closeCrossPlace(a.panel));
    parts.picture->setLocalPosition({0, a.pictureY});
    parts.picture->setSize(Vec2{art::HowToPlayPages::kPageWidth, art::HowToPlayPages::kPageHeight} *
                           a.pictureScale);
    parts.dots->setLocalPosition({0, a.dotsY});
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 at{side * a.rightArrow.x, a.rightArrow.y};
        SceneObject& area = *(side > 0 ? parts.rightArrow : parts.leftArrow);
        SceneObject& image = *(side > 0 ? parts.rightArrowImage : parts.leftArrowImage);
        area.setLocalPosition(at);
        area.setSize(a.arrowArea);
        image.setLocalPosition(at);
        image.setSize({a.arrowSize, a.arrowSize});
    }
    for (SceneObject* heading : parts.headings) {
        heading->setLocalPosition({0, a.headingY});
        heading->setSize({a.panel.x - 80, a.headingSize * 1.4f});
        heading->text()->setFontSize(a.headingSize);
    }
    for (SceneObject* body : parts.bodies) {
        body->setLocalPosition({0, a.bodyY});
        body->setSize({a.panel.x - 80, a.bodySize * 1.3f * 4});
        body->text()->setFontSize(a.bodySize);
    }
}

bool tall(const SceneObject& panel) {
    const SceneObject* canvas = panel.parent();
    return canvas != nullptr && canvas->size().y > canvas->size().x;
}

}  // namespace

void keepHowToPlayArranged(engine::Engine& engine, const HowToPlayParts& parts) {
    auto shown = std::make_shared<bool>(tall(*parts.panel));
    apply(parts, *shown ? kTall : kWide);
    // Only a change of shape lays the panel out again: setting the same places every frame
    // would count as a change and keep an idle window redrawing.
    engine.scheduler.addUpdate(parts.panel, [parts, shown] {
        const bool now = tall(*parts.panel);
        if (now == *shown) return;
        *shown = now;
        apply(parts, now ? kTall : kWide);
    });
}

}  // namespace scene
