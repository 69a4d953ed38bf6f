#pragma once
#include "menus/SceneMenuManager.h"

namespace wd {

// The fullest member of the menu controller family, serving "HomeScene",
// "GirlChoose", "MapScene", "BrideDressUp" and "GroomChoose". Its scene voices are
// "pick", "choose" and "dress". In "HomeScene" it also runs the home extras: it
// finds the rate and more-games pop-ups, shows the rate pop-up when Rate says a
// rating is due (otherwise requests the banner), and opens the more-games pop-up
// on the back key.
class BrideDressUpMenuManager : public SceneMenuManager {
 public:
  Ref<Node> moreGamesPopUp;

  static void Bind(ClassBinder<BrideDressUpMenuManager>& b);
  const MenuProfile& profile() const override;

  // Logs "OpenUrl" and opens the privacy-policy page (setting "privacyPolicyUrl").
  void OpenPrivacyPolicy();

  // In "HomeScene": the back key opens the more-games pop-up.
  void Update() override;

 protected:
  void FindHomePopUps() override;
  void CheckRate() override;

 private:
  static bool InHomeScene();
  static void RequestBanner();
  void OpenMoreGames();
  // SetData() of the more-games component on this node, when there is one.
  void FillMoreGames();
};

}  // namespace wd
