#pragma once

#include "engine/scene/component.h"

namespace zen::Sudoku {

/// Keeps its node a square of the same size to the eye on every display.
class VantorLogoScaler : public Component {
  void OnCreate() override;
  void Fit() const;
};

}  // namespace zen::Sudoku
