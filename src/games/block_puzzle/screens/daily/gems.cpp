/*
 * Builds gems out of coloured polygons, with shapes and colours read from a shipped JSON file. The
 * Create functions pick a shape and a month's colours from that configuration and hand them to a
 * Gem, which lays out four layers and fills them with facets. Each facet is also listed under the
 * colour it takes, so that InitGemColour can repaint a gem without rebuilding it. The animations
 * work on the finished node: Place brings a gem in, and Award makes it swell and glow.
 */
#include "games/block_puzzle/screens/daily/gems.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/animation/tween.h"
#include "engine/canvas/fitters.h"
#include "engine/canvas/layers.h"
#include "engine/canvas/polygon_graphic.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/resources.h"
#include "ui/style/arrangement.h"

namespace zen::BlockPuzzle {
namespace {

constexpr std::string_view kResource = "block_puzzle/gems";
/// Light comes from the upper left.
constexpr float kLightDegrees = 135;

/// The shipped file: colours as "#RRGGBB".
struct GemsFile {
  // White stands in for a colour that the file leaves out.
  struct Colours {
    std::string base = "#FFFFFF", shadow = "#FFFFFF", highlight = "#FFFFFF", specular = "#FFFFFF";

    void Fields(auto& field) {
      field("base", base);
      field("shadow", shadow);
      field("highlight", highlight);
      field("specular", specular);
    }
  };
  struct Month {
    GemShapeConfig shape;
    Colours colours;

    void Fields(auto& field) {
      field("shape", shape);
      field("colours", colours);
    }
  };

  GemShapeConfig small, medium, large, inGame;
  std::vector<Month> months;

