/*
 * Small effects that scene events can trigger on the component's own node: destroying it,
 * switching its dragging, driving its Animator and fading its Image. A fade goes through
 * TakeImage, which sets the starting colour and activates the node, and then runs as a sequence in
 * fixed steps. The step travels in tmpColor's alpha, and each sequence copies it and the image
 * before its first wait, so a later call does not alter a fade already running.
 */
#include "makeup/OtherBasicEffects.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics/ContactArea2D.h"
#include "platform/render/Image.h"
#include "platform/scene/TypeInfo.h"
#include "makeup/ItemDrag.h"

namespace wd {
namespace {

constexpr std::string_view kCounter = "Counter";
// Sums of float steps stop a hair short of their limit; this close counts as there.
constexpr float kAlphaSlack = 1e-4f;

}  // namespace

void OtherBasicEffects::Bind(ClassBinder<OtherBasicEffects>& b) {
  using E = OtherBasicEffects;
  b.Field("tempAnimCounter", &E::tempAnimCounter).Field("tmpImage", &E::tmpImage).Field("tmpColor", &E::tmpColor);
  b.Op("Effect_Destroy", &E::Effect_Destroy).Op("Effect_EnableDragableItem", &E::Effect_EnableDragableItem);
  b.Op("Effect_PlayAnimation", &E::Effect_PlayAnimation).Op("Effect_StopAnimation", &E::Effect_StopAnimation);
  b.Op("IncreaseAnimatorCounter", &E::IncreaseAnimatorCounter);
  b.Op("Effect_SoftAppear", &E::Effect_SoftAppear).Op("Effect_SoftDisappear", &E::Effect_SoftDisappear);
}

void OtherBasicEffects::Effect_Destroy() { node().Destroy(); }

void OtherBasicEffects::Effect_EnableDragableItem(bool enabled) {
  auto* item = GetComponent<ItemDrag>();
  if (!item) {
    Log::Error("OtherBasicEffects: \"" + node().Path() + "\" has no ItemDrag");
    return;
  }
  item->isDraggable = enabled;
  if (auto* area = GetComponent<ContactArea2D>()) {
    area->SetEnabled(enabled);
    area->SetSimulated(enabled);
  }
  // The targets are only enabled or disabled; unlike the item's own area, their simulated state is
  // left alone.
  for (const Ref<ContactArea2D>& target : item->targets)
    if (ContactArea2D* area = target.get()) area->SetEnabled(enabled);
}

void OtherBasicEffects::Effect_PlayAnimation(const std::string& animStateName) {
  if (auto* animator = GetComponent<Animator>()) animator->Play(animStateName);
}

void OtherBasicEffects::Effect_StopAnimation() {
  if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

void OtherBasicEffects::IncreaseAnimatorCounter() {
  auto* animator = GetComponent<Animator>();
  if (!animator) return;
  // The Animator holds the true count, and the field only mirrors it, so a value set elsewhere is
  // continued, not overwritten.
  tempAnimCounter = animator->GetInteger(std::string(kCounter)) + 1;
  animator->SetInteger(std::string(kCounter), tempAnimCounter);
}

bool OtherBasicEffects::TakeImage(Color start) {
  tmpImage = GetComponent<Image>();
  if (!tmpImage) {
    Log::Error("OtherBasicEffects: \"" + node().Path() + "\" has no Image to fade");
    return false;
  }
  // The colour goes on before the node is activated, so the image never appears in its old colour.
  tmpImage->SetColor(start);
  node().SetActive(true);
  return true;
}

void OtherBasicEffects::Effect_SoftAppear(float ammount) {
  tmpColor = {0, 0, 0, ammount};
  if (TakeImage({1, 1, 1, 0})) StartSequence(SoftAppear());
}

void OtherBasicEffects::Effect_SoftDisappear(float ammount) {
  tmpColor = {0, 0, 0, ammount};
  if (TakeImage(Color::White())) StartSequence(SoftDisappear());
}

Sequence OtherBasicEffects::SoftAppear() {
  const Ref<Image> image = tmpImage;
  const float step = tmpColor.a;
  co_await EndOfFrame();
  // `step` must be above zero for the loop to end. With 0.3 the alpha goes 0.3, 0.6, 0.9, and the
  // fourth step is capped at 1. The image is checked again after each wait, as it may have gone
  // meanwhile.
  while (image && image->color.a < 1 - kAlphaSlack) {
    co_await NextFixedStep();
    if (!image) co_return;
    const float alpha = image->color.a + step;
    image->SetAlpha(alpha > 1 - kAlphaSlack ? 1 : alpha);
  }
}

Sequence OtherBasicEffects::SoftDisappear() {
  const Ref<Image> image = tmpImage;
  const float step = tmpColor.a;
  co_await EndOfFrame();
  for (;;) {
    co_await NextFixedStep();
    if (!image) co_return;
    // Tested after the wait, so the empty image lasts one more step before the node goes off. With
    // 0.25 the alpha reaches 0 on the fourth step and the fifth one ends the loop.
    if (image->color.a <= kAlphaSlack) break;
    const float alpha = image->color.a - step;
    image->SetAlpha(alpha < kAlphaSlack ? 0 : alpha);
  }
  node().SetActive(false);
  // White returns only after the node is inactive, so the full picture does not flash up, yet it
  // is ready for the next activation.
  image->SetColor(Color::White());
}

}  // namespace wd
