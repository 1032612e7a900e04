#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/ui_component.h"

namespace zen::levelpack {

/// What a popup is shown with and closes with: values of their exact types.
using PopupData = std::vector<std::any>;
/// Tells the opener how a popup closed.
using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

/// A dialog that lies in the scene and opens over the screens with a fade or a zoom. It is shown and hidden through
/// `Show` and `Hide`, mostly by the popup manager, and tells its opener how it closed before it fades out.
class Popup : public UiComponent {
 public:
  enum class AnimType { Fade, Zoom };
  /// The spelling of the hiding state is the one that games rely on.
  enum class State { Shown, Hidden, Showing, Hidding };

  explicit Popup(const KitPolicy& policy) : policy_(policy) {}

  bool canAndroidBackClosePopup = true;
  float animDuration = 0.2f;
  AnimType animType = AnimType::Fade;
  /// The easing of the zoom.
  std::optional<Curve> animCurve;
  /// The inner panel that the zoom scales.
  Ref<Node> animContainer;

  bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
  State GetState() const { return state_; }
  /// Whether it counts as open: from an accepted show until it begins to hide.
  bool IsShowing() const;
  bool KeepsOnlyAFlag() const { return policy_.popupStates == KitPolicy::PopupStates::ShowingFlag; }

  /// Closed and out of sight.
  virtual void Initialize();
  bool Show() { return Show({}, {}); }
  /// Whether it was accepted. A popup that keeps four states accepts only while hidden; one that keeps a showing
  /// flag always takes the new callback, and opens unless it is showing.
  bool Show(PopupData inData, PopupClosed callback);
  void Hide(bool cancelled) { Hide(cancelled, {}); }
  void Hide(bool cancelled, PopupData outData);
  /// Closes as chosen, with the action as the only item of its data: for buttons.
  void HideWithAction(std::string action) { Hide(false, {std::any(std::move(action))}); }

 protected:
  /// Reads the data the popup was shown with.
  virtual void OnShowing(const PopupData& /*inData*/) {}
  /// Tells the popup manager; an override runs this one.
  virtual void OnHiding(bool cancelled);

  const KitPolicy& policy_;

 private:
  void PlayShow();
  void PlayHide();
  Node* Container() const { return animContainer.Get(); }

  State state_ = State::Shown;
  bool showing_ = false;
  PopupClosed callback_;
};

/// A value of the data, when it is there with exactly that type.
template <class T>
const T* DataItem(const PopupData& data, std::size_t index) {
  return index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
}

/// The same value, or T's default where there is none of that type.
template <class T>
T DataValue(const PopupData& data, std::size_t index) {
  const T* value = DataItem<T>(data, index);
  return value ? *value : T{};
}

}  // namespace zen::levelpack
