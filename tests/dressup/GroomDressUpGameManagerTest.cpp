// The groom dress-up as the player meets it: the real scene "GroomDressUp" with its
// catalogue, played in-process by the script runner, with a fake ad network plugged
// in where a test needs one.
#include "dressup/GroomDressUpGameManager.h"

#include "SceneScriptCommands.h"
#include "platform/core/Scene.h"
#include "platform/scene/BoundCall.h"

namespace wd::test {
namespace {

// Adds a script command that calls a reward operation directly, so a test can reach it without
// clicking an item and answering the dialog.
class GroomDressUpGameManagerTest : public SceneScriptTest {
 protected:
  // Runs every script of this suite under the same script name and returns the runner's text,
  // which each test compares with what it expects.
  std::string Play(const std::string& script) { return Run(script, "groom_dressup.wds"); }

  // `reward OPERATION N`: the scene controller's named reward operation for item N,
  // as a Yes of the unlock dialog calls it.
  void AddCommands(ScriptRunner& runner) override {
    runner.AddCommand("reward", [](ScriptRunner& r, const ScriptCommand& c) {
      // The operation is resolved against this node, so the command works only once a scene with a
      // Canvas root is loaded; before that it ends in the usage error.
      Node* canvas = Scene::Root("Canvas");
      // Argument 1 is the second one, after the operation's name. A value that is not a number
      // leaves this empty and is refused below.
      const auto position = c.Int(1);
      if (!canvas || c.argCount() != 2 || !position) return r.Usage(c, "reward OPERATION N in GroomDressUp");
      BoundCall call;
      std::string error;
      // For example, "reward TiesCategoryRewarded 2" becomes
      // ".:GroomDressUpGameManager.TiesCategoryRewarded(2)".
      const std::string text = ".:GroomDressUpGameManager." + c.arg(0).text + "(" + std::to_string(*position) + ")";
      // A misspelt operation stops the script with the resolver's message instead of passing
      // unnoticed.
      if (!BoundCall::Resolve(text, *canvas, call, &error)) return r.Error(c, error);
      // The script moves on right after the call. When an ad is playing, the outcome arrives only
      // with a later "ad reward" line, so item checks belong after that line.
      call.Invoke();
      return ScriptRunner::Step::Next;
    });
  }
};

TEST_F(GroomDressUpGameManagerTest, EveryVisitStartsFromTheChosenGroomsDefaultLook) {
  // The stored outfit uses item 2 everywhere while the defaults checked here are item 01, so a
  // leftover choice would show as a wrong sprite. The keys must also be gone from the committed
  // store, not just hidden for this visit. Groom 9 lies outside the catalogue's four grooms, 0 to
  // 3, and falls back to groom 0.
  EXPECT_EQ(Play(R"(
set pref SelectedGroom 1
set pref GroomJacket 2
set pref GroomPants 2
set pref GroomShirt 2
set pref GroomTie 2
set pref GroomBowTie 2
set pref GroomFlower 2
set pref GroomShoes 2
load GroomDressUp
frames 1
expect committed GroomJacket absent
expect committed GroomPants absent
expect committed GroomShirt absent
expect committed GroomTie absent
expect committed GroomBowTie absent
expect committed GroomFlower absent
expect committed GroomShoes absent
expect sprite @Groom/Head groom01_head
expect sprite @Groom/LeftHand groom01_left_hand
expect sprite @Groom/RightHand groom01_right_hand
expect sprite @Groom/Jacket jacket01
expect sprite @Groom/Pants pants01
expect sprite @Groom/Shoes shoes01
# Groom 1 has a default tie and no bow tie; groom 0 a bow tie and no tie.
expect active @Groom/Tie true
expect sprite @Groom/Tie tie01
expect active Canvas/MainMenu/AnimationHolder/Groom/BowTie false
set pref SelectedGroom 0
load GroomDressUp
frames 1
expect active Canvas/MainMenu/AnimationHolder/Groom/Tie false
expect sprite @Groom/BowTie bowtie01
expect sprite @Groom/Head groom00_head
# A stored groom outside the list: logged, and the catalogue's groom shown.
set pref SelectedGroom 9
load GroomDressUp
frames 1
expect log "SelectedGroom" holds 9
expect sprite @Groom/Head groom00_head
)"),
            "");
}

TEST_F(GroomDressUpGameManagerTest, ATieAndABowTieExcludeEachOtherAndKeepBothKeys) {
  // Row positions map to items by offset: child 0 is the remove button, children 1 to 6 are ties 0
  // to 5, and 7 to 12 are bow ties 0 to 5. Child 10 is therefore bow tie 10 - 7 = 3, and child 1
  // is tie 0. Putting on the tie hides the bow tie but leaves GroomBowTie at 3; only the remove
  // button clears both keys.
  EXPECT_EQ(Play(R"(
set pref SelectedGroom 1
load GroomDressUp
frames 1
click @ButtonTies
wait 0.5
# One remove button, the six ties, then the six bow ties.
expect children @Content 13
expect sprite @Content/#1/Thumbnail tie00
expect sprite @Content/#7/Thumbnail bowtie00
# The list flicked to its end shows the last bow ties.
drag @Content/#3 by -560 0 seconds 0.1
wait 1
click @Content/#10
expect active @Groom/BowTie true
expect sprite @Groom/BowTie bowtie03
expect active Canvas/MainMenu/AnimationHolder/Groom/Tie false
expect pref GroomBowTie 3
expect committed GroomBowTie 3
drag @Content/#9 by 560 0 seconds 0.1
wait 1
click @Content/#1
expect sprite @Groom/Tie tie00
expect active Canvas/MainMenu/AnimationHolder/Groom/BowTie false
expect pref GroomTie 0
expect pref GroomBowTie 3
# The remove button forgets both and brings back the groom's default tie.
click @Content/#0
expect pref GroomTie absent
expect pref GroomBowTie absent
expect committed GroomBowTie absent
expect sprite @Groom/Tie tie01
expect active Canvas/MainMenu/AnimationHolder/Groom/BowTie false
expect active @Groom/Tie/Particle true
)"),
            "");
}

TEST_F(GroomDressUpGameManagerTest, AnUnlockPaidForWithAVideoSurvivesARestart) {
  // Child 3 is tie 2, which the catalogue locks. Its choice is stored only after the reward, and
  // the committed list grows from "0,1,3,4," to "0,1,2,3,4,". The bow tie list is committed in the
  // same save although nothing in it changed. Child 12 is bow tie 5. After the restart the flags
  // must come from storage; children 6 and 9, tie 5 and bow tie 2, were never paid for and stay
  // locked.
  EXPECT_EQ(Play(R"(
ad network
expect log Rewarded ad loaded
load GroomDressUp
frames 1
click @ButtonTies
wait 0.5
expect active @Content/#3/Lock true
click @Content/#3
wait 0.5
expect active @PopUpDialog true
expect pref GroomTie absent
click @ButtonYes
ad reward
expect log Rewarded
expect nolog Not Rewarded
expect sprite @Groom/Tie tie02
expect active @Content/#3/Lock false
expect pref GroomTie 2
expect committed GroomTie 2
expect committed GroomTiesUnlocked "0,1,2,3,4,"
expect committed GroomBowtiesUnlocked "0,1,3,4,"
# A locked bow tie is stored under its own key, with its position among the bow ties.
wait 1.3
drag @Content/#3 by -560 0 seconds 0.1
wait 1
click @Content/#12
wait 0.5
click @ButtonYes
ad reward
expect pref GroomBowTie 5
expect pref GroomTie 2
expect committed GroomBowtiesUnlocked "0,1,3,4,5,"
# The next run shows both unlocked; the other locked items stay locked.
restart
frames 1
load GroomDressUp
frames 1
click @ButtonTies
wait 0.5
expect active @Content/#3/Lock false
expect active @Content/#12/Lock false
expect active @Content/#6/Lock true
expect active @Content/#9/Lock true
)"),
            "");
}

TEST_F(GroomDressUpGameManagerTest, ALockedItemStaysLockedWithoutAReward) {
  // Covers two ways to get no reward: a request with no ad network plugged in, and ads switched
  // off. Each ends in its own log line. Neither may store the jacket as chosen, and the absent
  // GroomJacketsUnlocked shows that no unlock list was saved either.
  EXPECT_EQ(Play(R"(
load GroomDressUp
frames 1
click @ButtonJackets
wait 0.5
click @Content/#3
wait 0.5
click @ButtonYes
expect log Not Rewarded
expect active @Content/#3/Lock true
expect pref GroomJacket absent
ad disable
wait 1.3
click @Content/#3
wait 0.5
click @ButtonYes
expect log Rewarded Video is not available...
expect pref GroomJacket absent
expect pref GroomJacketsUnlocked absent
)"),
            "");
}

// The two lists of the ties category reward through one row: each under its own key,
// each taking the other off, and neither without an earned reward.
TEST_F(GroomDressUpGameManagerTest, TheTiesRowRewardsEachListOnlyWhenTheVideoWasWatched) {
  // The numbers are positions within each list, not row positions as in the clicking tests: 5 is
  // the last bow tie and 2 the third tie. The failed request must leave groom 1 in the default
  // tie01. After the first reward only the bow tie list has gained an entry; the tie list still
  // reads "0,1,3,4," until its own video is watched. GroomBowTie stays 5 even when the tie
  // replaces it on screen.
  EXPECT_EQ(Play(R"(
set pref SelectedGroom 1
load GroomDressUp
frames 1
# No ad is ready: the request ends at once without the reward.
reward BowTiesCategoryRewarded 5
expect log Not Rewarded
expect pref GroomBowTie absent
expect sprite @Groom/Tie tie01
expect active Canvas/MainMenu/AnimationHolder/Groom/BowTie false
ad network
expect log Rewarded ad loaded
reward BowTiesCategoryRewarded 5
ad reward
expect pref GroomBowTie 5
expect sprite @Groom/BowTie bowtie05
expect active Canvas/MainMenu/AnimationHolder/Groom/Tie false
expect committed GroomBowtiesUnlocked "0,1,3,4,5,"
expect committed GroomTiesUnlocked "0,1,3,4,"
# The next video is loaded after the first one closed.
wait 1
reward TiesCategoryRewarded 2
ad reward
expect pref GroomTie 2
expect pref GroomBowTie 5
expect sprite @Groom/Tie tie02
expect active Canvas/MainMenu/AnimationHolder/Groom/BowTie false
expect committed GroomTiesUnlocked "0,1,2,3,4,"
)"),
            "");
}

// Leaving for the map runs the ad count step only when the shared count becomes
// even (it starts at 1); the next scene always counts; home never does.
TEST_F(GroomDressUpGameManagerTest, TheMapCountsAnAdOccasionEverySecondTime) {
  // The first exit raises the count from 1 to 2, which is even, so one occasion is counted. The
  // escape key leaves for the map as the button does and raises it to 3, which is odd, so
  // occasions stay at 1. Next adds one without that condition, giving 2, and home leaves it at 2.
  // Going home also drops the tie chosen just before.
  EXPECT_EQ(Play(R"(
load GroomDressUp
frames 1
expect mapcount 1
click @ButtonMap
wait_scene MapScene
expect mapcount 2
expect occasions 1
expect log SHow Intertial
load GroomDressUp
frames 1
key escape
wait_scene MapScene
expect mapcount 3
expect occasions 1
expect nolog SHow Intertial
load GroomDressUp
frames 1
click @ButtonNext
wait 1.2
expect occasions 2
expect log SHow Intertial
load GroomDressUp
frames 1
click @ButtonTies
wait 0.5
click @Content/#1
expect pref GroomTie 0
click @ButtonHome
wait_scene HomeScene
expect occasions 2
expect pref GroomTie absent
)"),
            "");
}

}  // namespace
}  // namespace wd::test
