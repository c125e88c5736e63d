#pragma once
// The animator triggers that open and close each panel: the scene builds each panel's
// two clips under them and the popup handler fires them.

/// One panel's pair of triggers.
struct PanelTriggers {
    const char* open;
    const char* close;
};

namespace triggers {

inline constexpr PanelTriggers kNewGame{"newDealPanelOn", "newDealPanelOff"};
inline constexpr PanelTriggers kYouWin{"YouWinPanelOn", "YouWinPanelOff"};
inline constexpr PanelTriggers kYouLose{"YouLosePanelOn", "YouLosePanelOff"};
inline constexpr PanelTriggers kQuit{"quitPanelOn", "quitPanelOff"};
inline constexpr PanelTriggers kSettingsLandscape{"SettingsLandscapeOn", "SettingsLandscapeOff"};
inline constexpr PanelTriggers kSettingsPortrait{"SettingsPanelPortraitOn",
                                                 "SettingsPanelPortraitOff"};
inline constexpr PanelTriggers kThemesLandscape{"ThemePanelLandscapeOn", "ThemePanelLandscapeOff"};
inline constexpr PanelTriggers kThemesPortrait{"ThemePanelPortraitOn", "ThemePanelPortraitOff"};
inline constexpr PanelTriggers kStatistics{"StatisticsPanelOn", "StatisticsPanelOff"};
inline constexpr PanelTriggers kLayouts{"LayoutPanelOn", "LayoutPanelOff"};
inline constexpr PanelTriggers kRateUs{"RateUsOn", "RateUsOff"};
inline constexpr PanelTriggers kHowToPlay{"HowToPlayOn", "HowToPlayOff"};
inline constexpr PanelTriggers kDealNumber{"DealNumberOn", "DealNumberOff"};

}  // namespace triggers
