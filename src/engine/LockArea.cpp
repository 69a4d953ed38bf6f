#include "engine/LockArea.h"

#include <cstring>

#include "engine/ByteRuns.h"

namespace wd {
namespace {

constexpr std::uint8_t kSimilar = 1;

inline bool Near(std::uint8_t a, std::uint8_t b) { return (a > b ? a - b : b - a) <= LockArea::kTolerance; }

// kSimilar for each pixel similar to the seed, 0 for the others. Branch-free over
// the bytes, so that the compiler vectorises it; a transparent seed also takes every
// transparent pixel, whatever its colour channels.
template <bool kTransparentSeed>
void MarkSimilar(std::span<const Rgba8> pixels, Rgba8 seed, std::uint8_t* cells) {
  const std::uint8_t* p = reinterpret_cast<const std::uint8_t*>(pixels.data());
  for (std::size_t i = 0; i < pixels.size(); ++i, p += 4) {
    bool similar = Near(p[0], seed.r) & Near(p[1], seed.g) & Near(p[2], seed.b) & Near(p[3], seed.a);
    if constexpr (kTransparentSeed) similar |= p[3] == 0;
    cells[i] = similar;
  }
}

struct Seed {
  int x, y;
};

}  // namespace

LockArea LockArea::Flood(std::span<const Rgba8> pixels, int width, int height, int seedX, int seedY) {
  LockArea area;
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return area;
  if (seedX < 0 || seedY < 0 || seedX >= width || seedY >= height) return area;
  area.width_ = width;
  area.height_ = height;
  area.cells_.resize(pixels.size());
  // One pass that the compiler can vectorise marks every similar pixel; the fill
  // then only walks bytes.
  const Rgba8 seed = pixels[static_cast<std::size_t>(seedY) * width + seedX];
  if (seed.a == 0) MarkSimilar<true>(pixels, seed, area.cells_.data());
  else MarkSimilar<false>(pixels, seed, area.cells_.data());
  area.Fill(seedX, seedY);
  return area;
}

// Scanline fill: each popped seed grows into the whole similar run of its row;
// the rows above and below get one new seed per similar run under that run.
void LockArea::Fill(int seedX, int seedY) {
  std::vector<Seed> pending{{seedX, seedY}};
  while (!pending.empty()) {
    const Seed s = pending.back();
    pending.pop_back();
    std::uint8_t* row = cells_.data() + static_cast<std::size_t>(s.y) * width_;
    if (row[s.x] != kSimilar) continue;
    int left = s.x;
    while (left > 0 && row[left - 1] == kSimilar) --left;
    const int right = SkipByte(row, s.x, width_, kSimilar);
    std::memset(row + left, kInside, static_cast<std::size_t>(right - left));
    for (int y : {s.y - 1, s.y + 1}) {
      if (y < 0 || y >= height_) continue;
      const std::uint8_t* next = cells_.data() + static_cast<std::size_t>(y) * width_;
      for (int x = FindByte(next, left, right, kSimilar); x < right; x = FindByte(next, x, right, kSimilar)) {
        pending.push_back({x, y});
        x = SkipByte(next, x, right, kSimilar);
      }
    }
  }
}

}  // namespace wd
