#include "engine/canvas/keyboard_focus.h"

#include "engine/core/guarded.h"

namespace zen {

void KeyboardFocus::GiveTo(Component* holder) {
  if (holder == Holder()) return;
  KeyHandler* former = Handler();
  holder_ = holder;
  if (former) Guarded([former] { former->OnFocusLost(); });
}

}  // namespace zen
