/*
 * Does the tap's work in one pass; the reset comes first, and only the scene change runs on as a
 * sequence.
 */
#include "shell/PlayButtonClick.h"

#include "shell/ChooserFeedback.h"
#include "shell/SceneTransition.h"
#include "shell/WeddingResets.h"

namespace wd {

void PlayButtonClick::OnPointerClick(const PointerEvent&) {
  WeddingResets::Play();
  ChooserFeedback::PlayButtonClick();
  SceneTransition::InterstitialStep();
  StartSequence(SceneTransition::Run("GirlChoose", SceneTransition::kNoPreWait));
}

}  // namespace wd
