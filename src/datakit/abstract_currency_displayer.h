#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datakit/abstract_currency.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace zen {

/// Shows a currency's balance on a label, with the last change on other labels and a clip for each change. A clip
/// may hold back the new balance until one of its marks calls `OnChangeValueAnimationEvent`.
class CurrencyDisplayerBase : public Component {
 public:
  /// Carries the balance's label; the displayer's own node when unset.
  Ref<Node> valueText;
  /// Each carries a label for the last change.
  std::vector<Ref<Node>> lastChangeTexts;
  /// Played on every change; without it the increase or decrease clip.
  std::optional<AnimationClip> changeAnimation;
  std::optional<AnimationClip> increaseAnimation;
  std::optional<AnimationClip> decreaseAnimation;
  bool changeTextHasPlusOnPositive = true;
  bool changeValueByAnimationEvent = false;

  /// For a mark of the change clip: the balance label catches up.
  void OnChangeValueAnimationEvent();

 protected:
  virtual AbstractCurrencyBase& Currency() = 0;
  virtual std::string GetValueFormated(int value) const;
  virtual void OnChanged(int delta);

 private:
  void OnStart() override;
  void OnUpdateBalance();
  void Play(const AnimationClip& clip);
  void ShowValue(int value) const;
  void ShowChange(int delta) const;

  std::optional<int> lastValue_;
  std::optional<int> lastChangeValue_;
  bool animationIsRuning_ = false;
  bool animationBeenCangeValueEvent_ = false;
  int animedDelta_ = 0;
};

/// The displayer of one currency type.
template <class T>
class AbstractCurrencyDisplayer : public CurrencyDisplayerBase {
 protected:
  virtual T& CurrencyInstance() = 0;

 private:
  AbstractCurrencyBase& Currency() final { return CurrencyInstance(); }
};

}  // namespace zen
