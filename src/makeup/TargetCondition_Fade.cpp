/*
 * Moves the image's alpha one step per test and finishes on the first test that finds the limit
 * already reached. TargetCondition holds that sequence, and the subclasses supply only direction
 * and limit through StepTowardsLimit.
 */
#include "makeup/TargetCondition_Fade.h"

#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void TargetCondition_Fade::Bind(ClassBinder<TargetCondition_Fade>& b) {
  using T = TargetCondition_Fade;
  b.Field("fadeAmount", &T::fadeAmount).Field("targetImage", &T::targetImage).Field("targetDone", &T::targetDone);
}

void TargetCondition_Fade::Start() {
  targetImage = GetComponent<Image>();
  if (!targetImage) Log::Error("Image component is missing!");
}

void TargetCondition_Fade::TargetCondition() {
  Image* image = targetImage.get();
  if (targetDone || !image) return;
  // Completion comes one test after the last step: fading in from 0 with fadeAmount 500 gives 0.5,
  // then 1, and the third test finishes.
  if (StepTowardsLimit(*image)) return;
  Log::Info("Aplha limit reached: " + Number(image->color.a));
  targetDone = true;
  DisableOwnContactArea();
  event_TargetDone.Invoke();
}

bool TargetCondition_FadeIn::StepTowardsLimit(Image& image) {
  if (image.color.a >= 1) return false;
  image.SetAlpha(image.color.a + fadeAmount / 1000);
  return true;
}

bool TargetCondition_FadeOut::StepTowardsLimit(Image& image) {
  if (image.color.a <= 0) return false;
  image.SetAlpha(image.color.a - fadeAmount / 1000);
  Log::Info("FADE OUT TARGET CONDITION");
  return true;
}

}  // namespace wd
