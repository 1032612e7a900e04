#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace zen {
class AspectFitter;
class PolygonGraphic;
}  // namespace zen

namespace zen::BlockPuzzle {

/// The cut of a gem: a regular outline with a flat table in its middle, drawn in the gem's rectangle.
struct GemShapeConfig {
  int sides = 8;
  /// Degrees, anticlockwise.
  float turn = 0;
  /// The table's size against the outline's.
  float table = 0.5f;
  /// Width against height; the gem keeps it inside its rectangle.
  float aspect = 1;

  void Fields(auto& field) {
    field("sides", sides);
    field("turn", turn);
    field("table", table);
    field("aspect", aspect);
  }
};

/// The four tints of a gem's layers.
struct GemColourConfig {
  Color baseLayer = kWhite, shadowLayer = kWhite, highlightLayer = kWhite, specularLayer = kWhite;
};

/// The looks of the month gems, shipped as "block_puzzle/gems".
struct GemsConfig {
  struct GemConfig {
    GemShapeConfig gemShapeConfig;
    GemColourConfig gemColourConfig;
  };

  GemShapeConfig smallGem, mediumGem, largeGem, inGame;
  std::array<GemConfig, 12> monthGems;

  static const GemsConfig& Shipped();

  const GemColourConfig& GetColourConfig(int month) const;
  const GemShapeConfig& GetInGameShapeConfig() const { return inGame; }
};

class Gem;

/// The gems of a month (1 to 12), made inside a container.
Gem& CreateSmallCommonGem(int month, Node& container);
Gem& CreateMediumCommonGem(int month, Node& container);
Gem& CreateLargeCommonGem(int month, Node& container);
Gem& CreateGemForMonth(int month, Node& container);
/// The gem of a month's target: 0 small, 1 medium, 2 large, any other the month's own, which fills its parent.
Gem& CreateGemTemplate(DateTime month, int index, Node& parent);

/// A layered gem: body, shaded and lit facets, a glint, a drop shadow and a glow that shows when it is awarded.
class Gem : public Component {
 public:
  explicit Gem(GemShapeConfig shape = {}, GemColourConfig colours = {}) : shape_(shape), colours_(colours) {}

  void Initialize(const GemShapeConfig& shape, const GemColourConfig& colours);
  void InitGemColour(const GemColourConfig& colours);
  void ActivateDropShadow(bool active);

  void SetVisible();
  void SetInvisible();
  /// Drops into its place.
  Task<> Place();
  /// Flares as a gem just won.
  Task<> Award();

 private:
  void Build(Node& node) override;
  void BuildFacets();

  GemShapeConfig shape_;
  GemColourConfig colours_;
  Ref<AspectFitter> cut_;
  Ref<Node> body_, dropShadow_, glow_, effect_;
  std::vector<Ref<PolygonGraphic>> base_, shadow_, highlight_, specular_;
};

}  // namespace zen::BlockPuzzle
