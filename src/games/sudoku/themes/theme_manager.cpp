/*
 * Chooses the current theme by name and spreads it: to the settings, to the skin and then to the
 * listeners of ThemeChanged. Without a manager, the free function falls back to the first shipped
 * theme.
 */
#include "games/sudoku/themes/theme_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "games/sudoku/model/game_settings.h"

namespace zen::Sudoku {

void ThemeManager::Initialize(GameSettings& settings) {
  settings_ = &settings;
  ChangeTheme(settings.ThemeName());
}

void ThemeManager::ChangeTheme(const std::string& themeName) {
  const auto themes = Themes();
  auto found = std::ranges::find(themes, themeName, &Theme::themeName);
  if (found == themes.end()) {
    Log::Info(
        "ThemeManager Error. You are trying to set theme with the name {} but it's not in the list of themes. "
        "Setting default theme.",
        themeName);
    found = themes.begin();
  }
  // Points into the shipped list, not into the local span, so it outlives this call.
  current_ = &*found;
  if (settings_) settings_->SetThemeName(themeName);
  if (auto* skin = GetNode().GetInParents<style::Skin>()) skin->SetPalette(current_->ToPalette());
  // Comes last, because listeners read CurrentTheme() and must find the new one there.
  ThemeChanged.Raise();
}

const Theme& CurrentTheme() {
  const auto manager = ThemeManager::Instance();
  return manager ? manager->CurrentTheme() : ShippedThemes().front();
}

}  // namespace zen::Sudoku
