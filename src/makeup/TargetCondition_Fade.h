#pragma once
#include "platform/core/Object.h"
#include "platform/render/Image.h"
#include "makeup/TargetConditionBase.h"

namespace wd {

// A target whose own image fades while the item works on it; done when the alpha
// reaches its limit (1 fading in, 0 fading out): then it logs "Aplha limit
// reached: " with the alpha, switches its contact area off and fires
// event_TargetDone, once. Each test moves the alpha by fadeAmount / 1000.
class TargetCondition_Fade : public TargetConditionBase {
 public:
  float fadeAmount = 0;
  Ref<Image> targetImage;
  bool targetDone = false;

  static void Bind(ClassBinder<TargetCondition_Fade>& b);

  // Takes the image of its own node; none is the error "Image component is missing!".
  void Start() override;
  void TargetCondition() override;

 protected:
  // The alpha has not reached the limit yet: one step towards it.
  virtual bool StepTowardsLimit(Image& image) = 0;
};

class TargetCondition_FadeIn : public TargetCondition_Fade {
 public:
  static void Bind(ClassBinder<TargetCondition_FadeIn>& b) {}

 protected:
  bool StepTowardsLimit(Image& image) override;
};

class TargetCondition_FadeOut : public TargetCondition_Fade {
 public:
  static void Bind(ClassBinder<TargetCondition_FadeOut>& b) {}

 protected:
  bool StepTowardsLimit(Image& image) override;  // also logs "FADE OUT TARGET CONDITION"
};

}  // namespace wd
