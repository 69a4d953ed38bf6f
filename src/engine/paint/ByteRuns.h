#pragma once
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

}  // namespace wd
