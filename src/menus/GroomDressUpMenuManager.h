#pragma once
#include "menus/SceneMenuManager.h"

namespace wd {

// The menu controller of "GroomDressUp": its scene voice is the groom's "help"
// after 1.0 s. ShowStartInterstitial and ShowExitInterstitial do nothing.
class GroomDressUpMenuManager : public SceneMenuManager {
 public:
  static void Bind(ClassBinder<GroomDressUpMenuManager>& b);
  const MenuProfile& profile() const override;
};

}  // namespace wd
