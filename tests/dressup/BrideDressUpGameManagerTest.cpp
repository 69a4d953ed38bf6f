// The bride dress-up as the player meets it: the real scene "BrideDressUp" with its
// catalogue, played in-process by the script runner.
#include "dressup/BrideDressUpGameManager.h"

#include "SceneScriptCommands.h"

namespace wd::test {
namespace {

// Fixture that turns short scripts into full node paths before running them. An empty result from
// a run means that every step passed, which is why the tests compare with "".
class BrideDressUpGameManagerTest : public SceneScriptTest {
 protected:
  // `script` with "$F" standing for the figure's "AnimationHolder" and "$HEAD" for its
  // head; each load runs on to the scene's first frame, in which the bride is drawn.
  std::string Play(std::string script) {
    // The scene name is matched together with its line break, so just whole load lines get the
    // extra frame.
    Replace(script, "load BrideDressUp\n", "load BrideDressUp\nframes 1\n");
    // Must come before the "$F" step, because the text it inserts contains "$F" itself.
    Replace(script, "$HEAD", "$F/Legs/Body/Neck/Head");
    Replace(script, "$F", "Canvas/MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder");
    return Run(script, "bride_dressup.wds");
  }
  static void Replace(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text. The load replacement contains the very text it
    // looks for, so resuming at the same place would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
};

// The remove button is child 0, so item i sits at child i + 1: child 3 is dress02 and child 9 is
// the last dress. Nine dresses give 10 children and six pairs of shoes give 7, also after a second
// click or a change of category, so old nodes must go before new ones are added. Shoes show their
// left picture as thumbnail, hair its front one.
TEST_F(BrideDressUpGameManagerTest, ACategoryOpenedTwiceHoldsTheRemoveButtonAndOneNodePerItem) {
  EXPECT_EQ(Play(R"(
load BrideDressUp
expect children @Content 1
click @ButtonDress
click @ButtonDress
expect children @Content 10
expect active @Content/#1/Lock false
expect sprite @Content/#3/Thumbnail dress02
expect active @Content/#3/Lock true
expect active @Content/#9/Lock true
click @ButtonShoes
expect children @Content 7
expect sprite @Content/#2/Thumbnail shoes01_left
click @ButtonHair
expect children @Content 10
expect sprite @Content/#4/Thumbnail hair03_front
)"),
            "");
}

// Child 2 is position 1, so dress01 is worn and 1 is stored. Removing deletes the key instead of
// storing the default's position, which lets the default follow the chosen girl. Where the girl
// has no default, as with the bracelet, the node is switched off.
TEST_F(BrideDressUpGameManagerTest, AnItemIsWornAndStoredAndTheRemoveButtonPutsTheDefaultBack) {
  EXPECT_EQ(Play(R"(
load BrideDressUp
expect sprite @Dress dress00
click @ButtonDress
wait 0.5
click @Content/#2
expect sprite @Dress dress01
expect active @Dress/Particle true
expect pref BrideDress 1
click @Content/#0
expect sprite @Dress dress00
expect pref BrideDress absent
# Girl 0 has no bracelet: the remove button takes it off again.
click @ButtonBracelet
wait 0.5
expect active $F/Legs/Body/Bracelet false
click @Content/#2
expect active $F/Legs/Body/Bracelet true
expect pref BrideBracelet 1
click @Content/#0
expect active $F/Legs/Body/Bracelet false
expect pref BrideBracelet absent
)"),
            "");
}

// Two ways to get no reward: no ad is ready, or ads are disabled. They log different messages, but
// in both the dress, the lock and the preferences must stay as they were. The unlock key is absent
// too, so a failed request does not even write the current list.
TEST_F(BrideDressUpGameManagerTest, ALockedItemStaysLockedWithoutAReward) {
  EXPECT_EQ(Play(R"(
load BrideDressUp
click @ButtonDress
wait 0.5
click @Content/#3
expect active Canvas/PopUps/PopUpDialog true
expect text Canvas/PopUps/PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader Watch video ad?
expect text Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextHeader Watch video ad to unlock item?
# No network has an ad ready: the request ends at once without the reward.
wait 0.5
click @ButtonYes
expect log Not Rewarded
expect sprite @Dress dress00
expect active @Content/#3/Lock true
expect pref BrideDress absent
wait 1.5
ad disable
click @Content/#3
wait 0.5
click @ButtonYes
expect log Rewarded Video is not available...
expect nolog Not Rewarded
expect sprite @Dress dress00
expect pref BrideDress absent
expect pref GirlDressesUnlocked absent
)"),
            "");
}

// The shipped list unlocks 0, 1, 3, 4, 6 and 7. Earning position 2 adds it, so the stored text
// names every unlocked dress, configured ones included, and leaves out 5 and 8. Tapping the item
// again must wear it without a dialog. After the restart child 6, position 5, is still locked, so
// the reward opened one item and not the category.
TEST_F(BrideDressUpGameManagerTest, AnEarnedRewardWearsAndUnlocksTheItemForGood) {
  EXPECT_EQ(Play(R"(
ad network
expect log Rewarded ad loaded
load BrideDressUp
click @ButtonDress
wait 0.5
click @Content/#3
wait 0.5
click @ButtonYes
ad reward
expect log Rewarded
expect nolog Not Rewarded
expect sprite @Dress dress02
expect active @Content/#3/Lock false
expect pref BrideDress 2
expect pref GirlDressesUnlocked "0,1,2,3,4,6,7,"
wait 1.5
click @Content/#2
click @Content/#3
expect active Canvas/PopUps/PopUpDialog false
expect sprite @Dress dress02
# The unlock was saved with the choice: it survives a restart.
restart
frames 1
load BrideDressUp
expect sprite @Dress dress02
click @ButtonDress
wait 0.5
expect active @Content/#3/Lock false
expect active @Content/#6/Lock true
)"),
            "");
}

// The first tap picks position 2 and is declined; the second picks position 5 after the list is
// dragged to bring it into reach. The reward must go to the later one: the stored list gains 5 and
// still lacks 2. An item remembered from the declined dialog would unlock the wrong dress.
TEST_F(BrideDressUpGameManagerTest, YesAnswersTheLockedItemTappedLast) {
  EXPECT_EQ(Play(R"(
ad network
expect log Rewarded ad loaded
load BrideDressUp
click @ButtonDress
wait 0.5
click @Content/#3
wait 0.5
click @ButtonNo
wait 1.5
drag @Content/#3 by -520 0
wait 1
click @Content/#6
wait 0.5
click @ButtonYes
ad reward
expect sprite @Dress dress05
expect pref BrideDress 5
expect pref GirlDressesUnlocked "0,1,3,4,5,6,7,"
expect active @Content/#3/Lock true
expect active @Content/#6/Lock false
)"),
            "");
}

// Child 7 is hair 6, which has a front picture alone. The back node must be switched off, or the
// previous style's back hair would still hang behind the new front, and switched on again for hair
// 7. The front's particle stays off for hair 6.
TEST_F(BrideDressUpGameManagerTest, AHairstyleWithoutABackLayerHidesTheBackHair) {
  EXPECT_EQ(Play(R"(
load BrideDressUp
expect active $F/BackHair1 true
click @ButtonHair
wait 0.5
drag @Content/#3 by -520 0
wait 1
click @Content/#7
expect sprite $HEAD/HairFront hair06_front
expect active $F/BackHair1 false
expect active $HEAD/HairFront/Particle false
expect pref BrideHair 6
click @Content/#8
expect active $F/BackHair1 true
expect sprite $F/BackHair1 hair07_back
expect pref BrideHair 7
)"),
            "");
}

// A pair is stored as a single position but fills two nodes. Shoes have a separate picture for
// each side, while both earrings share one. Changing one node and forgetting the other, or its
// particle, fails here.
TEST_F(BrideDressUpGameManagerTest, ShoesAndEarringsChangeAndSparkleOnBothSides) {
  EXPECT_EQ(Play(R"(
load BrideDressUp
click @ButtonShoes
wait 0.5
click @Content/#2
expect sprite $F/Legs/ShoesHolder/ShoeLeft shoes01_left
expect sprite $F/Legs/ShoesHolder/ShoeRight shoes01_right
expect active $F/Legs/ShoesHolder/ShoeLeft/Particle true
expect active $F/Legs/ShoesHolder/ShoeRight/Particle true
click @ButtonEarrings
wait 0.5
click @Content/#2
expect sprite $HEAD/EarringLeft earrings01
expect sprite $HEAD/EarringRight earrings01
expect active $HEAD/EarringLeft/Particle true
expect active $HEAD/EarringRight/Particle true
expect pref BrideShoes 1
expect pref BrideEarrings 1
)"),
            "");
}

// Locks guard the tap, not the stored choice: dress 5 and tiara 5 are locked in the shipped
// catalogue and still shown. Restoring is silent, so the dress particle stays off. Make-up files
// that were never written, such as the right eye shadow, leave the blank picture in place, which
// tells them apart from the undecodable left brow. The single eyeball file reaches both eyes.
TEST_F(BrideDressUpGameManagerTest, TheNextVisitShowsTheSavedChoicesAndMakeUp) {
  EXPECT_EQ(Play(R"(
set pref SelectedGirl 2
set pref BrideDress 5
set pref BrideHair 3
set pref BrideShoes 4
set pref BrideNecklace 1
set pref BrideEarrings 2
set pref BrideBracelet 3
set pref BrideTiara 5
set pref BrideBouquet 2
set pref BrideVeil 4
write png LipStick.png 90 44 200 20 60
write png EyeBrowRight.png 84 30 90 50 20
write garbage EyeBrowLeft.png
write png EyeLashLeft.png 96 72 10 10 10
write png EyeLashRight.png 96 72 20 20 20
write png EyeShadowLeft.png 96 72 150 100 200
write png EyeLinerRight.png 96 72 30 30 30
write png Blush.png 220 64 250 150 160
write png EyeBall.png 40 44 40 130 70
load BrideDressUp
# Girl 2, dressed as stored, the locked dress 5 and tiara 5 included.
expect sprite $F/Legs girl02_legs
expect sprite $F/Legs/Body girl02_torso
expect sprite $HEAD girl02_face
expect sprite $HEAD/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeOutlineLeft girl02_eye
expect sprite @Dress dress05
expect sprite $HEAD/HairFront hair03_front
expect active $F/BackHair1 false
expect sprite $F/Legs/ShoesHolder/ShoeLeft shoes04_left
expect sprite $F/Legs/ShoesHolder/ShoeRight shoes04_right
expect sprite $F/Legs/Body/Necklace necklace01
expect sprite $HEAD/EarringLeft earrings02
expect sprite $HEAD/EarringRight earrings02
expect sprite $F/Legs/Body/Bracelet bracelet03
expect sprite $HEAD/Tiara tiara05
expect sprite $F/Legs/Body/Bouquet bouquet02
expect sprite $F/Veil veil04
expect active $F/Legs/Body/Dress/Particle false
# The make-up: each file on its own node; a file that does not decode leaves the girl's own brow.
expect texture $HEAD/MouthHolder/MouthClosedHappyLipStick /LipStick.png
expect texture $HEAD/EyeBrowRight /EyeBrowRight.png
expect texture $HEAD/EyeBrowLeft girl02_eyebrow.png
expect log /EyeBrowLeft.png cannot be shown
expect texture $HEAD/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeLashesAndLiner/EyeLash /EyeLashLeft.png
expect texture $HEAD/EyesHolder/EyeHolderRight/EyeLashesAndLiner/EyeLash /EyeLashRight.png
expect texture $HEAD/EyesHolder/EyeHolderLeft/EyeShadow /EyeShadowLeft.png
expect texture $HEAD/EyesHolder/EyeHolderRight/EyeShadow blank_eye.png
expect texture $HEAD/EyesHolder/EyeHolderRight/EyeLashesAndLiner/Eyeliner /EyeLinerRight.png
expect texture $HEAD/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeLashesAndLiner/Eyeliner blank_eye.png
expect texture $HEAD/BlushHolder/Blush /Blush.png
expect texture $HEAD/BlushHolder/BlushSparkles blank_blush.png
expect sprite $HEAD/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeOutlineLeft/EyeBall EyeBall
expect sprite $HEAD/EyesHolder/EyeHolderRight/EyeOpenRight/EyeOutlineRight/EyeBall EyeBall
)"),
            "");
}

// With no stored choices and no make-up files, everything comes from the girl's own entry. One
// eyebrow picture serves both sides. Girl 3 has no default veil, so that node is off instead of
// keeping another girl's veil. The eyeball is girl00_eyeball even for her.
TEST_F(BrideDressUpGameManagerTest, AFirstVisitShowsTheGirlsOwnLook) {
  EXPECT_EQ(Play(R"(
set pref SelectedGirl 3
load BrideDressUp
expect sprite $HEAD girl03_face
expect texture $HEAD/MouthHolder/MouthClosedHappyLipStick girl03_mouth.png
expect texture $HEAD/EyeBrowLeft girl03_eyebrow.png
expect texture $HEAD/EyeBrowRight girl03_eyebrow.png
expect sprite @Dress dress04
expect active $F/Veil false
expect sprite $HEAD/HairFront hair04_front
expect sprite $HEAD/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeOutlineLeft/EyeBall girl00_eyeball
)"),
            "");
}

// There are six girls and nine dresses, so 9 and 40 lie past the end and -1 before the start. The
// text "five" is no number and is reported as -1. Each bad value is logged and replaced on its
// own, here by girl 0 and her defaults, so one broken entry does not spoil the rest.
TEST_F(BrideDressUpGameManagerTest, StoredPositionsOutsideTheirListsShowTheDefault) {
  EXPECT_EQ(Play(R"(
set pref SelectedGirl 9
set pref BrideDress 40
set pref BrideHair -1
set pref BrideVeil five
load BrideDressUp
expect log "SelectedGirl" holds 9
expect log "BrideDress" holds 40
expect log "BrideHair" holds -1
expect log "BrideVeil" holds -1
expect sprite $HEAD girl00_face
expect sprite @Dress dress00
expect sprite $HEAD/HairFront hair00_front
expect sprite $F/Veil veil00
)"),
            "");
}

// Both counters run on through four visits. The map button and the escape key each raise the map
// count and the occasions, to 2 and 1, then to 3 and 2. The next button raises just the occasions,
// to 3, and home raises neither. The advertising message appears at occasions 1 and 3 but not at
// 2. The stored dress survives the trips to the map, while home deletes it before the scene
// changes.
TEST_F(BrideDressUpGameManagerTest, LeavingForTheMapCountsAnOccasionEveryTime) {
  EXPECT_EQ(Play(R"(
set pref BrideDress 3
load BrideDressUp
expect mapcount 1
click @ButtonMap
wait_scene MapScene
expect mapcount 2
expect occasions 1
expect log SHow Intertial
load BrideDressUp
key escape
wait_scene MapScene
expect mapcount 3
expect occasions 2
expect nolog SHow Intertial
expect pref BrideDress 3
load BrideDressUp
click @ButtonNext
wait_scene GroomChoose
expect occasions 3
expect mapcount 3
expect log SHow Intertial
load BrideDressUp
click @ButtonHome
expect pref BrideDress absent
wait_scene HomeScene
expect occasions 3
expect mapcount 3
)"),
            "");
}

}  // namespace
}  // namespace wd::test
