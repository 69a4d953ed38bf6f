#pragma once

#include "engine/script/ScriptTask.h"

namespace wd {

class ScriptRunner;

// Script commands that play pointer and key input, one pointer event a frame:
//   click PATH                    press at the node's centre, a frame, release, a frame;
//   drag PATH to PATH [seconds S] press at the first node's centre (a frame), move a
//   drag PATH by DX DY [seconds S]  step each frame for S seconds (default 0.5) to the
//                                 end, release there (a frame);
//   rub PATH [seconds S]          like a drag that sweeps back and forth over the node
//                                 from its top to its bottom (default 1 s);
//   pointer down X Y | move X Y | up [X Y]   one event, then a frame (canvas units);
//   key escape                    the back key, then a frame.
// A node's centre is the centre of its rectangle in canvas space. Clicking,
// dragging or rubbing a missing or inactive node is a script error, and so is any
// press, move or release outside the canvas, where no player can touch.
class Node;

class ScriptInputCommands {
 public:
  static void Register(ScriptRunner& runner);
  // A tap as `click` makes it on an active node whose centre is on the canvas; false,
  // tapping nothing, when the node's centre is off the canvas or the app quit.
  static ScriptTask<bool> Tap(ScriptRunner& runner, const Node& node);
};

}  // namespace wd
