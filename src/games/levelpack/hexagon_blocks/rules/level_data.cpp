/*
 * Turns a level's comma-separated text into a grid of cell types and a list of shapes, and writes
 * such text from codes. Fields hands out the text front to back and throws at the first field that
 * is missing or unfit. ParseLevelText reads the head and then one or two blocks of cell codes,
 * gathering equal codes into one shape. The first block gives both grid and shapes, the second
 * only shapes. The result can then tell where a shape may lie.
 */
#include "games/levelpack/hexagon_blocks/rules/level_data.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace zen::hexagon_blocks {
namespace {

/// Far beyond any grid that fits a phone, and small enough that cells stay cheap.
constexpr int kMaxCells = 64;

/// The fields of a level text, read front to back.
class Fields {
 public:
  explicit Fields(std::string_view text) : fields_(Split(text, ',')) {}

  // Cannot wrap below zero, since Text throws before next_ would pass the end.
  std::size_t Left() const { return fields_.size() - next_; }

  // The view points into fields_, so it lasts no longer than this object. The field comes
  // untrimmed; Number and Boolean trim it themselves.
  std::string_view Text(std::string_view what) {
    if (next_ >= fields_.size()) {
      throw LevelDataError(fmt::format("the text ends before {} (field {})", what, next_));
    }
    return fields_[next_++];
  }

  // Both bounds are allowed values. Messages use next_ - 1, because Text has already moved past
  // the field; fields count from 0.
  int Number(std::string_view what, int least, int most) {
    const std::string_view field = Trim(Text(what));
    const std::optional<int> value = ParseNumber<int>(field);
    if (!value) {
      throw LevelDataError(fmt::format("{} (field {}) is not a number: \"{}\"", what, next_ - 1, field));
    }
    if (*value < least || *value > most) {
      throw LevelDataError(fmt::format("{} (field {}) is {}, outside {} to {}", what, next_ - 1, *value, least, most));
    }
    return *value;
  }

  bool Boolean(std::string_view what) {
    const std::string_view field = Trim(Text(what));
    if (EqualsIgnoringCase(field, "true")) return true;
    if (EqualsIgnoringCase(field, "false")) return false;
    throw LevelDataError(fmt::format("{} (field {}) is not True or False: \"{}\"", what, next_ - 1, field));
  }

 private:
  std::vector<std::string> fields_;
  std::size_t next_ = 0;
};

/// The cells of one code, as they are met.
struct ShapeRecord {
  int code = 0;
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  std::vector<CellPos> cells;

  void Add(CellPos cell) {
    // Without this start the zeros would stay as the least values. Cells [3,2] and [4,3] give x 3
    // to 4 and y 2 to 3, which Shapes turns into a width and height of 2.
    if (cells.empty()) {
      minX = maxX = cell.x;
      minY = maxY = cell.y;
    }
    minX = std::min(minX, cell.x);
    maxX = std::max(maxX, cell.x);
    minY = std::min(minY, cell.y);
    maxY = std::max(maxY, cell.y);
    cells.push_back(cell);
  }
};

/// Records by code, in the order in which codes are first met.
class ShapeRecords {
 public:
  void Add(int code, CellPos cell) {
    // The size before the append is the place the new record will take. An index is kept, not a
    // pointer, because the vector may move its records as it grows.
    auto [place, isNew] = indexOf_.try_emplace(code, records_.size());
    if (isNew) records_.emplace_back().code = code;
    records_[place->second].Add(cell);
  }

  std::vector<Shape> Shapes(int largest) const {
    std::vector<Shape> shapes;
    for (const ShapeRecord& record : records_) {
      Shape& shape = shapes.emplace_back();
      // Saves list their placements by this index, so the order in which codes are met must stay
      // the same.
      shape.index = static_cast<int>(shapes.size()) - 1;
      shape.code = record.code;
      shape.bounds = {record.minX, record.minY, record.maxX - record.minX + 1, record.maxY - record.minY + 1};
      shape.cellPositions = record.cells;
      // Shape codes start at 2, so a largest first-block code of 4 marks indexes 0, 1 and 2 as
      // needed. This goes by index and not by code, so it counts on the first block using every
      // code from 2 up to its largest.
      shape.isNeededToSolve = shape.index + 1 < largest;
    }
    return shapes;
  }

