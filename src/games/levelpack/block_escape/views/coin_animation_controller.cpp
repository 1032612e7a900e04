/*
 * Bursts copies of a coin out of one node, flies them to a marker and lets the currency text catch
 * up as they land. Play creates the coins and starts one FlyCoin routine for each. The routines
 * share coins_, which holds every coin launched, and finished_, which counts landings, so their
 * difference is what is still in the air. The stored amount must already include the reward, as
 * the text is counted back from it.
 */
#include "games/levelpack/block_escape/views/coin_animation_controller.h"

#include <cmath>

#include "engine/canvas/canvas_component.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "games/levelpack/kit/currency_manager.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/kit/ui_animation.h"

namespace zen::block_escape {
namespace {

using levelpack::UIAnimation;

void PlaySound(const std::string& id) {
  if (levelpack::SoundManager::Exists()) levelpack::SoundManager::Instance()->Play(id);
}

/// Tweens the node's position to `to` and returns the last of the two tweens.
UIAnimation& MoveTo(Node& node, Vec2 to, float duration, UIAnimation::Style style) {
  UIAnimation& x = UIAnimation::PositionX(node, to.x, duration);
  UIAnimation& y = UIAnimation::PositionY(node, to.y, duration);
  for (UIAnimation* tween : {&x, &y}) {
    tween->style = style;
    tween->Play();
  }
  return y;
}

}  // namespace

void CoinAnimationController::Play(Node& coinObject, int amount, CoinFinished onCoinFinishedAnimating) {
  Node* container = coinAnimationContainer.Get();
  if (!container || !animateToMarker) return Log::Error("[CoinAnimationController] Play | No container or marker");
  if (!madeList_) {
    madeList_ = true;
    // Also keeps zero and negative values out of the division below.
    if (amountPerCoin < 2) amountPerCoin = 1;
  }
  // The flights of an earlier reward have all landed by now, unless some are still in the air.
  if (CoinsInTheAir() == 0) flights_.clear();
  PlaySound("coins_rewarded");
  // Rounds up, so 25 at 10 per coin makes 3 coins. An amount of 0 makes none, and the callback is
  // then never called.
  const int count = (amount + amountPerCoin - 1) / amountPerCoin;
  for (int i = 0; i < count; ++i) {
    Node& coin = container->AddChild("coin");
    coin.SetAnchors(Anchor::kCenter, Anchor::kCenter).SetSize(coinObject.Size());
    coin.SetWorldPosition(coinObject.WorldPosition());
    for (const auto& component : coinObject.Components()) {
      if (const auto* graphic = dynamic_cast<const CanvasComponent*>(component.get())) graphic->CopyLookTo(coin);
    }
    coins_.emplace_back(coin);
    flights_.push_back(FlyCoin(coin, amount, onCoinFinishedAnimating));
  }
}

Routine CoinAnimationController::FlyCoin(Ref<Node> coin, int amount, CoinFinished onFinished) {
  Random& random = Slot<Random>();
  Vec2 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  const float length = std::hypot(direction.x, direction.y);
  // A zero vector has no direction and can't be divided by its length, so the coin goes straight
  // up.
  direction = length > 0 ? direction / length : Vec2{0, 1};
  const float distance = random.Range(minExpodeForce, maxExpodeForce);
  const float burst = explodeAnimationDuration + random.Range(-0.05f, 0.05f);
  MoveTo(*coin, coin->Position() + direction * distance, burst, UIAnimation::Style::EaseOut);
  co_await Delay(Seconds(burst));
  // The coin or the marker may have been destroyed during the wait, so both are tested again
  // before use.
  if (!coin || !animateToMarker) co_return;
  const float flight = animationDuration + random.Range(-0.1f, 0.1f);
  Vec2 target = coin->Position();
  // The marker may have another parent, so its world position is converted to the space of the
  // coin's parent. Adding only the difference keeps the target in the terms of Position, which
  // depends on the anchors.
  target += coin->Parent()->ToLocal(animateToMarker->WorldPosition()) - coin->LocalPosition();
  MoveTo(*coin, target, flight, UIAnimation::Style::EaseIn);
  UIAnimation& size = UIAnimation::Width(*coin, animateToMarker->Width(), flight);
  size.style = UIAnimation::Style::EaseIn;
  size.Play();
  co_await Delay(Seconds(flight));
  if (coin) coin->Destroy();
  ++finished_;
  PlaySound("coin");
  const int flying = static_cast<int>(coins_.size());
  if (onFinished) onFinished(finished_, flying);
  if (!levelpack::CurrencyManager::Exists()) co_return;
  levelpack::CurrencyManager& store = *levelpack::CurrencyManager::Instance();
  const int inTheAir = flying - finished_;
  const int stored = store.GetAmount(currencyId);
  // Holds back the share of the coins still flying. With 25 over 3 coins each share is 8, so the
  // first landing shows the stored amount less 16; the last shows it in full, which makes up the
  // lost remainder.
  store.UpdateCurrencyText(currencyId, inTheAir > 0 ? stored - amount / flying * inTheAir : stored);
  if (inTheAir == 0) {
    // The last landing resets both counts, so the next reward starts from zero.
    coins_.clear();
    finished_ = 0;
  }
}

void CoinAnimationController::ResetUI() {
  // The routines stop before their coins are destroyed, so none resumes to count a landing or call
  // back after the reset.
  StopAllRoutines();
  flights_.clear();
  for (const Ref<Node>& coin : coins_) {
    if (coin) coin->Destroy();
  }
  coins_.clear();
  finished_ = 0;
}

}  // namespace zen::block_escape
