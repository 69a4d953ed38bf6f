#pragma once
#include "menus/SceneMenuManager.h"

namespace wd {

// The menu controller of "SpaSalon": its scene voice is "make" after 1.2 s; the off
// mark is child 0 of "ButtonSound"; ShowPopUpMessage writes its text into "TextMessage".
class SpaSalonMenuManager : public SceneMenuManager {
 public:
  const MenuProfile& profile() const override;
};

}  // namespace wd
