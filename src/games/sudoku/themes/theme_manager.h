#pragma once

#include <span>
#include <string>

#include "engine/core/signal.h"
#include "games/sudoku/themes/theme.h"
#include "platform/core/manager_singleton.h"

namespace zen::Sudoku {

class GameSettings;

/// Holds the current theme, and hands its palette to the scene's skin: so whatever is built from the shared style,
/// the scene's background too, follows the theme by itself.
class ThemeManager : public ManagerSingleton<ThemeManager> {
 public:
  /// Takes up the stored theme. The settings must outlive the manager's use.
  void Initialize(GameSettings& settings);
  /// An unknown name gives the default theme, and is stored all the same.
  void ChangeTheme(const std::string& themeName);

  const Theme& CurrentTheme() const { return *current_; }
  std::span<const Theme> Themes() const { return ShippedThemes(); }

  Signal<> ThemeChanged;

 private:
  GameSettings* settings_ = nullptr;
  const Theme* current_ = &ShippedThemes().front();
};

/// That of the scene's manager; without one, the default.
const Theme& CurrentTheme();

}  // namespace zen::Sudoku
