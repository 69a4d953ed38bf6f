/*
 * Attaches the click handler when the scene starts; the handler captures nothing, so it does not
 * refer to this component.
 */
#include "shell/back.h"

#include "platform/ui/Button.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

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
