/*
 * Paints one elliptic stamp of colour or pattern into a texture, changing only pixels that the
 * lock area, the mask and the black rule allow. Paint clips the brush's box to the target, gathers
 * what the inner loops need into a Job and hands PaintRow one footprint span per row. PaintRow
 * cuts the span into runs of changeable pixels, and PaintRun applies the chosen Op to a whole run.
 * The footprint, the row of flags and the mask's column map are members reused between calls, so
 * two threads must not paint with one BrushStamp at the same time.
 */
#include "engine/paint/BrushStamp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/paint/ByteRuns.h"
#include "engine/paint/LockArea.h"
#include "engine/paint/StrokeCoverage.h"

namespace wd {
namespace {

enum class Op { Fill, Over, SoftOver, Add, Copy, PatternOver, PatternAdd };

// Full coverage out to this fraction of the radius, then a smooth fade to the edge.
constexpr float kSoftCore = 0.5f;

// x / 255 rounded to nearest, exact for 0 <= x <= 65407.
inline std::uint32_t Div255Round(std::uint32_t x) {
  // Adding 127 makes the division round to nearest: 127 becomes 254 and gives 0, 128 becomes 255
  // and gives 1. A product of two bytes is at most 65025, inside the exact range.
  x += 127;
  return (x + 1 + (x >> 8)) >> 8;
}

inline std::uint8_t AddClamped(std::uint8_t a, std::uint8_t b) {
  const unsigned sum = unsigned(a) + unsigned(b);
  return static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
}

inline Rgba8 Premultiplied(Rgba8 s) {
  return {static_cast<std::uint8_t>(Div255Round(s.r * s.a)), static_cast<std::uint8_t>(Div255Round(s.g * s.a)),
          static_cast<std::uint8_t>(Div255Round(s.b * s.a)), s.a};
}

// s over d in straight alpha, rounded to nearest (see BrushStamp.h).
inline Rgba8 Over(Rgba8 s, Rgba8 d) {
  if (s.a == 255) return s;
  // Needed for more than speed: with s and d both transparent, total below would be 0 and the
  // division by it would fail.
  if (s.a == 0) return d;
  const std::uint32_t sa = s.a;
  const std::uint32_t below = d.a * (255 - sa);  // d's share, in 1/65025
  // For s.a = d.a = 128, below is 16256 and total 48896, so white over black gives channels of 170
  // and an alpha of 192. Where d.a is 0, below is 0 and d's colour drops out.
  const std::uint32_t total = sa * 255 + below;  // a' in 1/65025, never 0 here
  auto channel = [&](std::uint32_t sc, std::uint32_t dc) {
    return static_cast<std::uint8_t>((sc * sa * 255 + dc * below + total / 2) / total);
  };
  return {channel(s.r, d.r), channel(s.g, d.g), channel(s.b, d.b), static_cast<std::uint8_t>(Div255Round(total))};
}

// Colour over opaque pixels, where the formula above reduces to a plain mix,
// c' = (sc sa + dc (255 - sa)) / 255 rounded, and alpha stays 255 (the same mix
// with 255 for sa's own channel). Blocks of four pixels.
constexpr int kBlock = 4;

struct OpaqueMix {
  std::uint16_t add[4 * kBlock] = {};  // sc sa + 128 per byte of a block (the 128 rounds)
  std::uint16_t keep = 0;              // 255 - sa

