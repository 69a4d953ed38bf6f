#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "menus/Menu.h"
#include "menus/MenuProfile.h"
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// The scene menu controller on every scene's root "Canvas": opens and closes menus
// and pop-ups, shows the loading screen and messages, loads scenes for the scene's
// buttons, plays the button sound and switches sound for the sound button. The
// five registered members of the family differ only by their MenuProfile, and
// BrideDressUpMenuManager by the home extras.
//
//   Start   the home pop-up look-ups, `disabledObjects` made inactive, the home
//           rate check, then the profile's scene voice.
//
// The sound button's off mark is the SoundButton's, on "ButtonSound"; the
// connection watch with its no-internet pop-up is the InternetWatch's, on "PopUps".
class SceneMenuManager : public Component {
 public:
  static constexpr double kPopUpHideSeconds = 1.2;
  static constexpr std::string_view kMessagePopUp = "PopUps/PopUpMessage";
  static constexpr std::string_view kLoadingMenu = "LoadingMenu";

  std::vector<Ref<Node>> disabledObjects;
  Ref<Node> ratePopUp;

  static void Bind(ClassBinder<SceneMenuManager>& b);
  // The menu controller on the scene's root "Canvas"; null when there is none.
  static SceneMenuManager* OnCanvas();

  virtual const MenuProfile& profile() const = 0;

  // Menus and pop-ups; a null node is logged and ignored.
  void ShowPopUpMenu(Node* menu);
  void ClosePopUpMenu(Node* menu);  // IsOpen false, then inactive 1.2 s later
  void ShowMenu(Node* menu);
  void CloseMenu(Node* menu);
  // The pop-up opened last with ShowPopUpMenu; null before the first.
  const Menu* popUpShownLast() const { return currentPopUpMenu.get(); }
  void EnableObject(Node* target);
  void DisableObject(Node* target);

  // An empty name, or a load that fails, is logged ("Can't load scene: ...").
  void LoadScene(const std::string& levelName);
  void LoadSceneAsync(const std::string& levelName);
  void StartLoading();
  void PlayButtonClick();
  // Switches sound through the sound manager, flips the sound button's off mark
  // and shows the profile's confetti button exactly while sound is on.
  void ToggleSound();
  void ShowMessage(const std::string& message);

  // Texts of the pop-up "PopUps/PopUpMessage" (labels in MenuProfile). The dialog
  // operations are the message operations under the names the scenes also use;
  // only ShowPopUpMessage writes its text into the profile's own label.
  void ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText);
  void ShowPopUpMessageTitleText(const std::string& messageTitleText);
  void ShowPopUpMessageCustomMessageText(const std::string& messageText);
  void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);
  void ShowPopUpDialogTitleText(const std::string& dialogTitleText);
  void ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText);

  void Start() override;

 protected:
  // The home extras of BrideDressUpMenuManager; nothing for the other members.
  virtual void FindHomePopUps() {}
  virtual void CheckRate() {}
  // The interstitial operations of the members whose profile has them; they do nothing.
  void ShowStartInterstitial() {}
  void ShowExitInterstitial() {}
  // What a member's profile adds to its type: the interstitial operations and the
  // paths the profile names (its message label and its confetti button).
  template <class Member>
  static void BindProfile(ClassBinder<Member>& b, const MenuProfile& profile);

 private:
  void DisableListedObjects();
  void PlaySceneVoice();
  Sequence HidePopUp(Ref<Node> menu);
  void ShowConfettiButton();
  // The message pop-up's label at `label` gets `text`.
  void WriteMessageLabel(std::string_view label, const std::string& text);
  void ShowMessagePopUp();

  Ref<Menu> currentMenu;       // the menu opened last with ShowMenu
  Ref<Menu> currentPopUpMenu;  // the pop-up opened last with ShowPopUpMenu
};

template <class Member>
void SceneMenuManager::BindProfile(ClassBinder<Member>& b, const MenuProfile& profile) {
  if (profile.interstitialOps)
    b.Op("ShowStartInterstitial", &Member::ShowStartInterstitial).Op("ShowExitInterstitial", &Member::ShowExitInterstitial);
  if (profile.messageTextLabel != MenuProfile::kMessageTextLabel)
    b.Requires(std::string(kMessagePopUp) + "/" + std::string(profile.messageTextLabel));
  if (!profile.confettiButton.empty()) b.Requires(std::string(profile.confettiButton));
}

}  // namespace wd
