#include "menus/Menu.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Graphic.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void Menu::Bind(ClassBinder<Menu>& b) {
  b.Op("ResetObject", &Menu::ResetObject).Op("DisableObject", &Menu::DisableObject);
}

void Menu::Awake() {
  animator_ = GetComponent<Animator>();
  if (const Graphic* backdrop = GetComponent<Graphic>()) backdropTakesTaps_ = backdrop->raycastTarget;
  RectTransform& rect = node().rect();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {0, 0};
}

Animator* Menu::animator() const {
  // Also for a menu whose Animator was added after it was created.
  if (!animator_) animator_ = GetComponent<Animator>();
  if (!animator_) Log::Error("Menu: no Animator on \"" + node().Path() + "\" to open or close it");
  return animator_.get();
}

bool Menu::IsOpen() const {
  const Animator* a = animator();
  // Without an Animator the menu counts as closed.
  return a && a->GetBool(kIsOpen);
}

void Menu::SetIsOpen(bool open) {
  if (Animator* a = animator()) a->SetBool(kIsOpen, open);
  // A closing pop-up stays active, and soon invisible, until its time to close is
  // over: meanwhile its backdrop lets taps through to the scene.
  if (Graphic* backdrop = GetComponent<Graphic>()) backdrop->raycastTarget = open && backdropTakesTaps_;
}

void Menu::ResetObject() { node().SetActive(false); }

void Menu::DisableObject(const std::string& name) {
  if (Node* found = Scene::FindActive(name)) found->SetActive(false);
}

}  // namespace wd
