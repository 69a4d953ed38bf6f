/*
 * Start sets the off mark once from the sound manager; later flips only invert it, so mark and
 * sound stay in step only while each sound switch brings exactly one flip.
 */
#include "menus/SoundButton.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/SoundManager.h"

namespace wd {

void SoundButton::Bind(ClassBinder<SoundButton>& b) { b.Field("offMark", &SoundButton::offMark); }

SoundButton* SoundButton::Active() {
  Node* button = Scene::FindActive(kName);
  if (!button) return nullptr;
  SoundButton* found = button->GetComponent<SoundButton>();
  if (!found) Log::Error("SoundButton: \"" + button->Path() + "\" has no SoundButton for its off mark");
  return found;
}

void SoundButton::Start() {
  if (Node* mark = offMark.get()) mark->SetActive(SoundManager::soundOn == 0);
  else Log::Error("SoundButton: no offMark set on \"" + node().Path() + "\"");
}

void SoundButton::FlipOffMark() {
  // Works from the mark's own flag, not soundOn; an unset mark is skipped silently, as Start logs
  // it.
  if (Node* mark = offMark.get()) mark->SetActive(!mark->activeSelf());
}

}  // namespace wd
