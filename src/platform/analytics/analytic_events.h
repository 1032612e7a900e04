/*
 * Holds event names as compile-time strings, so that callers share one spelling. Analytics passes
 * a name on to the trackers unchanged and checks it against no list, so a name missing here is
 * logged all the same. A few names also steer code: Analytics compares each event's name with
 * GameStart and GameEnded to open and close a round, and puts ScreenShown on the events of
 * LogScreenShown. The startup code picks others by the state of the install. Changing a value
 * therefore changes what the trackers receive, not just a label in the source.
 */
#pragma once

/// The names of the events that the platform and several games share. A mask has one place to fill with FormatMask.
namespace zen::AnalyticEvents {

// LogIfAppUpdated sends this when the current and the previous app version differ, with both
// versions in the payload.
inline constexpr char AppUpdate[] = "App_Update";
// LogAppStartTime sends one of these two per call, never both: the second at the first startup,
// this one at later ones. A count of all starts has to add them up.
inline constexpr char AppStartTime[] = "App_Start_Time";
inline constexpr char AppStartTimeFirst[] = "App_Start_Time_First";
inline constexpr char AppFirstOpen[] = "App_First_Open";
inline constexpr char AppReset[] = "App_Reset";
inline constexpr char SessionStart[] = "Session_Start";
inline constexpr char SessionEnd[] = "Session_End";
inline constexpr char SessionResume[] = "Session_Resume";
inline constexpr char AdManagerInitialized[] = "Ad_Manager_Initialized";
// The value has no underscores, unlike its neighbours. Trackers see it exactly as written, so
// tidying it would start a new event.
inline constexpr char RemoteConfigFetched[] = "RemoteConfigFetched";

// Log this through LogScreenShown, which also remembers the screen as the last one shown. Passing
// the name straight to LogEvent skips that step.
inline constexpr char ScreenShown[] = "Screen_Shown";
inline constexpr char ScreenInteraction[] = "Screen_Interaction";
inline constexpr char CurrencyTransaction[] = "Currency_Transaction";
inline constexpr char CurrencyBalance[] = "Currency_Balance";
inline constexpr char ItemTransaction[] = "Item_Transaction";

inline constexpr char AdCallInterstitial[] = "Ad_Call_Interstitial";
inline constexpr char AdCallRewarded[] = "Ad_Call_Rewarded";
inline constexpr char AdsDisabled[] = "Ads_Disabled";
inline constexpr char AdCheck[] = "Ad_Check";
// Each reason for a failed call has its own name, once for interstitials and once for rewarded
// ads. A new reason needs both names, and a total of failures has to sum over them.
inline constexpr char AdCallFailNoAdToShowInterstitial[] = "Ad_Call_Fail_NoAdToShow_Interstitial";
inline constexpr char AdCallFailNoAdToShowRewarded[] = "Ad_Call_Fail_NoAdToShow_Rewarded";
inline constexpr char AdCallFailStillLoadingInterstitial[] = "Ad_Call_Fail_StillLoading_Interstitial";
inline constexpr char AdCallFailStillLoadingRewarded[] = "Ad_Call_Fail_StillLoading_Rewarded";
inline constexpr char AdCallFailNotInitializedInterstitial[] = "Ad_Call_Fail_NotInitialized_Interstitial";
inline constexpr char AdCallFailNotInitializedRewarded[] = "Ad_Call_Fail_NotInitialized_Rewarded";
inline constexpr char AdCallFailNotEnabledInterstitial[] = "Ad_Call_Fail_NotEnabled_Interstitial";
inline constexpr char AdCallFailNotEnabledRewarded[] = "Ad_Call_Fail_NotEnabled_Rewarded";
inline constexpr char AdCallSuccessInterstitial[] = "Ad_Call_Success_Interstitial";
inline constexpr char AdCallSuccessRewarded[] = "Ad_Call_Success_Rewarded";
// Requests are named apart from calls: Ad_Request has its own success and failure names, so the
// two families can be counted separately.
inline constexpr char AdRequestInterstitial[] = "Ad_Request_Interstitial";
inline constexpr char AdRequestRewarded[] = "Ad_Request_Rewarded";
inline constexpr char AdRequestSuccessInterstitial[] = "Ad_Request_Success_Interstitial";
inline constexpr char AdRequestSuccessRewarded[] = "Ad_Request_Success_Rewarded";
inline constexpr char AdRequestFailedToLoadInterstitial[] = "Ad_Request_FailedToLoad_Interstitial";
inline constexpr char AdRequestFailedToLoadRewarded[] = "Ad_Request_FailedToLoad_Rewarded";
inline constexpr char AdFailedToDisplayInterstitial[] = "Ad_FailedToDisplay_Interstitial";
inline constexpr char AdFailedToDisplayRewarded[] = "Ad_FailedToDisplay_Rewarded";
inline constexpr char AdClickInterstitial[] = "Ad_Click_Interstitial";
// Native ads and banners have names for clicks and impressions only; the calls, requests and
// closings in this group are for interstitials and rewarded ads.
inline constexpr char AdClickNative[] = "Ad_Click_Native";
inline constexpr char AdClickBanner[] = "Ad_Click_Banner";
inline constexpr char AdClickRewarded[] = "Ad_Click_Rewarded";
inline constexpr char AdImpressionInterstitial[] = "Ad_Impression_Interstitial";
inline constexpr char AdImpressionBanner[] = "Ad_Impression_Banner";
inline constexpr char AdImpressionNative[] = "Ad_Impression_Native";
inline constexpr char AdImpressionRewarded[] = "Ad_Impression_Rewarded";
// This name carries no ad format, unlike the four impression names above it.
inline constexpr char AdImpression[] = "Ad_Impression";
inline constexpr char AdCloseInterstitial[] = "Ad_Close_Interstitial";
inline constexpr char AdCloseRewarded[] = "Ad_Close_Rewarded";
inline constexpr char AdExpiredInterstitial[] = "Ad_Expired_Interstitial";
inline constexpr char AdExpiredRewarded[] = "Ad_Expired_Rewarded";
inline constexpr char AdBlockerClick[] = "Ad_Blocker_Click";

inline constexpr char NewGameStartAll[] = "NewGameStart_All";
inline constexpr char TutorialStart[] = "Tutorial_Start";
// Analytics compares names by value with this one. A match creates a new round id before the event
// is stamped, so the event itself already carries it. That holds for a plain LogEvent with this
// name as well as for LogGameStart.
inline constexpr char GameStart[] = "Game_Start";
inline constexpr char GamePause[] = "Game_Pause";
// A restart, pause or resume leaves the round id alone: events after it keep the id that the last
// Game_Start made.
inline constexpr char GameRestart[] = "Game_Restart";
inline constexpr char GameResume[] = "Game_Resume";
// Filled with 10, this gives "GameCount_Over10". LogEvent does not fill masks, so one passed as it
// stands would be logged with its braces.
inline constexpr char GameCountOverMask[] = "GameCount_Over{0}";
// Losing does not close the round by itself; the id stays until Game_End is logged.
inline constexpr char GameLost[] = "Game_Lost";
// The value is "Game_End", not "Game_Ended". The event still carries the id of its round, which is
// cleared right after the stamping.
inline constexpr char GameEnded[] = "Game_End";
// Filling this with "All" would give the same name as GameWonAll, and the two could no longer be
// told apart.
inline constexpr char GameWonMask[] = "GameWon_{0}";
inline constexpr char GameWonAll[] = "GameWon_All";
// The constant speaks of wins but the value of completion: filled with 5, it becomes
// "GameComplete_5".
inline constexpr char GameWonCountMask[] = "GameComplete_{0}";

inline constexpr char SettingsOpen[] = "Settings_Open";
inline constexpr char SettingsStats[] = "Settings_Stats";
// The state is part of the name here, so a switch needs a pair of events instead of one with an
// argument.
inline constexpr char SettingsMusicOn[] = "Settings_MusicOn";
inline constexpr char SettingsMusicOff[] = "Settings_MusicOff";
inline constexpr char SettingsSoundOn[] = "Settings_SoundOn";
inline constexpr char SettingsSoundOff[] = "Settings_SoundOff";
inline constexpr char SettingsChange[] = "Settings_Change";
inline constexpr char SettingsClose[] = "Settings_Close";

inline constexpr char StoreOpen[] = "Store_Open";
inline constexpr char StoreProductPurchaseStarted[] = "Store_Product_Purchase_Started";
inline constexpr char StoreProductPurchaseSuccess[] = "Store_Product_Purchase_Success";
inline constexpr char StoreProductPurchaseFailure[] = "Store_Product_Purchase_Failure";
inline constexpr char HintClick[] = "Hint_Click";

inline constexpr char GDPRConsent[] = "GDPR_Consent";
inline constexpr char GDPRView[] = "GDPR_View";
inline constexpr char RateUsShow[] = "RateUs_Show";
inline constexpr char RateUsYes[] = "RateUs_Yes";
inline constexpr char RateUsNo[] = "RateUs_No";
inline constexpr char RateUsClose[] = "RateUs_Close";

inline constexpr char InviteMail[] = "Invite_Mail";
inline constexpr char InviteMessage[] = "Invite_Message";
inline constexpr char InviteFacebookShare[] = "Invite_Facebook_Share";
inline constexpr char InviteFacebookMessenger[] = "Invite_Facebook_Messenger";
inline constexpr char InvitePasteboard[] = "Invite_Pasteboard";
inline constexpr char InviteWhatsApp[] = "Invite_WhatsApp";
inline constexpr char InviteOther[] = "Invite_Other";

inline constexpr char PushNotificationPermissionAuthorized[] = "PushNotification_Permission_Authorized";
inline constexpr char PushNotificationPermissionDenied[] = "PushNotification_Permission_Denied";
inline constexpr char PushNotificationOpened[] = "PushNotification_Opened";
inline constexpr char PushNotificationReceived[] = "PushNotification_Received";
// LogAdTrackingStatus sends one of these two at the first startup: this one when the device's
// advertising id is empty or equals ZeroIDFA, the next one otherwise.
inline constexpr char AdTrackingOff[] = "LAT";
inline constexpr char AdTrackingOn[] = "NOT_LAT";
inline constexpr char ATTFlowAppStart[] = "ATT_Flow_AppStart";
inline constexpr char ATTFlowTriggered[] = "ATT_Flow_Triggered";

inline constexpr char IAPInitSuccess[] = "IAP_Init_Success";
inline constexpr char IAPInitFailed[] = "IAP_Init_Failed";
inline constexpr char IAPMakePurchase[] = "IAP_Make_Purchase";
inline constexpr char IAPProcessPurchase[] = "IAP_Process_Purchase";
inline constexpr char IAPPurchaseFailed[] = "IAP_Purchase_Failed";
inline constexpr char SigninStarted[] = "Signin_Started";
inline constexpr char SigninSuccess[] = "Signin_Success";
inline constexpr char SigninFailure[] = "Signin_Failure";
inline constexpr char SignoutStarted[] = "Signout_Started";
inline constexpr char SignoutSuccess[] = "Signout_Success";
inline constexpr char SignoutFailure[] = "Signout_Failure";

inline constexpr char InstallCallCompleted[] = "Install_Call_Completed";
inline constexpr char InstallInitCallCompleted[] = "Install_Init_Call_Completed";
inline constexpr char InitCallCompleted[] = "Init_Call_Completed";
inline constexpr char GSRequestCompleted[] = "GS_Request_Completed";
// Look for this event under "AF_Conversion_Data", since the value differs from the name of the
// constant.
inline constexpr char AttributionConversionData[] = "AF_Conversion_Data";

// Returns string literals, so the pointer stays valid and nobody frees it. The capitals match the
// endings of names such as "Settings_MusicOn".
constexpr const char* BoolToString(bool flag) { return flag ? "On" : "Off"; }

}  // namespace zen::AnalyticEvents
