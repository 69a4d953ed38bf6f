#pragma once

namespace wd {

class ScriptRunner;

// Script expectations. A failed one ends the run with kFailed and a message
// naming what was expected and what was found:
//   expect scene NAME
//   expect active PATH true|false    active in the hierarchy; a missing node is not
//   expect exists PATH true|false
//   expect pref KEY VALUE|absent     the live store; an unquoted integer VALUE is an int
//   expect file NAME exists|absent   a file of the data folder ("/Blush.png")
//   expect log TEXT / expect nolog TEXT   the log window (see ScriptLog)
//   expect sprite PATH ASSET         the node's Image shows that asset ("art/ui/panel.png",
//                                    or just "panel.png" or "panel")
//   expect text PATH TEXT            the node's Text reads TEXT exactly
//   expect playing PATH true|false   the node's AudioSource
// For sprite, text and playing a missing node fails; a node without that
// component is a script error.
class ScriptExpectCommands {
 public:
  static void Register(ScriptRunner& runner);
};

}  // namespace wd
