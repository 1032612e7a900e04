#pragma once

#include <optional>
#include <string>
#include <vector>

/// What the server says about when a placement may show an interstitial. Times are in seconds.
namespace zen::Vantor::Ads {

struct Rule {
  static constexpr char RuleTypeTimeBased[] = "time_based";
  static constexpr char RuleTypeCustom[] = "custom";

  std::string Type;
  float MinTimeBetweenInterstitials = 0;
  /// Added for every interstitial of this process.
  float MinTimeAdjustment = 0;
  /// Zero is no cap.
  float MinTimeMaxValue = 0;
  /// Whose ads the time counts from: placement names, "any_int", "any_rv" or "any".
  std::optional<std::vector<std::string>> MinTimePlacements;
  std::string Key;
  int MinCountBetweenInterstitials = 0;
  bool TimerCountsInBackground = false;
  bool ResetTimerAfterRewardedVideo = false;
  bool ResetTimerAfterInterstitial = true;

  void Fields(auto& field) {
    field("type", Type);
    field("min_time_between_interstitials", MinTimeBetweenInterstitials);
    field("min_time_adjustment", MinTimeAdjustment);
    field("min_time_max_value", MinTimeMaxValue);
    field("min_time_placements", MinTimePlacements);
    field("key", Key);
    field("min_count_between_interstitials", MinCountBetweenInterstitials);
    field("timer_counts_in_background", TimerCountsInBackground);
    field("reset_timer_after_rewarded_video", ResetTimerAfterRewardedVideo);
    field("reset_timer_after_interstitial", ResetTimerAfterInterstitial);
  }
};

struct Group {
  /// "and" or "or"; any other refuses.
  std::string Operator;
  std::vector<Rule> Rules;

  void Fields(auto& field) {
    field("operator", Operator);
    field("rules", Rules);
  }
};

struct FrequencyRestrictions {
  std::string Operator;
  std::vector<Group> Groups;

  void Fields(auto& field) {
    field("operator", Operator);
    field("rules", Groups);
  }
};

struct NewcomersRestriction {
  bool FirstSessionOnly = false;
  int BlockFirstImpressions = 0;
  float BlockFirstSeconds = 0;
  bool TimeCountsInBackground = false;

  void Fields(auto& field) {
    field("first_session_only", FirstSessionOnly);
    field("block_first_impressions", BlockFirstImpressions);
    field("block_first_seconds", BlockFirstSeconds);
    field("timer_counts_in_background", TimeCountsInBackground);
  }
};

struct ImpressionRestrictions {
  double MinCpmValue = 0;

  void Fields(auto& field) { field("min_cpm_value", MinCpmValue); }
};

struct Restrictions {
  std::optional<NewcomersRestriction> NewcomersRestrictions;
  std::optional<Ads::FrequencyRestrictions> FrequencyRestrictions;
  std::optional<Ads::ImpressionRestrictions> ImpressionRestrictions;

  void Fields(auto& field) {
    field("newcomers_restrictions", NewcomersRestrictions);
    field("ad_frequency_restrictions", FrequencyRestrictions);
    field("impression_restrictions", ImpressionRestrictions);
  }
};

struct Placement {
  float InterstitialProbability = 0;
  /// How many interstitials finish before the next post-bid one is followed by a second; below zero, none ever is.
  int BackToBackFrequency = -1;
  Ads::Restrictions Restrictions;

  void Fields(auto& field) {
    field("interstitial_probability", InterstitialProbability);
    field("interstitial_back_to_back_frequency", BackToBackFrequency);
    field("interstitial", Restrictions);
  }
};

}  // namespace zen::Vantor::Ads
