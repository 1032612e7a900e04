/*
 * Decides what the tiles of a board show: a picture, colours by row, or neither. The scene's
 * settings fix picture mode, and outside it a stored preference or the remote default chooses
 * between colours and numbers. ChooseForNewGame draws the picture or pair and remembers its name,
 * and the getters find it again for ForBoard, so a rebuilt board keeps its look.
 */
#include "games/small/sliding/looks.h"

#include <ranges>

#include "games/small/common/remembered_choice.h"
#include "games/small/sliding/sliding_config.h"
#include "games/small/sliding/sliding_puzzle_application.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::SlidingPuzzle::Looks {
namespace {

constexpr char kUseColorKey[] = "use_color_slide";
constexpr Small::RememberedChoice kImage{"slidepuz_image_name"};
constexpr Small::RememberedChoice kColorPair{"slidepuz_color_pair_name"};

const SlidingPuzzleApplication::Settings& Scene() { return SlidingPuzzleApplication::Instance()->settings; }

}  // namespace

bool IsPictureMode() { return Scene().gameMode == SlidingPuzzleApplication::GameMode::ImageSlide; }

bool UseColorSlide() {
  if (IsPictureMode()) return false;
  // A stored choice, even 0 for numbers, outranks the remote default.
  if (ZentilePrefs::HasKey(kUseColorKey)) return ZentilePrefs::GetInt(kUseColorKey) != 0;
  // Any mode but "number" counts as colour.
  return SlidingPuzzleRemoteConfig::DefaultMode() != "number";
}

void SetUseColorSlide(bool use) { ZentilePrefs::SetInt(kUseColorKey, use ? 1 : 0); }

void ChooseForNewGame() {
  // At most one of the two draws happens, since UseColorSlide is false in picture mode; with plain
  // numbers nothing is drawn.
  if (IsPictureMode()) kImage.DrawFrom(Scene().images);
  if (UseColorSlide()) kColorPair.DrawFrom(Scene().colorPairs);
}

std::optional<ColorGradientPair> GetColorPair() {
  const auto& pairs = Scene().colorPairs;
  if (pairs.empty()) return std::nullopt;
  return kColorPair.FindIn(pairs).value_or(pairs.front());
}

Picture GetPicture() {
  const auto image = kImage.FindIn(std::views::reverse(Scene().images));
  return image ? Picture::Load(image->resource) : Picture();
}

BoardLook ForBoard(int size) {
  BoardLook look{.tilePadding = Scene().tilePadding};
  if (IsPictureMode()) look.picture = GetPicture();
  // Without a pair in the scene, rowColors is left unset even if colours are switched on. The size
  // serves as the number of rows.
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
