#pragma once
// A pressable object. Input clicks it only when it is enabled and interactable and its
// object is active in the hierarchy; click() itself runs the handlers unconditionally.
// A button may ask a press to wait (waitWhile): Input then keeps the press and clicks the
// button once the wait is over (see Input).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Part.h"
#include "platform/Vec2.h"

namespace engine {

class Button : public Part {
  public:
    using Handler = std::function<void()>;

    /// Adds a click handler; returns its id for removeListener. Handlers run in adding order.
    int addListener(Handler handler);
    /// Removes the handler with that id (no-op when unknown).
    void removeListener(int id);
    void removeAllListeners();
    std::size_t listenerCount() const { return handlers_.size(); }
    /// Runs every handler present when the click started; handlers may add or remove handlers.
    void click();

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// A non-interactable button swallows presses without clicking (and is drawn dimmed).
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    /// The rectangle, in its object's local units, that takes presses: the object's own
    /// rectangle, grown to the hit area when one is set (a small cross or switch still gets
    /// a target a finger can hit, as on the phones' own controls).
    void setHitArea(Vec2 size, Vec2 centre = {});
    LocalRect pressArea(Vec2 objectSize) const;

    /// What a screen reader calls a button that shows no caption of its own (a close cross,
    /// an arrow); empty: its caption, or its name, says it.
    void setSpokenName(std::string name) { spokenName_ = std::move(name); }
    const std::string& spokenName() const { return spokenName_; }

    /// While `waits` returns true, a press on the button is kept for later rather than
    /// clicked or refused, whether the button is on or off at the moment (empty: presses
    /// never wait).
    void waitWhile(std::function<bool()> waits) { waits_ = std::move(waits); }
    /// True when a press made now would have to wait.
    bool pressWaits() const { return waits_ && waits_(); }

    /// A copy for a cloned object: the same switches, no handlers and no wait (both belong
    /// to the code that registered them, as with an editor engine's runtime listeners).
    Button cloneWithoutHandlers() const;

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    std::function<bool()> waits_;
    int nextId_ = 1;
    bool enabled_ = true;
    bool interactable_ = true;
    Vec2 hitSize_{};
    Vec2 hitCentre_{};
    std::string spokenName_;
};

}  // namespace engine
