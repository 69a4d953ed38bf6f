#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace wd {

// A region of a picture that paint is kept inside: the pixels connected to a seed
// pixel (through their four neighbours) whose colour is similar to the seed's.
// Similar: every channel, alpha included, within kTolerance of the seed's, or both
// pixels fully transparent (their colour channels then mean nothing).
class LockArea {
 public:
  static constexpr int kTolerance = 48;

  // The region around (seedX, seedY) of a width x height picture; empty when the
  // seed lies outside or `pixels` does not hold width * height pixels.
  static LockArea Flood(std::span<const Rgba8> pixels, int width, int height, int seedX, int seedY);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0; }
  bool Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ &&
           cells_[static_cast<std::size_t>(y) * width_ + x] == kInside;
  }
  // Cells of row y (0 <= y < height()); a cell equal to kInside is in the region.
  const std::uint8_t* Row(int y) const { return cells_.data() + static_cast<std::size_t>(y) * width_; }

  // The region's pixels of row y as runs [begin, end), left to right.
  struct Run {
    int begin;
    int end;
  };
  std::span<const Run> RowRuns(int y) const { return {runs_.data() + rowRuns_[y], runs_.data() + rowRuns_[y + 1]}; }

  static constexpr std::uint8_t kInside = 2;

 private:
  void Fill(int seedX, int seedY);
  void ListRuns();

  int width_ = 0;
  int height_ = 0;
  // Per pixel: 0 not similar, 1 similar but not reached (yet), kInside in the region.
  std::vector<std::uint8_t> cells_;
  std::vector<Run> runs_;
  std::vector<std::size_t> rowRuns_;  // row y's runs are runs_[rowRuns_[y] .. rowRuns_[y + 1])
};

}  // namespace wd
