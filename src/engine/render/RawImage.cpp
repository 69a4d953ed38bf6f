/*
 * Draws the part of a texture that a UV rectangle selects over the node's rectangle, or a plain
 * coloured quad when there is no texture.
 */
#include "platform/render/RawImage.h"

#include "engine/render/NodeQuad.h"
#include "platform/scene/RectField.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RawImage::Bind(ClassBinder<RawImage>& b) {
  b.Field("texture", &RawImage::texture).Field("uv", &RawImage::uvRect);
  b.Op("SetTexture", &RawImage::SetTexture);
}

void RawImage::Draw(DrawList& list, const Affine2D& world, const Rect& local) const {
  if (!texture) {
    AddNodeQuad(list, nullptr, {}, world, local, color);
    return;
  }
  bool flipX = false, flipY = false;
  const IntRect source = UvToTexels(*texture, uvRect, flipX, flipY);
  DrawCommand& command = AddNodeQuad(list, texture, source, world, local, color);
  // Exclusive or, because a mirrored UV on a mirrored node shows the picture the right way round
  // again.
  command.flipX ^= flipX;
  command.flipY ^= flipY;
}

}  // namespace wd
