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
///
/// Deprecated, though they still work: a timestamp of the caller's and SetUserProperty ("Please dont use. Will be
/// removed in future releases"), and a TextPayload ("Please use version with <string, object> payload").
class Analytics : public Object {
 public:
  using Text = std::optional<std::string>;
  using Trackers = std::vector<std::unique_ptr<AnalyticsTracker>>;

  /// Starts the trackers, then begins or resumes a session.
  void Init();
  /// Replaces the usual trackers; only before Init.
  void SetTrackers(Trackers trackers) { trackersToStart_ = std::move(trackers); }

  void LogEvent(std::string name, const Payload& payload = {}, std::optional<DateTime> timestamp = {});
  /// A payload that the caller keeps gains the id of the open round, and holds it from then on.
  void LogEvent(std::string name, Payload& payload);
  void LogEvent(std::string name, Text argumentType, Text argumentValue, Payload payload = {});
  void LogEvent(std::string name, Text argumentType, Text argumentValue, Text gameType, Text screenName,
                Payload payload = {}, std::optional<DateTime> timestamp = {});
  /// The event keeps its own sub-game and game type, even when it has none.
  void LogEvent(Event event, std::optional<DateTime> timestamp = {});

  /// Opens a round: every event up to and including the next game end carries its id.
  void LogGameStart(GameStartType type, Text screenName, Payload payload = {});
  void LogGameEnd(GameEndReason reason, Text screenName, Payload payload = {});
  void LogScreenShown(Text screenName, Text argumentType = {}, Text argumentValue = {}, Payload payload = {});
  /// Logs the event as it is, under the name "Screen_Shown".
  void LogScreenShown(Event event);

  void SetUserProperty(const std::string& key, const std::string& value);

  const Text& Subgame() const { return subgame_; }
  void SetSubgame(Text subgame) { subgame_ = std::move(subgame); }
  const Text& GameType() const { return gameType_; }
  void SetGameType(Text gameType) { gameType_ = std::move(gameType); }
  const Text& LastShownScreenName() const { return lastShownScreenName_; }
  void SetLastShownScreenName(Text name) { lastShownScreenName_ = std::move(name); }
  /// Empty while no round is open. It outlives the process.
  std::string GameRoundId() const;
  void SetGameRoundId(const std::string& id);

  AnalyticsSessionHelper& SessionHelper() { return sessionHelper_; }

  Signal<> SessionStarted;
  Signal<> SessionEnded;
  Signal<> SessionResumed;

 protected:
  virtual Trackers SetupTrackerList();

 private:
  void ApplyGameRound(Event& event);
  void Dispatch(const Event& event, std::optional<DateTime> timestamp);

  std::optional<Trackers> trackersToStart_;
  Trackers trackers_;
  Text subgame_;
  Text gameType_;
  Text lastShownScreenName_ = ScreenNames::AppStart;
  AnalyticsSessionHelper sessionHelper_{*this};
};

}  // namespace zen
