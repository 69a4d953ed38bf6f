// The wedding ceremony as the player meets it: the real scene "WeddingDay" with its
// catalogues, played in-process by the script runner. Cases the real catalogues
// cannot show (a groom with both default neckwears, a girl without a default
// hairstyle, empty lists, two or no backgrounds) build the scene again from a
// changed copy of a catalogue.
#include "ceremony/WeddingCeremonyGameManager.h"

#include <functional>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "SceneScriptCommands.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Image.h"

namespace wd::test {
namespace {

using M = WeddingCeremonyGameManager;

// Looked up afresh at each call, because a load replaces the scene and its controller. Null when
// there is no Canvas or it carries no such component, as in another scene.
M* Ceremony() {
  Node* canvas = Scene::Root("Canvas");
  return canvas ? canvas->GetComponent<M>() : nullptr;
}

// The changes `rebuild NAME` makes to the controller before it builds the scene again.
const std::map<std::string, std::function<void(M&)>>& Changes() {
  // Built once and returned by reference: the rebuild command compares an iterator from one call
  // with the end() of another, which is valid only for the same map.
  static const std::map<std::string, std::function<void(M&)>> changes = {
      {"groom-with-both-neckwears",
       [](M& m) {
         // The catalogue is copied, changed and swapped in, so the loaded one stays as it was for
         // whoever else holds it.
         auto groom = std::make_shared<GroomDressUpData>(*m.groomData);
         // The first groom already has a default bow tie, so giving him a tie as well makes the
         // two defaults compete.
         groom->characters[0].defaultTie = groom->ties[2].sprite;
         m.groomData = groom;
       }},
      {"girl-without-hair",
       [](M& m) {
         // The change must stay in the copy: a later step of the same test loads the scene again
         // and expects this girl's default hair back.
         auto bride = std::make_shared<BrideDressUpData>(*m.brideData);
         bride->characters[0].defaultHair.reset();
         m.brideData = bride;
       }},
      {"empty-lists",
       [](M& m) {
         // With no items in a list even position 0 lies outside it, so a stored 0 has to fall back
         // to the default.
         auto bride = std::make_shared<BrideDressUpData>(*m.brideData);
         bride->dresses.clear();
         bride->hairs.clear();
         m.brideData = bride;
         auto groom = std::make_shared<GroomDressUpData>(*m.groomData);
         groom->bowties.clear();
         m.groomData = groom;
         auto cake = std::make_shared<CakeMakerData>(*m.cakeData);
         cake->cakeBases.clear();
         m.cakeData = cake;
       }},
      {"two-backgrounds", [](M& m) { m.backgrounds.resize(2); }},
      {"no-backgrounds", [](M& m) { m.backgrounds.clear(); }},
  };
  return changes;
}

// Scripts go through Play, which writes out the short node names and returns the failure text,
// empty on success. The added commands work on the scene loaded at that moment, while the
// remembered drawing lives in the fixture and so outlasts a load.
class WeddingCeremonyTest : public SceneScriptTest {
 protected:
  // Taken by value because the marks are replaced in place: "$C/Ribbon" becomes
  // "Canvas/MainMenu/AnimationHolder/Cake/Ribbon". The search resumes where the path was put in
  // and still ends, as no path contains a mark.
  std::string Play(std::string script) {
    // $B, $G and $C stand for the bride's, the groom's and the cake's nodes.
    for (const auto& [from, to] : {std::pair{"$B", "Canvas/MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder"},
                                   std::pair{"$G", "Canvas/MainMenu/AnimationHolder/Groom"},
                                   std::pair{"$C", "Canvas/MainMenu/AnimationHolder/Cake"}})
      for (std::size_t at = script.find(from); at != std::string::npos; at = script.find(from, at))
        script.replace(at, 2, to);
    return Run(script, "wedding_day.wds");
  }

