#pragma once
#include <string>

#include "shell/LockedChooser.h"

namespace wd {

template <class C>
class ClassBinder;

// A salon button of "MapScene". Picking it sparkles, clicks, counts an ad
// occasion and opens `sceneToLoad` through the transition (pre-wait 0.3 s). A
// locked salon is unlocked as LockedChooser says.
class SalonChooseOnClick : public LockedChooser {
 public:
  static constexpr double kPreWait = 0.3;

  std::string sceneToLoad;

  static void Bind(ClassBinder<SalonChooseOnClick>& b);

 protected:
  void Choose() override;
};

}  // namespace wd
