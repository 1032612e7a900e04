/*
 * Holds event names for analytics, such as the end screen's.
 */
#pragma once

namespace zen::Twenty48AnalyticEvents {

inline constexpr char GameEndScreen[] = "Game_End_Screen";
inline constexpr char ResetStats[] = "Reset_Stats";

}  // namespace zen::Twenty48AnalyticEvents