 private:
  std::map<int, std::size_t> indexOf_;
  std::vector<ShapeRecord> records_;
};

}  // namespace

CellType ParsedLevel::TypeAt(CellPos cell) const {
  return Grid().Contains(cell) ? gridCellTypes[cell.y][cell.x] : CellType::Blank;
}

std::optional<std::vector<CellPos>> ParsedLevel::PlaceOfShape(int shapeIndex, CellPos cell) const {
  if (shapeIndex < 0 || shapeIndex >= static_cast<int>(shapes.size())) return std::nullopt;
  const Shape& shape = shapes[shapeIndex];
  // Mapping refuses cells off the grid, and the next test refuses blank and block cells. Other
  // placed shapes are not considered, so an overlap is for the caller to notice.
  auto cells = Grid().Mapping(shape.cellPositions, shape.Anchor(), cell);
  if (cells && std::ranges::any_of(*cells, [this](CellPos on) { return TypeAt(on) != CellType::Normal; })) {
    return std::nullopt;
  }
  return cells;
}

ParsedLevel ParseLevelText(std::string_view text) {
  Fields fields(Trim(text));
  ParsedLevel level;
  level.timestamp = std::string(Trim(fields.Text("the timestamp")));
  level.levelType = static_cast<LevelType>(fields.Number("the level type", 0, 2));
  level.hexagonOrientation =
      fields.Boolean("the hexagon orientation") ? HexagonOrientation::Horizontal : HexagonOrientation::Vertical;
  // Rows come before columns, in the order LevelText writes them.
  level.yCells = fields.Number("the number of rows", 1, kMaxCells);
  level.xCells = fields.Number("the number of columns", 1, kMaxCells);
  const std::size_t cellCount = static_cast<std::size_t>(level.yCells) * static_cast<std::size_t>(level.xCells);

  ShapeRecords records;
  int largest = 0;
  level.gridCellTypes.assign(level.yCells, std::vector<CellType>(level.xCells, CellType::Blank));
  const auto readBlock = [&](std::string_view block, bool isFirst) {
    for (int y = 0; y < level.yCells; ++y) {
      for (int x = 0; x < level.xCells; ++x) {
        const int code = fields.Number(fmt::format("the {} code of cell [{},{}]", block, x, y), 0, 1 << 30);
        if (isFirst) {
          largest = std::max(largest, code);
          level.gridCellTypes[y][x] = code == 0 ? CellType::Blank : code == 1 ? CellType::Block : CellType::Normal;
        }
        // Records are shared by both blocks, so a code found in each would join its cells into one
        // shape.
        if (code > 1) records.Add(code, {x, y});
      }
    }
  };
  readBlock("first", true);
  // The fields left over tell whether there is a second block. A grid of 2 rows and 3 columns
  // takes 5 + 6 = 11 fields, or 17 with both blocks; 12 to 16 throw inside the second block, and
  // 18 throws below.
  if (fields.Left() > 0) readBlock("second", false);
  if (fields.Left() > 0) {
    throw LevelDataError(fmt::format("{} fields follow the {} codes of the two blocks", fields.Left(), 2 * cellCount));
  }
  level.shapes = records.Shapes(largest);
  return level;
}

// Writes the fields in the order ParseLevelText reads them and checks nothing: each block given
// must hold rows × cols codes, and the timestamp no comma. Timestamp "T", a square grid of 1 row
// and 2 columns, first codes 2 and 2 and an empty second block give "T,0,False,1,2,2,2".
std::string LevelText(const LevelCodes& codes) {
  std::string text = fmt::format("{},{},{},{},{}", codes.timestamp, static_cast<int>(codes.type),
                                 codes.flatTop ? "True" : "False", codes.rows, codes.cols);
  for (const int code : codes.first) text += fmt::format(",{}", code);
  for (const int code : codes.second) text += fmt::format(",{}", code);
  return text;
}

}  // namespace zen::hexagon_blocks
