#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/Menu.h"
#include "menus/MenuProfile.h"
#include "platform/ui/Button.h"
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// The scene menu controller on every scene's root "Canvas": opens and closes menus
// and pop-ups, shows the loading screen and messages, loads scenes for the scene's
// buttons, plays the button sound, drives the sound button, and watches the
// connection with a no-internet pop-up and its retry. The five registered members
// of the family differ only by their MenuProfile (and the home extras of
// BrideDressUpMenuManager).
//
//   Start   runs the profile's start-up steps in their order.
//   Update  the member's own frame work (home back key), then the internet watch:
//           losing the connection shows the no-internet pop-up, once until a
//           retry finds the connection back.
class SceneMenuManager : public Component {
 public:
  static constexpr double kPopUpHideSeconds = 1.2;
  static constexpr double kRetrySeconds = 2;
  static constexpr std::string_view kMessagePopUp = "PopUps/PopUpMessage";
  static constexpr std::string_view kLoadingMenu = "LoadingMenu";
  static constexpr std::string_view kSoundButton = "ButtonSound";

  Ref<Menu> currentMenu;       // the menu opened last with ShowMenu
  Ref<Menu> currentPopUpMenu;  // the pop-up opened last with ShowPopUpMenu
  std::vector<Ref<Node>> disabledObjects;
  Ref<Node> ratePopUp;
  Ref<Node> PopUpNoInternet;
  Ref<Button> internetRetryBtn;
  Ref<Node> loadingObj;  // shown while a retry tests the connection
  bool canShowInternetPanel = true;

  static void Bind(ClassBinder<SceneMenuManager>& b);
  // The menu controller on the scene's root "Canvas"; null when there is none.
  static SceneMenuManager* OnCanvas();

  virtual const MenuProfile& profile() const = 0;

  // Menus and pop-ups; a null node is logged and ignored.
  void ShowPopUpMenu(Node* menu);
  void ClosePopUpMenu(Node* menu);  // IsOpen false, then inactive 1.2 s later
  void ShowMenu(Node* menu);
  void CloseMenu(Node* menu);
  void EnableObject(Node* target);
  void DisableObject(Node* target);

  // An empty name, or a load that fails, is logged ("Can't load scene: ...").
  void LoadScene(const std::string& levelName);
  void LoadSceneAsync(const std::string& levelName);
  void StartLoading();
  void PlayButtonClick();
  // Switches sound through the sound manager and flips the sound button's off mark.
  void ToggleSound();
  void ShowMessage(const std::string& message);

  // Texts of the pop-up "PopUps/PopUpMessage" (labels in MenuProfile).
  void ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText);
  void ShowPopUpMessageTitleText(const std::string& messageTitleText);
  void ShowPopUpMessageCustomMessageText(const std::string& messageText);
  void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);
  void ShowPopUpDialogTitleText(const std::string& dialogTitleText);
  void ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText);

  // The retry button's listener (added by the start-up, not bound in scene data).
  void InternetRetryBtnClicked();

  void Start() override;
  void Update() override;

 protected:
  // The home extras of BrideDressUpMenuManager; nothing for the other members.
  virtual void FindHomePopUps() {}
  virtual void CheckRate() {}
  virtual void UpdateHomeBackKey() {}
  // For the members that have the interstitial operations, which do nothing.
  void ShowStartInterstitial() {}
  void ShowExitInterstitial() {}
  template <class Member>
  static void BindInterstitialOps(ClassBinder<Member>& b);

 private:
  void RunStep(MenuProfile::Step step);
  void DisableListedObjects();
  void PlaySceneVoice();
  void ShowSoundButtonState();
  void SetUpNoInternet();
  void WatchInternet();
  Sequence HidePopUp(Ref<Node> menu);
  Sequence CheckInternet();
  static bool Online();
  // The off mark of the active "ButtonSound"; null when there is no sound button.
  Node* SoundOffMark() const;
  void ShowConfettiButton();
  // Writes the title and/or the text of the message pop-up, then shows it when asked.
  void FillMessage(std::optional<std::string_view> title, std::string_view textLabel,
                   std::optional<std::string_view> text, bool show);
};

template <class Member>
void SceneMenuManager::BindInterstitialOps(ClassBinder<Member>& b) {
  b.Op("ShowStartInterstitial", &Member::ShowStartInterstitial).Op("ShowExitInterstitial", &Member::ShowExitInterstitial);
}

}  // namespace wd
