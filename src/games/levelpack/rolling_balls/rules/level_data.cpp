/*
 * Reads level files into tables of opened walls and builds the list of levels from them.
 * ParseLevelFile checks the counts, makes tables of closed walls sized from them, then lets Open
 * mark the removed ones; it is handed to LazyLevel as the parser, so a file's mistakes surface
 * when its data is first looked at. MakeLevelInfos numbers the levels and makes one LevelData per
 * file. ReadShippedLevels reads only the list up front and wraps each file in a source that reads
 * it on demand.
 */
#include "games/levelpack/rolling_balls/rules/level_data.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/resources.h"

namespace zen::rolling_balls {
namespace {

// Reads an optional count; a missing one is 0. The range is tested on the 64-bit value before the
// cast, so 4294967297 is refused and cannot shrink to 1. The upper limit also keeps the callers'
// sums and table sizes small.
int Count(const Json& json, const char* name, int most) {
  const auto member = json.find(name);
  if (member == json.end()) return 0;
  if (!member->is_number_integer()) throw LevelDataError(fmt::format("\"{}\" is no whole number", name));
  const auto number = member->get<std::int64_t>();
  if (number < 0 || number > most)
    throw LevelDataError(fmt::format("\"{}\" is {}, outside 0 to {}", name, number, most));
  return static_cast<int>(number);
}

// Every wall starts standing. These sizes are also the bounds that Open checks its pairs against,
// so the table has to be made first.
RemovalTable Closed(int lists, int entries) {
  return RemovalTable(static_cast<std::size_t>(lists), std::vector<bool>(static_cast<std::size_t>(entries), false));
}

// from_chars stops at the first character that does not belong to the number, so the end is
// compared too: "3a" is refused. A minus sign passes here, and Open then refuses the negative
// index.
int Part(std::string_view part, const char* name) {
  int number = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
  if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
    throw LevelDataError(fmt::format("\"{}\" holds \"{}\", which is no whole number", name, part));
  }
  return number;
}

/// Opens the walls that the list's pairs name.
void Open(const Json& json, const char* name, RemovalTable& table) {
  const auto member = json.find(name);
  if (member == json.end()) return;
  if (!member->is_string()) throw LevelDataError(fmt::format("\"{}\" is no text", name));
  const std::string& text = member->get_ref<const std::string&>();
  // An empty list opens nothing. Splitting it would give one empty part, which Part refuses.
  if (text.empty()) return;
  std::vector<int> numbers;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('_', start);
    // At the last number end is npos, and substr cuts the oversized length to the rest of the
    // text. "0_3_2_1" gives 0, 3, 2, 1; a trailing '_' leaves an empty part and throws.
    numbers.push_back(Part(std::string_view(text).substr(start, end - start), name));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (numbers.size() % 2 != 0) throw LevelDataError(fmt::format("\"{}\" holds an odd count of numbers", name));
  // The numbers 0, 3, 2, 1 open entry 3 of list 0 and entry 1 of list 2. A pair given twice
  // changes nothing more.
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    const int outer = numbers[i], entry = numbers[i + 1];
    // The outer index is tested before it is used to find the length of its list.
    if (outer < 0 || outer >= static_cast<int>(table.size()) || entry < 0 ||
        entry >= static_cast<int>(table[outer].size())) {
      throw LevelDataError(fmt::format("\"{}\" names {}_{}, outside its {} by {}", name, outer, entry, table.size(),
                                       table.empty() ? 0 : table.front().size()));
    }
    table[outer][entry] = true;
  }
}

void ParseCircleJson(const Json& json, ParsedLevel& level) {
  level.numInnerRings = Count(json, "numInnerRings", kMaxRings);
  level.numStraightWalls = Count(json, "numStraightWalls", kMaxSections);
  // The innermost and outermost rings add two to the inner ones: 3 inner rings make 5 rings and 4
  // bands between them.
  level.removedCircleWalls = Closed(level.numInnerRings + 2, level.numStraightWalls);
  level.removedStraightWalls = Closed(level.numInnerRings + 1, level.numStraightWalls);
  Open(json, "removedCircleSections", level.removedCircleWalls);
  Open(json, "removedStraightSections", level.removedStraightWalls);
}

void ParseSquareJson(const Json& json, ParsedLevel& level) {
  level.gridMiddleSize = Count(json, "gridMiddleSize", kMaxGridCells);
  level.gridOuterSize = Count(json, "gridOuterSize", kMaxGridCells);
  // Counts grid lines, one more than cells: a middle of 4 and an outer ring of 3 make 10 cells and
  // 11 lines. Both tables take this size each way, so either index can run over the lines.
  const int n = level.gridMiddleSize + 2 * level.gridOuterSize + 1;
  if (n - 1 > kMaxGridCells)
    throw LevelDataError(fmt::format("the grid is {} cells wide, more than {}", n - 1, kMaxGridCells));
  level.removedVerticalWalls = Closed(n, n);
  level.removedHorizontalWalls = Closed(n, n);
  Open(json, "removedVertSections", level.removedVerticalWalls);
  Open(json, "removedHorSections", level.removedHorizontalWalls);
}

