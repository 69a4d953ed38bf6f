/*
 * Lets a piece follow the finger: the begin event stores the position that the end event restores
 * before hiding the node.
 */
#include "spa/DraggedPiece.h"

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "spa/Tool.h"

namespace wd {

void DraggedPiece::HideCarried(Tool& tool) {
  if (Node* piece = tool.beingDragged()) piece->SetActive(false);
}

void DraggedPiece::OnBeginDrag(const PointerEvent&) {
  // Stored ahead of the hook, so an override that moves the node cannot shift the return point.
  startPos = node().position();
  PieceDragBegan();
}

void DraggedPiece::OnDrag(const PointerEvent& event) {
  const Vec3 world = Camera::main()->ScreenToWorldPoint({event.position, 0});
  node().SetPosition({world.x, world.y, 0});
}

void DraggedPiece::OnEndDrag(const PointerEvent&) {
  node().SetPosition(startPos);
  node().SetActive(false);
}

}  // namespace wd
