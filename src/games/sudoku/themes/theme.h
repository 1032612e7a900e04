#pragma once

#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "ui/style/palette.h"

namespace zen::Sudoku {

/// The path of a picture that a `Surface` tiles over its colour; empty for none.
using Material = std::string_view;

/// The colours of the board and of every screen. "Dark" and "light" name roles: a dark theme swaps their shades.
struct Theme {
  enum class ColorName {
    Dark,
    Light,
    Main,
    Disabled,
    MainBackground,
    AltBackground,
    Warning,
    White,
    Transparent,
    DailyChallengeCup,
    PencilModeNumber,
    LightText,
    FilledButton,
    NumberLock = 14,
  };

  std::string_view themeName = "New Theme";

  /// A cell's flash begins in it.
  Color darkColor = kWhite;
  /// Cards and keys, and the words on filled buttons.
  Color lightColor = kWhite;
  /// The pad's digits.
  Color mainColor = kWhite;
  Material mainColorMaterial;
  Color disabledColor = kWhite;
  Color mainBackgroundColor = kWhite;
  Material mainBackgroundMaterial;
  /// Hairlines and insets.
  Color altBackgroundColor = kWhite;
  Material altBackgroundMaterial;
  Color warningColor = kWhite;
  Color dailyChallengeCupColor = kWhite;
  Color pencilModeNumberColor = kWhite;
  Color lightTextColor = kWhite;
  Color filledButtonColor = kWhite;
  Color numberLockColor = kWhite;

  /// Givens, and the screens' text.
  Color defaultNumColor = kWhite;
  Color rightNumColor = kWhite;
  Color wroungNumColor = kWhite;
  /// Notes.
  Color hintNumColor = kWhite;

  Color boxNormalColor = kWhite;
  Material boxNormalColorMaterial;
  Color boxSelectedColor = kWhite;
  Material boxSelectedMaterial;
  Color boxHighlight = kWhite;
  Material boxHighlightMaterial;
  Color boxSameNumberHighlight = kWhite;
  Material boxSameNumberHighlightMaterial;
  Color boxWithWorngNum = kWhite;
  Material boxWithWrongNumMaterial;
  Color gridColor = kWhite;
  Material gridMaterial;
  Color gridLightColor = kWhite;
  Material gridLightMaterial;

  Color themeThumbnailColor = kWhite;
  Material themeThumbnailMaterial;
  Color themeThumbnailSecondaryColor = kWhite;
  Material themeThumbnailSeconaryMaterial;

  /// Magenta, and an error in the log, for a value that names none.
  Color GetColorByName(ColorName name) const;
  /// The same look for the pieces of the shared style.
  style::Palette ToPalette() const;
};

/// The first is the default.
std::span<const Theme> ShippedThemes();

}  // namespace zen::Sudoku