  OpaqueMix() = default;
  // The sums MixBlocks forms from these stay within 16 bits: at most 255 * s.a + 255 * (255 - s.a)
  // + 128 = 65153.
  explicit OpaqueMix(Rgba8 s) : keep(static_cast<std::uint16_t>(255 - s.a)) {
    const std::uint8_t channels[4] = {s.r, s.g, s.b, 255};
    for (int j = 0; j < 4 * kBlock; ++j) add[j] = static_cast<std::uint16_t>(channels[j % 4] * s.a + 128);
  }
};

// A plain loop over 16 bytes a block: the shape compilers turn into 16-bit vector
// lanes (SSE2, NEON). x / 255 rounded is (x + 128) * 257 >> 16.
inline void MixBlocks(std::uint8_t* __restrict bytes, int blocks, const std::uint16_t* __restrict add,
                      std::uint16_t keep) {
  for (int b = 0; b < blocks; ++b, bytes += 4 * kBlock) {
    for (int j = 0; j < 4 * kBlock; ++j) {
      // With a colour channel of 200, s.a = 128 and a target byte of 100, the sum is 25728 + 12700
      // = 38428, and the next line makes it 150.
      const auto x = static_cast<std::uint16_t>(add[j] + bytes[j] * keep);
      bytes[j] = static_cast<std::uint8_t>((std::uint32_t{x} * 257u) >> 16);
    }
  }
}

// Mixes n opaque pixels: whole blocks in place, the rest in a padded block. Out of
// line, so that the loop is vectorised whatever the caller looks like.
[[gnu::noinline]] void MixOpaque(Rgba8* pixels, int n, const OpaqueMix& mix) {
  const int blocks = n / kBlock;
  MixBlocks(reinterpret_cast<std::uint8_t*>(pixels), blocks, mix.add, mix.keep);
  const int rest = n - blocks * kBlock;
  if (rest == 0) return;
  // The remainder goes through a local block so that nothing past pixels + n is read or written;
  // those pixels may be ones the limits protect.
  Rgba8 tail[kBlock] = {};
  Rgba8* from = pixels + blocks * kBlock;
  for (int k = 0; k < rest; ++k) tail[k] = from[k];
  MixBlocks(reinterpret_cast<std::uint8_t*>(tail), 1, mix.add, mix.keep);
  for (int k = 0; k < rest; ++k) from[k] = tail[k];
}

bool BlockOpaque(const Rgba8* block) {
  std::uint64_t words[2];
  std::memcpy(words, block, sizeof words);
  // Alpha is the high byte of each 32-bit half on a little-endian machine. The AND leaves 255
  // there only when all four alphas are 255, and the OR takes the colour bytes out of the test.
  return ((words[0] & words[1]) | 0x00ffffff00ffffffull) == ~0ull;
}

// Stretches of opaque pixels (found a block at a time) take the mix; the others the
// general formula.
void OverColor(Rgba8* d, int n, Rgba8 s, const OpaqueMix& mix) {
  if (s.a == 0) return;
  if (s.a == 255) {
    std::fill_n(d, n, s);
    return;
  }
  int i = 0;
  // For n = 10 with only pixel 6 not opaque: 0 to 3 are mixed, 4 to 7 go through Over, and 8 and
  // 9, too few for a block, are tested singly and mixed.
  while (i < n) {
    int end = i;
    while (end + kBlock <= n && BlockOpaque(d + end)) end += kBlock;
    if (end + kBlock > n)
      while (end < n && d[end].a == 255) ++end;
    if (end > i) {
      MixOpaque(d + i, end - i, mix);
      i = end;
      continue;
    }
    // Opaque pixels caught in such a block come out the same as from MixOpaque, since both round
    // to nearest, so block borders do not show.
    for (end = std::min(i + kBlock, n); i < end; ++i) d[i] = Over(s, d[i]);
  }
}

void AddColor(Rgba8* d, int n, Rgba8 s) {
  for (int i = 0; i < n; ++i)
    d[i] = {AddClamped(d[i].r, s.r), AddClamped(d[i].g, s.g), AddClamped(d[i].b, s.b), AddClamped(d[i].a, s.a)};
}

void OverPattern(Rgba8* d, const Rgba8* s, int n) {
  for (int i = 0; i < n; ++i) d[i] = Over(s[i], d[i]);
}

void AddPattern(Rgba8* d, const Rgba8* s, int n, bool premultiply) {
  for (int i = 0; i < n; ++i) {
    // Without premultiply, even a pattern pixel of alpha 0 adds its colour channels.
    const Rgba8 p = premultiply ? Premultiplied(s[i]) : s[i];
    d[i] = {AddClamped(d[i].r, p.r), AddClamped(d[i].g, p.g), AddClamped(d[i].b, p.b), AddClamped(d[i].a, p.a)};
  }
}

inline int PositiveMod(int value, int divisor) {
  // The remainder takes the sign of the dividend, and positions left of or above the pattern's
  // origin are negative: -3 with divisor 8 gives -3, then 5.
  const int m = value % divisor;
  return m < 0 ? m + divisor : m;
}

inline bool IsBlack(Rgba8 p) {
  return p.a != 0 && p.r <= BrushStamp::kBlackLevel && p.g <= BrushStamp::kBlackLevel &&
         p.b <= BrushStamp::kBlackLevel;
}

// A pattern wins over the colour, and additive over useAlpha, which then only decides whether the
// ink is premultiplied. The stroke counts only for a plain colour with useAlpha.
Op ChooseOp(const StampInk& ink) {
  if (ink.pattern) return ink.additive ? Op::PatternAdd : ink.useAlpha ? Op::PatternOver : Op::Copy;
  if (ink.additive) return Op::Add;
  if (ink.useAlpha) return ink.stroke ? Op::SoftOver : Op::Over;
  return Op::Fill;
}

}  // namespace

// The settings of one Paint call, resolved once for all rows. Its pointers borrow from the target,
// the ink, the limits and maskColumns_, so a Job must not outlive the call.
struct BrushStamp::Job {
  Rgba8* pixels = nullptr;
  int width = 0;
  int height = 0;
  Op op = Op::Fill;
  Rgba8 color;
  OpaqueMix mix;  // for Op::Over
  const Rgba8* pattern = nullptr;
  int patternWidth = 0;
  int patternHeight = 0;
  int originX = 0;
  int originY = 0;
  bool premultiply = false;
  const LockArea* lock = nullptr;
  const Rgba8* mask = nullptr;
  int maskWidth = 0;
  int maskHeight = 0;
  const int* maskColumns = nullptr;
  bool keepBlack = false;
  StrokeCoverage* stroke = nullptr;  // for Op::SoftOver: the stamp's centre and radii in pixels
  float centreX = 0;
  float centreY = 0;
  float radiusX = 1;
  float radiusY = 1;
};

IntRect BrushStamp::Paint(Texture& target, int x, int y, int width, int height, const StampInk& ink,
                          const StampLimits& limits) {
  if (width <= 0 || height <= 0 || target.width() == 0 || target.height() == 0) return {};
  if (ink.pattern && (ink.pattern->width() == 0 || ink.pattern->height() == 0)) return {};
  const Texture* mask = limits.mask;
  if (mask && (mask->width() == 0 || mask->height() == 0)) return {};  // nothing has alpha above 0
  const LockArea* lock = limits.lock;
  // Lock cells are indexed by target coordinates, so with an area of another size, an empty one
  // included, nothing is painted.
  if (lock && (lock->width() != target.width() || lock->height() != target.height())) return {};

  const int left = x - width / 2;
  const int top = y - height / 2;
  const int x0 = std::max(left, 0), x1 = std::min(left + width, target.width());
  const int y0 = std::max(top, 0), y1 = std::min(top + height, target.height());
  if (x0 >= x1 || y0 >= y1) return {};
  // Built for the whole box, not the clipped part, so a brush moving across the target's edge can
  // reuse it.
  if (footprint_.width() != width || footprint_.height() != height) footprint_ = BrushFootprint(width, height);

  Job job;
  job.pixels = target.MutablePixels().data();
  job.width = target.width();
  job.height = target.height();
  job.op = ChooseOp(ink);
  // Op::Add does not multiply per pixel, so the colour is premultiplied once here; AddPattern does
  // it for each pattern pixel.
  job.color = ink.additive && ink.useAlpha ? Premultiplied(ink.color) : ink.color;
  if (job.op == Op::Over) job.mix = OpaqueMix(job.color);
  if (ink.pattern) {
    job.pattern = ink.pattern->pixels().data();
    job.patternWidth = ink.pattern->width();
    job.patternHeight = ink.pattern->height();
    job.originX = ink.patternOriginX;
    job.originY = ink.patternOriginY;
    job.premultiply = ink.useAlpha;
  }
  job.lock = lock;
  if (mask) {
    job.mask = mask->pixels().data();
    job.maskWidth = mask->width();
    job.maskHeight = mask->height();
    job.maskColumns = MaskColumns(mask->width(), target.width()).data();
  }
  job.keepBlack = limits.keepBlack;
  job.stroke = ink.stroke;
  // A box 5 wide at x = 10 has left = 8 and its centre at 10.5, the middle of pixel 10.
  job.centreX = static_cast<float>(left) + width / 2.0f;
  job.centreY = static_cast<float>(top) + height / 2.0f;
  job.radiusX = width / 2.0f;
  job.radiusY = height / 2.0f;

  for (int row = y0; row < y1; ++row) {
    // Spans count from the unclipped box, hence row - top. An empty span ends at left, which is
    // never past x0, so it fails the test below.
    const BrushFootprint::Span span = footprint_.rows()[row - top];
    const int begin = std::max(left + span.begin, x0), end = std::min(left + span.end, x1);
    if (begin < end) PaintRow(job, row, begin, end);
  }
  // Covers the clipped box even when the limits let no pixel change.
  return {x0, y0, x1 - x0, y1 - y0};
}

// Splits the row's span into runs of pixels the limits let change.
void BrushStamp::PaintRow(const Job& job, int y, int begin, int end) {
  Rgba8* row = job.pixels + static_cast<std::size_t>(y) * job.width;
  if (!job.lock && !job.mask && !job.keepBlack) {
    PaintRun(job, row, y, begin, end);
    return;
  }
  if (!job.mask && !job.keepBlack) {
    for (const LockArea::Run& run : job.lock->RowRuns(y)) {
      // Runs are ordered left to right, so none after this one can reach the span.
      if (run.begin >= end) break;
      if (run.end > begin) PaintRun(job, row, y, std::max(run.begin, begin), std::min(run.end, end));
    }
    return;
  }
  const std::uint8_t* cells = AllowedCells(job, row, y, begin, end);
  for (int x = begin; x < end;) {
    const int runBegin = FindByte(cells, x, end, 1);
    x = SkipByte(cells, runBegin, end, 1);
    if (runBegin < x) PaintRun(job, row, y, runBegin, x);
  }
}

// 1 where the limits let pixel x of the row change, 0 elsewhere, for x in [begin, end).
const std::uint8_t* BrushStamp::AllowedCells(const Job& job, const Rgba8* row, int y, int begin, int end) {
  // Full target width lets x index the cells directly; outside [begin, end) they may hold
  // leftovers from other rows.
  allowed_.resize(static_cast<std::size_t>(job.width));
  std::uint8_t* out = allowed_.data();
  std::fill(out + begin, out + end, std::uint8_t{1});
  if (job.lock) {
    const std::uint8_t* lockRow = job.lock->Row(y);
    for (int x = begin; x < end; ++x) out[x] &= lockRow[x] == LockArea::kInside;
  }
  if (job.mask) {
    // Rounding down keeps the last row inside the mask: row 99 of 100 with a mask 25 high reads
    // mask row 24.
    const Rgba8* maskRow =
        job.mask +
        static_cast<std::size_t>(static_cast<long long>(y) * job.maskHeight / job.height) * job.maskWidth;
    for (int x = begin; x < end; ++x) out[x] &= maskRow[job.maskColumns[x]].a != 0;
  }
  // Tests the target as it is now, so a pixel that an earlier stamp left black is kept too.
  if (job.keepBlack)
    for (int x = begin; x < end; ++x) out[x] &= !IsBlack(row[x]);
  return out;
}

void BrushStamp::PaintRun(const Job& job, Rgba8* row, int y, int begin, int end) const {
  Rgba8* d = row + begin;
  switch (job.op) {
    case Op::Fill:
      std::fill_n(d, end - begin, job.color);
      return;
    case Op::Over:
      OverColor(d, end - begin, job.color, job.mix);
      return;
    case Op::SoftOver:
      SoftOverRun(job, row, y, begin, end);
      return;
    case Op::Add:
      AddColor(d, end - begin, job.color);
      return;
    default:
      break;
  }
  // Pattern ops: walk the pattern row in pieces that do not wrap around its edge.
  const Rgba8* patternRow =
      job.pattern + static_cast<std::size_t>(PositiveMod(y - job.originY, job.patternHeight)) * job.patternWidth;
  int column = PositiveMod(begin - job.originX, job.patternWidth);
  for (int x = begin; x < end;) {
    // With a pattern 8 wide, origin 0 and the run [6, 20), the pieces are 2, 8 and 4 pixels long.
    const int n = std::min(end - x, job.patternWidth - column);
    Rgba8* dst = row + x;
    const Rgba8* src = patternRow + column;
    if (job.op == Op::Copy)
      std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(Rgba8));
    else if (job.op == Op::PatternOver)
      OverPattern(dst, src, n);
    else
      AddPattern(dst, src, n, job.premultiply);
    x += n;
    column = 0;
  }
}

