#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/grid_layout.h"
#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/graphics/picture.h"
#include "engine/scene/node.h"
#include "engine/world/camera.h"

namespace zen::levelpack {

/// The kit's static helpers.
namespace Utilities {

template <class TOut, class TIn>
using MapFunc = std::function<TOut(const TIn&)>;
/// True removes the item.
template <class T>
using FilterFunc = std::function<bool(const T&)>;

/// Since 1970-01-01 UTC, with the fraction.
double SystemTimeInMilliseconds();
/// The main camera's view, across and up, where it meets the plane of the world's origin; 0, with a warning, without
/// a main camera.
float WorldWidth();
float WorldHeight();
/// The window's size against the phone's 1080 by 1920 pixels.
float XScale();
float YScale();
float EaseIn(float t);
float EaseOut(float t);

/// The first pointer's position, or (0, 0) without one.
Vec2 MousePosition();
/// The first pointer went down in this frame.
bool MouseDown();
/// The first pointer was lifted in this frame; a cancelled one does not count.
bool MouseUp();
bool MouseNone();

char16_t CharToLower(char16_t c);
/// The largest common divisor counted down from the smaller argument: 1 whenever that is 1 or less.
int GCD(int a, int b);

/// The nearest canvas on the node or above it.
Canvas* GetUiRoot(const Node& node);
/// The camera that a canvas is seen through. Canvases here are drawn in the window's pixels, over everything, so
/// there is none.
Camera* GetUiRootCamera(const Node& node);

/// Calls a method of the app's activity through the platform's plug-ins; throws `PluginError` without one.
void CallExternalAndroid(std::string_view methodName, std::vector<Json> args = {});
template <class T>
T CallExternalAndroid(std::string_view methodName, std::vector<Json> args = {});
Json CallActivity(std::string_view methodName, std::vector<Json> args);

/// Splits at each line feed, then each line at each delimiter; empty pieces are kept and nothing is trimmed.
std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter);
/// From the last child to the first.
void DestroyAllChildren(Node& parent);
/// The first file, depth first and a folder's files before its folders, whose name without its extension is
/// `fileName`.
std::optional<std::filesystem::path> FindFile(std::string_view fileName, const std::filesystem::path& directory);
/// Of the text's ASCII bytes (any other character counts as '?'), in 32 lower-case hexadecimal digits.
std::string CalculateMD5Hash(std::u16string_view input);
std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                       std::string_view searchPattern);
/// Whether `name` matches a pattern of '*' (any run) and '?' (any one character).
bool MatchesWildcard(std::string_view name, std::string_view pattern);

/// Counter-clockwise, in degrees.
Vec2 Rotate(Vec2 v, float degrees);
/// Filled with one colour; an empty picture, with an error, for a size that cannot be.
Picture CreateTexture(int width, int height, Color colour);
/// The pivot of `from`, in the local space of `to`, measured from the pivot of `to`.
Vec2 SwitchToUiRect(const Node& from, const Node& to);
void SetAlpha(Graphic& graphic, float alpha);
/// "mm:ss", the minutes as many as they come.
std::string FormatTimer(float elapsedTime);
/// Each character XOR the low 16 bits of the key: applied twice, the text comes back.
std::u16string EncryptDecrypt(std::u16string_view inText, int key);
/// Square cells that fill the grid's width across its columns; a grid without a fixed column count is left alone.
void SetGridCellSize(GridLayout& grid);

/// Matches each item of `list1`, from its last, with the first equal one of `list2`, removing both: so both lists
/// lose their matched pairs, and are empty on true.
template <class T>
bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
  if (list1.size() != list2.size()) return false;
  for (std::size_t i = list1.size(); i-- > 0;) {
    const auto match = std::find_if(list2.begin(), list2.end(), [&](const T& item) { return list1[i] == item; });
    if (match == list2.end()) return false;
    list2.erase(match);
    list1.erase(list1.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return true;
}

/// One line of the log: the items joined by ", ".
template <class T>
void PrintList(const std::vector<T>& list) {
  Log::Info(fmt::format("{}", fmt::join(list, ", ")));
}

template <class TIn, class TOut>
std::vector<TOut> Map(const std::vector<TIn>& list, const MapFunc<TOut, TIn>& func) {
  std::vector<TOut> mapped;
  mapped.reserve(list.size());
  for (const TIn& item : list) mapped.push_back(func(item));
  return mapped;
}

/// Removes in place, from the last item to the first, each for which `func` holds.
template <class T>
void Filter(std::vector<T>& list, const FilterFunc<T>& func) {
  for (std::size_t i = list.size(); i-- > 0;) {
    if (func(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

template <class T>
void SwapValue(T& value1, T& value2) {
  std::swap(value1, value2);
}

template <class T>
T CallExternalAndroid(std::string_view methodName, std::vector<Json> args) {
  return CallActivity(methodName, std::move(args)).get<T>();
}

}  // namespace Utilities

/// Colour differences as the eye sees them, through the CIE L*a*b* space with a D65 white.
namespace ColorUtils {

struct Lab {
  float L = 0, a = 0, b = 0;
};
struct Xyz {
  float X = 0, Y = 0, Z = 0;
};

/// The CIE76 difference; alpha is not counted.
float GetColorDiff(Color color1, Color color2);
Lab RGBToLAB(Color colour);
Xyz RGBToXYZ(Color colour);
Lab XYZToLAB(Xyz xyz);
/// The sRGB curve of one channel, undone.
float RGBToXYZHelper(float channel);
float XYZToLABHelper(float value);

}  // namespace ColorUtils

namespace Vector2Extension {
inline Vec2 Rotate(Vec2 v, float degrees) { return Utilities::Rotate(v, degrees); }
}  // namespace Vector2Extension

}  // namespace zen::levelpack
