#include "platform/Text.h"

namespace engine {

namespace {
// Assigns and reports a change only when the value differs, so that components that
// refresh a label every frame do not force a redraw.
template <class T>
bool assign(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}
}  // namespace

void Text::setText(std::string utf8) {
    if (assign(text_, std::move(utf8))) changed();
}
void Text::setFontSize(float size) {
    if (assign(fontSize_, size)) changed();
}
void Text::setColor(Color color) {
    if (assign(color_, color)) changed();
}
void Text::setAlignment(TextAlign alignment) {
    if (assign(alignment_, alignment)) changed();
}
void Text::setBold(bool bold) {
    if (assign(bold_, bold)) changed();
}
void Text::setEnabled(bool enabled) {
    if (assign(enabled_, enabled)) changed();
}

}  // namespace engine
