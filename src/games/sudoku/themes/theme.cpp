/*
 * Looks up a theme's colours by name and translates the theme into the palette of the shared
 * style. Colour states use the lookup, and the theme manager hands the palette to the skin.
 */
#include "games/sudoku/themes/theme.h"

#include "engine/core/log.h"

namespace zen::Sudoku {

Color Theme::GetColorByName(ColorName name) const {
  switch (name) {
    case ColorName::Dark:
      return darkColor;
    case ColorName::Light:
      return lightColor;
    case ColorName::Main:
      return mainColor;
    case ColorName::Disabled:
      return disabledColor;
    case ColorName::MainBackground:
      return mainBackgroundColor;
    case ColorName::AltBackground:
      return altBackgroundColor;
    case ColorName::Warning:
      return warningColor;
    case ColorName::White:
      return kWhite;
    case ColorName::Transparent:
      return kTransparent;
    case ColorName::DailyChallengeCup:
      return dailyChallengeCupColor;
    case ColorName::PencilModeNumber:
      return pencilModeNumberColor;
    case ColorName::LightText:
      return lightTextColor;
    case ColorName::FilledButton:
      return filledButtonColor;
    case ColorName::NumberLock:
      return numberLockColor;
  }
  // Reached only by a number that is no enumerator, such as 13, which the enum skips between
  // FilledButton and NumberLock.
  Log::Error("Themes: You are asking for {} color but it's not mapped in theme.", static_cast<int>(name));
  return {1, 0, 1};
}

// Several roles share one source: cards and the words on accents are both lightColor, so changing
// it moves both. The scrim is black with 12% of the background mixed in, at 60% opacity; over a
// white background that gives a grey of 0.12.
style::Palette Theme::ToPalette() const {
  return {.accent = filledButtonColor,
          .onAccent = lightColor,
          .paper = mainBackgroundColor,
          .card = lightColor,
          .ink = defaultNumColor,
          .softInk = lightTextColor,
          .line = altBackgroundColor,
          .highlight = dailyChallengeCupColor,
          .danger = warningColor,
          .scrim = Lerp(kBlack, mainBackgroundColor, 0.12f).WithAlpha(0.6f)};
}

}  // namespace zen::Sudoku
