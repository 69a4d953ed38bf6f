#include "menus/SceneMenuManager.h"

#include "ads/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/net/Network.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "platform/scene/TypeInfo.h"
#include "shell/SoundManager.h"

namespace wd {

void SceneMenuManager::Bind(ClassBinder<SceneMenuManager>& b) {
  b.Field("disabledObjects", &SceneMenuManager::disabledObjects).Field("ratePopUp", &SceneMenuManager::ratePopUp);
  b.Field("PopUpNoInternet", &SceneMenuManager::PopUpNoInternet)
      .Field("internetRetryBtn", &SceneMenuManager::internetRetryBtn)
      .Field("loadingObj", &SceneMenuManager::loadingObj);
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
  Node* canvas = Scene::Root("Canvas");
  return canvas ? canvas->GetComponent<SceneMenuManager>() : nullptr;
}

// --- start-up and frames ---

void SceneMenuManager::Start() {
  for (MenuProfile::Step step : profile().startUp) RunStep(step);
}

void SceneMenuManager::RunStep(MenuProfile::Step step) {
  using Step = MenuProfile::Step;
  switch (step) {
    case Step::HomePopUps: return FindHomePopUps();
    case Step::DisableObjects: return DisableListedObjects();
    case Step::RateCheck: return CheckRate();
    case Step::SceneVoice: return PlaySceneVoice();
    case Step::SoundButton: return ShowSoundButtonState();
    case Step::NoInternet: return SetUpNoInternet();
  }
}

void SceneMenuManager::DisableListedObjects() {
  for (const Ref<Node>& object : disabledObjects)
    if (Node* n = object.get()) n->SetActive(false);
}

void SceneMenuManager::PlaySceneVoice() {
  for (const MenuProfile::Voice& voice : profile().voices) {
    if (Scene::name() != voice.scene) continue;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundWithDelay(std::string(voice.sound), voice.delay);
    else Log::Error("SceneMenuManager: no sound manager for the voice of \"" + Scene::name() + "\"");
  }
}

void SceneMenuManager::ShowSoundButtonState() {
  if (Node* mark = SoundOffMark()) mark->SetActive(SoundManager::soundOn == 0);
}

void SceneMenuManager::SetUpNoInternet() {
  if (Node* popUp = PopUpNoInternet.get()) popUp->SetActive(false);
  else Log::Error("SceneMenuManager: no PopUpNoInternet set on \"" + node().Path() + "\"");
  if (Button* retry = internetRetryBtn.get()) {
    const Ref<SceneMenuManager> self = this;
    retry->onClick.AddListener([self] {
      if (self) self->InternetRetryBtnClicked();
    });
  } else {
    Log::Error("SceneMenuManager: no internetRetryBtn set on \"" + node().Path() + "\"");
  }
  canShowInternetPanel = true;
}

void SceneMenuManager::Update() {
  UpdateHomeBackKey();
  WatchInternet();
}

bool SceneMenuManager::Online() {
  // The device's reachability, as the ad manager reports it (also without one).
  return AdsManager::instance ? AdsManager::instance->CheckInternetConnection() : Network::Reachable();
}

void SceneMenuManager::WatchInternet() {
  if (Online() || !canShowInternetPanel) return;
  Log::Info("Showiing Menu");
  canShowInternetPanel = false;
  ShowPopUpMenu(PopUpNoInternet.get());
}

void SceneMenuManager::InternetRetryBtnClicked() { StartSequence(CheckInternet()); }

Sequence SceneMenuManager::CheckInternet() {
  if (Button* retry = internetRetryBtn.get()) retry->SetInteractable(false);
  if (Node* loading = loadingObj.get()) loading->SetActive(true);
  co_await WaitSeconds(kRetrySeconds);
  if (Node* loading = loadingObj.get()) loading->SetActive(false);
  if (!Online()) {
    if (Button* retry = internetRetryBtn.get()) retry->SetInteractable(true);
    co_return;
  }
  canShowInternetPanel = true;
  if (AdsManager::instance) StartSequence(AdsManager::instance->GetTheDataFromAPI());
  ClosePopUpMenu(PopUpNoInternet.get());
  // Usable again for the next time the pop-up shows.
  if (Button* retry = internetRetryBtn.get()) retry->SetInteractable(true);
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

}  // namespace

void SceneMenuManager::ShowPopUpMenu(Node* menu) {
  if (!Present(menu, "ShowPopUpMenu")) return;
  menu->SetActive(true);
  currentPopUpMenu = MenuOf(*menu);
  if (Menu* m = currentPopUpMenu.get()) m->SetIsOpen(true);
}

void SceneMenuManager::ClosePopUpMenu(Node* menu) {
  if (Present(menu, "ClosePopUpMenu")) StartSequence(HidePopUp(menu));
}

Sequence SceneMenuManager::HidePopUp(Ref<Node> menu) {
  if (Menu* m = menu ? MenuOf(*menu) : nullptr) m->SetIsOpen(false);
  co_await WaitSeconds(kPopUpHideSeconds);
  if (Node* n = menu.get()) n->SetActive(false);
}

void SceneMenuManager::ShowMenu(Node* menu) {
  if (Menu* current = currentMenu.get()) {
    current->SetIsOpen(false);
    current->node().SetActive(false);
  }
  if (!Present(menu, "ShowMenu")) return;
  currentMenu = MenuOf(*menu);
  menu->SetActive(true);
  if (Menu* m = currentMenu.get()) m->SetIsOpen(true);
}

void SceneMenuManager::CloseMenu(Node* menu) {
  if (!menu) return;
  if (Menu* m = MenuOf(*menu)) m->SetIsOpen(false);
  menu->SetActive(false);
}

void SceneMenuManager::EnableObject(Node* target) {
  if (target && !target->activeSelf()) target->SetActive(true);
}

void SceneMenuManager::DisableObject(Node* target) {
  Log::Info("Disable Object");
  if (target && target->activeSelf()) target->SetActive(false);
}

// --- scenes, loading, sound ---

void SceneMenuManager::LoadScene(const std::string& levelName) {
  if (levelName.empty()) {
    Log::Error("Can't load scene: Level name to set");
    return;
  }
  std::string error;
  if (!Scene::Load(levelName, &error)) Log::Error("Can't load scene: " + error);
}

void SceneMenuManager::LoadSceneAsync(const std::string& levelName) {
  if (levelName.empty()) {
    Log::Error("Can't load scene: Level name to set");
    return;
  }
  std::string error;
  if (!Scene::LoadInBackground(levelName, &error)) Log::Error("Can't load scene: " + error);
}

void SceneMenuManager::StartLoading() {
  Node* loading = node().Find(kLoadingMenu);
  if (!loading) return;
  loading->SetActive(true);
  Node* holder = loading->Find("AnimationHolder");
  Animator* animator = holder ? holder->GetComponent<Animator>() : nullptr;
  if (animator) animator->Play("Arriving");
  else if (holder) Log::Error("SceneMenuManager: no Animator on \"" + holder->Path() + "\"");
}

void SceneMenuManager::PlayButtonClick() {
  SoundManager* sound = SoundManager::Instance();
  if (AudioSource* click = sound ? sound->buttonClick.get() : nullptr) click->Play();
}

Node* SceneMenuManager::SoundOffMark() const {
  Node* button = Scene::FindActive(kSoundButton);
  if (!button) return nullptr;
  Node* mark = button->child(profile().offMarkChild);
  if (!mark)
    Log::Error("SceneMenuManager: \"" + button->Path() + "\" has no child " + std::to_string(profile().offMarkChild) +
               " for its off mark");
  return mark;
}

void SceneMenuManager::ToggleSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->ToogleSound();
  if (Node* mark = SoundOffMark()) mark->SetActive(!mark->activeSelf());
  ShowConfettiButton();
}

