#include "engine/paint/LockArea.h"

#include <algorithm>
#include <cstring>

#include "engine/paint/ByteRuns.h"

namespace wd {
namespace {

constexpr std::uint8_t kSimilar = 1;

// Four pixels as bytes and as words (GCC and Clang vector types: SSE2, NEON).
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Words4 = std::uint32_t __attribute__((vector_size(16)));

// kSimilar for each pixel similar to the seed, 0 for the others, a chunk at a time:
// four pixels a step to a word of 1 or 0 each, then the words narrowed to cells in a
// plain loop (both shapes compilers vectorise). A transparent seed also takes every
// transparent pixel, whatever its colour channels.
void MarkSimilar(std::span<const Rgba8> pixels, Rgba8 seed, std::uint8_t* cells) {
  constexpr std::size_t kChunk = 256;  // pixels, a multiple of four
  std::uint32_t seedWord;
  std::memcpy(&seedWord, &seed, sizeof seedWord);
  const Bytes16 seeds = reinterpret_cast<Bytes16>(Words4{} + seedWord);
  const bool transparentSeed = seed.a == 0;
  auto similar = [&](Bytes16 p) {
    const Bytes16 distance = (p > seeds ? p : seeds) - (p > seeds ? seeds : p);
    Words4 near = reinterpret_cast<Words4>(distance <= LockArea::kTolerance) == ~0u;  // all four channels
    if (transparentSeed) near |= (reinterpret_cast<Words4>(p) & 0xff000000u) == 0u;
    return near & 1u;
  };
  Words4 marks[kChunk / 4];
  for (std::size_t first = 0; first < pixels.size(); first += kChunk) {
    const std::size_t count = std::min(kChunk, pixels.size() - first);
    for (std::size_t i = 0; i < count; i += 4) {
      Bytes16 p{};
      if (i + 4 <= count)
        std::memcpy(&p, pixels.data() + first + i, sizeof p);
      else
        std::copy(pixels.data() + first + i, pixels.data() + first + count, reinterpret_cast<Rgba8*>(&p));
      marks[i / 4] = similar(p);
    }
    const std::uint32_t* words = reinterpret_cast<const std::uint32_t*>(marks);
    for (std::size_t i = 0; i < count; ++i) cells[first + i] = static_cast<std::uint8_t>(words[i]);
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
