/*
 * Names each event as a compile-time string, so that callers share one spelling instead of typing
 * the text themselves. Plain names can be logged as they stand, while a name with a "%" is a
 * pattern whose mark has to be replaced by a number first. The two arrays at the end gather
 * related names into ordered lists, so that one can be picked by index. The views point at string
 * literals, which live as long as the program, so a view can be kept or copied freely.
 */
#pragma once

#include <array>
#include <string_view>

/// The block puzzle's event names. A "%" in a name stands for a count or a step number.
namespace zen::BlockPuzzle::KerrowaAnalyticEvents {

inline constexpr std::string_view TutorialStart = "Tutorial_Start";
// The mark stands inside the name, not at its end, so it has to be replaced in place: step 3 gives
// "Tutorial3_Complete". Appending the number would leave the mark in the text.
inline constexpr std::string_view TutorialStepComplete = "Tutorial%_Complete";
inline constexpr std::string_view TutorialSkipped = "Tutorial_Skipped";
inline constexpr std::string_view GameStart = "Game_Start";
// A separate event from the plain one above, not a variant spelling of it: for 5 this becomes
// "Game_Start5", while the plain name carries no number.
inline constexpr std::string_view GameStartX = "Game_Start%";
inline constexpr std::string_view BankCompleteX = "Bank_Complete%";
inline constexpr std::string_view ShapePlacedX = "Shape_Placed%";
inline constexpr std::string_view BlocksClearedX = "Blocks_Cleared%";
inline constexpr std::string_view GameEnd = "Game_End";
inline constexpr std::string_view GameEndX = "Game_End%";
inline constexpr std::string_view GameRestart = "Game_Restart";
inline constexpr std::string_view HighScoreBeaten = "High_Score_Beaten";
inline constexpr std::string_view GameEndAnimation = "Game_End_Animation";
inline constexpr std::string_view GameEndScreen = "Game_End_Screen";
inline constexpr std::string_view HighScoreCleared = "High_Score_Cleared";
inline constexpr std::string_view TutorialReplayed = "Tutorial_Replayed";
inline constexpr std::string_view GameEndAnimationStart = "Game_End_Animation_Start";
inline constexpr std::string_view GameEndAnimationFinish = "Game_End_Animation_Finish";
inline constexpr std::string_view GameContinue = "Game_Continue";
inline constexpr std::string_view AdCallCoolDownBlock = "Ad_Call_CoolDownBlock";
// The score is part of the literal name and there is no mark to fill. Another threshold needs a
// constant of its own and a place in ScoreEvents.
inline constexpr std::string_view ScoreReached250 = "ScoreReached_250";
inline constexpr std::string_view ScoreReached500 = "ScoreReached_500";
inline constexpr std::string_view ScoreReached1000 = "ScoreReached_1000";
inline constexpr std::string_view ScoreReached1500 = "ScoreReached_1500";
inline constexpr std::string_view ScoreReached2000 = "ScoreReached_2000";
inline constexpr std::string_view FreezeOnTutorial = "Freeze_On_Tutorial";
inline constexpr std::string_view LanguageMenu = "Language_Menu";
inline constexpr std::string_view LanguageSelected = "Language_Selected";
inline constexpr std::string_view Lobby = "Lobby";
inline constexpr std::string_view GameStartFromLobby = "Game_Start_FromLobby";
inline constexpr std::string_view GameContinueFromLobby = "Game_Continue_FromLobby";
inline constexpr std::string_view DailyChallengeStartFromLobby = "DailyChallenge_Start_FromLobby";
inline constexpr std::string_view DailyChallengeContinueFromLobby = "DailyChallenge_Continue_FromLobby";
inline constexpr std::string_view DailyChallengeStart = "DailyChallenge_Start";
// Here an underscore stands before the mark, unlike in "Game_Start%": 5 gives
// "DailyChallenge_Start_5".
inline constexpr std::string_view DailyChallengeStartX = "DailyChallenge_Start_%";
inline constexpr std::string_view DailyChallengeWin = "DailyChallenge_Win";
inline constexpr std::string_view DailyChallengeWinX = "DailyChallenge_Win_%";
inline constexpr std::string_view DailyChallengeLose = "DailyChallenge_Lose";
inline constexpr std::string_view DailyChallengeRetry = "DailyChallenge_Retry";
inline constexpr std::string_view DCCollectionScreen = "DC_CollectionScreen";
inline constexpr std::string_view DCTinyGemCollected = "DC_TinyGem_Collected";
inline constexpr std::string_view DCSmallGemCollected = "DC_SmallGem_Collected";
inline constexpr std::string_view DCMediumGemCollected = "DC_MediumGem_Collected";
inline constexpr std::string_view DCLargeGemCollected = "DC_LargeGem_Collected";
inline constexpr std::string_view MinigameStartFromLobby = "Minigame_Start_FromLobby";
inline constexpr std::string_view MinigameStartFromGameEnd = "Minigame_Start_FromGameEnd";
inline constexpr std::string_view MinigameStart = "Minigame_Start";
inline constexpr std::string_view MinigameRetry = "Minigame_Retry";
inline constexpr std::string_view MinigameWin = "Minigame_Win";
inline constexpr std::string_view MinigameLose = "Minigame_Lose";
inline constexpr std::string_view MinigameUnlocked = "Minigame_Unlocked";
inline constexpr std::string_view TrackingNativeView = "Tracking_Native_View";
inline constexpr std::string_view TrackingNativeYes = "Tracking_Native_Yes";
inline constexpr std::string_view TrackingNativeNo = "Tracking_Native_No";
inline constexpr std::string_view LAT = "LAT";
inline constexpr std::string_view NOT_LAT = "NOT_LAT";

// In rising order of score, index 0 being 250 and index 4 being 2000. The array's length follows
// from the list, so adding a name changes the size and may shift the indexes after it.
inline constexpr std::array ScoreEvents{ScoreReached250, ScoreReached500, ScoreReached1000, ScoreReached1500,
                                        ScoreReached2000};
// From the tiny gem at index 0 to the large one at index 3. Reordering the entries would change
// which name an index gives.
inline constexpr std::array DailyChallengeGemsCollectedEvents{DCTinyGemCollected, DCSmallGemCollected,
                                                              DCMediumGemCollected, DCLargeGemCollected};

}  // namespace zen::BlockPuzzle::KerrowaAnalyticEvents
