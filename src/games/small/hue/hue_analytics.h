/*
 * Reports the start and the end of a game to analytics, each with a description of its board.
 */
#pragma once

#include <string>

#include "games/small/hue/rules/field_state.h"
#include "platform/analytics/game_events.h"

namespace zen::HuePuzzle {

void LogGameStart(const FieldState& state, GameStartType type, const std::string& screenName);
void LogGameEnd(const FieldState& state, GameEndReason reason, const std::string& screenName);

}  // namespace zen::HuePuzzle
