/*
 * Supplies the pick action of a salon button: feedback and ad step at once, then the transition to
 * the scene set in `sceneToLoad`.
 */
#include "shell/SalonChooseOnClick.h"

#include "platform/scene/TypeInfo.h"
#include "shell/ChooserFeedback.h"
#include "shell/SceneTransition.h"

namespace wd {

void SalonChooseOnClick::Bind(ClassBinder<SalonChooseOnClick>& b) {
  b.Field("sceneToLoad", &SalonChooseOnClick::sceneToLoad);
}

void SalonChooseOnClick::Choose() {
  ChooserFeedback::Picked(node());
  SceneTransition::InterstitialStep();
  StartSequence(SceneTransition::Run(sceneToLoad, kPreWait));
}

}  // namespace wd
