#include "games/levelpack/kit/popup.h"

#include "engine/core/log.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/ui_animation.h"

namespace zen::levelpack {
namespace {

/// The node's tween of that kind for a run of its own: whatever an earlier run was to do at its end is dropped, so
/// that a show that cuts a hide short is not put out of sight when the hide would have ended.
UIAnimation& Fresh(UIAnimation& tween, UIAnimation::Style style) {
  tween.ClearOnAnimationFinished();
  tween.style = style;
  tween.startOnFirstFrame = true;
  tween.startDelay = 0;
  tween.loopType = UIAnimation::LoopType::None;
  return tween;
}

}  // namespace

bool Popup::IsShowing() const {
  if (policy_.popupStates == KitPolicy::PopupStates::ShowingFlag) return showing_;
  return state_ == State::Showing || state_ == State::Shown;
}

void Popup::Initialize() {
  if (policy_.popupStates == KitPolicy::PopupStates::ShowingFlag) return;
  GetNode().SetActive(false);
  CG().SetAlpha(0);
  state_ = State::Hidden;
}

bool Popup::Show(PopupData inData, PopupClosed callback) {
  if (policy_.popupStates == KitPolicy::PopupStates::ShowingFlag) {
    callback_ = std::move(callback);
    if (showing_) return false;
    showing_ = true;
  } else {
    if (state_ != State::Hidden) return false;
    callback_ = std::move(callback);
    state_ = State::Showing;
  }
  GetNode().SetActive(true);
  PlayShow();
  OnShowing(inData);
  return true;
}

void Popup::PlayShow() {
  const auto shown = [this](Node&) {
    if (state_ == State::Showing) state_ = State::Shown;
  };
  UIAnimation& fade = Fresh(UIAnimation::Alpha(CG(), 0, 1, animDuration),
                            animType == AnimType::Zoom ? UIAnimation::Style::EaseOut : UIAnimation::Style::Linear);
  Node* container = Container();
  if (animType == AnimType::Fade || !container) {
    if (animType == AnimType::Zoom) Log::Warning("[PopupController] {} has no container to zoom", GetNode().Name());
    fade.OnAnimationFinished(shown);
    fade.Play();
    return;
  }
  fade.Play();
  for (UIAnimation* scale :
       {&UIAnimation::ScaleX(*container, 0, 1, animDuration), &UIAnimation::ScaleY(*container, 0, 1, animDuration)}) {
    Fresh(*scale, UIAnimation::Style::Custom).animationCurve = animCurve;
    if (scale->type == UIAnimation::Type::ScaleY) scale->OnAnimationFinished(shown);
    scale->Play();
  }
}

void Popup::Hide(bool cancelled, PopupData outData) {
  if (policy_.popupStates == KitPolicy::PopupStates::ShowingFlag) {
    if (!showing_) return;
    showing_ = false;
  } else {
    if (state_ == State::Hidden || state_ == State::Hidding) return;
    if (state_ == State::Showing) {
      UIAnimation::DestroyAllAnimations(GetNode());
      if (Node* container = Container()) UIAnimation::DestroyAllAnimations(*container);
    }
    state_ = State::Hidding;
  }
  // The opener hears first, and may open the next popup while this one fades.
  if (callback_) {
    const PopupClosed callback = callback_;
    callback(cancelled, outData);
  }
  PlayHide();
  OnHiding(cancelled);
}

void Popup::PlayHide() {
  UIAnimation& fade = Fresh(UIAnimation::Alpha(CG(), 1, 0, animDuration), UIAnimation::Style::EaseOut);
  fade.OnAnimationFinished([this](Node& node) {
    state_ = State::Hidden;
    node.SetActive(false);
  });
  fade.Play();
}

void Popup::OnHiding(bool /*cancelled*/) {
  if (PopupManager::Exists()) PopupManager::Instance()->OnPopupHiding(*this);
}

}  // namespace zen::levelpack
