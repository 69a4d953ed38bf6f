/*
 * Checks the escape key every frame and, when the current scene is listed in a small table, starts
 * the transition to the scene paired with it.
 */
#include "shell/SystemBack.h"

#include <string_view>

#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "shell/SceneTransition.h"

namespace wd {
namespace {

struct BackTarget {
  std::string_view scene;
  std::string_view target;
};
// Each source scene is listed once, so the first match in Update is the only one.
constexpr BackTarget kBackTargets[] = {
    {"GirlChoose", "HomeScene"},
    {"MapScene", "GirlChoose"},
    {"GroomChoose", "MapScene"},
};

}  // namespace

void SystemBack::Update() {
  if (!Input::GetKeyDown("escape")) return;
  for (const BackTarget& back : kBackTargets) {
    if (Scene::name() == back.scene) {
      StartSequence(SceneTransition::Run(std::string(back.target)));
      return;
    }
  }
}

}  // namespace wd
