/*
 * Runs a scene's menus, pop-ups, scene changes and sound switch, mostly as operations bound to
 * scene data. Start performs four steps in a fixed order, and derived controllers vary them
 * through FindHomePopUps, CheckRate and profile(). Full menus and pop-ups are tracked apart, in
 * currentMenu and currentPopUpMenu, so a pop-up can open without closing the menu beneath it. Both
 * kinds open through the Menu component on their node, but a pop-up is hidden after a delay and a
 * menu at once.
 */
#include "menus/SceneMenuManager.h"

#include "menus/SoundButton.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "platform/scene/TypeInfo.h"
#include "shell/SoundManager.h"

namespace wd {

void SceneMenuManager::Bind(ClassBinder<SceneMenuManager>& b) {
  b.Field("disabledObjects", &SceneMenuManager::disabledObjects).Field("ratePopUp", &SceneMenuManager::ratePopUp);
  b.Op("ShowPopUpMenu", &SceneMenuManager::ShowPopUpMenu).Op("ClosePopUpMenu", &SceneMenuManager::ClosePopUpMenu);
  b.Op("ShowMenu", &SceneMenuManager::ShowMenu).Op("CloseMenu", &SceneMenuManager::CloseMenu);
  b.Op("EnableObject", &SceneMenuManager::EnableObject).Op("DisableObject", &SceneMenuManager::DisableObject);
  b.Op("LoadScene", &SceneMenuManager::LoadScene).Op("LoadSceneAsync", &SceneMenuManager::LoadSceneAsync);
  b.Op("StartLoading", &SceneMenuManager::StartLoading).Op("PlayButtonClick", &SceneMenuManager::PlayButtonClick);
  b.Op("ToggleSound", &SceneMenuManager::ToggleSound).Op("ShowMessage", &SceneMenuManager::ShowMessage);
  b.Op("ShowPopUpMessageTitleText", &SceneMenuManager::ShowPopUpMessageTitleText)
      .Op("ShowPopUpMessageCustomMessageText", &SceneMenuManager::ShowPopUpMessageCustomMessageText)
      .Op("ShowPopUpDialogTitleText", &SceneMenuManager::ShowPopUpDialogTitleText)
      .Op("ShowPopUpDialogCustomMessageText", &SceneMenuManager::ShowPopUpDialogCustomMessageText);
  const std::string message(kMessagePopUp);
  b.Requires(message + "/" + std::string(MenuProfile::kTitleLabel))
      .Requires(message + "/" + std::string(MenuProfile::kMessageTextLabel))
      .Requires("PopUps/PopUpNoInternet")
      .Requires(std::string(kLoadingMenu) + "/AnimationHolder");
}

SceneMenuManager* SceneMenuManager::OnCanvas() {
  // Null without a "Canvas" root or without a controller on it, so callers test the result.
  Node* canvas = Scene::Root("Canvas");
  return canvas ? canvas->GetComponent<SceneMenuManager>() : nullptr;
}

// --- start-up ---

void SceneMenuManager::Start() {
  // The pop-ups are looked up first because a node hidden by the list could no longer be found
  // among the active ones. CheckRate follows the list, so it can show a rate pop-up that the list
  // has just hidden.
  FindHomePopUps();
  DisableListedObjects();
  CheckRate();
  PlaySceneVoice();
}

void SceneMenuManager::DisableListedObjects() {
  for (const Ref<Node>& object : disabledObjects)
    if (Node* n = object.get()) n->SetActive(false);
}

void SceneMenuManager::PlaySceneVoice() {
  for (const MenuProfile::Voice& voice : profile().voices) {
    // The loop goes on after a match, so two entries for one scene would both be played.
    if (Scene::name() != voice.scene) continue;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundWithDelay(std::string(voice.sound), voice.delay);
    else Log::Error("SceneMenuManager: no sound manager for the voice of \"" + Scene::name() + "\"");
  }
}

// --- menus and pop-ups ---

namespace {

bool Present(Node* menu, const char* operation) {
  if (!menu) Log::Error(std::string("SceneMenuManager: ") + operation + " without a menu node");
  return menu != nullptr;
}

Menu* MenuOf(Node& menu) {
  Menu* found = menu.GetComponent<Menu>();
  if (!found) Log::Error("SceneMenuManager: no Menu on \"" + menu.Path() + "\"");
  return found;
}

// Lets the two load operations stop on an empty name, with its own message and no attempt to load.
bool Named(const std::string& levelName) {
  if (levelName.empty()) Log::Error("Can't load scene: Level name to set");
  return !levelName.empty();
}

}  // namespace

void SceneMenuManager::ShowPopUpMenu(Node* menu) {
  if (!Present(menu, "ShowPopUpMenu")) return;
  // Made active first, so that the opening animation has a visible node to play on. A node without
  // a Menu is still shown, just without that animation.
  menu->SetActive(true);
  currentPopUpMenu = MenuOf(*menu);
  if (Menu* m = currentPopUpMenu.get()) m->SetIsOpen(true);
}

void SceneMenuManager::ClosePopUpMenu(Node* menu) {
  // The rest runs as a sequence, so the caller continues before the pop-up is hidden.
  if (Present(menu, "ClosePopUpMenu")) StartSequence(HidePopUp(menu));
}

// Takes a Ref and not a plain pointer, because the node may be destroyed during the wait; it is
// tested again before use.
Sequence SceneMenuManager::HidePopUp(Ref<Node> menu) {
  if (Menu* m = menu ? MenuOf(*menu) : nullptr) m->SetIsOpen(false);
  // Leaves time for the closing animation, which hiding the node at once would cut off.
  co_await WaitSeconds(kPopUpHideSeconds);
  if (Node* n = menu.get()) n->SetActive(false);
}

void SceneMenuManager::ShowMenu(Node* menu) {
  // The current menu is closed before the new one is checked, so a null `menu` hides what is
  // showing and opens nothing.
  if (Menu* current = currentMenu.get()) {
    current->SetIsOpen(false);
    current->node().SetActive(false);
  }
  if (!Present(menu, "ShowMenu")) return;
  // Remembered so that the next ShowMenu knows which menu to close.
  currentMenu = MenuOf(*menu);
  menu->SetActive(true);
  if (Menu* m = currentMenu.get()) m->SetIsOpen(true);
}

void SceneMenuManager::CloseMenu(Node* menu) {
  // Unlike ClosePopUpMenu, a null node is accepted here without a message.
  if (!menu) return;
  if (Menu* m = MenuOf(*menu)) m->SetIsOpen(false);
  menu->SetActive(false);
}

void SceneMenuManager::EnableObject(Node* target) {
  // Tests the node's own switch, so an already enabled node is left alone.
  if (target && !target->activeSelf()) target->SetActive(true);
}

void SceneMenuManager::DisableObject(Node* target) {
  Log::Info("Disable Object");
  if (target && target->activeSelf()) target->SetActive(false);
}

// --- scenes, loading, sound ---

void SceneMenuManager::LoadScene(const std::string& levelName) {
  std::string error;
  // On an empty name the && stops before Scene::Load, so only one error is logged.
  if (Named(levelName) && !Scene::Load(levelName, &error)) Log::Error("Can't load scene: " + error);
}

void SceneMenuManager::LoadSceneAsync(const std::string& levelName) {
  std::string error;
  if (Named(levelName) && !Scene::LoadInBackground(levelName, &error)) Log::Error("Can't load scene: " + error);
}

void SceneMenuManager::StartLoading() {
  Node* loading = node().Find(kLoadingMenu);
  // A scene without a loading menu is accepted quietly, as is a menu without a holder; only a
  // holder lacking its Animator is reported.
  if (!loading) return;
  loading->SetActive(true);
  Node* holder = loading->Find("AnimationHolder");
  Animator* animator = holder ? holder->GetComponent<Animator>() : nullptr;
  if (animator) animator->Play("Arriving");
  else if (holder) Log::Error("SceneMenuManager: no Animator on \"" + holder->Path() + "\"");
}

void SceneMenuManager::PlayButtonClick() {
  SoundManager* sound = SoundManager::Instance();
  // The click is optional: with no sound manager or no click source, nothing plays and nothing is
  // logged.
  if (AudioSource* click = sound ? sound->buttonClick.get() : nullptr) click->Play();
}

void SceneMenuManager::ToggleSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->ToogleSound();
  if (SoundButton* button = SoundButton::Active()) button->FlipOffMark();
  // Comes after the switch, because it reads the sound state that the switch leaves behind.
  ShowConfettiButton();
}

