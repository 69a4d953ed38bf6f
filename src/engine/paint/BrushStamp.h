#pragma once
#include <cstdint>
#include <vector>

#include "engine/paint/BrushFootprint.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace wd {

class LockArea;
class StrokeCoverage;

// What one stamp puts down.
struct StampInk {
  const Texture* pattern = nullptr;  // null: `color` everywhere
  Rgba8 color;
  // The target pixel that shows pattern pixel (0, 0); the pattern tiles from there.
  int patternOriginX = 0;
  int patternOriginY = 0;
  bool additive = false;
  bool useAlpha = false;
  // Set, for a colour over the picture (useAlpha, neither a pattern nor additive): a
  // soft round brush whose coverage counts per stroke (see BrushStamp).
  StrokeCoverage* stroke = nullptr;
};

// Which pixels under a stamp may change.
struct StampLimits {
  const LockArea* lock = nullptr;  // set: only pixels inside the area
  const Texture* mask = nullptr;   // set: not where the mask's alpha is 0 (the mask is stretched over the target)
  bool keepBlack = false;          // black pixels of the target stay as they are
};

// Paints elliptic brush stamps into a texture. Per pixel inside the footprint,
// with s the ink's pixel (the colour, or the pattern's pixel) and d the target's:
//   replace             d = s
//   useAlpha            d = s over d in straight alpha, rounded to nearest:
//                         a' = sa + da (1 - sa),  c' = (sc sa + dc da (1 - sa)) / a'
//   additive            d = min(255, d + s) per channel, alpha included
//   additive + useAlpha the same with s's colour first multiplied by its alpha
//   useAlpha + stroke   soft and once a stroke: the brush covers a pixel fully out to
//                       half its radius and fading to nothing at its edge (smoothstep),
//                       and the pixel becomes s, at the highest coverage the stroke has
//                       given it, over the pixel as it was before the stroke, so that
//                       stamps and passes of one stroke never build up
// Keeps the footprint of the last size and the mask's column map, so that a run of
// stamps of one brush computes nothing but pixels.
class BrushStamp {
 public:
  // A pixel the limits treat as black: visible, and every colour channel at most this.
  static constexpr int kBlackLevel = 24;

  // Paints a width x height brush centred on target pixel (x, y): its box's top-left
  // pixel is (x - width / 2, y - height / 2). Returns the part of the box inside the
  // target (the area to mark dirty), or an empty rectangle when nothing can change:
  // an empty brush, an empty pattern, or a box wholly outside.
  IntRect Paint(Texture& target, int x, int y, int width, int height, const StampInk& ink,
                const StampLimits& limits);

 private:
  struct Job;
  void PaintRow(const Job& job, int y, int begin, int end);
  const std::uint8_t* AllowedCells(const Job& job, const Rgba8* row, int y, int begin, int end);
  void PaintRun(const Job& job, Rgba8* row, int y, int begin, int end) const;
  static std::uint8_t SoftCoverage(const Job& job, float px, float py);
  static void SoftOverRun(const Job& job, Rgba8* row, int y, int begin, int end);
  const std::vector<int>& MaskColumns(int maskWidth, int targetWidth);

  BrushFootprint footprint_;
  std::vector<std::uint8_t> allowed_;  // one row of AllowedCells
  std::vector<int> maskColumns_;       // target column -> mask column
  int maskColumnsFrom_ = 0;            // the mask width maskColumns_ was made for
};

}  // namespace wd
