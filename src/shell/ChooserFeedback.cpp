/*
 * Gives a pick its sparkle and click, each looked up at the moment of the pick, so a missing piece
 * drops only its own effect.
 */
#include "shell/ChooserFeedback.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/ParticleEffect.h"
#include "shell/SoundManager.h"

namespace wd {

void ChooserFeedback::Picked(const Node& button) {
  // A button without a parent ends in the same logged error as a missing particle node, and the
  // click still plays.
  Node* holder = button.parent();
  Node* particle = holder ? holder->FindOrNull("Particle") : nullptr;
  if (ParticleEffect* effect = particle ? particle->GetComponent<ParticleEffect>() : nullptr) effect->Play(false);
  else Log::Error("ChooserFeedback: no ParticleEffect on a sibling \"Particle\" of \"" + button.Path() + "\"");
  PlayButtonClick();
}

void ChooserFeedback::PlayButtonClick() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  if (AudioSource* click = sound->buttonClick.get()) click->Play();
}

}  // namespace wd
