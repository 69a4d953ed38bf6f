/*
 * Stores the picked girl, gives feedback and moves on to the next scene.
 */
#include "shell/GirlChooseOnClick.h"

#include "platform/storage/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/ChooserFeedback.h"
#include "shell/PrefKeys.h"
#include "shell/SceneTransition.h"

namespace wd {

void GirlChooseOnClick::Bind(ClassBinder<GirlChooseOnClick>& b) { b.Field("girlIndex", &GirlChooseOnClick::girlIndex); }

void GirlChooseOnClick::Choose() {
  // Stored and saved ahead of both branches, so the choice is already written whichever scene is
  // opened next.
  Prefs::SetInt(PrefKeys::kSelectedGirl, girlIndex);
  Prefs::Save();
  ChooserFeedback::Picked(node());
  SceneTransition::InterstitialStep();
  if (girlIndex == kVideoCallGirl) Scene::Load("VideoCall");
  else StartSequence(SceneTransition::Run("MapScene", kPreWait));
}

}  // namespace wd
