#pragma once

namespace wd {

class ScriptRunner;

// Script commands for the desktop's simulated ad networks: ad unit, ad placement,
// ad reward, ad skip, ad close, ad background, ad foreground, ad clock, expect ad,
// expect banner; gate pass and gate fail (the parental gate); and "setting KEY
// VALUE" (a setting for the following restarts).
class ScriptAdCommands {
 public:
  static void Register(ScriptRunner& runner);
};

}  // namespace wd
