/*
 * Keeps the typed deal number as a string of digits, which the keypad handlers change and
 * showTyped() displays. play() parses it and hands the number to the game manager, hiding the
 * panel and the New Game popup only once the deal is accepted.
 */
#include "screens/DealNumberPop.h"

#include "controller/gameManagerScript.h"
#include "platform/SceneObject.h"
#include "records/GameValues.h"
#include "rules/DealNumber.h"
#include "rules/LayoutCatalog.h"
#include "screens/PanelObject.h"
#include "screens/PanelTriggers.h"

void DealNumberPop::Start() {
    for (int digit = 0; digit < 10; ++digit)
        panel::onClick(DigitButtons[digit], [this, digit] { type(digit); });
    panel::onClick(DeleteButton, [this] { erase(); });
    panel::onClick(PlayButton, [this] { play(); });
    panel::onClick(CloseButton, [this] { close(); });
}

void DealNumberPop::open() {
    typed_.clear();
    showTyped();
    const layouts::LayoutData* layout =
        gameValues ? layouts::layoutByNumber(gameValues->layout) : nullptr;
    panel::setText(LayoutText, layout ? "Dealt as " + std::string(layout->name) : std::string{});
    panel::open(panel, triggers::kDealNumber.open, triggers::kDealNumber.close);
}

void DealNumberPop::close() {
    panel::close(panel, triggers::kDealNumber.close, triggers::kDealNumber.open);
}

void DealNumberPop::type(int digit) {
    // Further digits are dropped silently; nine at most keep the number within 999999999, which
    // fits 32 bits.
    if (typed_.size() >= kMostDigits || digit < 0 || digit > 9) return;
    typed_ += static_cast<char>('0' + digit);
    showTyped();
}

void DealNumberPop::erase() {
    if (!typed_.empty()) typed_.pop_back();
    showTyped();
}

void DealNumberPop::play() {
    const std::optional<std::uint32_t> number = DealNumber::parse(typed_);
    if (!number) {
        // Written directly, because showTyped() would replace it with the prompt once typed_ is
        // empty. The next digit or erase overwrites it.
        panel::setText(NumberText, "A number from 1 to 999999999");
        typed_.clear();
        return;
    }
    // When the deal is refused, the panel stays up with its digits.
    if (!GameManager || !GameManager->PlayDealNumber(*number)) return;
    // The deal's own cards take over the screen, as after New Deal.
    panel::hide(panel);
    panel::hide(NewGamePop);
}

void DealNumberPop::OpenedFromAnimator() {
    panel::stopAnimator(panel);
}

void DealNumberPop::ClosedFromAnimator() {
    panel::hide(panel);
}

void DealNumberPop::showTyped() {
    panel::setText(NumberText, typed_.empty() ? "Type a deal number" : typed_);
}
