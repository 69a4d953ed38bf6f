#pragma once
#include "menus/SceneMenuManager.h"

namespace wd {

// The menu controller of "CakeMaker" (and of the scenes without extras of their own,
// such as "MakeUpSalon" and "VideoCall"): no scene voice. ShowStartInterstitial and
// ShowExitInterstitial do nothing.
class CakeMakerMenuManager : public SceneMenuManager {
 public:
  static void Bind(ClassBinder<CakeMakerMenuManager>& b);
  const MenuProfile& profile() const override;
};

}  // namespace wd
