/*
 * Turns a game's state into the payloads sent to analytics at its start and end. Both describe the
 * board by its size, corner colours and pinned places, and the end adds how far the game got.
 */
#include "games/small/hue/hue_analytics.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/format.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"

namespace zen::HuePuzzle {
namespace {

std::string HexOf(const Cell& cell) {
  const Color color = cell.GetColor();
  // `GetColor` has clamped the channels to 0 to 1, so each fits two hex digits: 0.5 gives 127.5,
  // rounded to 128 and written as 80.
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string CornersOf(const FieldState& state) {
  // Tiles are looked up by where they belong, not where they stand, so swaps don't change these
  // colours.
  const int right = state.sizeX - 1, bottom = state.sizeY - 1;
  return fmt::format("C1#{},C2#{},C3#{},C4#{}", HexOf(state.HomeOf(0, 0)), HexOf(state.HomeOf(right, 0)),
                     HexOf(state.HomeOf(0, bottom)), HexOf(state.HomeOf(right, bottom)));
}

/// Such as "1A,1E,7A,7E,".
std::string PinsOf(const FieldState& state) {
  std::string pins;
  for (int row = 0; row < state.sizeY; ++row) {
    for (int column = 0; column < state.sizeX; ++column) {
      // Rows count from 1 and columns from A, so column 4 of row 6 becomes "7E,".
      if (state.HomeOf(column, row).isPinned) pins += fmt::format("{}{:c},", row + 1, 'A' + column);
    }
  }
  return pins;
}

Payload FillPayload(const FieldState& state) {
  return {{"gridSize", fmt::format("{}x{}", state.sizeX, state.sizeY)},
          {"boardColors", CornersOf(state)},
          {"boardPins", PinsOf(state)}};
}

}  // namespace

void LogGameStart(const FieldState& state, GameStartType type, const std::string& screenName) {
  SDK::Analytics().LogGameStart(type, screenName, FillPayload(state));
}

void LogGameEnd(const FieldState& state, GameEndReason reason, const std::string& screenName) {
  Payload payload = FillPayload(state);
  // The score is the number of tiles in their right places, which on a solved 5 × 7 board is 35.
  payload["score"] = ToText(state.TilesAtHome());
  payload["gameLength"] = ToText(state.currentTime);
  payload["moveCount"] = ToText(state.currentMoves);
  SDK::Analytics().LogGameEnd(reason, screenName, std::move(payload));
}

}  // namespace zen::HuePuzzle
