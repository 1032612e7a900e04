#include "engine/canvas/input_capture.h"

#include <vector>

#include "engine/canvas/keyboard_focus.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"

namespace zen {
namespace {

struct Captures {
  std::vector<Ref<InputCapture>> running;
};

}  // namespace

InputCapture* InputCapture::Current() {
  const auto& running = Slot<Captures>().running;
  return running.empty() ? nullptr : running.back().Get();
}

void InputCapture::OnEnable() {
  Slot<Captures>().running.emplace_back(this);
  auto& focus = Slot<KeyboardFocus>();
  if (focus.Holder() && !focus.Holder()->GetNode().IsWithin(GetNode())) focus.GiveTo(nullptr);
}

void InputCapture::OnDisable() { std::erase(Slot<Captures>().running, this); }

}  // namespace zen
