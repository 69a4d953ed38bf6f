#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// The run's global values, on one node that lives across scenes. The scene data
// must create it once per run (there is no check against a second copy).
class GlobalVariables : public Component {
 public:
  // The app's package identifier, read when the object is created.
  static std::string applicationID;
  // How often a game controller has left for "MapScene", from 1 (SceneTransition).
  static int mapInterstitialCalledTimes;

  static void Bind(ClassBinder<GlobalVariables>& b);
  static void ResetStatics();

  // Switches logging off for the rest of the run; `msg` is ignored. For a control
  // of the scene data; no code calls it.
  void DisableLog(const std::string& msg);

  void Awake() override;
};

}  // namespace wd
