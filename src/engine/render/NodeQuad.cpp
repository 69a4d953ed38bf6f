/*
 * Turns a node's local rectangle and world matrix into one quad command, and converts UV
 * rectangles into texel rectangles. Mirroring can come from the matrix or from a negative UV size,
 * and both are reported as flip flags.
 */
#include "engine/render/NodeQuad.h"

#include <cmath>

#include "platform/render/Graphic.h"

namespace wd {

DrawCommand& AddNodeQuad(DrawList& list, const TexturePtr& texture, IntRect source, const Affine2D& world,
                         const Rect& local, Color color) {
  const WorldQuad quad = WorldQuad::Of(world, local);
  DrawCommand& command = list.AddQuad(texture, source, quad.center, quad.size, quad.rotation, color);
  command.flipX = quad.flipX;
  command.flipY = quad.flipY;
  return command;
}

IntRect UvToTexels(const Texture& texture, Rect uv, bool& flipX, bool& flipY) {
  flipX = uv.w < 0;
  flipY = uv.h < 0;
  // A width of -0.25 at x 0.75 becomes x 0.5 with width 0.25.
  if (flipX) {
    uv.x += uv.w;
    uv.w = -uv.w;
  }
  if (flipY) {
    uv.y += uv.h;
    uv.h = -uv.h;
  }
  const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  // Texel rows run top-down, UV rows bottom-up.
  const int left = static_cast<int>(std::lround(uv.x * w));
  const int right = static_cast<int>(std::lround((uv.x + uv.w) * w));
  // For a height of 100, uv.y 0.25 and uv.h 0.5 give top 25 and bottom 75.
  const int top = static_cast<int>(std::lround((1 - uv.y - uv.h) * h));
  const int bottom = static_cast<int>(std::lround((1 - uv.y) * h));
  return {left, top, right - left, bottom - top};
}

}  // namespace wd
