/*
 * Two small components for the labels of a node: one refreshes a localized label at start, the
 * other passes text to and from a label and tolerates its absence.
 */
#pragma once

#include <string>

#include "engine/canvas/label.h"
#include "engine/canvas/localized_label.h"
#include "engine/core/log.h"

namespace zen::Sudoku {

class RefreshLocalizationOnStart : public Component {
  void OnStart() override {
    // A node without a localized label is simply left alone.
    if (auto* localized = GetNode().Get<LocalizedLabel>()) localized->Refresh();
  }
};

/// Reads and writes the rich text of a label: by default that of its own node.
class StyledTextSetter : public Component {
 public:
  explicit StyledTextSetter(Ref<Label> textComponent = {}) : textComponent_(std::move(textComponent)) {}

  std::string Text() const { return textComponent_ ? textComponent_->Text() : ""; }
  void SetText(std::string text) const {
    if (textComponent_) textComponent_->SetText(std::move(text));
  }

 private:
  void OnCreate() override {
    // A label given to the constructor is kept. Without one, reads return an empty string and
    // writes are dropped until this lookup succeeds.
    if (!textComponent_) textComponent_ = GetNode().Get<Label>();
    if (!textComponent_) Log::Error("StyledTextSetter on {}: the text component is missing.", GetNode().Name());
  }

  Ref<Label> textComponent_;
};

}  // namespace zen::Sudoku
