#pragma once
// Small helpers the UI builders share: labelled buttons, texts and pictures placed in
// canvas units, and pinning an object to an edge of its canvas (the engine has no
// anchors, and the bars must hug the screen's edge at any aspect ratio).

#include <functional>
#include <string>

#include "art/UiPictures.h"
#include "platform/Painter.h"
#include "platform/Picture.h"
#include "platform/Vec2.h"

namespace art {
class Catalog;
}
namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace scene::ui {

/// Sizes in canvas units that a phone's hand and eye need. The canvases show about 1080
/// units across the short side of the screen, so at 360x640 three units make a pixel: a
/// target of 150 units is 50 px (the platforms ask for 48 dp), a text of 38 units 12.7 px.
/// Panels are fitted into narrower screens (ui::canvasFit) and keep these above the minimums
/// there too.
inline constexpr float kTouchTarget = 150;  ///< the smallest side of a press area
inline constexpr float kSmallestText = 38;  ///< captions and small print
inline constexpr float kBodyText = 44;      ///< labels and body text
inline constexpr float kClockText = 64;     ///< the clock and the score
/// A pill button's height at which its caption (0.38 of it) reads as body text.
inline constexpr float kPillHeight = 116;

/// Text colours that read on the dark panels and bars.
inline constexpr engine::Color kLight{0.96f, 0.94f, 0.88f, 1};
inline constexpr engine::Color kGold{1.0f, 0.84f, 0.42f, 1};
inline constexpr engine::Color kMuted{0.78f, 0.80f, 0.76f, 1};

/// A new object `name` under `parent` at `position` with rectangle `size`.
engine::SceneObject& object(engine::Engine& engine, const std::string& name,
                            engine::SceneObject& parent, engine::Vec2 position, engine::Vec2 size);
/// An object showing `picture` stretched over `size`.
engine::SceneObject& picture(engine::Engine& engine, const std::string& name,
                             engine::SceneObject& parent, engine::PicturePtr picture,
                             engine::Vec2 position, engine::Vec2 size);
/// A text object; the text never takes presses.
engine::SceneObject& label(engine::Engine& engine, const std::string& name,
                           engine::SceneObject& parent, const std::string& text,
                           engine::Vec2 position, float fontSize, engine::Color color = kLight,
                           bool bold = false);
/// A pill button with a centred caption (child "Label").
engine::SceneObject& button(engine::Engine& engine, const std::string& name,
                            engine::SceneObject& parent, art::ButtonColor color,
                            const std::string& caption, engine::Vec2 position,
                            engine::Vec2 size = {300, 96});
/// A panel's action (New Deal, Submit, Update): a pill a full finger tall, so its picture is
/// its press area, with its caption at body size whatever its width.
engine::SceneObject& actionButton(engine::Engine& engine, const std::string& name,
                                  engine::SceneObject& parent, art::ButtonColor color,
                                  const std::string& caption, engine::Vec2 position,
                                  float width = 420);
/// Where a panel `panelHeight` tall centres its row of action buttons: a margin above its foot.
float actionRowY(float panelHeight);
/// Two action buttons of the default width abreast: their middles this far either side.
inline constexpr float kActionPairX = 225;
/// A round icon button (the close cross, the bar's buttons) with an optional caption below.
engine::SceneObject& iconButton(engine::Engine& engine, const std::string& name,
                                engine::SceneObject& parent, engine::PicturePtr icon,
                                engine::Vec2 position, float size, const std::string& caption = {});
/// Grows `button`'s press area to at least kTouchTarget each way, about its picture.
void growToTouchTarget(engine::SceneObject& button);
/// Where a panel `panelSize` large keeps its close cross: in its top-right corner.
engine::Vec2 closeCrossPlace(engine::Vec2 panelSize);
/// The close cross of `panel`, at closeCrossPlace of its present size.
engine::SceneObject& closeCross(engine::Engine& engine, const art::Catalog& catalog,
                                const std::string& name, engine::SceneObject& panel);
/// A scroll view `viewSize` large showing a content object `contentHeight` tall, scrolled to
/// its top; it takes no drags until its panel is fully open. Returns the view (its
/// scrollView()->content is the content).
engine::SceneObject& scrollList(engine::Engine& engine, const std::string& name,
                                engine::SceneObject& parent, engine::Vec2 position,
                                engine::Vec2 viewSize, float contentHeight);
/// A plain rectangle of one colour (the dimming behind a panel).
engine::PicturePtr solid(engine::Color color);

/// The scale at which `panel` (laid out at its rectangle's size, centred on its root canvas)
/// fits inside that canvas with a small margin: 1 where it fits, less on a narrower or
/// shorter screen than it was laid out for.
float canvasFit(const engine::SceneObject& panel);
/// Keeps `panel` at canvasFit while it is up and no clip of its own animator runs (its
/// clips scale it through canvasFit themselves).
void keepFitted(engine::Engine& engine, engine::SceneObject& panel);

/// Calls `arrange(tall)` for the shape of `panel`'s canvas now (tall: taller than wide, a
/// phone held upright), and again each time the canvas turns from wide to tall or back (only then:
/// laying a panel out again every frame would keep an idle window redrawing).
void followCanvasShape(engine::Engine& engine, engine::SceneObject& panel,
                       std::function<void(bool tall)> arrange);
/// Gives a framed and titled panel (its children "Frame" and "Title") the size `size`; its
/// close cross `cross` keeps its corner.
void resizePanel(engine::SceneObject& panel, engine::Vec2 size, engine::SceneObject& cross);

enum class Edge { Top, Bottom };
/// Keeps `object` (a child of a root canvas) `inset` canvas units inside that edge of
/// its canvas, following screen and weight changes; it only moves when the edge does.
void pinToEdge(engine::Engine& engine, engine::SceneObject& object, Edge edge, float inset);

}  // namespace scene::ui
