/*
 * Splits a drag into two halves that meet in `position`: pointer events write the target there,
 * and the frame update reads it and closes the gap. `objectBeingDraged` switches the update on and
 * off, so a target left from an earlier drag moves nothing. The button bar is looked up anew at
 * both ends of a drag.
 */
#include "ceremony/DragCouple.h"

#include <string>

#include "common/DragTopLimit.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void DragCouple::Bind(ClassBinder<DragCouple>& b) {
  b.Field("topDragLimit", &DragCouple::topDragLimit).Field("position", &DragCouple::position);
  b.Requires("/Canvas/" + std::string(kButtonBar));
}

Animator* DragCouple::ButtonBar() const {
  Node* bar = Scene::FindPath("Canvas/" + std::string(kButtonBar));
  Animator* animator = bar ? bar->GetComponent<Animator>() : nullptr;
  if (!animator) Log::Error("DragCouple: no animated button bar at \"Canvas/" + std::string(kButtonBar) + "\"");
  return animator;
}

void DragCouple::OnBeginDrag(const PointerEvent& event) {
  if (Animator* bar = ButtonBar()) bar->SetTrigger(kClose);
  objectBeingDraged = &node();
  // Sets the target at once; otherwise the next update would ease towards the previous drag's last
  // point.
  OnDrag(event);
}

void DragCouple::OnDrag(const PointerEvent& event) {
  const Vec3 target = DragTopLimit::WorldPoint(event.position, topDragLimit.get());
  position = {target.x, target.y, position.z};
}

void DragCouple::OnEndDrag(const PointerEvent&) {
  objectBeingDraged = nullptr;
  if (Animator* bar = ButtonBar()) bar->ResetTrigger(kClose);
}

void DragCouple::Update() {
  Node* dragged = objectBeingDraged.get();
  if (!dragged) return;
  const Vec3 now = dragged->position();
  // A gap of 50 shrinks to 45, then to 40.5: the step goes by frames, not by elapsed time.
  dragged->SetPosition({now.x + (position.x - now.x) / 10, now.y + (position.y - now.y) / 10, now.z});
}

}  // namespace wd
