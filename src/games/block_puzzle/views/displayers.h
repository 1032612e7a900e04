#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "datakit/update_timeout.h"
#include "engine/canvas/label.h"
#include "engine/scene/node.h"

namespace zen {
class IValueObserved;
}

namespace zen::BlockPuzzle {

/// Shows one number of the player's saved records on its node's label, and follows its changes.
class AbstractDisplayer : public Component {
 public:
  explicit AbstractDisplayer(Ref<Label> valueText = nullptr) : valueText_(valueText) {}

 protected:
  virtual int Getter() const = 0;
  virtual IValueObserved* GetSubscribingValueObserved() const { return nullptr; }
  virtual void UpdateValueText(bool animate);
  /// Grouped thousands, no decimals.
  virtual std::string GetValueFormated(int value) const;

 private:
  void OnStart() override;
  void Subscription();

  Ref<Label> valueText_;
};

/// The low 32 bits of a 64-bit count, as the saved records hold them.
int LowBits(std::int64_t value);

class CoinsCurrencyDisplayer : public AbstractDisplayer {
  using AbstractDisplayer::AbstractDisplayer;
  int Getter() const override;
  IValueObserved* GetSubscribingValueObserved() const override;
};

class MaxScoreCurrencyDisplayer : public AbstractDisplayer {
  using AbstractDisplayer::AbstractDisplayer;
  int Getter() const override;
  IValueObserved* GetSubscribingValueObserved() const override;
};

class CountOfGamesDisplayer : public AbstractDisplayer {
  using AbstractDisplayer::AbstractDisplayer;
  int Getter() const override;
  IValueObserved* GetSubscribingValueObserved() const override;
};

class CountOfMovesDisplayer : public AbstractDisplayer {
  using AbstractDisplayer::AbstractDisplayer;
  int Getter() const override;
  IValueObserved* GetSubscribingValueObserved() const override;
};

class DifficultyDisplayer : public AbstractDisplayer {
  using AbstractDisplayer::AbstractDisplayer;
  int Getter() const override;
  IValueObserved* GetSubscribingValueObserved() const override;
};

/// The score of the game under way, which counts up to each new score.
class ScoreCurrencyDisplayer : public AbstractDisplayer {
 public:
  using AbstractDisplayer::AbstractDisplayer;

 private:
  int Getter() const override;
  IValueObserved* GetSubscribingValueObserved() const override;
  void UpdateValueText(bool animate) override;

  int shown_ = 0;
};

class MovesDisplayer : public AbstractDisplayer {
  using AbstractDisplayer::AbstractDisplayer;
  int Getter() const override;
  IValueObserved* GetSubscribingValueObserved() const override;
};

/// The frame rate, for development builds: the average and the lowest since the last readout, and each frame's own.
class FPSDisplayer : public Component {
 public:
  FPSDisplayer(Ref<Label> valueText, Ref<Label> valueImmidiatlyText = nullptr, Seconds refreshTime = 1s)
      : valueText_(valueText), valueImmidiatlyText_(valueImmidiatlyText), updateTimeout_(refreshTime) {}

 private:
  void OnUpdate() override;

  Ref<Label> valueText_, valueImmidiatlyText_;
  UpdateTimeout updateTimeout_;
  Seconds lastTime_{0};
  std::int64_t lastFrames_ = 0;
  std::optional<float> lastMin_;
};

/// A trophy and the best score, which follows the record: the line under a score.
Node& BestScoreLine(Node& parent);

}  // namespace zen::BlockPuzzle
