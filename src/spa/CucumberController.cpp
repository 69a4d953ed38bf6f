#include "spa/CucumberController.h"

#include "platform/core/Node.h"
#include "platform/physics/ContactArea2D.h"
#include "spa/Tool.h"

namespace wd {

void CucumberController::OnContactEnter(ContactArea2D& other) {
  Node& eye = other.node();
  Node* holder = eye.parent();
  if (!holder || holder->name() != kEyesHolder) return;
  // EyesHolder sits on the head, the head on the neck that carries the cucumbers.
  Node* head = holder->parent();
  Node* neck = head ? head->parent() : nullptr;
  const bool left = eye.name().find("Left") != std::string::npos;
  if (Node* cucumber = neck ? neck->FindOrNull(left ? "CucumberLeft" : "CucumberRight") : nullptr)
    cucumber->SetActive(true);
  Node* body = node().parent();
  if (Tool* tool = Tool::On(body ? body->parent() : nullptr)) tool->StopDraging();
}

}  // namespace wd
