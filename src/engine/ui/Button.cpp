/*
 * Turns pointer events into a press effect and a click. A press scales the node until Release()
 * puts the scale back, and a click invokes onClick while the button is interactable and active.
 * SyncTint() keeps the graphic's colour in step with `interactable`.
 */
#include "platform/ui/Button.h"

#include "platform/render/Graphic.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void Button::Bind(ClassBinder<Button>& b) {
  b.Field("onClick", &Button::onClick).Field("interactable", &Button::interactable);
  b.Field("pressScale", &Button::pressScale).Field("disabledTint", &Button::disabledTint);
  b.Op("SetInteractable", &Button::SetInteractable).Op("Click", &Button::Click);
}

void Button::SetInteractable(bool on) {
  interactable = on;
  SyncTint();
}

void Button::Click() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Button::Awake() { SyncTint(); }

// Code may also write `interactable` directly; the tint follows within a frame.
void Button::Update() { SyncTint(); }

// A disabled component gets no OnPointerUp from the router, so the pressed scale has to be undone
// here.
void Button::OnDisable() { Release(); }

void Button::OnPointerDown(const PointerEvent&) {
  // A second press before the release would save the already scaled size as releasedScale_.
  if (!interactable || pressed_) return;
  pressed_ = true;
  releasedScale_ = node().localScale();
  node().SetLocalScale({releasedScale_.x * pressScale, releasedScale_.y * pressScale, releasedScale_.z});
}

void Button::OnPointerUp(const PointerEvent&) { Release(); }

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Release() {
  if (!pressed_) return;
  pressed_ = false;
  node().SetLocalScale(releasedScale_);
}

void Button::SyncTint() {
  if (tinted_ == !interactable) return;
  Graphic* graphic = GetComponent<Graphic>();
  // tinted_ stays unchanged here, so the tint is tried again on the next Update.
  if (!graphic) return;
  tinted_ = !interactable;
  if (tinted_) {
    untintedColor_ = graphic->color;
    tintedColor_ = graphic->color * disabledTint;
    graphic->color = tintedColor_;
  } else if (graphic->color == tintedColor_) {
    // Only a colour still equal to the tint is put back; one set in the meantime stays.
    graphic->color = untintedColor_;
  }
}

}  // namespace wd