  void Fields(auto& field) {
    field("small", small);
    field("medium", medium);
    field("large", large);
    field("in_game", inGame);
    field("months", months);
  }
};

Color ParseColour(std::string_view text) {
  // Stays white when the text has the wrong length, which is logged; the leading # may be left
  // out.
  unsigned value = 0xFFFFFF;
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 || std::from_chars(text.data(), text.data() + 6, value, 16).ec != std::errc{}) {
    Log::Error("A gem colour \"{}\" is not #RRGGBB", text);
  }
  return Color::Hex(value);
}

// An exception is logged and not passed on, so the caller gets a configuration in any case, with
// default values wherever nothing was filled in.
GemsConfig Read() {
  GemsConfig config;
  try {
    const auto file = FromJsonText<GemsFile>(Slot<Resources>().Require(std::string(kResource) + ".json"));
    config.smallGem = file.small;
    config.mediumGem = file.medium;
    config.largeGem = file.large;
    config.inGame = file.inGame;
    // Stops at the shorter of the two lists: extra months in the file are ignored, and absent ones
    // keep their defaults.
    for (std::size_t month = 0; month < config.monthGems.size() && month < file.months.size(); ++month) {
      const auto& colours = file.months[month].colours;
      config.monthGems[month] = {.gemShapeConfig = file.months[month].shape,
                                 .gemColourConfig = {ParseColour(colours.base), ParseColour(colours.shadow),
                                                     ParseColour(colours.highlight), ParseColour(colours.specular)}};
    }
  } catch (const std::exception& error) {
    Log::Error("The gems cannot be read: {}", error.what());
  }
  return config;
}

/// A regular outline in fractions of the gem's rectangle, anticlockwise.
std::vector<Vec2> Outline(const GemShapeConfig& shape, float scale) {
  std::vector<Vec2> points;
  // Fewer than three sides would enclose no area.
  const int sides = std::max(shape.sides, 3);
  for (int i = 0; i < sides; ++i) {
    const float angle =
        (shape.turn + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * std::numbers::pi_v<float> / 180;
    // The circle lies around the middle of the rectangle, and scale 1 reaches its edges. Four
    // sides with a turn of 45 put the first corner at about (0.85, 0.85); a scale above 1 goes
    // beyond the rectangle, as the glow rings do.
    points.push_back(Vec2{0.5f, 0.5f} + 0.5f * scale * Vec2{std::cos(angle), std::sin(angle)});
  }
  return points;
}

PolygonGraphic& Facet(Node& parent, std::vector<Vec2> points, Color color) {
  Node& node = style::Layer(parent, "facet");
  return node.Add<PolygonGraphic>(Polygon{std::move(points)}, color);
}

// Turns a month from 1 to 12 into an index, and pulls anything outside to the nearest end: 0 gives
// 0 and 13 gives 11.
int MonthIndex(int month) { return std::clamp(month, 1, 12) - 1; }

Gem& Make(Node& container, const GemShapeConfig& shape, const GemColourConfig& colours) {
  Node& node = container.AddChild("gem");
  node.Stretch();
  return node.Add<Gem>(shape, colours);
}

}  // namespace

// The file is read as Loaded is constructed, so it is not read again while the slot holds that
// object.
const GemsConfig& GemsConfig::Shipped() {
  struct Loaded {
    GemsConfig config = Read();
  };
  return Slot<Loaded>().config;
}

const GemColourConfig& GemsConfig::GetColourConfig(int month) const {
  return monthGems[MonthIndex(month)].gemColourConfig;
}

Gem& CreateSmallCommonGem(int month, Node& container) {
  const auto& config = GemsConfig::Shipped();
  return Make(container, config.smallGem, config.GetColourConfig(month));
}

Gem& CreateMediumCommonGem(int month, Node& container) {
  const auto& config = GemsConfig::Shipped();
  return Make(container, config.mediumGem, config.GetColourConfig(month));
}

Gem& CreateLargeCommonGem(int month, Node& container) {
  const auto& config = GemsConfig::Shipped();
  return Make(container, config.largeGem, config.GetColourConfig(month));
}

Gem& CreateGemForMonth(int month, Node& container) {
  const auto& gem = GemsConfig::Shipped().monthGems[MonthIndex(month)];
  return Make(container, gem.gemShapeConfig, gem.gemColourConfig);
}

// The first three gems share common shapes in the month's colours; any other index gives the
// month's own shape.
Gem& CreateGemTemplate(DateTime month, int index, Node& parent) {
  switch (index) {
    case 0:
      return CreateSmallCommonGem(month.Month(), parent);
    case 1:
      return CreateMediumCommonGem(month.Month(), parent);
    case 2:
      return CreateLargeCommonGem(month.Month(), parent);
    default:
      return CreateGemForMonth(month.Month(), parent);
  }
}

// The layers are made once and stay; BuildFacets only empties and refills them, so it can run
// again for another shape.
void Gem::Build(Node& node) {
  node.Add<FadeGroup>();
  Node& cut = style::Layer(node, "cut");
  cut_ = cut.Add<AspectFitter>(shape_.aspect);
  glow_ = style::Layer(cut, "glow");
  dropShadow_ = style::Layer(cut, "drop shadow");
  body_ = style::Layer(cut, "body");
  effect_ = style::Layer(cut, "effect");
  BuildFacets();
}

void Gem::BuildFacets() {
  for (Node* layer : {glow_.Get(), dropShadow_.Get(), body_.Get(), effect_.Get()}) layer->DestroyChildren();
  // The lists refer to graphics that were just destroyed, so they are emptied along with the
  // layers.
  base_.clear();
  shadow_.clear();
  highlight_.clear();
  specular_.clear();

  const std::vector<Vec2> outer = Outline(shape_, 1), table = Outline(shape_, shape_.table);
  for (const float scale : {1.12f, 1.24f, 1.36f}) {
    std::vector<Vec2> ring = Outline(shape_, scale);
    // The three rings must be the first entries of highlight_, because InitGemColour finds them by
    // position to give them their own alphas.
    highlight_.push_back(Facet(*glow_, std::move(ring), kWhite));
  }
  std::vector<Vec2> shadow = outer;
  for (Vec2& point : shadow) point = {point.x, 0.06f + point.y * 0.9f};
  // Kept out of the colour lists, so the shadow stays black in every month.
  Facet(*dropShadow_, std::move(shadow), kBlack.WithAlpha(0.18f));

  base_.push_back(Facet(*body_, outer, kWhite));
  const std::size_t sides = outer.size();
  for (std::size_t i = 0; i < sides; ++i) {
    const std::size_t next = (i + 1) % sides;
    const Vec2 middle = (outer[i] + outer[next]) * 0.5f - Vec2{0.5f, 0.5f};
    // The cosine of the angle between the light and the direction in which this side faces. A side
    // facing 135 degrees gives 1 and is highlighted, one facing 315 gives -1 and is shaded, and
    // one at 45 gives 0 and is skipped, which leaves the base colour showing.
    const float facing = std::cos(std::atan2(middle.y, middle.x) - kLightDegrees * std::numbers::pi_v<float> / 180);
    if (std::abs(facing) < 0.3f) continue;
    // A strip from one side of the outline to the matching side of the table; both outlines have
    // the same number of corners, so one index serves both.
    auto& facet = Facet(*body_, {outer[i], outer[next], table[next], table[i]}, kWhite);
    (facing > 0 ? highlight_ : shadow_).push_back(facet);
  }
  base_.push_back(Facet(*body_, table, kWhite));
  // The glint moves and grows with the table: a table of 0.5 puts it at (0.41, 0.61) with a half
  // height of 0.095.
  const Vec2 glint{0.5f - 0.18f * shape_.table, 0.5f + 0.22f * shape_.table};
  const float size = 0.07f + 0.05f * shape_.table;
  specular_.push_back(Facet(
      *body_,
      {glint + Vec2{0, -size}, glint + Vec2{size * 0.6f, 0}, glint + Vec2{0, size}, glint + Vec2{-size * 0.6f, 0}},
      kWhite));
  specular_.push_back(
      Facet(*effect_, {Vec2{0.8f, 0.62f}, Vec2{0.84f, 0.78f}, Vec2{0.8f, 0.94f}, Vec2{0.76f, 0.78f}}, kWhite));
  glow_->SetActive(false);
  effect_->SetActive(false);
  // The facets were made white with only their alpha set; this gives them their colours.
  InitGemColour(colours_);
}

// Reshapes a gem that is already built, and ends any running animation by way of SetVisible.
void Gem::Initialize(const GemShapeConfig& shape, const GemColourConfig& colours) {
  shape_ = shape;
  colours_ = colours;
  cut_->SetRatio(shape.aspect);
  BuildFacets();
  SetVisible();
}

void Gem::InitGemColour(const GemColourConfig& colours) {
  colours_ = colours;
  const auto paint = [](std::vector<Ref<PolygonGraphic>>& layer, Color color) {
    // Takes only the hue from the configuration and keeps each graphic's alpha.
    for (const auto& graphic : layer) graphic->SetColor(color.WithAlpha(graphic->Alpha()));
  };
  paint(base_, colours.baseLayer);
  paint(shadow_, colours.shadowLayer);
  paint(highlight_, colours.highlightLayer);
  paint(specular_, colours.specularLayer);
  const float glowAlphas[] = {0.35f, 0.2f, 0.1f};
  // Runs after the highlights are painted, since the rings are in that list too and need fainter
  // alphas, falling outward.
  for (std::size_t ring = 0; ring < 3 && ring < highlight_.size(); ++ring) {
    highlight_[ring]->SetColor(colours.highlightLayer.WithAlpha(glowAlphas[ring]));
  }
}

void Gem::ActivateDropShadow(bool active) { dropShadow_->SetActive(active); }

void Gem::SetVisible() {
  // Running tweens go first, or they would overwrite the values set below on the next frame.
  Tween::KillAll(GetNode());
  GetNode().Require<FadeGroup>().SetAlpha(1);
  GetNode().SetScale(1);
}

void Gem::SetInvisible() {
  Tween::KillAll(GetNode());
  GetNode().Require<FadeGroup>().SetAlpha(0);
}

Task<> Gem::Place() {
  Node& node = GetNode();
  Tween::KillAll(node);
  node.Require<FadeGroup>().SetAlpha(0);
  node.SetScale(1.6f);
  // Fades while the scaling runs; only the scaling is awaited, and being the longer of the two it
  // ends last.
  Tween::Fade(node, 1, 200ms);
  co_await Tween::Scale(node, 1, 300ms).Ease(Ease::OutBack);
}

// Swells, settles and then lets the glow fade, about 0.9 s in all. Both layers are switched off
// only at the end, so the caller may start this without waiting for it.
Task<> Gem::Award() {
  Node& node = GetNode();
  glow_->SetActive(true);
  effect_->SetActive(true);
  Tween::Fade(*glow_, 1, 150ms);
  co_await Tween::Scale(node, 1.3f, 180ms).Ease(Ease::OutCubic);
  co_await Tween::Scale(node, 1, 320ms).Ease(Ease::OutBack);
  co_await Tween::Fade(*glow_, 0, 400ms);
  glow_->SetActive(false);
  effect_->SetActive(false);
}

}  // namespace zen::BlockPuzzle
