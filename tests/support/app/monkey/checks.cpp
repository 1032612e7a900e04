#include "support/app/monkey/checks.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace zen {
namespace {

constexpr Seconds kLongestEmpty = 2s;
constexpr Seconds kLongestDeaf = 10s;
constexpr Seconds kStep = 0.25s;

}  // namespace

void MonkeyChecks::RequireNoException(Driver& driver) {
  for (const std::string& text : driver.TakeExceptions()) {
    if (!Contains(text, "Test Exception")) throw MonkeyFinding("Nothing handled an exception: " + text);
  }
}

void MonkeyChecks::RequireLiveScreen(Driver& driver) {
  Seconds empty = 0s;
  for (Seconds waited = 0s; driver.IsRunning(); waited += kStep) {
    const Sight sight = Sight::Now();
    if (!sight.isEmpty && sight.takesInput) return;
    empty = sight.isEmpty ? empty + kStep : 0s;
    if (empty > kLongestEmpty) throw MonkeyFinding("The screen is empty: " + sight.place);
    if (waited >= kLongestDeaf) throw MonkeyFinding("The screen takes no input: " + sight.place);
    driver.Wait(kStep);
  }
}

void MonkeyChecks::RequireWayOut(Driver& driver) {
  const std::string place = Sight::Now().place;
  for (Seconds waited = 0s; waited < kLongestDeaf;) {
    const Sight sight = Sight::Now();
    if (sight.controls.empty()) return;
    for (const auto& [kind, controls] : sight.controls) {
      driver.TapAt(controls.front().center);
      driver.Wait(kStep);
      if (!driver.IsRunning() || Sight::Now().place != place) return;
      waited += kStep;
    }
  }
  throw MonkeyFinding("No control leads away from " + place);
}

void MonkeyChecks::RequireMove(Driver& driver, const PlayableGame& game) {
  const std::string board = game.board();
  const auto isWaiting = [&] {
    return driver.IsRunning() && OpenGame() == &game && game.board() == board && GameInPlay(Sight::Now());
  };
  for (Seconds waited = 0s; waited < kLongestDeaf; waited += kMoveTime) {
    game.move(driver);
    if (!isWaiting()) return;
    driver.Wait(kMoveTime);
    if (!isWaiting()) return;
  }
  throw MonkeyFinding(fmt::format("The board of {} takes no move", game.name));
}

const PlayableGame* GameInPlay(const Sight& sight) {
  const PlayableGame* game = OpenGame();
  return game && sight.top == game->playScreen && sight.takesInput && !game->board().empty() ? game : nullptr;
}

}  // namespace zen
