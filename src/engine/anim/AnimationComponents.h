#pragma once

namespace wd {

// Registers Animator, ParticleEffect and AudioSource. Needs Graphic registered first.
void RegisterAnimationComponents();

}  // namespace wd
