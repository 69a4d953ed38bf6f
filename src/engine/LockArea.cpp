#include "engine/LockArea.h"

#include <algorithm>
#include <cstring>

#include "engine/ByteRuns.h"

namespace wd {
namespace {

constexpr std::uint8_t kSimilar = 1;

// Marks 1 in `near` for each byte of `bytes` within the tolerance of the seed's
// matching channel, four pixels (16 bytes) a block: the loop shape compilers
// vectorise.
void MarkNearChannels(const std::uint8_t* __restrict bytes, int blocks, const std::uint8_t* __restrict seeds,
                      std::uint8_t* __restrict near) {
  for (int b = 0; b < blocks; ++b, bytes += 16, near += 16) {
    for (int j = 0; j < 16; ++j) {
      const auto distance = static_cast<std::uint8_t>(std::max(bytes[j], seeds[j]) - std::min(bytes[j], seeds[j]));
      near[j] = distance <= std::uint8_t{LockArea::kTolerance};
    }
  }
}

// kSimilar for each pixel similar to the seed, 0 for the others, a chunk at a time:
// first each channel's closeness, then a pixel's four marks joined. A transparent
// seed also takes every transparent pixel, whatever its colour channels.
void MarkSimilar(std::span<const Rgba8> pixels, Rgba8 seed, std::uint8_t* cells) {
  constexpr int kChunk = 256;  // pixels; a multiple of four
  std::uint8_t seeds[16];
  for (int j = 0; j < 16; j += 4) std::memcpy(seeds + j, &seed, 4);
  const std::uint32_t transparentSeed = seed.a == 0 ? 1 : 0;
  std::uint8_t near[4 * kChunk + 16];
  for (std::size_t first = 0; first < pixels.size(); first += kChunk) {
    const int count = static_cast<int>(std::min<std::size_t>(kChunk, pixels.size() - first));
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data() + first);
    const int blocks = count / 4;
    MarkNearChannels(bytes, blocks, seeds, near);
    if (const int rest = count - 4 * blocks; rest > 0) {
      std::uint8_t last[16] = {};
      std::memcpy(last, bytes + 16 * blocks, static_cast<std::size_t>(rest) * 4);
      MarkNearChannels(last, 1, seeds, near + 16 * blocks);
    }
    for (int i = 0; i < count; ++i) {
      std::uint32_t marks;
      std::memcpy(&marks, near + 4 * i, 4);
      const std::uint32_t clear = transparentSeed & (bytes[4 * i + 3] == 0);
      cells[first + i] = static_cast<std::uint8_t>((marks == 0x01010101u) | clear);
    }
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
  MarkSimilar(pixels, seed, area.cells_.data());
  area.Fill(seedX, seedY);
  area.ListRuns();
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

// Painting walks the region row by row, so it keeps each row's runs as well.
void LockArea::ListRuns() {
  rowRuns_.assign(static_cast<std::size_t>(height_) + 1, 0);
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* row = Row(y);
    for (int x = FindByte(row, 0, width_, kInside); x < width_; x = FindByte(row, x, width_, kInside)) {
      const int end = SkipByte(row, x, width_, kInside);
      runs_.push_back({x, end});
      x = end;
    }
    rowRuns_[y + 1] = runs_.size();
  }
}

}  // namespace wd
