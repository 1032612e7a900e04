#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "datakit/cached_value.h"
#include "engine/canvas/label.h"
#include "games/block_puzzle/meta/daily_progress.h"
#include "games/block_puzzle/meta/month_progress.h"

namespace zen::BlockPuzzle {

class Gem;

/// The month's daily wins as a bar with its four gem targets; it remembers, across runs, what it last showed of the
/// month, so that a later refresh animates only the new wins.
class DailyProgressView : public Component {
 public:
  struct Status {
    static constexpr std::string_view kStoredName = "Kerrowa.DailyProgressView+Status";
    int Collected = 0;
    std::int64_t MonthId = 0;

    void Fields(auto& field) {
      field("Collected", Collected);
      field("MonthId", MonthId);
    }
  };

  void Refresh(bool animate);
  /// True when a gem was won since the bar last showed.
  bool Animate(float delay);

 private:
  static constexpr int kTargets = MonthChallengeProgress::kGemCount;

  void Build(Node& node) override;
  /// A bar shows itself at once, and animates what it has not shown yet.
  void OnStart() override { Refresh(true); }
  void Setup();
  void SetUpSliderValue(float value, float max);
  float LastTarget() const;
  Task<> CountUp(float delay, int from, int to);

  static constexpr std::array<ProgressRange, kTargets> kGemsRanges{
      {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1, 1}}};
  static constexpr std::array<ProgressRange, kTargets - 1> kProgressRanges{{{0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1}}};

  bool inited_ = false, hasNewGem_ = false;
  std::optional<CachedValue<Status>> lastStatus_;
  Ref<MonthChallengeProgressHolder> model_;
  std::array<int, kTargets> targets_{};
  Ref<Node> fill_, currentLabel_;
  std::array<Ref<Node>, kTargets> gemsTargetHolders_;
  std::array<Ref<Gem>, kTargets> gems_;
  std::array<Ref<Label>, kTargets> gemsTargetTexts_;
  Ref<Label> currentGems_;
};

}  // namespace zen::BlockPuzzle
