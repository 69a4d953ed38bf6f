/*
 * Stores the tapped groom, gives feedback and starts the transition to the dress-up scene.
 */
#include "shell/GroomChooseOnClick.h"

#include "platform/storage/Prefs.h"
#include "platform/scene/TypeInfo.h"
#include "shell/ChooserFeedback.h"
#include "shell/PrefKeys.h"
#include "shell/SceneTransition.h"

namespace wd {

void GroomChooseOnClick::Bind(ClassBinder<GroomChooseOnClick>& b) {
  b.Field("groomIndex", &GroomChooseOnClick::groomIndex);
}

void GroomChooseOnClick::OnPointerClick(const PointerEvent&) {
  // The old value is removed first, and the save follows the new one, so both changes are saved
  // together.
  Prefs::DeleteKey(PrefKeys::kSelectedGroom);
  Prefs::SetInt(PrefKeys::kSelectedGroom, groomIndex);
  Prefs::Save();
  ChooserFeedback::Picked(node());
  SceneTransition::InterstitialStep();
  StartSequence(SceneTransition::Run("GroomDressUp", kPreWait));
}

}  // namespace wd
