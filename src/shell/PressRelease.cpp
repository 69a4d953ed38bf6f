/*
 * Leads pointer-up and disabling into one release path, guarded by a flag.
 */
#include "shell/PressRelease.h"

#include "platform/scene/TypeInfo.h"

namespace wd {

void PressRelease::Bind(ClassBinder<PressRelease>& b) {
  b.Field("onPress", &PressRelease::onPress).Field("onRelease", &PressRelease::onRelease);
}

void PressRelease::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
  onPress.Invoke();
}

void PressRelease::OnPointerUp(const PointerEvent&) { Release(); }

void PressRelease::OnDisable() { Release(); }

void PressRelease::Release() {
  if (!pressed_) return;
  // Cleared before the event, so a handler that disables this node cannot cause a second
  // onRelease.
  pressed_ = false;
  onRelease.Invoke();
}

}  // namespace wd