void SceneMenuManager::ShowConfettiButton() {
  if (profile().confettiButton.empty()) return;
  // The button shows only while soundOn is exactly 1.
  if (Node* confetti = node().Find(profile().confettiButton)) confetti->SetActive(SoundManager::soundOn == 1);
}

void SceneMenuManager::ShowMessage(const std::string& message) { Log::Info(message); }

// --- message and dialog texts ---

void SceneMenuManager::WriteMessageLabel(std::string_view label, const std::string& text) {
  Node* labelNode = node().Find(std::string(kMessagePopUp) + "/" + std::string(label));
  // A missing label is skipped, and the callers still go on to show the pop-up without that text.
  if (!labelNode) return;
  if (Text* t = labelNode->GetComponent<Text>()) t->SetText(text);
  else Log::Error("SceneMenuManager: no Text on \"" + labelNode->Path() + "\"");
}

void SceneMenuManager::ShowMessagePopUp() {
  if (Node* popUp = node().Find(kMessagePopUp)) ShowPopUpMenu(popUp);
}

void SceneMenuManager::ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText) {
  // Both texts are written before the pop-up opens, so the player does not see the previous
  // message.
  ShowPopUpMessageTitleText(messageTitleText);
  // The profile picks this label, whereas ShowPopUpMessageCustomMessageText writes to
  // kMessageTextLabel in every scene.
  WriteMessageLabel(profile().messageTextLabel, messageText);
  ShowMessagePopUp();
}

void SceneMenuManager::ShowPopUpMessageTitleText(const std::string& messageTitleText) {
  // Sets the title without opening anything; the pop-up appears with a call that also writes the
  // message.
  WriteMessageLabel(MenuProfile::kTitleLabel, messageTitleText);
}

void SceneMenuManager::ShowPopUpMessageCustomMessageText(const std::string& messageText) {
  WriteMessageLabel(MenuProfile::kMessageTextLabel, messageText);
  ShowMessagePopUp();
}

void SceneMenuManager::ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText) {
  // Dialog texts go to the message pop-up's labels, and that same pop-up is shown. The title goes
  // first, since the second call opens it.
  ShowPopUpMessageTitleText(dialogTitleText);
  ShowPopUpMessageCustomMessageText(dialogMessageText);
}

void SceneMenuManager::ShowPopUpDialogTitleText(const std::string& dialogTitleText) {
  ShowPopUpMessageTitleText(dialogTitleText);
}

void SceneMenuManager::ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText) {
  ShowPopUpMessageCustomMessageText(dialogMessageText);
}

}  // namespace wd
