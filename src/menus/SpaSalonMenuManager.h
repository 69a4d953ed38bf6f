#pragma once
#include "menus/SceneMenuManager.h"

namespace wd {

// The menu controller of "SpaSalon": its scene voice is "make" after 1.2 s, and
// ShowPopUpMessage writes its text into "TextMessage".
class SpaSalonMenuManager : public SceneMenuManager {
 public:
  static void Bind(ClassBinder<SpaSalonMenuManager>& b);
  const MenuProfile& profile() const override;
};

}  // namespace wd
