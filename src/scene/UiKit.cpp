/*
 * Makes the scene's UI objects in layers: a bare placed object gains a picture or text, and
 * buttons, icon buttons and scroll lists are put together from those pieces. The helpers hand back
 * references to objects created in the engine's scene, so callers go on adjusting them, and child
 * names such as "Label", "Frame" and "Title" are how later calls find the parts again. The layout
 * half works from canvas and panel sizes, with y growing upwards from the centre. Its followers
 * register scheduler updates that compare with the present state before writing, so a still screen
 * stays unchanged.
 */
#include "scene/UiKit.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "art/Catalog.h"
#include "art/Icons.h"
#include "platform/Engine.h"

namespace scene::ui {

namespace {

// Looks at the direct parent, while canvasFit climbs to the root, so the panel has to sit right on
// its canvas. A square canvas or a missing parent counts as wide.
bool onTallCanvas(const engine::SceneObject& panel) {
    const engine::SceneObject* canvas = panel.parent();
    return canvas != nullptr && canvas->size().y > canvas->size().x;
}

}  // namespace

engine::SceneObject& object(engine::Engine& engine, const std::string& name,
                            engine::SceneObject& parent, engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& made = engine.scene.create(name, &parent);
    made.setLocalPosition(position);
    made.setSize(size);
    return made;
}

engine::SceneObject& scrollList(engine::Engine& engine, const std::string& name,
                                engine::SceneObject& parent, engine::Vec2 position,
                                engine::Vec2 viewSize, float contentHeight) {
    engine::SceneObject& view = object(engine, name, parent, position, viewSize);
    engine::ScrollView& scroll = view.addScrollView();
    scroll.content = &object(engine, "Content", view, {0, 0}, {viewSize.x, contentHeight});
    // Nothing in this helper switches it on again; that falls to the code that opens the panel.
    scroll.enabled = false;
    // Set once the content is in place, as a normalized position is relative to the content's
    // height; 1 is the top.
    scroll.setVerticalNormalizedPosition(1);
    return view;
}

engine::SceneObject& picture(engine::Engine& engine, const std::string& name,
                             engine::SceneObject& parent, engine::PicturePtr pictureOf,
                             engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& made = object(engine, name, parent, position, size);
    // Callers may pass null for a picture chosen later, as the theme preview does for its card
    // faces.
    made.addImage().setPicture(std::move(pictureOf));
    return made;
}

engine::SceneObject& label(engine::Engine& engine, const std::string& name,
                           engine::SceneObject& parent, const std::string& text,
                           engine::Vec2 position, float fontSize, engine::Color color, bool bold) {
    // Wide enough for a row of the win panel; the text is centred in it.
    engine::SceneObject& made = object(engine, name, parent, position, {700, fontSize * 1.4f});
    engine::Text& part = made.addText();
    part.setText(text);
    part.setFontSize(fontSize);
    part.setColor(color);
    part.setBold(bold);
    return made;
}

engine::SceneObject& button(engine::Engine& engine, const std::string& name,
                            engine::SceneObject& parent, art::ButtonColor color,
                            const std::string& caption, engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& made = picture(
        engine, name, parent, art::UiPictures::button(color, size.x, size.y), position, size);
    made.addButton();
    // The caption scales with the button's height: a 116-unit pill gets 116 * 0.38, about 44
    // units, which matches kBodyText.
    engine::SceneObject& text =
        label(engine, "Label", made, caption, {0, 0}, size.y * 0.38f, kLight, true);
    // Replaces the label's default 700-unit box, so the text is centred within the button's own
    // rectangle.
    text.setSize({size.x, size.y});
    return made;
}

void growToTouchTarget(engine::SceneObject& button) {
    const engine::Vec2 size = button.size();
    // The button part must already exist, and the size is read once, so call this after the final
    // resize. A 340 x 116 pill keeps its picture and takes presses over 340 x 150.
    button.button()->setHitArea({std::max(size.x, kTouchTarget), std::max(size.y, kTouchTarget)});
}

engine::SceneObject& actionButton(engine::Engine& engine, const std::string& name,
                                  engine::SceneObject& parent, art::ButtonColor color,
                                  const std::string& caption, engine::Vec2 position, float width) {
    engine::SceneObject& made =
        button(engine, name, parent, color, caption, position, {width, kTouchTarget});
    // At this height button() would give the caption 150 * 0.38 = 57 units; it is brought down to
    // 50 here.
    made.find("Label")->text()->setFontSize(kBodyText + 6);
    return made;
}

float actionRowY(float panelHeight) {
    constexpr float kFootMargin = 40;
    // For a panel 1040 tall this is -520 + 40 + 75 = -405, which leaves the button's lower edge 40
    // units above the foot.
    return -panelHeight / 2 + kFootMargin + kTouchTarget / 2;
}

engine::Vec2 closeCrossPlace(engine::Vec2 panelSize) {
    // On an 1860 x 1040 panel the centre is (866, 462); the 76-unit cross then ends 26 units from
    // the right edge and 20 from the top.
    return {panelSize.x / 2 - 64, panelSize.y / 2 - 58};
}

engine::SceneObject& closeCross(engine::Engine& engine, const art::Catalog& catalog,
                                const std::string& name, engine::SceneObject& panel) {
    engine::SceneObject& cross =
        iconButton(engine, name, panel, catalog.ui("icon/" + art::Icons::id(art::Icon::Close)),
                   closeCrossPlace(panel.size()), 76);
    // The cross has an icon and no caption, so its name has to be given separately.
    cross.button()->setSpokenName("Close");
    return cross;
}

engine::SceneObject& iconButton(engine::Engine& engine, const std::string& name,
                                engine::SceneObject& parent, engine::PicturePtr icon,
                                engine::Vec2 position, float size, const std::string& caption) {
    engine::SceneObject& made =
        picture(engine, name, parent, art::UiPictures::button(art::ButtonColor::Grey, size, size),
                position, {size, size});
    made.addButton();
    engine::SceneObject& glyph =
        picture(engine, "Icon", made, std::move(icon), {0, 0}, {size * 0.62f, size * 0.62f});
    // The glyph is part of the button's face: presses on it belong to the button.
    glyph.image()->raycastTarget = false;
    if (caption.empty()) {
        made.button()->setHitArea({kTouchTarget, kTouchTarget});
        return made;
    }
    // The caption belongs to the button: a press on it, or about it, presses the button.
    const float captionHeight = kBodyText + 6;
    // With size 76 the caption is 50 tall and centred at -38 - 25 - 2 = -65, two units below the
    // picture.
    const float captionY = -size * 0.5f - captionHeight / 2 - 2;
    label(engine, "Label", made, caption, {0, captionY}, kBodyText, kMuted)
        .setSize({std::max(size * 1.8f, kTouchTarget), captionHeight});
    const float top = std::max(size / 2, kTouchTarget / 2);
    const float bottom = captionY - captionHeight / 2;
    // One rectangle covers picture and caption, so its centre moves off the button's. For size 76,
    // top is 75 and bottom -90, giving a height of 165 centred at -7.5.
    made.button()->setHitArea({kTouchTarget, top - bottom}, {0, (top + bottom) / 2});
    return made;
}

engine::PicturePtr solid(engine::Color color) {
    char key[64];
    std::snprintf(key, sizeof key, "solid/%.2f,%.2f,%.2f,%.2f", color.r, color.g, color.b, color.a);
    auto made = std::make_shared<engine::Picture>();
    made->key = key;
    made->width = 16;
    made->height = 16;
    // The colour is captured by value because the picture can be drawn long after this call
    // returns.
    made->draw = [color](engine::Painter& painter) {
        painter.rect(0, 0, 16, 16);
        painter.fill(engine::Paint::solid(color));
    };
    // One colour to the edges: a few pixels magnified show it exactly, however large.
    made->opaque = color.a >= 1;
    made->rasterDensity = 1.0f / 64;
    made->plain = color;
    return made;
}

float canvasFit(const engine::SceneObject& panel) {
    const engine::SceneObject* canvas = panel.parent();
    while (canvas && canvas->parent()) canvas = canvas->parent();
    const engine::Vec2 size = panel.size();
    // Guards the divisions below; a panel without a canvas or without a positive size stays at
    // full scale.
    if (!canvas || size.x <= 0 || size.y <= 0) return 1;
    constexpr float kShare = 0.97f;  // of the canvas's width and height at most
    // The tighter direction decides: a 1020 x 1560 panel on a 900 x 1920 canvas gets 0.97 * 900 /
    // 1020, about 0.86. The leading 1 stops small panels from being enlarged.
    return std::min({1.0f, kShare * canvas->size().x / size.x, kShare * canvas->size().y / size.y});
}

void keepFitted(engine::Engine& engine, engine::SceneObject& panel) {
    engine::SceneObject* fitted = &panel;
    engine.scheduler.addUpdate(fitted, [fitted] {
        if (!fitted->activeInHierarchy()) return;
        // An enabled animator owns the scale; writing it here as well would fight the running
        // clip.
        if (const engine::Animator* clips = fitted->animator(); clips && clips->enabled) return;
        const float fit = canvasFit(*fitted);
        // An unchanged scale set again would still count as a change and keep an idle
        // window redrawing.
        if (fitted->localScale().x != fit || fitted->localScale().y != fit)
            fitted->setLocalScale({fit, fit});
    });
}

void followCanvasShape(engine::Engine& engine, engine::SceneObject& panel,
                       std::function<void(bool tall)> arrange) {
    engine::SceneObject* watched = &panel;
    // Held through a shared pointer because the lambda's own captures are const, and copies of the
    // callback must agree on the last shape.
    auto shownTall = std::make_shared<bool>(onTallCanvas(panel));
    // Has to run before the next statement moves `arrange` away. The callback is kept for later
    // turns, so whatever it captures must live as long as the update.
    arrange(*shownTall);
    engine.scheduler.addUpdate(watched, [watched, shownTall, arrange = std::move(arrange)] {
        const bool tall = onTallCanvas(*watched);
        if (tall == *shownTall) return;
        *shownTall = tall;
        arrange(tall);
    });
}

// Frame and title are optional, and other children stay where they are, for the caller to arrange.
void resizePanel(engine::SceneObject& panel, engine::Vec2 size, engine::SceneObject& cross) {
    panel.setSize(size);
    if (engine::SceneObject* frame = panel.find("Frame"); frame && frame->image()) {
        frame->setSize(size);
        // Made anew for the size, since setSize alone would stretch the old frame's picture.
        frame->image()->setPicture(art::UiPictures::popupFrame(size.x, size.y));
    }
    if (engine::SceneObject* title = panel.find("Title")) {
        title->setLocalPosition({0, size.y / 2 - 72});
        title->setSize({size.x - 200, title->size().y});
    }
    cross.setLocalPosition(closeCrossPlace(size));
}

void pinToEdge(engine::Engine& engine, engine::SceneObject& target, Edge edge, float inset) {
    engine::SceneObject* pinned = &target;
    engine.scheduler.addUpdate(pinned, [pinned, edge, inset] {
        engine::SceneObject* canvas = pinned->parent();
        if (!canvas) return;
        const float half = canvas->size().y / 2;
        const float y = edge == Edge::Top ? half - inset : -half + inset;
        // Read afresh so that x stays free for other code to change; this update governs y alone.
        const engine::Vec2 at = pinned->localPosition();
        // Setting an unchanged position would still count as a change and keep an idle
        // window redrawing.
        if (at.y != y) pinned->setLocalPosition({at.x, y});
    });
    // Places the target at once instead of waiting for the first update. On a canvas 1920 tall
    // with inset 100, Top gives 860 and Bottom -860; without a parent the half height counts as 0
    // until one exists.
    const float half = target.parent() ? target.parent()->size().y / 2 : 0;
    target.setLocalPosition(
        {target.localPosition().x, edge == Edge::Top ? half - inset : -half + inset});
}

}  // namespace scene::ui
