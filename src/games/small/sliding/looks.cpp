#include "games/small/sliding/looks.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "games/small/sliding/sliding_config.h"
#include "games/small/sliding/sliding_puzzle_application.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::SlidingPuzzle::Looks {
namespace {

constexpr char kUseColorKey[] = "use_color_slide";
constexpr char kImageNameKey[] = "slidepuz_image_name";
constexpr char kColorPairNameKey[] = "slidepuz_color_pair_name";

const SlidingPuzzleApplication::Settings& Scene() { return SlidingPuzzleApplication::Instance()->settings; }

void ChooseFrom(const auto& choices, std::string_view key) {
  if (choices.empty()) return Log::Error("The sliding puzzle has nothing to choose from for '{}'", key);
  ZentilePrefs::SetString(key, Slot<Random>().Pick(choices).name);
  ZentilePrefs::Save();
}

}  // namespace

bool IsPictureMode() { return Scene().gameMode == SlidingPuzzleApplication::GameMode::ImageSlide; }

bool UseColorSlide() {
  if (IsPictureMode()) return false;
  if (ZentilePrefs::HasKey(kUseColorKey)) return ZentilePrefs::GetInt(kUseColorKey) != 0;
  return SlidingPuzzleRemoteConfig::DefaultMode() != "number";
}

void SetUseColorSlide(bool use) { ZentilePrefs::SetInt(kUseColorKey, use ? 1 : 0); }

void ChooseForNewGame() {
  if (IsPictureMode()) ChooseFrom(Scene().images, kImageNameKey);
  if (UseColorSlide()) ChooseFrom(Scene().colorPairs, kColorPairNameKey);
}

std::optional<ColorGradientPair> GetColorPair() {
  const auto& pairs = Scene().colorPairs;
  if (pairs.empty()) return std::nullopt;
  const auto found = std::ranges::find(pairs, ZentilePrefs::GetString(kColorPairNameKey), &ColorGradientPair::name);
  return found == pairs.end() ? pairs.front() : *found;
}

Picture GetPicture() {
  const auto& images = Scene().images;
  const auto found = std::ranges::find(images.rbegin(), images.rend(), ZentilePrefs::GetString(kImageNameKey),
                                       &SlidingPuzzleApplication::NamedPicture::name);
  return found == images.rend() ? Picture() : Picture::Load(found->resource);
}

BoardLook ForBoard(int size) {
  BoardLook look{.tilePadding = Scene().tilePadding};
  if (IsPictureMode()) look.picture = GetPicture();
  if (const auto pair = GetColorPair(); pair && UseColorSlide()) {
    look.rowColors = CalculateColorGradients(*pair, Scene().gradientMode, size);
  }
  return look;
}

BoardLook ForSample(int size) {
  BoardLook look = ForBoard(size);
  if (IsPictureMode() && !Scene().images.empty()) look.picture = Picture::Load(Scene().images.front().resource);
  return look;
}

}  // namespace zen::SlidingPuzzle::Looks
