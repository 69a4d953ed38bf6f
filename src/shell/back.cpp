#include "shell/back.h"

#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Scene.h"

namespace wd {

void back::Start() {
  Button* button = GetComponent<Button>();
  if (!button) {
    Log::Error("back: no Button on \"" + node().Path() + "\"");
    return;
  }
  button->onClick.AddListener([] { Scene::Load("GirlChoose"); });
}

}  // namespace wd
