#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/signal.h"
#include "platform/core/manager_singleton.h"

namespace zen {

enum class GestureDirection { Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight };

struct DebugGestureSymbol {
  std::string Name;
  std::vector<GestureDirection> Gestures;
};

/// Recognises symbols that are drawn in one quick stroke, for hidden debug entries.
class DebugGesturesDetector final : public PersistentManagerSingleton<DebugGesturesDetector> {
 public:
  /// Where Right's sector begins: 22.5 degrees below the x axis.
  static constexpr Vec2 kBaseDirection{0.92387953f, -0.38268343f};
  static GestureDirection DirectionOf(Vec2 movement);

  bool DetectGestures() const { return detectGestures_; }
  void SetDetectGestures(bool detect) { detectGestures_ = detect; }
  /// A movement must cover the screen's shorter side divided by this.
  float BaseGestureThreshold() const { return baseGestureThreshold_; }
  void SetBaseGestureThreshold(float threshold);
  /// How fast the anchor follows a slow finger: the higher, the faster a stroke must be.
  float MousePositionDriftCoefficient() const { return driftCoefficient_; }
  void SetMousePositionDriftCoefficient(float coefficient) { driftCoefficient_ = coefficient; }
  /// Needed after the screen has changed its size.
  void RecalculateGestureThreshold();

  void AddGestureSymbol(DebugGestureSymbol symbol) { symbols_.push_back(std::move(symbol)); }
  void AddGestureSymbol(std::string name, std::vector<GestureDirection> gestures) {
    AddGestureSymbol({std::move(name), std::move(gestures)});
  }

  /// With the name of the first symbol that a finished stroke matches.
  Signal<std::string> GestureSymbolDetected;

 private:
  void OnStart() override { RecalculateGestureThreshold(); }
  void OnUpdate() override;
  void Follow(Vec2 position);
  void FinishStroke();

  bool detectGestures_ = true;
  float baseGestureThreshold_ = 5;
  float driftCoefficient_ = 5;
  float gestureThreshold_ = 0;
  std::vector<DebugGestureSymbol> symbols_;
  std::vector<GestureDirection> stroke_;
  Vec2 anchor_{0};
};

}  // namespace zen
