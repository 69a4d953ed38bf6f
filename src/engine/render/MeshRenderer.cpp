/*
 * Draws the whole texture stretched over the node's local rectangle as one quad tinted by the
 * graphic's colour; without a texture it adds nothing to the list.
 */
#include "platform/render/MeshRenderer.h"

#include "engine/render/NodeQuad.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void MeshRenderer::Bind(ClassBinder<MeshRenderer>& b) {
  b.Field("texture", &MeshRenderer::mainTexture);
  b.Op("SetMainTexture", &MeshRenderer::SetMainTexture);
}

void MeshRenderer::Draw(DrawList& list, const Affine2D& world, const Rect& local) const {
  if (!mainTexture) return;
  AddNodeQuad(list, mainTexture, {0, 0, mainTexture->width(), mainTexture->height()}, world, local, color);
}

}  // namespace wd
