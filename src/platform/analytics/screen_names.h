/*
 * Fixed texts that name screens in analytics events, held as inline constants so that the files
 * including them share one definition. Identifier and text are independent: renaming a constant
 * changes nothing in the data, while editing its text splits a screen's events between an old and
 * a new name.
 */
#pragma once

/// The names by which analytics knows the screens that several games have.
namespace zen::ScreenNames {

inline constexpr char Game[] = "Game_Screen";
inline constexpr char AppStart[] = "App_Start";
inline constexpr char Splash[] = "Splash_Screen";
inline constexpr char GameStart[] = "Game_Start";
// The text drops the identifier's last word, so look for "Game_End" in the events.
inline constexpr char GameEndScreen[] = "Game_End";
// At 24 characters this is one of the longest texts here. VantorAnalyticsTracker drops an event
// whose ScreenName exceeds 32 UTF-16 units, so a new name has to stay within that.
inline constexpr char DailyChallengeCalendar[] = "Daily_Challenge_Calendar";
inline constexpr char Notification[] = "Notification";
inline constexpr char Settings[] = "Settings";
inline constexpr char Tutorial[] = "Tutorial";
inline constexpr char TutorialPowerUp[] = "Tutorial_Power_Up";
inline constexpr char Stats[] = "Statistics";
inline constexpr char DailyChallengeTasks[] = "Daily_Challenge_Tasks";
inline constexpr char Lobby[] = "Lobby";
inline constexpr char GameInsights[] = "Game_Insights";
inline constexpr char LanguagePopup[] = "Language_Menu";
inline constexpr char DailyChallengeTutorial[] = "Daily_Challenge_Tutorial";
inline constexpr char IAPStore[] = "IAP_Store";
// The text is just "Map", unlike the identifier.
inline constexpr char ProgressionEventMap[] = "Map";
inline constexpr char AwardCollection[] = "Award_Collection";
inline constexpr char GameReset[] = "Game_Reset";
inline constexpr char GameEndOptions[] = "Game_End_Options";
inline constexpr char DailyBonus[] = "Daily_Bonus";
inline constexpr char ChooseLevel[] = "Choose_Level";
inline constexpr char NotEnoughVC[] = "Not_Enough_VC";
inline constexpr char UnlockPopup[] = "Unlock_Popup";
inline constexpr char DailyChallenge[] = "Daily_Challenge";
inline constexpr char Tasks[] = "Tasks";
inline constexpr char Customisation[] = "Customisation";
inline constexpr char GDPR[] = "GDPR";
inline constexpr char IDFA[] = "IDFA";
inline constexpr char AllowNotifications[] = "Allow_Notifications";
inline constexpr char RateUs[] = "Rate_Us";

}  // namespace zen::ScreenNames
