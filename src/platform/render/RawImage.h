#pragma once
#include "platform/render/Graphic.h"
#include "platform/render/Texture.h"

namespace wd {

template <class C>
class ClassBinder;

// Draws a texture over its node's rectangle, tinted by `color`. `uvRect` selects the
// part of the texture shown (fractions, (0,0,1,1) the whole). Changes of the
// texture's pixels show in the next frame (the renderer uploads the dirty part).
class RawImage : public Graphic {
 public:
  TexturePtr texture;
  Rect uvRect{0, 0, 1, 1};

  static void Bind(ClassBinder<RawImage>& b);

  void SetTexture(TexturePtr t) { texture = std::move(t); }
  void Draw(DrawList& list, const Affine2D& world, const Rect& local) const override;
};

}  // namespace wd
