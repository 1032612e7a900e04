/*
 * Gives the kit's screens free functions for measuring the view, reading the pointer, handling
 * text and files, and laying out nodes, plus a colour comparison. They keep nothing between calls:
 * window, input, clock and plug-ins are looked up through their slots each time. The file searches
 * share one sorted folder listing, and the colour functions form a chain from RGB through XYZ to
 * L*a*b*, whose scales must agree.
 */
#include "games/levelpack/kit/utilities.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/canvas/input.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/stage.h"
#include "engine/system/plugins.h"
#include "engine/world/transform.h"
#include "platform/core/digest.h"

namespace zen::levelpack::Utilities {
namespace {

constexpr float kRadians = 0.017453292f;

/// The main camera's view height at the plane of the world's origin.
std::optional<float> ViewHeight() {
  const Camera* camera = Camera::Main();
  if (!camera) {
    Log::Warning("[Utilities] There is no main camera to measure the world by.");
    return std::nullopt;
  }
  const Transform* transform = TransformOf(camera->GetNode());
  // Takes the camera's z as its distance, which suits a camera looking along z; without a
  // transform the height comes out as 0.
  const float distance = transform ? std::abs(transform->WorldPosition().z) : 0;
  // Half the view angle spans half the height: 60 degrees at z = -10 gives 2 * 10 * tan(30°),
  // about 11.55.
  return 2 * distance * std::tan(camera->FieldOfView() * kRadians / 2);
}

const Touch* FirstTouch() {
  const auto touches = Slot<Input>().Touches();
  return touches.empty() ? nullptr : &touches.front();
}

}  // namespace

double SystemTimeInMilliseconds() {
  const auto sinceEpoch = Slot<Clock>().Utc().time_since_epoch();
  return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

float WorldWidth() {
  const Vec2 window = Slot<Stage>().WindowSize();
  // A window without height gives 0 instead of a division by zero.
  return ViewHeight().value_or(0) * (window.y > 0 ? window.x / window.y : 0);
}

float WorldHeight() { return ViewHeight().value_or(0); }

float XScale() { return Slot<Stage>().WindowSize().x / Canvas::kPhone.x; }
float YScale() { return Slot<Stage>().WindowSize().y / Canvas::kPhone.y; }

float EaseIn(float t) { return t * t * t; }
// `EaseIn` mirrored: at 0.5 the one gives 0.125 and the other 0.875.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

Vec2 MousePosition() {
  const Touch* touch = FirstTouch();
  return touch ? touch->position : Vec2{0, 0};
}

bool MouseDown() {
  const Touch* touch = FirstTouch();
  return touch && touch->phase == TouchPhase::Began;
}

bool MouseUp() {
  const Touch* touch = FirstTouch();
  return touch && touch->phase == TouchPhase::Ended;
}

// A lifted pointer is still listed in the frame where `MouseUp` holds, so this turns true only
// after that frame.
bool MouseNone() { return !Slot<Input>().IsPointerHeld() && Slot<Input>().Touches().empty(); }

char16_t CharToLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

int GCD(int a, int b) {
  // The first hit is the largest: for 12 and 18 it tries 12 down to 6.
  for (int n = std::min(a, b); n > 1; --n) {
    if (a % n == 0 && b % n == 0) return n;
  }
  return 1;
}

Canvas* GetUiRoot(const Node& node) { return node.GetInParents<Canvas>(); }

Camera* GetUiRootCamera(const Node&) { return nullptr; }

Json CallActivity(std::string_view methodName, std::vector<Json> args) {
  return Slot<Plugins>().Call("Activity", methodName, PluginCall{.arguments = std::move(args)});
}

void CallExternalAndroid(std::string_view methodName, std::vector<Json> args) {
  CallActivity(methodName, std::move(args));
}

// Quotes have no special meaning, and a carriage return stays on the last field of its row. A
// closing line feed yields one more row, holding a single empty string.
std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter) {
  const auto split = [](std::string_view text, char at) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(at, start)) != std::string_view::npos; start = end + 1) {
      pieces.emplace_back(text.substr(start, end - start));
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
  };
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : split(fileContents, '\n')) rows.push_back(split(line, delimiter));
  return rows;
}

void DestroyAllChildren(Node& parent) {
  // The pointers are gathered first, so the walk does not depend on the child list while `Destroy`
  // runs.
  std::vector<Node*> children;
  for (const auto& child : parent.Children()) children.push_back(child.get());
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

namespace {

/// A folder's files and folders, each in name order.
std::pair<std::vector<std::filesystem::path>, std::vector<std::filesystem::path>> ListFolder(
    const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> files, folders;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    (entry.is_directory() ? folders : files).push_back(entry.path());
  }
  // The directory iterator promises no order; sorting makes the searches below repeatable.
  std::ranges::sort(files);
  std::ranges::sort(folders);
  return {files, folders};
}

}  // namespace

std::optional<std::filesystem::path> FindFile(std::string_view fileName, const std::filesystem::path& directory) {
  // Throws `std::filesystem::filesystem_error` when the directory cannot be opened;
  // `GetFilesRecursively` instead returns an empty list for a path that is no directory.
  const auto [files, folders] = ListFolder(directory);
  for (const auto& file : files) {
    // `stem` drops only the last extension, so "a.tar.gz" is found as "a.tar".
    if (file.stem() == fileName) return file;
  }
  for (const auto& folder : folders) {
    if (auto found = FindFile(fileName, folder)) return found;
  }
  return std::nullopt;
}

