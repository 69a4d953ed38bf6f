#pragma once

namespace wd {

class ScriptRunner;

// Script commands that drive time and the app's surroundings: wait, frames,
// wait_scene, set pref, delete pref, net, screenshot, restart, quit.
class ScriptControlCommands {
 public:
  static void Register(ScriptRunner& runner);
};

}  // namespace wd
