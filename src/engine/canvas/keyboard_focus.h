#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace zen {

/// Letters and space have the values of their lower-case characters.
enum class Key { Back, Enter, Backspace, Space = ' ', A = 'a', S = 's', Z = 'z' };

/// The key of a letter from 'a' to 'z'.
constexpr Key LetterKey(char letter) { return static_cast<Key>(letter); }

/// For a component that can hold the keyboard focus.
class KeyHandler {
 public:
  virtual ~KeyHandler() = default;

  /// Returns whether it took the key, which then goes no further.
  virtual bool OnKey(Key) { return false; }
  virtual void OnText(std::string_view) {}
  virtual void OnFocusLost() {}
};

/// Knows the one component that hears keys first. A slot. A press outside that component's node clears it.
class KeyboardFocus {
 public:
  /// `holder` is a `KeyHandler`, or null.
  void GiveTo(Component* holder);
  Component* Holder() const { return holder_.Get(); }
  KeyHandler* Handler() const { return dynamic_cast<KeyHandler*>(Holder()); }

 private:
  Ref<Component> holder_;
};

}  // namespace zen
