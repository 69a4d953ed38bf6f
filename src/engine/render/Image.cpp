/*
 * Turns an image component into quads for the draw list. Draw chooses between two ways: a sprite
 * with a border and no fill is cut into nine parts by DrawSliced, and otherwise a single quad is
 * added, fitted to the sprite's aspect and cut down by ApplyFill as needed. Canvas y runs up while
 * texel rows run down, so the vertical steps treat target and source in opposite directions.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/NodeQuad.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

template <>
struct FieldTraits<SpriteBorder> {
  static constexpr const char* kKind = "border";
  static void Read(const Json& j, SpriteBorder& out, FieldReader& r) {
    // Starts from the current values in the file order left, bottom, right, top. A negative entry
    // is reported and leaves the old border as it was.
    float v[4] = {out.left, out.bottom, out.right, out.top};
    detail::ReadFloats(j, v, 4, "border [left, bottom, right, top]", r);
    if (std::any_of(v, v + 4, [](float x) { return x < 0; })) {
      r.Error("a border is never negative");
      return;
    }
    out = {v[0], v[1], v[2], v[3]};
  }
  static void Remap(SpriteBorder&, const RefRemap&) {}
};

namespace {

// The largest rectangle of the sprite's aspect inside `r`, centred.
Rect FitAspect(const Rect& r, float width, float height) {
  // Without a positive size there is no aspect to keep, and the divisions below would fail.
  if (width <= 0 || height <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float aspect = width / height;
  // The rectangle is too wide, so the height decides: a square sprite in 200 x 100 becomes 100 x
  // 100, moved in by 50.
  if (r.w / r.h > aspect) {
    const float w = r.h * aspect;
    return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
  }
  const float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

int RoundedBorder(float border, int limit) {
  return std::clamp(static_cast<int>(std::lround(border)), 0, std::max(0, limit));
}

}  // namespace

void Image::Bind(ClassBinder<Image>& b) {
  b.Field("sprite", &Image::sprite).Field("fill", &Image::fillAmount).Field("fillMethod", &Image::fillMethod);
  b.Field("fillOrigin", &Image::fillOrigin).Field("preserveAspect", &Image::preserveAspect);
  b.Field("border", &Image::border);
  b.Op("SetSprite", &Image::SetSprite).Op("SetFillAmount", &Image::SetFillAmount);
  b.Op<bool>("SetEnabled", &Image::SetEnabled);
}

// ApplyFill clamps again because the bound field can be set without passing through here.
void Image::SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

void Image::Draw(DrawList& list, const Affine2D& world, const Rect& local) const {
  // A fill takes precedence over the border, and slicing ignores preserveAspect.
  if (sprite && !border.IsZero() && fillMethod == FillMethod::None) {
    DrawSliced(list, world, local);
    return;
  }
  // A null texture makes the quad a plain colour; it is static so that the reference below has
  // something lasting to bind to.
  static const TexturePtr kPlainColour;
  const TexturePtr& texture = sprite ? sprite->texture : kPlainColour;
  IntRect source = sprite ? sprite->rect : IntRect{};
  Rect dest = preserveAspect && sprite ? FitAspect(local, static_cast<float>(sprite->width()),
                                                    static_cast<float>(sprite->height()))
                                       : local;
  if (fillMethod != FillMethod::None && !ApplyFill(dest, source)) return;
  AddNodeQuad(list, texture, source, world, dest, color);
}

// Cuts target and texels by the same share, so the picture is uncovered rather than squeezed. At
// 0.25 from the right, a source 100 wide shows its last 25 texels in the last quarter of the
// target. Returns false when there is nothing to draw.
bool Image::ApplyFill(Rect& dest, IntRect& source) const {
  const float amount = Clamp01(fillAmount);
  if (amount <= 0) return false;
  const bool fromFarEnd = fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top;
  if (fillMethod == FillMethod::Horizontal) {
    const float cut = dest.w * (1 - amount);
    dest.w -= cut;
    if (fromFarEnd) dest.x += cut;
    const int shown = static_cast<int>(std::lround(source.w * amount));
    if (fromFarEnd) source.x += source.w - shown;
    source.w = shown;
  } else {
    const float cut = dest.h * (1 - amount);
    dest.h -= cut;
    if (fromFarEnd) dest.y += cut;
    // Texel rows run top-down: a fill from the bottom shows the lowest rows.
    const int shown = static_cast<int>(std::lround(source.h * amount));
    if (!fromFarEnd) source.y += source.h - shown;
    source.h = shown;
  }
  return true;
}

void Image::DrawSliced(DrawList& list, const Affine2D& world, const Rect& local) const {
  const IntRect s = sprite->rect;
  // Borders in texels, never overlapping their opposite border.
  const int left = RoundedBorder(border.left, s.w), right = RoundedBorder(border.right, s.w - left);
  // The second border gets only what the first leaves: 20 and 20 on a sprite 30 high become 20 and
  // 10.
  const int bottom = RoundedBorder(border.bottom, s.h), top = RoundedBorder(border.top, s.h - bottom);
  // Borders on the canvas: their pixel size, shrunk when the rectangle is too small for both.
  const float scaleX = left + right > local.w ? std::max(0.0f, local.w) / (left + right) : 1;
  // Borders of 10 and 10 in a height of 15 are scaled by 0.75 to 7.5 each, which leaves no middle
  // row.
  const float scaleY = bottom + top > local.h ? std::max(0.0f, local.h) / (bottom + top) : 1;
  // Corners keep their size and the middle takes up the rest: a sprite 30 wide with borders of 10,
  // drawn 100 wide, is cut at texels 0, 10, 20, 30 and placed at 0, 10, 90, 100.
  const float xs[4] = {local.x, local.x + left * scaleX, local.x + local.w - right * scaleX, local.x + local.w};
  const float ys[4] = {local.y, local.y + bottom * scaleY, local.y + local.h - top * scaleY, local.y + local.h};
  const int texelX[4] = {s.x, s.x + left, s.x + s.w - right, s.x + s.w};
  const int texelY[4] = {s.y + s.h, s.y + s.h - bottom, s.y + top, s.y};  // the rows at ys[], bottom first
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect dest{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // texelY falls as the row index grows, so the upper edge of a part is at row + 1 and the
      // height comes out positive.
      const IntRect source{texelX[column], texelY[row + 1], texelX[column + 1] - texelX[column],
                           texelY[row] - texelY[row + 1]};
      // A zero border or a squeezed middle leaves empty parts, which are skipped.
      if (dest.w <= 0 || dest.h <= 0 || source.Empty()) continue;
      AddNodeQuad(list, sprite->texture, source, world, dest, color);
    }
  }
}

}  // namespace wd