void ParseTriangleJson(const Json& json, ParsedLevel& level) {
  level.innerTriangleSize = Count(json, "innerTriangleSize", kMaxGridCells);
  level.numOuterTriangles = Count(json, "numOuterTriangles", kMaxGridCells);
  // The band takes three rows' worth of size for each step of its width: an inner size of 3 and 2
  // outer triangles make 9 rows. Row r uses entries r to n - 1 of its list, as TriangleWalls
  // counts them.
  const int n = level.innerTriangleSize + 3 * level.numOuterTriangles;
  if (n > kMaxGridCells) throw LevelDataError(fmt::format("the triangle has {} rows, more than {}", n, kMaxGridCells));
  level.removedLeftWalls = Closed(n, n);
  level.removedRightWalls = Closed(n, n);
  level.removedBottomWalls = Closed(n, n);
  Open(json, "removedLeftWalls", level.removedLeftWalls);
  Open(json, "removedRightWalls", level.removedRightWalls);
  Open(json, "removedBottomWalls", level.removedBottomWalls);
}

}  // namespace

ParsedLevel ParseLevelFile(std::string_view text) {
  Json json;
  // Turns the library's exception into LevelDataError, the one kind of error that callers have to
  // expect from a bad file.
  try {
    json = Json::parse(text);
  } catch (const Json::exception& error) {
    throw LevelDataError(fmt::format("the file does not read: {}", error.what()));
  }
  if (!json.is_object()) throw LevelDataError("the file is no object");
  ParsedLevel level;
  const auto type = json.find("levelType");
  if (type != json.end() && !type->is_number_integer()) throw LevelDataError("\"levelType\" is no whole number");
  // A file without a type is a circle.
  const auto code = type == json.end() ? 0 : type->get<std::int64_t>();
  // Clamping to -1 or 3 before the cast keeps a wide code such as 4294967296 from narrowing to 0
  // and passing for a circle.
  if (code < 0 || code > 2) {
    // An object of another kind has no walls; its balls simply leave it.
    level.levelType = static_cast<ParsedLevel::Type>(std::clamp<std::int64_t>(code, -1, 3));
    return level;
  }
  level.levelType = static_cast<ParsedLevel::Type>(code);
  switch (level.levelType) {
    case ParsedLevel::Type::Circle:
      ParseCircleJson(json, level);
      break;
    case ParsedLevel::Type::Square:
      ParseSquareJson(json, level);
      break;
    case ParsedLevel::Type::Triangle:
      ParseTriangleJson(json, level);
      break;
  }
  return level;
}

// Nothing is read here: the source and the parser are stored together, and Load runs them through
// LazyLevel.
LevelData::LevelData(levelpack::LevelSource levelFile, std::string name)
    : LevelData(levelpack::LazyLevel<ParsedLevel>(std::move(levelFile), &ParseLevelFile), std::move(name)) {}

LevelData LevelData::FromText(std::string text, std::string name) {
  return {levelpack::LazyLevel<ParsedLevel>(std::move(text), &ParseLevelFile), std::move(name)};
}

std::vector<LevelInfo> MakeLevelInfos(std::vector<std::vector<levelpack::LevelSource>> levels) {
  std::vector<LevelInfo> infos;
  infos.reserve(levels.size());
  for (auto& files : levels) {
    LevelInfo& info = infos.emplace_back();
    // The entry has already been added, so the size is its number counted from 1.
    info.LevelNumber = static_cast<int>(infos.size());
    info.levelFiles = std::move(files);
    for (std::size_t i = 0; i < info.levelFiles.size(); ++i) {
      // The source is copied, so levelFiles keeps its own beside the one inside LevelData.
      info.LevelDatas.emplace_back(info.levelFiles[i], fmt::format("Object {} of level {}", i + 1, info.LevelNumber));
    }
  }
  return infos;
}

std::vector<LevelInfo> ReadShippedLevels() {
  constexpr std::string_view kList = "rolling_balls/levels";
  const std::optional<std::string> text = Slot<Resources>().ReadJson(kList);
  std::vector<std::vector<levelpack::LevelSource>> levels;
  try {
    if (!text) throw LevelDataError("it is missing");
    const Json json = Json::parse(*text);
    for (const Json& level : json.at("levels")) {
      std::vector<levelpack::LevelSource>& files = levels.emplace_back();
      for (const Json& file : level) {
        // The path is captured by value because the source runs long after this loop and its JSON
        // are gone.
        files.emplace_back([resource = "rolling_balls/levels/" + file.get<std::string>()] {
          return Slot<Resources>().Read(resource).value_or(std::string());
        });
      }
      // One level without objects refuses the whole list, as no object index could be valid in it.
      // The level is already in the vector, so the size names it counting from 1.
      if (files.empty()) throw LevelDataError(fmt::format("level {} has no objects", levels.size()));
    }
  } catch (const std::exception& error) {
    Log::Error("[LevelData] The level list {} does not read: {}", kList, error.what());
    return {};
  }
  return MakeLevelInfos(std::move(levels));
}

}  // namespace zen::rolling_balls
