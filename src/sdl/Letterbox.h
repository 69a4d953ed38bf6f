#pragma once
#include "platform/core/Canvas.h"
#include "platform/core/Math.h"

namespace wd {

// Where the canvas (x right, y up) sits in an output of pixels (x right,
// y down): scaled uniformly to fit and centred, with bars on the two spare sides.
class Letterbox {
 public:
  Letterbox(int outputWidth, int outputHeight);

  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  // Output pixels per canvas unit.
  float scale() const { return scale_; }
  // The output pixels the canvas covers.
  IntRect canvasArea() const { return canvasArea_; }

  Vec2 ToPixels(Vec2 canvas) const;
  Vec2 ToCanvas(Vec2 pixels) const;
  // A canvas rectangle (bottom-left corner) as the output pixels it covers, edges
  // rounded so that rectangles sharing an edge share a pixel boundary.
  IntRect ToPixelRect(const Rect& canvas) const;

 private:
  int outputWidth_;
  int outputHeight_;
  float scale_;
  Vec2 offset_;
  IntRect canvasArea_;
};

}  // namespace wd
