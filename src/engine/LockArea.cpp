#include "engine/LockArea.h"

#include <cstdlib>

namespace wd {
namespace {

constexpr std::uint8_t kSimilar = 1;

int Distance(std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)); }

std::uint8_t SimilarTo(Rgba8 seed, Rgba8 p) {
  if ((seed.a | p.a) == 0) return kSimilar;
  const bool near = Distance(seed.r, p.r) <= LockArea::kTolerance && Distance(seed.g, p.g) <= LockArea::kTolerance &&
                    Distance(seed.b, p.b) <= LockArea::kTolerance && Distance(seed.a, p.a) <= LockArea::kTolerance;
  return near ? kSimilar : 0;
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
  for (std::size_t i = 0; i < pixels.size(); ++i) area.cells_[i] = SimilarTo(seed, pixels[i]);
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
    int right = s.x + 1;
    while (right < width_ && row[right] == kSimilar) ++right;
    for (int x = left; x < right; ++x) row[x] = kInside;
    for (int y : {s.y - 1, s.y + 1}) {
      if (y < 0 || y >= height_) continue;
      const std::uint8_t* next = cells_.data() + static_cast<std::size_t>(y) * width_;
      for (int x = left; x < right; ++x) {
        if (next[x] != kSimilar) continue;
        pending.push_back({x, y});
        while (x < right && next[x] == kSimilar) ++x;
      }
    }
  }
}

}  // namespace wd
