/*
 * Gives the bandage tool its carried piece and turns that piece's contact with the nose into the
 * placed bandage. TakePiece shows the piece when the tool's drag begins, and the shared hide step
 * puts it away at the drop.
 */
#include "spa/NoseBandageController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/physics/ContactArea2D.h"
#include "platform/render/Image.h"
#include "spa/Tool.h"
#include "spa/ToolRecipe.h"
#include "shell/SoundManager.h"

namespace wd {
namespace {

Node* Tutorial() {
  Node* canvas = Scene::Root("Canvas");
  return canvas ? canvas->FindOrNull(NoseBandageController::kTutorial) : nullptr;
}

Node* TakePiece(Tool& tool) {
  auto* piece = tool.body ? tool.body->GetComponentInChildren<NoseBandageController>(true) : nullptr;
  if (!piece) return nullptr;
  // The last drop left the piece inactive, so each drag has to show it again.
  piece->node().SetActive(true);
  return &piece->node();
}

}  // namespace

const ToolHook NoseBandageController::kToolHook = {TakePiece, DraggedPiece::HideCarried, /*keepsStart=*/true};

void NoseBandageController::OnContactEnter(ContactArea2D& other) {
  Node& spot = other.node();
  Node* nose = spot.parent();
  if (!nose || nose->name() != kNose) return;
  Node* body = node().parent();
  // The search for the tool starts at the piece's grandparent and climbs from there. Stopping a
  // running drag also runs its drop steps.
  if (Tool* tool = Tool::On(body ? body->parent() : nullptr)) tool->StopDraging();
  if (Node* tutorial = Tutorial()) {
    tutorial->SetActive(true);
    if (auto* animator = tutorial->GetComponent<Animator>()) animator->Play(std::string(kTutorialState));
  }
  // The nose sits on the head, the head on the neck that carries the placed bandage.
  Node* head = nose->parent();
  Node* neck = head ? head->parent() : nullptr;
  if (Node* placed = neck ? neck->FindOrNull(kPlaced) : nullptr) placed->SetActive(true);
  if (auto* image = spot.GetComponent<Image>()) image->SetEnabled(false);
}

void NoseBandageController::PieceDragBegan() {
  // Carried piece and placed bandage share this class, so the name tells them apart: only the
  // placed one dismisses the hint.
  if (node().name() == kPlaced)
    if (Node* tutorial = Tutorial()) tutorial->SetActive(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ouch!");
}

}  // namespace wd