void SceneMenuManager::ShowConfettiButton() {
  if (profile().confettiButton.empty()) return;
  if (Node* confetti = node().Find(profile().confettiButton)) confetti->SetActive(SoundManager::soundOn == 1);
}

void SceneMenuManager::ShowMessage(const std::string& message) { Log::Info(message); }

// --- message and dialog texts ---

void SceneMenuManager::FillMessage(std::optional<std::string_view> title, std::string_view textLabel,
                                   std::optional<std::string_view> text, bool show) {
  Node* popUp = node().Find(kMessagePopUp);
  if (!popUp) return;
  auto write = [popUp](std::string_view label, std::string_view value) {
    Node* labelNode = popUp->Find(label);
    if (!labelNode) return;
    if (Text* t = labelNode->GetComponent<Text>()) t->SetText(std::string(value));
    else Log::Error("SceneMenuManager: no Text on \"" + labelNode->Path() + "\"");
  };
  if (title) write(MenuProfile::kTitleLabel, *title);
  if (text) write(textLabel, *text);
  if (show) ShowPopUpMenu(popUp);
}

void SceneMenuManager::ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText) {
  FillMessage(messageTitleText, profile().messageTextLabel, messageText, true);
}

void SceneMenuManager::ShowPopUpMessageTitleText(const std::string& messageTitleText) {
  FillMessage(messageTitleText, {}, std::nullopt, false);
}

void SceneMenuManager::ShowPopUpMessageCustomMessageText(const std::string& messageText) {
  FillMessage(std::nullopt, MenuProfile::kMessageTextLabel, messageText, true);
}

void SceneMenuManager::ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText) {
  FillMessage(dialogTitleText, MenuProfile::kMessageTextLabel, dialogMessageText, true);
}

void SceneMenuManager::ShowPopUpDialogTitleText(const std::string& dialogTitleText) {
  FillMessage(dialogTitleText, {}, std::nullopt, false);
}

void SceneMenuManager::ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText) {
  FillMessage(std::nullopt, MenuProfile::kMessageTextLabel, dialogMessageText, true);
}

}  // namespace wd
