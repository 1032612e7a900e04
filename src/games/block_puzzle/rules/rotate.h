#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace zen::BlockPuzzle::Rotate {

/// Quarter turns, counter-clockwise.
enum class Rotation { Rotate0 = 0, Rotate90 = 1, Rotate180 = 2, Rotate270 = 3 };

struct RotationUtils {
  /// Only the three exact quarter-turn angles turn; every other angle reads as none.
  static Rotation GetRotation(float degrees) {
    if (degrees == 90) return Rotation::Rotate90;
    if (degrees == 180) return Rotation::Rotate180;
    if (degrees == 270) return Rotation::Rotate270;
    return Rotation::Rotate0;
  }
  /// Where a count of quarter turns is asked for.
  static int QuarterTurns(Rotation rotation) { return static_cast<int>(rotation); }
};

/// A matrix of rows of equal length.
template <class T>
using Matrix = std::vector<std::vector<T>>;

template <class T>
struct Rotate {
  static Matrix<T> Transpose(const Matrix<T>& m) {
    const std::size_t rows = m.size(), columns = rows == 0 ? 0 : m.front().size();
    Matrix<T> t(columns, std::vector<T>(rows));
    for (std::size_t r = 0; r < rows; ++r) {
      for (std::size_t c = 0; c < columns; ++c) t[c][r] = m[r][c];
    }
    return t;
  }

  /// The rows in the other order.
  static Matrix<T> FlipHorizontal(const Matrix<T>& m) { return Matrix<T>(m.rbegin(), m.rend()); }

  /// One quarter turn counter-clockwise: the last column becomes the first row.
  static Matrix<T> PerformRotate(const Matrix<T>& m) { return FlipHorizontal(Transpose(m)); }

  static Matrix<T> DoRotate(const Matrix<T>& m, Rotation rotation) {
    Matrix<T> turned = m;
    for (int turn = 0; turn < static_cast<int>(rotation); ++turn) turned = PerformRotate(turned);
    return turned;
  }

  /// The matrix row by row, each cell three wide: a debugging aid.
  static std::string Print(const Matrix<T>& m) {
    std::string text;
    for (const auto& row : m) {
      for (const T& cell : row) text += fmt::format("{:>3}", cell);
      text += '\n';
    }
    return text;
  }
};

}  // namespace zen::BlockPuzzle::Rotate
