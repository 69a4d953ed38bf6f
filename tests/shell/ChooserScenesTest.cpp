// The chooser scenes as the player meets them: the real scene files played
// in-process by the script runner, with the shared scene commands (SceneScriptCommands) and
// two of their own for what the scripts cannot see or set.
#include <gtest/gtest.h>

#include "SceneScriptCommands.h"
#include "engine/script/ScriptPath.h"
#include "engine/script/ScriptRunner.h"
#include "shell/SalonChooseOnClick.h"

namespace wd::test {
namespace {

using Step = ScriptRunner::Step;

// The chooser scenes with the nodes that live across scenes, through the shared
// scene fixture (no ad occasion reaches an interstitial, so occasions can be
// counted). A script lets a scene run its first frame (the list's layout) before it
// taps into it: "load" and "wait_scene" return as soon as the scene is there.
class ChooserScenesTest : public SceneScriptTest {
 protected:
  std::string Run(const std::string& script) { return SceneScriptTest::Run(script, "choosers.wds"); }
  void AddCommands(ScriptRunner& runner) override { AddChooserCommands(runner); }

  //   expect within PATH AREA true|false   the node's rectangle lies inside AREA's
  //   retarget PATH SCENE                  the scene that the salon button PATH opens
  static void AddChooserCommands(ScriptRunner& runner) {
    runner.AddCommand("expect within", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = At(c, 0);
      Node* area = At(c, 1);
      if (!node || !area || !c.Bool(2)) return r.Usage(c, "expect within PATH AREA true|false");
      const bool within = Within(*node, *area);
      return within == *c.Bool(2) ? Step::Next : r.Fail(c, c.RestFrom(0), within ? "within" : "not within");
    });
    runner.AddCommand("retarget", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = At(c, 0);
      auto* salon = node ? node->GetComponent<SalonChooseOnClick>() : nullptr;
      if (!salon || c.argCount() != 2) return r.Usage(c, "retarget PATH SCENE (PATH: a salon button)");
      salon->sceneToLoad = c.arg(1).text;
      return Step::Next;
    });
  }
  static Node* At(const ScriptCommand& c, std::size_t i) {
    if (i >= c.argCount()) return nullptr;
    const auto path = ScriptPath::Parse(c.arg(i).text, nullptr);
    return path ? path->Resolve() : nullptr;
  }

  // Whether the canvas rectangle of `node` lies inside that of `area`.
  static bool Within(const Node& node, const Node& area) {
    const Rect inner = CanvasRect(node), outer = CanvasRect(area);
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
  }
  static Rect CanvasRect(const Node& node) {
    const Rect local = node.localRect();
    const Vec2 a = node.worldMatrix().Apply({local.x, local.y});
    const Vec2 b = node.worldMatrix().Apply({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

};

TEST_F(ChooserScenesTest, EveryLeavingRoutineCountsOneOccasion) {
  EXPECT_EQ(Run(R"(
load HomeScene
frames 1
expect occasions 0
click @ButtonPlay
expect occasions 1
wait_scene GirlChoose
frames 1
click @ButtonGirl0
expect occasions 2
wait_scene MapScene
frames 1
key escape
wait_scene GirlChoose
frames 1
expect occasions 2
# The right arrow held until the last girl is in view.
drag @ButtonNext by 0 0 seconds 4
click @ButtonGirl5
expect scene VideoCall
expect occasions 3
click @ButtonAd
expect occasions 4
load MapScene
frames 1
click @ButtonMakeUpSalon
expect occasions 5
load GroomChoose
frames 1
click @ButtonGroom2
expect occasions 6
expect pref SelectedGroom 2
)"),
            "");
}

TEST_F(ChooserScenesTest, TheFirstThreeGirlsShowBeforeAnyScrolling) {
  EXPECT_EQ(Run(R"(
load GirlChoose
frames 1
expect within @ButtonGirl0 Canvas/GirlList true
expect within @ButtonGirl1 Canvas/GirlList true
expect within @ButtonGirl2 Canvas/GirlList true
expect within @ButtonGirl3 Canvas/GirlList false
# The right arrow held brings the last girl in; released, the list stays.
drag @ButtonNext by 0 0 seconds 4
expect within @ButtonGirl5 Canvas/GirlList true
expect within @ButtonGirl0 Canvas/GirlList false
wait 1
expect within @ButtonGirl5 Canvas/GirlList true
)"),
            "");
}

TEST_F(ChooserScenesTest, AnEarnedRewardUnlocksALockedGirlForTheNextTap) {
  EXPECT_EQ(Run(R"(
ad network
expect log Rewarded ad loaded
load GirlChoose
frames 1
expect active @ButtonGirl1/Lock true
click @ButtonGirl1
expect ad rewarded
ad reward
expect log Rewarded
expect nolog Not Rewarded
expect active @ButtonGirl1/Lock false
expect pref SelectedGirl absent
expect occasions 0
wait 1
expect scene GirlChoose
click @ButtonGirl1
expect pref SelectedGirl 1
wait_scene MapScene
frames 1
# The unlock lasted for that visit only.
load GirlChoose
frames 1
expect active Canvas/GirlList/Content/Girl1/ButtonGirl1/Lock true
)"),
            "");
}

TEST_F(ChooserScenesTest, ALockedGirlStaysLockedWithoutAReward) {
  EXPECT_EQ(Run(R"(
ad network
expect log Rewarded ad loaded
load GirlChoose
frames 1
# The right arrow held until she is in view.
drag @ButtonNext by 0 0 seconds 4
click @ButtonGirl4
expect ad rewarded
ad skip
expect nolog rewarded the user
expect active @ButtonGirl4/Lock true
# With ads disabled a locked girl does nothing and says nothing.
ad disable
click @ButtonGirl4
expect nolog rewarded the user
expect nolog not available
expect active @ButtonGirl4/Lock true
expect pref SelectedGirl absent
wait 1
expect scene GirlChoose
)"),
            "");
}

TEST_F(ChooserScenesTest, ARewardEarnedAfterTheSceneIsGoneUnlocksNothing) {
  EXPECT_EQ(Run(R"(
ad network
expect log Rewarded ad loaded
load GirlChoose
frames 1
click @ButtonGirl1
load HomeScene
ad reward
expect log Rewarded
expect scene HomeScene
load GirlChoose
frames 1
expect active @ButtonGirl1/Lock true
)"),
            "");
}

TEST_F(ChooserScenesTest, ALockedSalonOpensAfterAnEarnedReward) {
  EXPECT_EQ(Run(R"(
ad network
expect log Rewarded ad loaded
load MapScene
frames 1
expect active @ButtonCakeMaker/Lock true
click @ButtonCakeMaker
ad reward
expect log Rewarded
expect active @ButtonCakeMaker/Lock false
expect occasions 0
click @ButtonCakeMaker
expect occasions 1
wait 0.25
expect active Canvas/Transition false
wait 0.1
expect active Canvas/Transition true
)"),
            "");
}

TEST_F(ChooserScenesTest, AMapButtonToAMissingSceneLeavesTheMapUsable) {
  EXPECT_EQ(Run(R"(
load MapScene
frames 1
retarget @ButtonSpaSalon NoSuchScene
click @ButtonSpaSalon
wait 1.1
expect log Scene "NoSuchScene" cannot load
expect scene MapScene
wait 0.6
expect active Canvas/Transition false
click @ButtonSpaSalon
expect occasions 2
wait 1.1
expect log Scene "NoSuchScene" cannot load
expect scene MapScene
)"),
            "");
}

}  // namespace
}  // namespace wd::test
