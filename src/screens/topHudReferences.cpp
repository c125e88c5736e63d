/*
 * Sends each clock or score string to both orientations' text objects without checking which bar
 * is active, so callers need not know the orientation.
 */
#include "screens/topHudReferences.h"

#include "screens/PanelObject.h"

void topHudReferences::SetTimerText(const std::string& timerTextString) {
    panel::setText(TimerLandscapeText, timerTextString);
    panel::setText(TimerPortraitText, timerTextString);
}

void topHudReferences::SetScoreText(const std::string& scoreTextString) {
    panel::setText(ScoreLandscapeText, scoreTextString);
    panel::setText(ScorePortraitText, scoreTextString);
}
