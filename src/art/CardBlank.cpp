/*
 * Builds one rounded outline for both the paper fill and the edge stroke, so the two stay
 * concentric at their different insets.
 */
#include "art/CardBlank.h"

#include "art/ColorMath.h"

namespace art {

void CardBlank::addOutline(engine::Painter& painter, float inset) {
    // The radius shrinks with the inset: 0.75 gives 118.5 x 166.5 units with corners of 8.25.
    painter.roundedRect(inset, inset, kWidth - 2 * inset, kHeight - 2 * inset, kRadius - inset);
}

void CardBlank::paintPaper(engine::Painter& painter) {
    addOutline(painter, 0.5f);
    painter.fill(engine::Paint::linear({0, 0}, {kWidth * 0.35f, kHeight},
                                       {{0.0f, ColorMath::hex(0xfffefb)},
                                        {0.6f, ColorMath::hex(0xf8f6f0)},
                                        {1.0f, ColorMath::hex(0xeeebe2)}}));
}

void CardBlank::paintEdge(engine::Painter& painter) {
    addOutline(painter, 0.75f);
    painter.stroke(engine::Paint::solid(ColorMath::hex(0x8c877c, 0.9f)), 1.5f);
}

}  // namespace art
