#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"

namespace zen {

/// A symbol of the icon font, such as "arrow_back", in the middle of its node.
class Icon : public Graphic, public SizedContent {
 public:
  /// With size 0 it is as large as the node allows, and asks a layout for nothing.
  explicit Icon(std::string name, float size = 0, Color color = kBlack)
      : Graphic(color), name_(std::move(name)), size_(size) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  void SetSize(float size) { SetMeasure(size_, size); }

  SizeRequest Request(Axis) const override { return SizeRequest::Exactly(size_); }
  void JoinLayout(LayoutItem& item) override;
  void Draw(DrawList& list) const override;
  void CopyLookTo(Node& node) const override { node.Add<Icon>(name_, size_, GetColor()); }

 private:
  std::string name_;
  float size_;
  mutable std::optional<std::uint32_t> glyph_;
};

}  // namespace zen
