#pragma once
#include "menus/SceneMenuManager.h"

namespace wd {

// The menu controller of "WeddingDay": the sound switch also shows the confetti
// button exactly while sound is on (the scene makes the second child of its
// "ButtonSound" the button's off mark), and
// ShowPopUpMessage writes its text into "TextMessage". ShowStartInterstitial and
// ShowExitInterstitial do nothing.
class WeddingDayMenuManager : public SceneMenuManager {
 public:
  static void Bind(ClassBinder<WeddingDayMenuManager>& b);
  const MenuProfile& profile() const override;
};

}  // namespace wd