// The soft brush's coverage (0..255) of the pixel whose centre is (px, py).
std::uint8_t BrushStamp::SoftCoverage(const Job& job, float px, float py) {
  const float dx = (px - job.centreX) / job.radiusX, dy = (py - job.centreY) / job.radiusY;
  const float distance = std::sqrt(dx * dx + dy * dy);
  if (distance >= 1) return 0;
  if (distance <= kSoftCore) return 255;
  // At distance 0.75, t is 0.5 and the coverage comes out as 128.
  const float t = (distance - kSoftCore) / (1 - kSoftCore);
  return static_cast<std::uint8_t>((1 - t * t * (3 - 2 * t)) * 255 + 0.5f);
}

void BrushStamp::SoftOverRun(const Job& job, Rgba8* row, int y, int begin, int end) {
  const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(job.width);
  for (int x = begin; x < end; ++x) {
    const std::uint8_t coverage = SoftCoverage(job, x + 0.5f, y + 0.5f);
    Rgba8 before;
    if (coverage == 0 || !job.stroke->Raise(rowStart + x, row[x], coverage, before)) continue;
    Rgba8 ink = job.color;
    ink.a = static_cast<std::uint8_t>(Div255Round(std::uint32_t{ink.a} * coverage));
    // Mixing over `before` instead of row[x] is what keeps overlapping stamps from building up.
    row[x] = Over(ink, before);
  }
}

const std::vector<int>& BrushStamp::MaskColumns(int maskWidth, int targetWidth) {
  // The map depends on both widths, so a change of either rebuilds it. A mask 3 wide over a target
  // 6 wide gives 0, 0, 1, 1, 2, 2.
  if (maskColumnsFrom_ != maskWidth || static_cast<int>(maskColumns_.size()) != targetWidth) {
    maskColumns_.resize(static_cast<std::size_t>(targetWidth));
    for (int x = 0; x < targetWidth; ++x)
      maskColumns_[x] = static_cast<int>(static_cast<long long>(x) * maskWidth / targetWidth);
    maskColumnsFrom_ = maskWidth;
  }
  return maskColumns_;
}

}  // namespace wd
