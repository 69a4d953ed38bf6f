// The cake maker as the player meets it: the real scene "CakeMaker" with its
// catalogue, played in-process by the script runner, with a fake ad network plugged
// in where a test needs one. The catalogue has no default ring and no default
// figures (both start hidden) and no default second-tier decoration.
#include "cake/CakeMakerGameManager.h"

#include <functional>
#include <string>

#include "SceneScriptCommands.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

namespace wd::test {
namespace {

// Each test hands a script to Play and expects an empty string back, so a failure shows as the
// text returned. Child 0 of Content is the fixed entry, so child N stands for the item at position
// N - 1: a tap on #2 stores 1. AddCommands adds the bounce check, which tells a part put on by a
// tap from one put on while the scene starts.
class CakeMakerGameManagerTest : public SceneScriptTest {
 protected:
  // The cake below "Canvas", for the nodes a test expects hidden (an @ path finds
  // active nodes only).
  std::string Play(const std::string& script) { return Run(script, "cake_maker.wds"); }

  // `expect bouncing PATH true|false`: whether any animator at or below the node
  // plays the "change" bounce (is out of its resting state "Idle").
  void AddCommands(ScriptRunner& runner) override {
    runner.AddCommand("expect bouncing", [](ScriptRunner& r, const ScriptCommand& c) {
      const auto path = ScriptPath::Parse(c.arg(0).text, nullptr);
      Node* node = path ? path->Resolve() : nullptr;
      const std::optional<bool> want = c.Bool(1);
      // A path that finds no node is reported as wrong usage instead of counting as nothing
      // bouncing. Otherwise a misspelled path would let a check for false pass.
      if (!node || c.argCount() != 2 || !want) return r.Usage(c, "expect bouncing PATH true|false");
      std::string bouncing;
      // A std::function, because the lambda has to call itself for the children. It holds itself
      // and the list by reference, which works as the walk ends before the command returns.
      std::function<void(Node&)> visit = [&](Node& n) {
        const Animator* animator = n.GetComponent<Animator>();
        // Animators on hidden nodes are skipped. The comparison is with the resting state, so any
        // other state counts as bouncing.
        if (animator && n.activeInHierarchy() && animator->currentState() != "Idle")
          bouncing += (bouncing.empty() ? "" : ", ") + n.Path();
        for (int i = 0; i < n.childCount(); ++i) visit(*n.child(i));
      };
      visit(*node);
      // The script goes on when finding and wish agree: with true wanted and one animator found,
      // empty() is false and differs from true. With true wanted and none found, both are true and
      // the check fails.
      if (bouncing.empty() != *want) return ScriptRunner::Step::Next;
      return r.Fail(c, c.arg(0).text + " bouncing " + c.arg(1).text, bouncing.empty() ? "none bouncing" : bouncing);
    });
  }
};

// The bounce check runs before the first tap, because a tap starts a bounce of its own. The second
// tier's missing decoration must go unreported here, although a tap on that row's fixed entry does
// report it. The figures start hidden, so finding their node by an @ path after the tap proves
// that the tap also switched it on.
TEST_F(CakeMakerGameManagerTest, AFreshCakeShowsTheDefaultsWithoutABounceAndLogsTheMissingOnes) {
  EXPECT_EQ(Play(R"(
load CakeMaker
frames 1
expect bouncing Canvas/MainMenu/AnimationHolder/Cake false
expect log Nije podesen defaultCakeRing u CakeMakerData SO-u
expect nolog Nije podese defaultcakelayer u CakeMakerData SO-u, te gasim spratovetorte
expect nolog Nije podesen defaultCakeBase u CakeMakerData SO-u, gasim podlogu za tortu
expect nolog Nije podese dafultni toppin u cakemakerData SO-u, gasim toppinge
expect nolog Nije podesen defaulCakeFlower u CakeMakerData SO-u, gasim flower sa vrha torte
expect nolog gasim dekoraciju
expect sprite @CakeBase base00
expect sprite @FirstCakeLayer layer00
expect sprite @SecondCakeLayer layer00
expect sprite @ThirdCakeLayer layer00
expect sprite @FirstCakeLayerTopping topping00
expect sprite @SecondCakeLayerTopping topping00
expect sprite @ThirdCakeLayerTopping topping00
expect sprite @ThirdCakeLayer/Decoration decoration00
expect sprite @Flowers flowers00
expect sprite @Ribbon ribbon00
# No default ring and no default figures: hidden. The second tier keeps the scene's
# plain side, the bottom tier the scene's decoration.
expect active Canvas/MainMenu/AnimationHolder/Cake/FirstCakeLayer/Ring false
expect active Canvas/MainMenu/AnimationHolder/Cake/SecondCakeLayer/Ring false
expect active Canvas/MainMenu/AnimationHolder/Cake/ThirdCakeLayer/Ring false
expect active Canvas/MainMenu/AnimationHolder/Cake/FiguresOnTop false
expect active Canvas/MainMenu/AnimationHolder/Cake/SecondCakeLayer/Decoration false
expect sprite @FirstCakeLayer/Decoration decoration00
# A part tapped goes on with the bounce, which the check above would have seen.
click @ButtonLayers
wait 0.5
click @Content/#2
expect bouncing @SecondCakeLayer true
click @ButtonFigures
wait 0.5
click @Content/#1
expect sprite @FiguresOnTop as @Content/#1/Thumbnail
expect pref CakeFigures 0
)"),
            "");
}

// The stand is stored (for the ceremony) but not put back: it shows its default on
// every visit, while the layer style comes back.
TEST_F(CakeMakerGameManagerTest, ALayerStyleOutlastsAMapVisitWhileTheStandShowsItsDefault) {
  // Position 1 is stored for both the layer and the stand, so the return visit tells them apart:
  // layer01 comes back, while base00 is shown although CakeBase still holds 1. On the map the
  // first tap on the cake maker leads to the video and the second, after the reward, enters the
  // scene.
  EXPECT_EQ(Play(R"(
load CakeMaker
frames 1
click @ButtonLayers
wait 0.5
expect children @Content 7
click @Content/#2
expect sprite @FirstCakeLayer as @Content/#2/Thumbnail
expect sprite @SecondCakeLayer layer01
expect sprite @ThirdCakeLayer layer01
expect pref CakeLayer 1
expect committed CakeLayer 1
click @ButtonBases
wait 0.5
click @Content/#2
expect sprite @CakeBase as @Content/#2/Thumbnail
expect committed CakeBase 1
click @ButtonFlowers
wait 0.5
drag @Content/#3 by -560 0 seconds 0.1
wait 1
click @Content/#5
expect sprite @Flowers flowers04
click @ButtonMap
wait_scene MapScene
wait 1
# The cake maker is locked on the map: a watched video opens it for this visit.
ad network
expect log Rewarded ad loaded
click @ButtonCakeMaker
ad reward
click @ButtonCakeMaker
wait_scene CakeMaker
frames 1
expect bouncing Canvas/MainMenu/AnimationHolder/Cake false
expect sprite @FirstCakeLayer layer01
expect sprite @SecondCakeLayer layer01
expect sprite @ThirdCakeLayer layer01
expect sprite @Flowers flowers04
expect sprite @CakeBase base00
expect pref CakeBase 1
# Home forgets every choice but the stand.
click @ButtonHome
wait_scene HomeScene
expect committed CakeLayer absent
expect committed CakeFlowers absent
expect committed CakeBase 1
)"),
            "");
}

// The key is set before the load, since the scene dresses the cake from it while starting.
// Position 0 and no choice are different states: child 1 stores 0 and shows ring00, child 0
// removes the key and hides the rings.
TEST_F(CakeMakerGameManagerTest, TheRingsFixedEntryPutsTheDefaultOnEveryTierAndForgetsTheChoice) {
  EXPECT_EQ(Play(R"(
set pref CakeRings 3
load CakeMaker
frames 1
expect sprite @FirstCakeLayer/Ring ring03
expect sprite @SecondCakeLayer/Ring ring03
expect sprite @ThirdCakeLayer/Ring ring03
click @ButtonRings
wait 0.5
click @Content/#1
# The tile shows the ring's close-up; the tiers show the ring itself.
expect sprite @Content/#1/Thumbnail art/cake/thumbnail/ring00.png
expect sprite @FirstCakeLayer/Ring ring00
expect sprite @SecondCakeLayer/Ring ring00
expect sprite @ThirdCakeLayer/Ring ring00
expect pref CakeRings 0
# The catalogue has no default ring: the fixed entry takes the rings off all three tiers.
click @Content/#0
expect log Nije podesen defaultCakeRing u CakeMakerData SO-u
expect pref CakeRings absent
expect committed CakeRings absent
expect active Canvas/MainMenu/AnimationHolder/Cake/FirstCakeLayer/Ring false
expect active Canvas/MainMenu/AnimationHolder/Cake/SecondCakeLayer/Ring false
expect active Canvas/MainMenu/AnimationHolder/Cake/ThirdCakeLayer/Ring false
)"),
            "");
}

// The second- and third-tier decoration rows store nothing and lock nothing; the
// decorations row dresses the top tier and stores its choice.
TEST_F(CakeMakerGameManagerTest, TierDecorationsOfTheirOwnRowsLastOnlyWhileTheSceneIsOpen) {
  // The third-tier row and the decorations row dress the same node, so CakeDecoration is checked
  // for absence after the first and before the second is used. The first reload then drops
  // decoration02 and decoration05, and the second keeps decoration01, stored as 1.
  EXPECT_EQ(Play(R"(
load CakeMaker
frames 1
click @Button2ndDecorations
wait 0.5
expect active @Content/#3/Lock false
expect active Canvas/MainMenu/AnimationHolder/CategoryItemsScroll/Viewport/Content/#6/Lock false
click @Content/#3
expect active @PopUpDialog false
expect sprite @Content/#3/Thumbnail art/cake/thumbnail/decoration02.png
expect sprite @SecondCakeLayer/Decoration decoration02
expect sprite @ThirdCakeLayer/Decoration decoration00
click @Button3rdDecorations
wait 0.5
drag @Content/#3 by -560 0 seconds 0.1
wait 1
click @Content/#6
expect sprite @ThirdCakeLayer/Decoration decoration05
expect pref CakeDecoration absent
expect committed CakeDecoration absent
load CakeMaker
frames 1
expect active Canvas/MainMenu/AnimationHolder/Cake/SecondCakeLayer/Decoration false
expect sprite @ThirdCakeLayer/Decoration decoration00
click @ButtonDecorations
wait 0.5
expect active @Content/#3/Lock true
click @Content/#2
expect sprite @ThirdCakeLayer/Decoration decoration01
expect committed CakeDecoration 1
load CakeMaker
frames 1
expect sprite @ThirdCakeLayer/Decoration decoration01
expect active Canvas/MainMenu/AnimationHolder/Cake/SecondCakeLayer/Decoration false
)"),
            "");
}

// Three categories are opened in one visit, so that anything left over from the previous one would
// show. Flowers must have seven children, the fixed entry and six items, and its child 0 must
// erase CakeFlowers while the toppings' stored 1 stays.
TEST_F(CakeMakerGameManagerTest, ASecondCategoryKeepsTheFixedEntryWithItsOwnDefault) {
  // The refused dialog gets 1.3 seconds to leave before the next tile is tapped. The row without a
  // key comes after two rows with one: if its fixed entry erased the toppings' key, the last check
  // on CakeToppings would fail.
  EXPECT_EQ(Play(R"(
load CakeMaker
frames 1
click @ButtonToppings
wait 0.5
click @Content/#3
wait 0.5
expect sprite @SecondCakeLayerTopping topping00
expect active @PopUpDialog true
click @ButtonNo
wait 1.3
click @Content/#2
expect pref CakeToppings 1
click @ButtonFlowers
wait 0.5
expect children @Content 7
expect sprite @Content/#1/Thumbnail flowers00
click @Content/#2
expect pref CakeFlowers 1
click @Content/#0
expect sprite @Flowers flowers00
expect pref CakeFlowers absent
expect pref CakeToppings 1
expect sprite @FirstCakeLayerTopping topping01
# A row without a key: its fixed entry hides the part (no default) and stores nothing.
click @Button2ndDecorations
wait 0.5
click @Content/#2
expect active @SecondCakeLayer/Decoration true
click @Content/#0
expect log Nije podesen defaultCake2stLayerDecorationSprite u CakeMakerData SO-u, gasim dekoraciju
expect active Canvas/MainMenu/AnimationHolder/Cake/SecondCakeLayer/Decoration false
expect pref CakeToppings 1
expect pref CakeFlowers absent
)"),
            "");
}

// Three attempts on one item fail in different ways: no ad network yet, a skipped video, and a
// network switched off. After each the lock remains and CakeLayer is still absent, so answering
// Yes is not enough to wear or store the part.
TEST_F(CakeMakerGameManagerTest, ALockedPartStaysLockedWithoutAWatchedVideo) {
  EXPECT_EQ(Play(R"(
load CakeMaker
frames 1
click @ButtonLayers
wait 0.5
expect active @Content/#3/Lock true
click @Content/#3
wait 0.5
expect active @PopUpDialog true
click @ButtonYes
expect log Not Rewarded
expect active @Content/#3/Lock true
expect sprite @FirstCakeLayer layer00
expect pref CakeLayer absent
ad network
expect log Rewarded ad loaded
wait 1.3
click @Content/#3
wait 0.5
click @ButtonYes
ad skip
wait 0.5
expect nolog rewarded the user
expect active @Content/#3/Lock true
expect pref CakeLayer absent
expect pref UnlockedLayers absent
ad disable
wait 1.3
click @Content/#3
wait 0.5
click @ButtonYes
expect log Rewarded Video is not available...
expect active @Content/#3/Lock true
expect pref CakeLayer absent
)"),
            "");
}

// The reward puts layer02 on the tiers, stores 2 and adds position 2 to the unlocked layers,
// between 1 and 3. Bases and toppings keep lists without 2, and child 6 of the layers stays
// locked, so one video opens one item of one category.
TEST_F(CakeMakerGameManagerTest, AnUnlockPaidForWithAVideoSurvivesARestart) {
  // "Not Rewarded" contains the text of the first log check, so the second check is needed to tell
  // a reward from a refusal.
  EXPECT_EQ(Play(R"(
ad network
expect log Rewarded ad loaded
load CakeMaker
frames 1
click @ButtonLayers
wait 0.5
click @Content/#3
wait 0.5
click @ButtonYes
ad reward
expect log Rewarded
expect nolog Not Rewarded
expect sprite @FirstCakeLayer layer02
expect sprite @ThirdCakeLayer layer02
expect active @Content/#3/Lock false
expect committed CakeLayer 2
expect committed UnlockedLayers "0,1,2,3,4,"
expect committed UnlockedBases "0,1,3,4,"
expect committed UnlockedToppings "0,1,3,4,"
restart
frames 1
load CakeMaker
frames 1
expect sprite @FirstCakeLayer layer02
click @ButtonLayers
wait 0.5
expect active @Content/#3/Lock false
expect active Canvas/MainMenu/AnimationHolder/CategoryItemsScroll/Viewport/Content/#6/Lock true
click @ButtonBases
wait 0.5
expect active @Content/#3/Lock true
)"),
            "");
}

// Next counts an ad occasion every time, the map (button or back key) too and says
// "ADs Showing" when the map count becomes even, home none.
TEST_F(CakeMakerGameManagerTest, EveryWayOutCountsItsAdOccasion) {
  // The map count starts at 1: the back key makes it 2, which is even and logs the message, and
  // the map button makes it 3, which does not. The transition after Next is still off at 0.3
  // seconds and on at 0.5. Home comes last, where an occasion of its own would raise the 3 to 4.
  EXPECT_EQ(Play(R"(
load CakeMaker
frames 1
expect mapcount 1
key escape
wait_scene MapScene
expect mapcount 2
expect occasions 1
expect log ADs Showing
load CakeMaker
frames 1
click @ButtonMap
wait_scene MapScene
expect mapcount 3
expect occasions 2
expect nolog ADs Showing
load CakeMaker
frames 1
click @ButtonNext
wait 0.3
expect active Canvas/Transition false
wait 0.2
expect active Canvas/Transition true
wait 0.8
expect occasions 3
load CakeMaker
frames 1
click @ButtonHome
wait_scene HomeScene
expect occasions 3
)"),
            "");
}

}  // namespace
}  // namespace wd::test
