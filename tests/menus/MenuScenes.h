#pragma once
#include <string>

#include "SceneTestSupport.h"

namespace wd::test {

// A scene whose "Canvas" carries the menu controller `member`, set up as every
// scene with a menu controller is: the shared pop-ups, the loading screen, the
// sound button (with a second child, to tell which one is the off mark) and the
// transition from the real prefabs. `fields` and `children` are JSON added to the
// controller's fields and to the Canvas's children; `popUps` to the pop-up
// holder's children; `soundButton` to the sound button's root. The nodes that
// live across scenes come from BootScene().
inline std::string MenuScene(const std::string& member, const std::string& fields = "",
                             const std::string& children = "", const std::string& popUps = "",
                             const std::string& soundButton = "") {
  return R"J({ "nodes": [
    { "name": "Canvas", "anchor": "stretch",
      ")J" + member + R"J(": { )J" + fields + R"J( },
      "children": [
        { "prefab": "prefabs/PopUps.json", "children": [ )J" + popUps + R"J( ] },
        { "prefab": "prefabs/LoadingMenu.json" },
        { "prefab": "prefabs/ButtonSound.json", )J" + soundButton + R"J(
          "children": [ { "name": "SecondMark", "anchor": "stretch", "active": false, "Image": {} } ] },
        { "prefab": "prefabs/Transition.json" })J" + children + R"J(
      ] }
  ] })J";
}

// The first scene of a test run: the nodes that live across scenes, started
// before any menu controller, as the intro starts them.
inline std::string BootScene() { return R"J({ "nodes": [)J" + PersistentRoots() + "] }"; }

// The home scene's own pop-ups: the rate pop-up (listed in the controller's
// disabledObjects) and a stand-in for the more-games pop-up.
inline const char* kHomePopUps = R"J(
  { "prefab": "prefabs/PopUpRate.json" },
  { "name": "PopUpMoreGames", "anchor": "stretch", "Image": { "color": "#00000080" },
    "Animator": { "controller": "animations/PopUp.json" }, "Menu": {},
    "children": [ { "name": "AnimationHolder" } ] })J";
inline const char* kHomeFields = R"J("disabledObjects": ["Canvas/PopUps/PopUpRate"])J";

}  // namespace wd::test
