/*
 * Finds the dialog's parts once and then refits the dialog for each locked item. Find has to
 * succeed in locating the dialog and its Yes button before Show can offer anything; the references
 * it keeps are what Show fills and opens. The reward callback travels with the Yes listener into
 * RewardedRequest.
 */
#include "menus/RewardedUnlockDialog.h"

#include <string>
#include <utility>

#include "ads/RewardedRequest.h"
#include "menus/SceneMenuManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace wd {
namespace {

template <class T>
T* PartOf(const Node& dialog, std::string_view path) {
  Node* node = dialog.Find(path);
  if (!node) return nullptr;
  T* part = node->GetComponent<T>();
  if (!part) Log::Error("RewardedUnlockDialog: \"" + node->Path() + "\" lacks the component it needs");
  return part;
}

}  // namespace

bool RewardedUnlockDialog::Find() {
  Node* canvas = Scene::Root("Canvas");
  dialog_ = canvas ? canvas->Find(kDialog) : nullptr;
  if (!dialog_) {
    Log::Error("RewardedUnlockDialog: no \"Canvas/" + std::string(kDialog) + "\" in \"" + Scene::name() + "\"");
    return false;
  }
  // All four parts are looked up before the result is formed, so one failed part does not hide the
  // report of another.
  yes_ = PartOf<Button>(*dialog_, kYesButton);
  no_ = PartOf<Button>(*dialog_, kNoButton);
  text_ = PartOf<Text>(*dialog_, kTextLabel);
  title_ = PartOf<Text>(*dialog_, kTitleLabel);
  return yes_ && no_ && text_ && title_;
}

void RewardedUnlockDialog::Show(const Component& owner, std::function<void()> onRewarded) {
  Button* yes = yes_.get();
  if (!dialog_ || !yes) {
    Log::Error("RewardedUnlockDialog: the dialog was not found; no rewarded unlock is offered");
    return;
  }
  // Drops the listener of the previous offer. Otherwise, after offers for items A and B, one tap
  // on Yes would start requests for both.
  yes->onClick.RemoveAllListeners();
  if (Text* text = text_.get()) text->SetText(std::string(kText));
  if (Text* title = title_.get()) title->SetText(std::string(kTitle));
  const Ref<const Component> asker = &owner;
  yes->onClick.AddListener([asker, onRewarded = std::move(onRewarded)] {
    // The asking component may be gone by the time Yes is tapped; then no request starts.
    if (const Component* component = asker.get()) RewardedRequest::Start(*component, onRewarded);
  });
  if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ShowPopUpMenu(dialog_.get());
  else Log::Error("RewardedUnlockDialog: no menu controller on \"Canvas\" to show the dialog");
}

}  // namespace wd
