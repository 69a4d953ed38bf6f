#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace wd {

template <class C>
class ClassBinder;

// Turns a drag item into a brush: the scene binds the item's and targets' events
// to these operations (attach a surface, choose the pattern, switch drawing on and
// off, cycle the colliders of overlapping surfaces). The surfaces are painting
// surfaces (PaintSurface, RawImage and MeshCollider on one node). The take
// operations fetch the make-up salon's current lipstick, eyebrow or eye-shadow choice.
class PaintEffects : public Component {
 public:
  static constexpr int kSpriteTextureSide = 128;
  static constexpr double kShuffleStep = 0.01;

  std::vector<Ref<Node>> targetSurfaces;  // in the order attached, no duplicates
  TexturePtr texture;
  std::int32_t brushSize = 0;
  Ref<Node> alternativeRaySource;  // paints at this node's screen point instead of the pointer

  static void Bind(ClassBinder<PaintEffects>& b);

  void Effect_AttachTargetSurface(Node* surface);
  void Effect_SetTextureToDraw(TexturePtr tex);
  // The sprite's own pixels, rescaled to 128 x 128.
  void Effect_SetSpriteToDraw(SpritePtr sprite);
  void Effect_SetBrushSize(int size);
  void Effect_SetAlternativeRaySource(Node* source);
  void Effect_EnableDrawing();
  void Effect_DisableDraw();
  // Drawing on, then the colliders cycle so that each of several overlapping
  // surfaces in turn is the one the ray hits.
  void Effect_EnableDrawOnMultipleBlockingSurfaces();

  void TakeLipstickTextureFromMakeUpSalonManager();
  // A chosen eyebrow is used once; then the first eyebrow of style `type` (1 to 4).
  void TakeEyeBrowTextureFromMakeUpManager(int type);
  void TakeEyeShadowTextureFromMakeUpSalonGameManager();

 private:
  // Ends at once when no attached surface is left, rather than spinning without a wait.
  Sequence ShuffleColiders();

  SequenceHandle shuffleSequence;
};

}  // namespace wd
