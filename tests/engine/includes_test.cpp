#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include <gtest/gtest.h>

namespace zen {
namespace {

using Order = std::span<const std::string_view>;

// A folder includes only itself and those before it.
constexpr std::array<std::string_view, 9> kLibraries{"engine/",  "platform/", "ads/",      "ui/", "shell/",
                                                     "datakit/", "games/",    "standins/", "app/"};
constexpr std::array<std::string_view, 10> kEngineFolders{
    "engine/core/",      "engine/scene/", "engine/system/", "engine/graphics/", "engine/canvas/",
    "engine/animation/", "engine/audio/", "engine/world/",  "engine/physics/",  "engine/host/"};
/// Physics is a library of its own, and only these link it.
constexpr std::array<std::string_view, 2> kUsersOfPhysics{"engine/physics/", "games/levelpack/rolling_balls/"};
constexpr std::array<std::string_view, 4> kBulletHeaders{"btBullet", "BulletCollision/", "BulletDynamics/",
                                                         "LinearMath/"};

/// Games that lie together in a folder, and the libraries there that all of them may include, in rising order: a
/// shared library includes only those before it.
struct Family {
  std::string_view folder;
  std::array<std::string_view, 2> shared;
};
constexpr std::array kFamilies{Family{"games/small/", {"games/small/common/"}},
                               Family{"games/levelpack/", {"games/levelpack/kit/", "games/levelpack/packs/"}}};

std::ptrdiff_t RankIn(Order order, std::string_view path) {
  return std::ranges::find_if(order, [path](std::string_view folder) { return path.starts_with(folder); }) -
         order.begin();
}

bool IsIn(Order order, std::string_view path) { return RankIn(order, path) < std::ssize(order); }

bool KeepsOrder(Order order, std::string_view file, std::string_view header) {
  return IsIn(order, file) && RankIn(order, header) <= RankIn(order, file);
}

bool GameMayInclude(std::string_view file, std::string_view header) {
  std::string_view parent = "games/";
  for (const auto& [folder, shared] : kFamilies) {
    if (!file.starts_with(folder)) continue;
    const Order libraries(shared.begin(), std::ranges::find(shared, std::string_view()));
    if (IsIn(libraries, header) && (!IsIn(libraries, file) || KeepsOrder(libraries, file, header))) return true;
    parent = folder;
  }
  return header.starts_with(file.substr(0, file.find('/', parent.size()) + 1));
}

bool MayInclude(std::string_view file, std::string_view include) {
  const std::string_view header = include.substr(1);
  const auto bothIn = [&](std::string_view folder) { return file.starts_with(folder) && header.starts_with(folder); };
  if (std::ranges::any_of(kBulletHeaders, [&](std::string_view prefix) { return header.starts_with(prefix); })) {
    return file.starts_with("engine/physics/");
  }
  if (header.starts_with("engine/physics/") && !IsIn(kUsersOfPhysics, file)) return false;
  if (include.starts_with('<') && !IsIn(kLibraries, header)) {
    const bool decodesPictures = header.starts_with("SDL_image.h") && file.starts_with("engine/graphics/");
    return !header.starts_with("SDL") || decodesPictures || file.starts_with("engine/host/");
  }
  if (header.find("..") != std::string_view::npos) return false;
  if (header.starts_with("engine/host/")) return file.starts_with("engine/host/") || file.starts_with("app/");
  if (bothIn("engine/")) return KeepsOrder(kEngineFolders, file, header);
  if (bothIn("games/")) return GameMayInclude(file, header);
  return KeepsOrder(kLibraries, file, header);
}

TEST(IncludesTest, EveryFolderIncludesOnlyWhatItMay) {
  constexpr std::string_view kDirective = "#include ";
  // The program lies in build/<preset>/bin/.
  const auto sources = std::filesystem::canonical("/proc/self/exe").parent_path() / "../../../src";
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = entry.path().lexically_relative(sources);
    std::ifstream stream(entry.path());
    for (std::string line; std::getline(stream, line);) {
      if (!line.starts_with(kDirective)) continue;
      EXPECT_TRUE(MayInclude(file, line.substr(kDirective.size()))) << "src/" << file << " may not " << line;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(IncludesTest, EachKindOfBreachIsRecognised) {
  const std::pair<const char*, const char*> breaches[] = {
      {"platform/core/a.h", R"("ui/style/b.h")"},
      {"platform/core/a.h", "<ui/style/b.h>"},
      {"engine/scene/a.h", R"("engine/canvas/b.h")"},
      {"games/sudoku/a.h", R"("games/small/common/b.h")"},
      {"games/small/hue/a.h", R"("games/small/sliding/b.h")"},
      {"games/small/common/a.h", R"("games/small/hue/b.h")"},
      {"games/levelpack/kit/a.h", R"("games/levelpack/dot_connect/b.h")"},
      {"games/levelpack/kit/a.h", R"("games/levelpack/packs/b.h")"},
      {"games/levelpack/packs/a.h", R"("games/levelpack/block_escape/b.h")"},
      {"games/levelpack/block_escape/a.h", R"("games/levelpack/dot_connect/b.h")"},
      {"games/levelpack/hexagon_blocks/a.h", R"("games/levelpack/block_escape/b.h")"},
      {"games/levelpack/dot_connect/rules/a.h", R"("games/levelpack/hexagon_blocks/rules/b.h")"},
      {"games/sudoku/a.h", R"("games/sudoku/../small/hue/b.h")"},
      {"games/sudoku/a.h", R"("b.h")"},
      {"engine/graphics/a.h", "<SDL.h>"},
      {"ui/a.h", R"("engine/host/b.h")"},
      {"unlisted/a.h", R"("engine/core/b.h")"},
      {"engine/world/a.h", R"("engine/physics/b.h")"},
      {"games/sudoku/a.h", R"("engine/physics/b.h")"},
      {"engine/world/a.cpp", "<btBulletDynamicsCommon.h>"},
      {"games/levelpack/rolling_balls/a.cpp", "<LinearMath/btVector3.h>"},
  };
  for (const auto& [file, include] : breaches) EXPECT_FALSE(MayInclude(file, include)) << file << " " << include;
}

}  // namespace
}  // namespace zen
