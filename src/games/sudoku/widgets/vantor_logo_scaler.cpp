/*
 * Sizes a logo node from the display's scale factor and the canvas scale, once at creation and
 * again at each screen change.
 */
#include "games/sudoku/widgets/vantor_logo_scaler.h"

#include "engine/canvas/canvas.h"
#include "platform/device/vnt_screen.h"
#include "ui/geometry/screen_manager.h"

namespace zen::Sudoku {

void VantorLogoScaler::OnCreate() {
  if (const auto screen = Vantor::UI::ScreenManager::Instance())
    screen->ScreenChanged.Connect(*this, &VantorLogoScaler::Fit);
  Fit();
}

void VantorLogoScaler::Fit() const {
  constexpr float kSideInPoints = 92;
  // Dividing by the canvas scale cancels the canvas's own enlargement: a display factor of 3 and a
  // canvas scale of 2 give a side of 138.
  GetNode().SetSize(Vec2{kSideInPoints * DeviceDisplay::scaleFactor() / Canvas::ScaleAt(GetNode())});
}

}  // namespace zen::Sudoku
