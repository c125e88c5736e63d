#include "screens/topHudReferences.h"

#include "platform/SceneObject.h"

namespace {

void write(engine::SceneObject* object, const std::string& value) {
    if (object && object->text()) object->text()->setText(value);
}

}  // namespace

void topHudReferences::SetTimerText(const std::string& timerTextString) {
    write(TimerLandscapeText, timerTextString);
    write(TimerPortraitText, timerTextString);
}

void topHudReferences::SetScoreText(const std::string& scoreTextString) {
    write(ScoreLandscapeText, scoreTextString);
    write(ScorePortraitText, scoreTextString);
}
