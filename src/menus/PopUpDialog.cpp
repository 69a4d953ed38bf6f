/*
 * Looks up the shared yes-or-no dialog once and then reuses it for every question. Find fills the
 * references, and Ask swaps the texts and the Yes listener before the canvas menu controller shows
 * the dialog.
 */
#include "menus/PopUpDialog.h"

#include <string>
#include <utility>

#include "menus/SceneMenuManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace wd {
namespace {

// Null means either a missing node or a node without the component; only the second is logged
// here.
template <class T>
T* PartOf(const Node& dialog, std::string_view path) {
  Node* node = dialog.Find(path);
  if (!node) return nullptr;
  T* part = node->GetComponent<T>();
  if (!part) Log::Error("PopUpDialog: \"" + node->Path() + "\" lacks the component it needs");
  return part;
}

}  // namespace

bool PopUpDialog::Find() {
  Node* canvas = Scene::Root("Canvas");
  dialog_ = canvas ? canvas->Find(kDialog) : nullptr;
  if (!dialog_) {
    Log::Error("PopUpDialog: no \"Canvas/" + std::string(kDialog) + "\" in \"" + Scene::name() + "\"");
    return false;
  }
  // All four parts are looked up before the result is judged, so one missing part does not hide
  // another.
  yes_ = PartOf<Button>(*dialog_, kYesButton);
  no_ = PartOf<Button>(*dialog_, kNoButton);
  text_ = PartOf<Text>(*dialog_, kTextLabel);
  title_ = PartOf<Text>(*dialog_, kTitleLabel);
  return yes_ && no_ && text_ && title_;
}

void PopUpDialog::Ask(std::string_view title, std::string_view text, std::function<void()> onYes) {
  Button* yes = yes_.get();
  if (!dialog_ || !yes) {
    Log::Error("PopUpDialog: the dialog was not found; \"" + std::string(text) + "\" is not asked");
    return;
  }
  // Without this, Yes would also run the callbacks of earlier questions.
  yes->onClick.RemoveAllListeners();
  if (Text* label = text_.get()) label->SetText(std::string(text));
  if (Text* label = title_.get()) label->SetText(std::string(title));
  yes->onClick.AddListener(std::move(onYes));
  if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ShowPopUpMenu(dialog_.get());
  else Log::Error("PopUpDialog: no menu controller on \"Canvas\" to show the dialog");
}

}  // namespace wd