std::string CalculateMD5Hash(std::u16string_view input) {
  std::string ascii;
  ascii.reserve(input.size());
  // Works on UTF-16 units, so a character made of a surrogate pair counts as two '?'.
  for (const char16_t c : input) ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return ToHex(Md5(ascii));
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    // Lets '*' swallow 0, 1, 2 and more bytes until the rest fits: "level1.json" against "*.json"
    // succeeds at 6. Each further '*' repeats such a search inside this one.
    for (std::size_t skip = 0; skip <= name.size(); ++skip) {
      if (MatchesWildcard(name.substr(skip), pattern.substr(1))) return true;
    }
    return false;
  }
  // Compares byte by byte and case-sensitively.
  if (name.empty() || (pattern.front() != '?' && pattern.front() != name.front())) return false;
  return MatchesWildcard(name.substr(1), pattern.substr(1));
}

std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                       std::string_view searchPattern) {
  std::vector<std::filesystem::path> found;
  if (!std::filesystem::is_directory(path)) return found;
  // A queue makes the walk breadth first: all files of one level come before those of the next,
  // unlike the depth-first `FindFile`.
  std::deque<std::filesystem::path> queue{path};
  while (!queue.empty()) {
    const auto [files, folders] = ListFolder(queue.front());
    queue.pop_front();
    for (const auto& file : files) {
      // Matched against the whole name, extension included.
      if (MatchesWildcard(file.filename().string(), searchPattern)) found.push_back(file);
    }
    queue.insert(queue.end(), folders.begin(), folders.end());
  }
  return found;
}

Vec2 Rotate(Vec2 v, float degrees) {
  const float r = degrees * kRadians;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

Picture CreateTexture(int width, int height, Color colour) {
  try {
    return Picture(Bitmap({width, height}, Pixel::From(colour)));
  } catch (const std::exception& error) {
    Log::Error("[Utilities] Cannot make a {} by {} texture: {}", width, height, error.what());
    return {};
  }
}

Vec2 SwitchToUiRect(const Node& from, const Node& to) {
  // The offset from the rectangle's origin to its pivot; it is zero when the local rectangle is
  // already placed around the pivot, as with size 100, pivot 0.5 and a minimum of -50.
  const auto pivotOffset = [](const Node& node) { return node.Size() * node.Pivot() + node.LocalRect().min; };
  const Vec2 point = from.WorldPosition() + pivotOffset(from);
  return to.ToLocal(point) - pivotOffset(to);
}

void SetAlpha(Graphic& graphic, float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); }

std::string FormatTimer(float elapsedTime) {
  const int minutes = static_cast<int>(std::floor(elapsedTime / 60));
  // Fractions are cut, not rounded: 125.7 gives 2 minutes and 5 seconds, "02:05".
  const int seconds = static_cast<int>(elapsedTime) - 60 * minutes;
  return fmt::format("{:02}:{:02}", minutes, seconds);
}

std::u16string EncryptDecrypt(std::u16string_view inText, int key) {
  std::u16string out(inText);
  // A character equal to the key's low 16 bits becomes 0, so the result must be carried with its
  // length and not as null-terminated text.
  for (char16_t& c : out) c = static_cast<char16_t>(c ^ static_cast<char16_t>(key & 0xFFFF));
  return out;
}

void SetGridCellSize(GridLayout& grid) {
  const int n = grid.FixedColumns();
  if (n < 1) {
    Log::Warning("[Utilities] The grid on {} has no fixed column count to size its cells by.", grid.GetNode().Name());
    return;
  }
  const Insets padding = grid.Padding();
  // There is one gap fewer than columns: width 330, 3 columns, spacing 10 and padding 5 on each
  // side leave 300, so cells of 100.
  const float size =
      (grid.GetNode().Width() - (grid.Spacing().x * static_cast<float>(n - 1) + padding.left + padding.right)) /
      static_cast<float>(n);
  grid.SetCellSize({size, size});
}

}  // namespace zen::levelpack::Utilities

namespace zen::levelpack::ColorUtils {

float GetColorDiff(Color color1, Color color2) {
  const Lab one = RGBToLAB(color1), two = RGBToLAB(color2);
  // Plain distance in L*a*b*: black against white gives about 100.
  return std::sqrt((one.L - two.L) * (one.L - two.L) + (one.a - two.a) * (one.a - two.a) +
                   (one.b - two.b) * (one.b - two.b));
}

Lab RGBToLAB(Color colour) { return XYZToLAB(RGBToXYZ(colour)); }

Xyz RGBToXYZ(Color colour) {
  // The curve must be undone before the matrix, which holds for linear light. The factor 100
  // matches the white that `XYZToLAB` divides by.
  const float r = RGBToXYZHelper(colour.r) * 100, g = RGBToXYZHelper(colour.g) * 100,
              b = RGBToXYZHelper(colour.b) * 100;
  return {0.412453f * r + 0.357580f * g + 0.180423f * b, 0.212671f * r + 0.715160f * g + 0.072169f * b,
          0.019334f * r + 0.119193f * g + 0.950227f * b};
}

Lab XYZToLAB(Xyz xyz) {
  // Each axis is taken relative to the white point, so white gives 1 on all three and thus L = 100
  // with a and b near 0.
  const float x = XYZToLABHelper(xyz.X / 95.047f), y = XYZToLABHelper(xyz.Y / 100),
              z = XYZToLABHelper(xyz.Z / 108.883f);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

float RGBToXYZHelper(float channel) {
  // Expects a channel from 0 to 1; near black the curve is a straight line.
  return channel > 0.04045f ? std::pow((channel + 0.055f) / 1.055f, 2.4f) : channel / 12.92f;
}

// The straight part replaces the cube root near zero, where that grows too steep; both give about
// 0.207 at the threshold, so there is no jump.
float XYZToLABHelper(float value) { return value > 0.008856f ? std::cbrt(value) : 7.787f * value + 16.0f / 116; }

}  // namespace zen::levelpack::ColorUtils
