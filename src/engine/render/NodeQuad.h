#pragma once
#include "engine/render/DrawList.h"
#include "platform/core/Affine2D.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace wd {

// Appends a quad showing the texels `source` of `texture` (null: plain colour) over
// the part `local` of a node's rectangle, placed by the node's world matrix. The
// graphics cut their rectangle into such parts (fills, nine-slice borders).
DrawCommand& AddNodeQuad(DrawList& list, const TexturePtr& texture, IntRect source, const Affine2D& world,
                         const Rect& local, Color color);

// The texels of `texture` that a UV rectangle (fractions, origin bottom-left, y up)
// selects. A negative width or height mirrors: the rectangle is normalised and the
// matching flag is set.
IntRect UvToTexels(const Texture& texture, Rect uv, bool& flipX, bool& flipY);

}  // namespace wd