  // The pictures shown below a node, in the order they are drawn (tree order: the
  // cake holds no sorting override).
  static std::string Drawing(const Node& root) {
    std::string shown;
    std::function<void(const Node&)> visit = [&](const Node& n) {
      // A hidden node ends the walk for its whole subtree, so the node's own flag is enough below
      // the root. Whether something above the root is hidden is not looked at.
      if (!n.activeSelf()) return;
      // A node's own picture is noted before those of its children, so the text holds the drawing
      // order as well as the names. An image without a sprite adds nothing.
      if (const Image* image = n.GetComponent<Image>(); image && image->sprite) shown += image->sprite->name + " ";
      for (int i = 0; i < n.childCount(); ++i) visit(*n.child(i));
    };
    visit(root);
    return shown;
  }

  // `remember drawing PATH`: the pictures below the node in drawing order, for
  // `expect drawing PATH as remembered` in another scene.
  // `rebuild NAME`: the scene built again after the change NAME of Changes().
  // `expect position PATH X Y`: the node's world position, within a unit.
  void AddCommands(ScriptRunner& runner) override {
    runner.AddCommand("rebuild", [](ScriptRunner& r, const ScriptCommand& c) {
      M* ceremony = Ceremony();
      // A wrong number of arguments gives the same end() as an unknown name, so the next line
      // reports both.
      const auto change = c.argCount() == 1 ? Changes().find(c.arg(0).text) : Changes().end();
      if (!ceremony || change == Changes().end()) return r.Usage(c, "rebuild NAME in WeddingDay");
      // The change has to come before Start, which builds from the controller's catalogues and
      // backgrounds. The scene itself is not loaded again, so a script loads WeddingDay first.
      change->second(*ceremony);
      ceremony->Start();
      return ScriptRunner::Step::Next;
    });
    runner.AddCommand("remember drawing", [this](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = c.argCount() == 1 ? Scene::FindPath(c.arg(0).text) : nullptr;
      if (!node) return r.Usage(c, "remember drawing PATH");
      remembered_ = Drawing(*node);
      return ScriptRunner::Step::Next;
    });
    runner.AddCommand("expect drawing", [this](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = c.argCount() == 3 ? Scene::FindPath(c.arg(0).text) : nullptr;
      if (!node) return r.Usage(c, "expect drawing PATH as remembered");
      const std::string drawn = Drawing(*node);
      // The texts must match exactly: the same pictures in another order fail.
      return drawn == remembered_ ? ScriptRunner::Step::Next : r.Fail(c, remembered_, drawn);
    });
    runner.AddCommand("expect position", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = c.argCount() == 3 ? Scene::FindPath(c.arg(0).text) : nullptr;
      const auto x = c.Number(1), y = c.Number(2);
      if (!node || !x || !y) return r.Usage(c, "expect position PATH X Y");
      const Vec3 at = node->position();
      // Strictly less than one unit on each axis, which leaves room for a figure still easing
      // towards its goal: 789.5 passes for 790, 789 does not.
      if (std::abs(at.x - *x) < 1 && std::abs(at.y - *y) < 1) return ScriptRunner::Step::Next;
      return r.Fail(c, "position " + c.arg(1).text + " " + c.arg(2).text,
                    std::to_string(at.x) + " " + std::to_string(at.y));
    });
  }

