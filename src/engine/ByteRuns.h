#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace wd {

// Scans over rows of one-byte cells (lock areas, allowed-pixel flags) eight cells a
// step, for working on runs of pixels instead of testing each one.

// The first x in [x, end) whose cell is `value`, or end.
inline int FindByte(const std::uint8_t* cells, int x, int end, std::uint8_t value) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  for (; x + 8 <= end; x += 8) {
    std::uint64_t word;
    std::memcpy(&word, cells + x, 8);
    word ^= kOnes * value;  // a matching cell becomes a zero byte
    if ((word - kOnes) & ~word & kHighs) break;
  }
  while (x < end && cells[x] != value) ++x;
  return x;
}

// The first x in [x, end) whose cell is not `value`, or end.
inline int SkipByte(const std::uint8_t* cells, int x, int end, std::uint8_t value) {
  for (; x + 8 <= end; x += 8) {
    std::uint64_t word;
    std::memcpy(&word, cells + x, 8);
    if (word != 0x0101010101010101ull * value) break;
  }
  while (x < end && cells[x] == value) ++x;
  return x;
}

// Bit i set when cells[i] == value, for i < count <= 64; `value` must not be 0.
// Reads no cell at or past `count`.
inline std::uint64_t MatchBits(const std::uint8_t* cells, int count, std::uint8_t value) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kLows = 0x7f7f7f7f7f7f7f7full;
  std::uint64_t bits = 0;
  for (int i = 0; i < count; i += 8) {
    std::uint64_t word = 0;  // cells past count read as 0, which never matches
    std::memcpy(&word, cells + i, static_cast<std::size_t>(std::min(8, count - i)));
    word ^= kOnes * value;                                 // a matching cell becomes a zero byte
    const std::uint64_t nonzero = ((word & kLows) + kLows) | word;  // high bit of each nonzero byte
    const std::uint64_t zero = (~nonzero >> 7) & kOnes;     // low bit of each zero byte
    bits |= ((zero * 0x0102040810204080ull) >> 56) << i;   // gathers the eight low bits
  }
  return bits;
}

// Calls paint(runBegin, runEnd) for each maximal run of cells equal to `value`
// (not 0) in [begin, end), left to right.
template <class Paint>
void ForEachRun(const std::uint8_t* cells, int begin, int end, std::uint8_t value, Paint&& paint) {
  int runBegin = -1;
  for (int base = begin; base < end; base += 64) {
    const int count = std::min(64, end - base);
    const std::uint64_t bits = MatchBits(cells + base, count, value);
    int at = 0;
    while (at < count) {
      if (runBegin < 0) {
        const std::uint64_t ahead = bits >> at;
        if (!ahead) break;
        at += std::countr_zero(ahead);
        runBegin = base + at;
      }
      const std::uint64_t gaps = ~bits >> at;
      if (!gaps) break;  // the run goes on into the next chunk
      at += std::countr_zero(gaps);
      if (at >= count) break;
      paint(runBegin, base + at);
      runBegin = -1;
    }
  }
  if (runBegin >= 0) paint(runBegin, end);
}

}  // namespace wd
