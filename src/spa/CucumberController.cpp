/*
 * Supplies the tool hook that shows a cucumber slice when the tool is taken, and reacts when a
 * slice touches an eye by showing that side's cucumber and ending the drag.
 */
#include "spa/CucumberController.h"

#include <vector>

#include "platform/core/Node.h"
#include "platform/physics/ContactArea2D.h"
#include "spa/Tool.h"
#include "spa/ToolRecipe.h"

namespace wd {
namespace {

Node* TakeSlice(Tool& tool) {
  const std::vector<CucumberController*> slices =
      tool.body ? tool.body->GetComponentsInChildren<CucumberController>(true) : std::vector<CucumberController*>{};
  if (slices.empty()) return nullptr;
  Node* slice = &slices.front()->node();
  // The second slice is used only when the first is already showing; with a single slice, that one
  // is reused.
  if (slice->activeSelf() && slices.size() > 1) slice = &slices[1]->node();
  slice->SetActive(true);
  return slice;
}

}  // namespace

const ToolHook CucumberController::kToolHook = {TakeSlice, DraggedPiece::HideCarried};

void CucumberController::OnContactEnter(ContactArea2D& other) {
  Node& eye = other.node();
  Node* holder = eye.parent();
  if (!holder || holder->name() != kEyesHolder) return;
  // EyesHolder sits on the head, the head on the neck that carries the cucumbers.
  Node* head = holder->parent();
  Node* neck = head ? head->parent() : nullptr;
  // Any eye without "Left" in its name counts as right.
  const bool left = eye.name().find("Left") != std::string::npos;
  if (Node* cucumber = neck ? neck->FindOrNull(left ? "CucumberLeft" : "CucumberRight") : nullptr)
    cucumber->SetActive(true);
  // The tool is looked up two levels above the slice.
  Node* body = node().parent();
  if (Tool* tool = Tool::On(body ? body->parent() : nullptr)) tool->StopDraging();
}

}  // namespace wd
