/*
 * Puts pictures on a figure's image nodes and takes others off, with optional sound and animation.
 * The cheer comes first, then the removals, the new pictures and the effects.
 */
#include "common/Outfit.h"

#include <string>

#include "common/SparkleEffect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "shell/SoundManager.h"

namespace wd {

void Outfit::Show(std::span<const Shown> parts, std::span<Image* const> off, WearEffect how, Effects effects) {
  if (effects.on && !effects.cheer.empty())
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(std::string(effects.cheer));
  // Removal comes before showing, so a node in both lists ends up visible if its picture is set.
  TakeOff(off);
  for (const Shown& part : parts) {
    if (!part.node) continue;
    part.node->node().SetActive(true);
    part.node->SetSprite(part.picture);
  }
  for (const Shown& part : parts)
    if (part.node && !part.picture) part.node->node().SetActive(false);
  // With effects off the outfit has still changed; kCheerOnly has also had its sound by now.
  if (!effects.on || how == WearEffect::kCheerOnly) return;
  for (const Shown& part : parts) {
    if (!part.node || !part.picture) continue;
    if (how == WearEffect::kSparkle) {
      SparkleEffect::Play(part.node->node());
    } else if (Animator* animator = part.node->GetComponent<Animator>()) {
      animator->SetTrigger(std::string(SparkleEffect::kTrigger));
    }
  }
}

void Outfit::TakeOff(std::span<Image* const> nodes) {
  for (Image* image : nodes)
    if (image) image->node().SetActive(false);
}

}  // namespace wd
