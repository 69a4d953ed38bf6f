/*
 * Puts three component types into the registry under fixed names, with Graphic given as a second
 * type for ParticleEffect.
 */
#include "engine/anim/AnimationComponents.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterAnimationComponents() {
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<ParticleEffect, Graphic>("ParticleEffect");
  ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace wd
