/*
 * Plays the bounce and the particles of one node as two independent halves: without an animator
 * the error is logged and the particles still play.
 */
#include "common/SparkleEffect.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/ParticleEffect.h"

namespace wd {

void SparkleEffect::Play(Node& node) {
  if (Animator* animator = node.GetComponent<Animator>()) animator->SetTrigger(std::string(kTrigger));
  else Log::Error("SparkleEffect: \"" + node.Path() + "\" has no Animator for \"change\"");
  Node* particle = node.FindOrNull(kParticle);
  ParticleEffect* effect = particle ? particle->GetComponent<ParticleEffect>() : nullptr;
  // A child without a particle effect counts as missing and is not activated.
  if (!effect) {
    Log::Error("SparkleEffect: \"" + node.Path() + "\" has no child \"Particle\" with a particle effect");
    return;
  }
  particle->SetActive(true);
  effect->Restart();
}

}  // namespace wd
