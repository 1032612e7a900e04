#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace zen {

using FreeAttributes = std::map<std::string, Json>;

/// The default `T` when the key is absent or its value is no `T`.
template <class T>
T AttributeAs(const FreeAttributes& attributes, const std::string& key) {
  const auto found = attributes.find(key);
  try {
    return found == attributes.end() ? T{} : FromJson<T>(found->second);
  } catch (const JsonError&) {
    return T{};
  }
}

/// How the content of a bundle is to be applied.
struct RewardOperation {
  static constexpr std::string_view TypeFixed = "each", TypeRandom = "random_subset";

  struct AttributesData {
    int ResultsNumber = 0;

    void Fields(auto& field) { field("results_number", ResultsNumber); }
  };

  std::string Type;
  AttributesData Attributes;

  void Fields(auto& field) {
    field("type", Type);
    field("attributes", Attributes);
  }
};

struct Reward {
  static constexpr std::string_view TypeCoins = "coins", TypeDisableAds = "remove_ads", TypeBundle = "bundle";

  int Name = 0;  ///< The reward's id.
  std::string RewardType, InternalId;
  std::int64_t Quantity = 0, PrediscountAmount = 0;
  std::vector<Reward> Rewards;  ///< Those inside a bundle.
  FreeAttributes Attributes;
  std::optional<RewardOperation> Operation;

  template <class T>
  T GetAttribute(const std::string& key) const {
    return AttributeAs<T>(Attributes, key);
  }

  void Fields(auto& field) {
    field("id", Name);
    field("reward_type", RewardType);
    field("internal_id", InternalId);
    field("quantity", Quantity);
    field("pre_discount_amount", PrediscountAmount);
    field("content", Rewards);
    field("attributes", Attributes);
    field("operation", Operation);
  }
};

/// One entry of the inbox: a reward granted to this install.
struct UserReward {
  std::int64_t Id = 0;
  std::int64_t Status = 0;  ///< 0 while it is still to be delivered.
  std::optional<zen::Reward> Reward;
  std::optional<int> ProductId;
  std::string Source, TransactionId;
  FreeAttributes Metadata;

  template <class T>
  T GetFromMetadata(const std::string& key) const {
    return AttributeAs<T>(Metadata, key);
  }

  void Fields(auto& field) {
    field("user_reward_id", Id);
    field("status", Status);
    field("reward", Reward);
    field("product_id", ProductId);
    field("source", Source);
    field("transaction_id", TransactionId);
    field("metadata", Metadata);
  }
};

}  // namespace zen
