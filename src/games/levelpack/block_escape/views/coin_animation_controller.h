#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace zen::block_escape {

/// Shows a reward as coins that burst out of a coin and fly to a marker, counting the amount up as each lands.
class CoinAnimationController : public Component {
 public:
  /// (coins that have landed, coins that set off).
  using CoinFinished = std::function<void(int finished, int flying)>;

  Ref<Node> coinAnimationContainer;
  Ref<Node> animateToMarker;
  /// The currency whose amount text counts up.
  std::string currencyId = "hints";
  int amountPerCoin = 1;
  float minExpodeForce = 100, maxExpodeForce = 300;
  float explodeAnimationDuration = 0.35f;
  float animationDuration = 0.6f;

  void Play(Node& coinObject, int amount, CoinFinished onCoinFinishedAnimating);
  void ResetUI();

  int CoinsInTheAir() const { return static_cast<int>(coins_.size()) - finished_; }

 private:
  Routine FlyCoin(Ref<Node> coin, int amount, CoinFinished onFinished);

  std::vector<Ref<Node>> coins_;
  std::vector<Routine> flights_;
  bool madeList_ = false;
  int finished_ = 0;
};

}  // namespace zen::block_escape
