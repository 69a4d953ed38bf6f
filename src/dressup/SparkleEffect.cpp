/*
 * Fires the animator trigger on the given node, then switches on and restarts the particle effect
 * of its child. The two halves are independent: a missing animator is logged and the particles
 * still play.
 */
#include "dressup/SparkleEffect.h"

#include <string>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ParticleEffect.h"

namespace wd {

void SparkleEffect::Play(Node& node) {
  if (Animator* animator = node.GetComponent<Animator>()) animator->SetTrigger(std::string(kTrigger));
  else Log::Error("SparkleEffect: \"" + node.Path() + "\" has no Animator for \"change\"");
  Node* particle = node.FindOrNull(kParticle);
  ParticleEffect* effect = particle ? particle->GetComponent<ParticleEffect>() : nullptr;
  if (!effect) {
    Log::Error("SparkleEffect: \"" + node.Path() + "\" has no child \"Particle\" with a particle effect");
    return;
  }
  particle->SetActive(true);
  effect->Restart();
}

}  // namespace wd
