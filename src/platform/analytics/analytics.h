#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "platform/analytics/analytic_events.h"
#include "platform/analytics/analytics_session_helper.h"
#include "platform/analytics/analytics_tracker.h"
#include "platform/analytics/event.h"
#include "platform/analytics/game_events.h"
#include "platform/analytics/screen_names.h"

namespace zen {

/// The one entry for analytics events. It stamps each with the current sub-game, game type and game round, and hands
/// it to the trackers in order. What is logged before Init reaches no tracker.
///
///     SDK::Analytics().LogEvent("Hint_Click", {{"level", 12}, {"difficulty", "Easy"}});
class Analytics : public Object {
 public:
  using Text = std::optional<std::string>;
  using Trackers = std::vector<std::unique_ptr<AnalyticsTracker>>;

  /// Starts the trackers, then begins or resumes a session.
  void Init();
  /// Replaces the usual trackers; only before Init.
  void SetTrackers(Trackers trackers) { trackers_to_start_ = std::move(trackers); }

  void LogEvent(std::string name, const Payload& payload = {}, std::optional<DateTime> timestamp = {});
  /// A payload that the caller keeps gains the id of the open round, and holds it from then on.
  void LogEvent(std::string name, Payload& payload);
  void LogEvent(std::string name, Text argument_type, Text argument_value, Payload payload = {});
  void LogEvent(std::string name, Text argument_type, Text argument_value, Text game_type, Text screen_name,
                Payload payload = {}, std::optional<DateTime> timestamp = {});
  /// The event keeps its own sub-game and game type, even when it has none.
  void LogEvent(Event event, std::optional<DateTime> timestamp = {});

  /// Opens a round: every event up to and including the next game end carries its id.
  void LogGameStart(GameStartType type, Text screen_name, Payload payload = {});
  void LogGameEnd(GameEndReason reason, Text screen_name, Payload payload = {});
  void LogScreenShown(Text screen_name, Text argument_type = {}, Text argument_value = {}, Payload payload = {});
  /// Logs the event as it is, under the name "Screen_Shown".
  void LogScreenShown(Event event);

  void SetUserProperty(const std::string& key, const std::string& value);

  const Text& Subgame() const { return subgame_; }
  void SetSubgame(Text subgame) { subgame_ = std::move(subgame); }
  const Text& GameType() const { return game_type_; }
  void SetGameType(Text game_type) { game_type_ = std::move(game_type); }
  const Text& LastShownScreenName() const { return last_shown_screen_name_; }
  void SetLastShownScreenName(Text name) { last_shown_screen_name_ = std::move(name); }
  /// Empty while no round is open. It outlives the process.
  std::string GameRoundId() const;
  void SetGameRoundId(const std::string& id);

  AnalyticsSessionHelper& SessionHelper() { return session_helper_; }

  Signal<> SessionStarted;
  Signal<> SessionEnded;
  Signal<> SessionResumed;

 protected:
  virtual Trackers SetupTrackerList();

 private:
  void ApplyGameRound(Event& event);
  void Dispatch(const Event& event, std::optional<DateTime> timestamp);

  std::optional<Trackers> trackers_to_start_;
  Trackers trackers_;
  Text subgame_;
  Text game_type_;
  Text last_shown_screen_name_ = ScreenNames::AppStart;
  AnalyticsSessionHelper session_helper_{*this};
};

}  // namespace zen
