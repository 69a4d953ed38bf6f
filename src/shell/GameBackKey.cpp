/*
 * Turns a press of the back key into either closing the open panel or a request to leave, never
 * both in one press.
 */
#include "shell/GameBackKey.h"

#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace wd {

bool GameBackKey::LeavePressed() {
  if (!Input::GetKeyDown("escape")) return false;
  Node* promotion = Scene::FindActive(kPromotion);
  Node* offerwall = promotion ? promotion->FindOrNull(kOfferwall) : nullptr;
  if (offerwall && offerwall->activeSelf()) {
    offerwall->SetActive(false);
    return false;
  }
  return true;
}

}  // namespace wd