  // One drawing at a time: remembering again replaces it.
  std::string remembered_;
};

// Girl 1 and groom 1 differ from the figures shown without a selection, so the selection is tested
// along with the defaults. The last check demands that parts without a default are hidden without
// a report from the controller.
TEST_F(WeddingCeremonyTest, WithoutAnyKeyEveryoneWearsTheirDefaultsAndPartsWithoutOneAreHidden) {
  EXPECT_EQ(Play(R"(
set pref SelectedGirl 1
set pref SelectedGroom 1
load WeddingDay
frames 1
expect sprite $B/Legs girl01_legs
expect sprite $B/Legs/Body/Neck/Head girl01_face
expect texture $B/Legs/Body/Neck/Head/MouthHolder/MouthClosedHappyLipStick girl01_mouth.png
expect texture $B/Legs/Body/Neck/Head/EyeBrowLeft girl01_eyebrow.png
expect texture $B/Legs/Body/Neck/Head/EyeBrowRight girl01_eyebrow.png
expect sprite $B/Legs/Body/Dress dress01
expect sprite $B/Legs/Body/Bracelet bracelet01
expect active $B/Legs/Body/Bracelet true
expect sprite $B/Legs/Body/Neck/Head/HairFront hair07_front
expect sprite $B/BackHair1 hair07_back
expect sprite $B/Legs/Body/Neck/Head/EarringRight earrings01
expect sprite $B/Legs/ShoesHolder/ShoeRight shoes01_right
# Girl 1 has no default tiara.
expect active $B/Legs/Body/Neck/Head/Tiara false
expect sprite $G/Head groom01_head
expect sprite $G/Jacket jacket01
expect sprite $G/Tie tie01
expect active $G/BowTie false
expect sprite $G/Shoes shoes01
expect sprite $C/CakeBase base00
expect sprite $C/ThirdCakeLayer layer00
expect sprite $C/SecondCakeLayer/SecondCakeLayerTopping topping00
expect sprite $C/Ribbon ribbon00
expect sprite $C/Flowers flowers00
# The cake catalogue has no default rings or figures.
expect active $C/FirstCakeLayer/Ring false
expect active $C/FiguresOnTop false
expect nolog WeddingCeremonyGameManager
)"),
            "");
}

// Positions count from 0, so BrideDress 4 gives dress04, and one CakeLayer dresses all three
// tiers. Saved make-up replaces just the parts that have a file: the lips and lashes come from the
// written pictures, while the eyebrows, with none, stay those of girl 0.
TEST_F(WeddingCeremonyTest, StoredChoicesWinOverTheDefaultsAndTheSavedMakeUpIsShown) {
  EXPECT_EQ(Play(R"(
set pref BrideDress 4
set pref BrideHair 1
set pref BrideShoes 2
set pref BrideEarrings 3
set pref GroomJacket 2
set pref GroomShoes 3
set pref CakeLayer 2
set pref CakeRings 1
set pref CakeFigures 0
set pref CakeDecoration 3
write png /LipStick.png 90 44 200 30 90
write png /EyeLashRight.png 96 72 20 20 20
write png /EyeBall.png 40 44 40 120 200
load WeddingDay
frames 1
expect sprite $B/Legs/Body/Dress dress04
# Hairstyle 1 has no back layer: the back hair stays as the scene has it, off.
expect sprite $B/Legs/Body/Neck/Head/HairFront hair01_front
expect active $B/BackHair1 false
expect sprite $B/Legs/ShoesHolder/ShoeLeft shoes02_left
expect sprite $B/Legs/ShoesHolder/ShoeRight shoes02_right
expect sprite $B/Legs/Body/Neck/Head/EarringLeft earrings03
expect sprite $B/Legs/Body/Neck/Head/EarringRight earrings03
expect texture $B/Legs/Body/Neck/Head/MouthHolder/MouthClosedHappyLipStick /LipStick.png
expect texture $B/Legs/Body/Neck/Head/EyesHolder/EyeHolderRight/EyeLashesAndLiner/EyeLash /EyeLashRight.png
expect texture $B/Legs/Body/Neck/Head/EyeBrowLeft girl00_eyebrow.png
expect sprite $G/Jacket jacket02
expect sprite $G/Shoes shoes03
expect sprite $C/FirstCakeLayer layer02
expect sprite $C/SecondCakeLayer layer02
expect sprite $C/ThirdCakeLayer layer02
expect sprite $C/SecondCakeLayer/Ring ring01
expect sprite $C/FiguresOnTop figures00
expect sprite $C/ThirdCakeLayer/Decoration decoration03
)"),
            "");
}

// Each step sets the winner against a rival. Groom 1 has a default tie, yet the stored bow tie
// shows although a tie is stored too. Groom 0 has a default bow tie, yet the stored tie 3 beats
// it. With no key left and both defaults present, the bow tie wins again.
TEST_F(WeddingCeremonyTest, AStoredBowTieWinsThenAStoredTieThenADefaultBowTie) {
  EXPECT_EQ(Play(R"(
set pref SelectedGroom 1
set pref GroomTie 3
set pref GroomBowTie 2
load WeddingDay
frames 1
expect active $G/Tie false
expect sprite $G/BowTie bowtie02
set pref SelectedGroom 0
delete pref GroomBowTie
load WeddingDay
frames 1
expect sprite $G/Tie tie03
expect active $G/BowTie false
delete pref GroomTie
load WeddingDay
frames 1
rebuild groom-with-both-neckwears
expect active $G/Tie false
expect sprite $G/BowTie bowtie01
)"),
            "");
}

// The keys are set before either scene loads, so both dress the cake from the same choices.
// CakeBase is left out on purpose: the cake maker shows its default stand whatever is stored,
// while the ceremony follows the key, so a stored stand could make the drawings differ.
TEST_F(WeddingCeremonyTest, TheCakeIsDrawnAsTheCakeMakerDrewIt) {
  // Figures and roses both on top: the roses stand in front of the figures' feet.
  EXPECT_EQ(Play(R"(
set pref CakeFigures 1
set pref CakeRings 2
set pref CakeRibbon 1
load CakeMaker
frames 1
remember drawing Canvas/MainMenu/AnimationHolder/Cake
load WeddingDay
frames 1
expect drawing $C as remembered
)"),
            "");
}

// Covers a position far too high, a negative one, one of 6 that is already past its list, and a
// text where a number belongs, which is reported as -1. Each falls back to the figure's default,
// or hides the part if there is none, as with the tiara and the figures on top.
TEST_F(WeddingCeremonyTest, StoredPositionsOutsideTheirListsCountAsNoChoice) {
  EXPECT_EQ(Play(R"(
set pref SelectedGirl 1
set pref BrideDress 99
set pref BrideTiara -1
set pref BrideHair 40
set pref BrideShoes 6
set pref GroomBowTie 6
set pref GroomPants "two"
set pref CakeFigures 6
set pref CakeBase 17
load WeddingDay
frames 1
expect log "BrideDress" holds 99, which is not one of its 9 items
expect log "GroomPants" holds -1
expect log "CakeBase" holds 17
expect sprite $B/Legs/Body/Dress dress01
expect active $B/Legs/Body/Neck/Head/Tiara false
expect sprite $B/Legs/Body/Neck/Head/HairFront hair07_front
expect sprite $B/Legs/ShoesHolder/ShoeLeft shoes01_left
expect sprite $G/BowTie bowtie01
expect sprite $G/Pants pants00
expect active $C/FiguresOnTop false
expect sprite $C/CakeBase base00
)"),
            "");
}

// Three cases, each on a fresh load: a stored hairstyle needs no default, neither key nor default
// hides front and back hair, and a stored 0 in an empty list falls back to the default.
TEST_F(WeddingCeremonyTest, AGirlWithoutADefaultHairstyleAndEmptyListsNeverFail) {
  EXPECT_EQ(Play(R"(
set pref BrideHair 0
load WeddingDay
frames 1
rebuild girl-without-hair
expect sprite $B/Legs/Body/Neck/Head/HairFront hair00_front
delete pref BrideHair
load WeddingDay
frames 1
rebuild girl-without-hair
expect active $B/Legs/Body/Neck/Head/HairFront false
expect active $B/BackHair1 false
set pref BrideDress 0
set pref BrideHair 0
set pref GroomBowTie 0
set pref CakeBase 0
load WeddingDay
frames 1
rebuild empty-lists
expect log "BrideDress" holds 0, which is not one of its 0 items
expect sprite $B/Legs/Body/Dress dress00
expect sprite $B/Legs/Body/Neck/Head/HairFront hair00_front
expect sprite $G/BowTie bowtie01
expect sprite $C/CakeBase base00
)"),
            "");
}

// Four taps lead from the chapel back to the chapel, so the list holds four backgrounds. With two
// left, the third tap shows the garden again, which proves that the wrap follows the current
// length. With none, a tap leaves the last picture standing.
TEST_F(WeddingCeremonyTest, TheBackgroundButtonShowsTheNextBackgroundWithItsSound) {
  EXPECT_EQ(Play(R"(
load WeddingDay
frames 1
expect sprite Canvas/MainMenu/AnimationHolder/BG ceremony_chapel
click @ButtonBG
expect sprite Canvas/MainMenu/AnimationHolder/BG ceremony_garden
expect playing @shoutVoice true
click @ButtonBG
click @ButtonBG
expect sprite Canvas/MainMenu/AnimationHolder/BG ceremony_ballroom
click @ButtonBG
expect sprite Canvas/MainMenu/AnimationHolder/BG ceremony_chapel
rebuild two-backgrounds
click @ButtonBG
expect sprite Canvas/MainMenu/AnimationHolder/BG ceremony_garden
click @ButtonBG
expect sprite Canvas/MainMenu/AnimationHolder/BG ceremony_chapel
click @ButtonBG
expect sprite Canvas/MainMenu/AnimationHolder/BG ceremony_garden
rebuild no-backgrounds
click @ButtonBG
expect sprite Canvas/MainMenu/AnimationHolder/BG ceremony_garden
)"),
            "");
}

// The sound setting outlasts the load, so the button must also be hidden in a newly built scene.
// While hidden it is named by its full path, as an @ path would not find it.
TEST_F(WeddingCeremonyTest, TheConfettiButtonPlaysApplauseAndHidesWhileSoundIsOff) {
  EXPECT_EQ(Play(R"(
load WeddingDay
frames 1
click @ButtonConffetii
expect playing @applause true
click @ButtonSound
expect active Canvas/InterfaceHolder/MenuHolder/AnimationHolder/ButtonsHolder/AnimationHolder/ButtonConffetii false
load WeddingDay
frames 1
expect active Canvas/InterfaceHolder/MenuHolder/AnimationHolder/ButtonsHolder/AnimationHolder/ButtonConffetii false
click @ButtonSound
expect active @ButtonConffetii true
)"),
            "");
}

// The finger ends 60 to the right and 545 above its start. The figure follows the full 60
// sideways, from 190 to 250, but stops at 790 instead of reaching 1150. The 1.5 seconds give the
// easing time to arrive.
TEST_F(WeddingCeremonyTest, ADraggedFigureEasesAfterTheFingerAndStaysBelowTheTopLimit) {
  // The bride's centre starts at (190, 605); the limit "TopDragLimit" is at height 790.
  EXPECT_EQ(Play(R"(
load WeddingDay
frames 1
pointer down 190 605
pointer move 210 650
pointer move 250 1150
wait 1.5
expect position Canvas/MainMenu/AnimationHolder/PrincessFinalDressUp 250 790
# Let go: the figure stays where it is.
pointer up 250 1150
wait 1
expect position Canvas/MainMenu/AnimationHolder/PrincessFinalDressUp 250 790
)"),
            "");
}

// The map button and the back key each add one to the map count, from 1 to 2 and from 2 to 3,
// while the way to the groom's choice leaves it at 2. Home erases the choices of bride, groom and
// cake but keeps the stand and the saved make-up file.
TEST_F(WeddingCeremonyTest, LeavingCountsTheMapAndHomeEndsTheWedding) {
  EXPECT_EQ(Play(R"(
set pref BrideDress 1
set pref GroomTie 1
set pref CakeLayer 1
set pref CakeBase 2
write png /LipStick.png 90 44 200 30 90
load WeddingDay
frames 1
click @ButtonMap
wait 0.3
expect scene WeddingDay
wait_scene MapScene
expect mapcount 2
load WeddingDay
frames 1
click @ButtonGroom
wait_scene GroomChoose
expect mapcount 2
load WeddingDay
frames 1
key escape
wait_scene MapScene
expect mapcount 3
load WeddingDay
frames 1
click @ButtonHome
wait_scene HomeScene
expect committed BrideDress absent
expect committed GroomTie absent
expect committed CakeLayer absent
expect committed CakeBase 2
expect file /LipStick.png exists
)"),
            "");
}

}  // namespace
}  // namespace wd::test
