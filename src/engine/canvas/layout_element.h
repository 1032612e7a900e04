#pragma once

#include <optional>

#include "engine/canvas/layout.h"

namespace zen {

/// What is left empty stays as the node's content has it.
struct Sizing {
  /// The preferred size, which is also the minimum, and without a weight the maximum, unless those are given.
  std::optional<float> width, height;
  std::optional<float> minWidth, minHeight;
  /// Weights in sharing out the spare room of a row or a column.
  std::optional<float> flexibleWidth, flexibleHeight;
  std::optional<float> maxWidth, maxHeight;
  /// The parent's layout group leaves the node to its anchors.
  bool ignored = false;

  bool operator==(const Sizing&) const = default;
};

/// Says what its node asks of the layout group above it.
class LayoutElement : public CanvasComponent {
 public:
  explicit LayoutElement(const Sizing& sizing = {}) : sizing_(sizing) {}

  const Sizing& GetSizing() const { return sizing_; }
  void SetSizing(const Sizing& sizing) { SetMeasure(sizing_, sizing); }
  void SetPreferredWidth(std::optional<float> width) { SetMeasure(sizing_.width, width); }
  void SetPreferredHeight(std::optional<float> height) { SetMeasure(sizing_.height, height); }
  void SetMinWidth(std::optional<float> width) { SetMeasure(sizing_.minWidth, width); }
  void SetMinHeight(std::optional<float> height) { SetMeasure(sizing_.minHeight, height); }
  void SetFlexibleWidth(std::optional<float> weight) { SetMeasure(sizing_.flexibleWidth, weight); }
  void SetFlexibleHeight(std::optional<float> weight) { SetMeasure(sizing_.flexibleHeight, weight); }
  void SetMaxWidth(std::optional<float> width) { SetMeasure(sizing_.maxWidth, width); }
  void SetMaxHeight(std::optional<float> height) { SetMeasure(sizing_.maxHeight, height); }
  void SetIgnored(bool ignored) { SetMeasure(sizing_.ignored, ignored); }

  /// Whether it overrules a fixed size.
  bool HasSay(Axis axis) const;
  void Amend(LayoutItem& item, Axis axis) const;
  void JoinLayout(LayoutItem& item) override { item.element = this; }

 private:
  Sizing sizing_;
};

}  // namespace zen
