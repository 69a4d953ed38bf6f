/*
 * Makes the animator, particle effect and audio source known to the component registry by name,
 * with Graphic as the particle effect's second type.
 */
#include "engine/AnimationComponents.h"

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ParticleEffect.h"
#include "platform/TypeInfo.h"

namespace wd {

void RegisterAnimationComponents() {
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<ParticleEffect, Graphic>("ParticleEffect");
  ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace wd
