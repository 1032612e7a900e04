#pragma once

namespace zen::style {

/// Density-independent points, of which a phone is 360 wide, in canvas units.
constexpr float Dp(float points) { return points * 3; }

inline constexpr float kMargin = Dp(16);
inline constexpr float kSmallGap = Dp(8);
inline constexpr float kGap = Dp(12);
inline constexpr float kWideGap = Dp(24);

inline constexpr float kCardRadius = Dp(20);
inline constexpr float kTileRadius = Dp(12);
inline constexpr float kHairline = Dp(1);

inline constexpr float kTouchSize = Dp(48);
inline constexpr float kButtonHeight = Dp(52);
inline constexpr float kRowHeight = Dp(56);
inline constexpr float kIconSize = Dp(24);
/// A switch: its track, the knob's gap to the track's edge, and the track's opacity while it is off.
inline constexpr float kSwitchWidth = Dp(48);
inline constexpr float kSwitchHeight = Dp(28);
inline constexpr float kSwitchKnobInset = Dp(3);
inline constexpr float kSwitchOffAlpha = 0.35f;

/// In a wider window, a page is a centred column of this width.
inline constexpr float kPageWidth = Dp(400);
inline constexpr float kPopupWidth = Dp(328);

}  // namespace zen::style
