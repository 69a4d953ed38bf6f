/*
 * Collects the surfaces, the pattern texture and the brush size that scene events set, and copies
 * them into each PaintSurface when drawing is switched on. A texture or size set later reaches the
 * surfaces only at the next Effect_EnableDrawing, so the choice has to come first.
 * Effect_DisableDraw turns painting and colliders off again. For overlapping surfaces a sequence
 * flips them one after another until it is stopped. The take operations fill the same texture from
 * the salon's static choices or from its catalogue.
 */
#include "makeup/PaintEffects.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/TypeInfo.h"
#include "makeup/MakeUpSalonGameManager.h"

namespace wd {
namespace {

// Null after logging the error; each take operation then returns early and keeps the texture it
// had.
MakeUpSalonGameManager* Salon() {
  MakeUpSalonGameManager* salon = MakeUpSalonGameManager::Instance.get();
  if (!salon) Log::Error("PaintEffects: there is no make-up salon to take the chosen make-up from");
  return salon;
}

}  // namespace

void PaintEffects::Bind(ClassBinder<PaintEffects>& b) {
  using P = PaintEffects;
  b.Field("targetSurfaces", &P::targetSurfaces).Field("texture", &P::texture).Field("brushSize", &P::brushSize);
  b.Field("alternativeRaySource", &P::alternativeRaySource);
  b.Op("Effect_AttachTargetSurface", &P::Effect_AttachTargetSurface);
  b.Op("Effect_SetTextureToDraw", &P::Effect_SetTextureToDraw).Op("Effect_SetSpriteToDraw", &P::Effect_SetSpriteToDraw);
  b.Op("Effect_SetBrushSize", &P::Effect_SetBrushSize);
  b.Op("Effect_SetAlternativeRaySource", &P::Effect_SetAlternativeRaySource);
  b.Op("Effect_EnableDrawing", &P::Effect_EnableDrawing).Op("Effect_DisableDraw", &P::Effect_DisableDraw);
  b.Op("Effect_EnableDrawOnMultipleBlockingSurfaces", &P::Effect_EnableDrawOnMultipleBlockingSurfaces);
  b.Op("TakeLipstickTextureFromMakeUpSalonManager", &P::TakeLipstickTextureFromMakeUpSalonManager);
  b.Op("TakeEyeBrowTextureFromMakeUpManager", &P::TakeEyeBrowTextureFromMakeUpManager);
  b.Op("TakeEyeShadowTextureFromMakeUpSalonGameManager", &P::TakeEyeShadowTextureFromMakeUpSalonGameManager);
}

void PaintEffects::Effect_AttachTargetSurface(Node* surface) {
  if (!surface) return;
  const Ref<Node> ref = surface;
  // One entry per node matters to ShuffleColiders: a node listed twice would be flipped twice in
  // each round and end where it began.
  if (std::find(targetSurfaces.begin(), targetSurfaces.end(), ref) == targetSurfaces.end())
    targetSurfaces.push_back(ref);
}

void PaintEffects::Effect_SetTextureToDraw(TexturePtr tex) { texture = std::move(tex); }

void PaintEffects::Effect_SetSpriteToDraw(SpritePtr sprite) {
  if (!sprite) return;
  // A sprite that yields no texture leaves the former pattern in place.
  if (TexturePtr copy = Sprite::ToTexture(*sprite)) texture = copy->ResizedBilinear(kSpriteTextureSide, kSpriteTextureSide);
}

void PaintEffects::Effect_SetBrushSize(int size) { brushSize = size; }
void PaintEffects::Effect_SetAlternativeRaySource(Node* source) { alternativeRaySource = source; }

void PaintEffects::Effect_EnableDrawing() {
  for (const Ref<Node>& ref : targetSurfaces) {
    Node* surface = ref.get();
    PaintSurface* paint = surface ? surface->GetComponent<PaintSurface>() : nullptr;
    // A node that is gone or has no PaintSurface is passed over, collider included, and the others
    // are still set up.
    if (!paint) continue;
    VectorBrush& brush = paint->brush;
    brush.shape = BrushShape::Circle;
    brush.width = brushSize;
    brush.height = brushSize;
    brush.color = Color::Clear();
    brush.pattern = texture;
    brush.additive = false;
    brush.paintOverBlack = true;
    brush.keepInsideLockArea = false;
    brush.useBrushAlpha = false;
    paint->brushMode = BrushMode::Pattern;
    paint->drawMode = DrawMode::Pattern;
    // Without an alternative source the surface's ray settings are left as they are.
    if (alternativeRaySource) {
      paint->SetUseRaySource(true);
      paint->SetRaySource(alternativeRaySource.get());
    }
    if (auto* collider = surface->GetComponent<MeshCollider>()) collider->SetEnabled(true);
    paint->SetDrawing(true);
  }
}

void PaintEffects::Effect_DisableDraw() {
  // The sequence has to stop first: left running, it would flip colliders and drawing back on
  // after the loop below.
  if (shuffleSequence) StopSequence(shuffleSequence);
  for (const Ref<Node>& ref : targetSurfaces) {
    Node* surface = ref.get();
    if (!surface) continue;
    if (auto* paint = surface->GetComponent<PaintSurface>()) paint->SetDrawing(false);
    if (auto* collider = surface->GetComponent<MeshCollider>()) collider->SetEnabled(false);
  }
}

void PaintEffects::Effect_EnableDrawOnMultipleBlockingSurfaces() {
  Effect_EnableDrawing();
  // A repeated call would otherwise leave two sequences flipping the same surfaces against each
  // other.
  if (shuffleSequence) StopSequence(shuffleSequence);
  shuffleSequence = StartSequence(ShuffleColiders());
}

// Flips one surface per step, starting from the state where Effect_EnableDrawing switched them all
// on. With surfaces A and B the steps leave on: only B, none, only A, both, and then it repeats,
// so a full cycle takes four waits of kShuffleStep, nominally 0.04 seconds.
Sequence PaintEffects::ShuffleColiders() {
  for (;;) {
    bool waited = false;
    // Goes by index and reads the size afresh after each wait, because Effect_AttachTargetSurface
    // may grow the vector meanwhile and an iterator would then be invalid.
    for (std::size_t i = 0; i < targetSurfaces.size(); ++i) {
      Node* surface = targetSurfaces[i].get();
      if (!surface) continue;
      if (auto* collider = surface->GetComponent<MeshCollider>()) collider->SetEnabled(!collider->enabled());
      if (auto* paint = surface->GetComponent<PaintSurface>()) paint->SetDrawing(!paint->drawingEnabled);
      co_await WaitSeconds(kShuffleStep);
      waited = true;
    }
    if (!waited) co_return;
  }
}

// --- the make-up salon's choices ---

void PaintEffects::TakeLipstickTextureFromMakeUpSalonManager() {
  MakeUpSalonGameManager* salon = Salon();
  if (!salon) return;
  // The chosen lipstick is not cleared, so later takes get it again; with no choice and no lips in
  // the catalogue the texture stays as it was.
  if (MakeUpSalonGameManager::lipsticToDraw) texture = MakeUpSalonGameManager::lipsticToDraw;
  else if (!salon->catalogue().lips.empty()) texture = salon->catalogue().lips.front().texture;
}

void PaintEffects::TakeEyeBrowTextureFromMakeUpManager(int type) {
  MakeUpSalonGameManager* salon = Salon();
  if (!salon) return;
  if (MakeUpSalonGameManager::eyebrowsToDraw) {
    // The choice is cleared in the same step that takes it, and `type` plays no part in this case.
    texture = std::exchange(MakeUpSalonGameManager::eyebrowsToDraw, nullptr);
    return;
  }
  const std::vector<Eyebrow>* style = salon->catalogue().EyebrowStyle(type);
  // An unknown or empty style keeps the former texture.
  if (style && !style->empty()) texture = style->front().texture;
}

void PaintEffects::TakeEyeShadowTextureFromMakeUpSalonGameManager() {
  MakeUpSalonGameManager* salon = Salon();
  if (!salon) return;
  if (!MakeUpSalonGameManager::eyeShadowToDraw && !salon->catalogue().eyeShadowColors.empty()) {
    salon->SetEyeShadowTextureForDraw(salon->catalogue().eyeShadowTexture);
    salon->SetEyeShadowTextureColor(salon->catalogue().eyeShadowColors.front());
  }
  // Read after the default above has been handed to the salon. The assignment is unconditional, so
  // with no choice and no colours in the catalogue the texture becomes null.
  texture = MakeUpSalonGameManager::eyeShadowToDraw;
}

}  // namespace wd
