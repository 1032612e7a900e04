#pragma once

#include <array>
#include <string>

namespace zen {

enum class GameStartType { New, Replay, Continue, PlayOn };
constexpr auto EnumNames(GameStartType) { return std::array{"New", "Replay", "Continue", "PlayOn"}; }

enum class GameEndReason { Win, Lose, Abandon, Discontinue, Draw };
constexpr auto EnumNames(GameEndReason) { return std::array{"Win", "Lose", "Abandon", "Discontinue", "Draw"}; }

namespace GameStartTypeExtensions {
/// Throws std::out_of_range for a value that is no member.
std::string ToAnalyticsString(GameStartType type);
}  // namespace GameStartTypeExtensions

std::string ToAnalyticsString(GameEndReason reason);

}  // namespace zen
