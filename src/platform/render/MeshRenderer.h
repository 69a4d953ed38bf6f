#pragma once
#include "platform/render/Graphic.h"
#include "platform/render/Texture.h"

namespace wd {

template <class C>
class ClassBinder;

// Shows its material's main texture over its node's rectangle, tinted by `color`
// (nothing while it has no texture). Being a renderer rather than an interface
// graphic it takes no pointer hits unless `raycast` is set; rays of MeshCollider
// are separate.
class MeshRenderer : public Graphic {
 public:
  TexturePtr mainTexture;

  MeshRenderer() { raycastTarget = false; }
  static void Bind(ClassBinder<MeshRenderer>& b);

  void SetMainTexture(TexturePtr texture) { mainTexture = std::move(texture); }
  void Draw(DrawList& list, const Affine2D& world, const Rect& local) const override;
};

}  // namespace wd
