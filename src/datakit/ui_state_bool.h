#pragma once

#include "ui/widgets/ui_state.h"

namespace zen {

enum class Bool { False = 0, True = 1 };
enum class BoolWithProcess { Off = 0, Process = 1, On = 2 };

/// Two looks of a view, such as available and not: `available_.SetState(AsState(daily.IsOpen()))`.
class UIStateBool : public UIState<Bool> {};
class UIStateBoolWithProcess : public UIState<BoolWithProcess> {};

namespace UIStatesDefaultExtention {

constexpr Bool AsState(bool value) { return value ? Bool::True : Bool::False; }

}  // namespace UIStatesDefaultExtention

using UIStatesDefaultExtention::AsState;

}  // namespace zen
