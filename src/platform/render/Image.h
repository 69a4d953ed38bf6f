#pragma once
#include <span>

#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"

namespace wd {

template <class C>
class ClassBinder;

// Nine-slice borders of a sprite, in sprite pixels; scene data writes [left, bottom, right, top].
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// Draws a sprite over its node's rectangle, tinted by `color`; without a sprite, a
// plain colour rectangle. One sprite pixel is one canvas unit at scale 1.
// - fillMethod horizontal/vertical shows the part `fillAmount` (0..1) of the picture,
//   growing from `fillOrigin`: left or bottom (the near end), right or top (the far end).
// - preserveAspect fits the picture inside the rectangle, centred, keeping its aspect.
// - a non-zero `border` (and no fill) draws nine parts: corners at their pixel size,
//   edges and middle stretched; borders wider than the rectangle shrink to fit.
// Fill and preserveAspect do not apply to a sliced image.
class Image : public Graphic {
 public:
  enum class FillMethod { None, Horizontal, Vertical };
  enum class FillOrigin { Left, Right, Bottom, Top };

  SpritePtr sprite;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool preserveAspect = false;
  SpriteBorder border;

  static void Bind(ClassBinder<Image>& b);

  void SetSprite(SpritePtr s) { sprite = std::move(s); }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  void Draw(DrawList& list, const Affine2D& world, const Rect& local) const override;

 private:
  void DrawSliced(DrawList& list, const Affine2D& world, const Rect& local) const;
  // Cuts `dest` and `source` down to the filled part; false when nothing shows.
  bool ApplyFill(Rect& dest, IntRect& source) const;
};

inline auto EnumNames(Image::FillMethod) {
  static constexpr const char* names[] = {"none", "horizontal", "vertical"};
  return std::span<const char* const>(names);
}
inline auto EnumNames(Image::FillOrigin) {
  static constexpr const char* names[] = {"left", "right", "bottom", "top"};
  return std::span<const char* const>(names);
}

}  // namespace wd
