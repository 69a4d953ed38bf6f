// The make-up salon as the player meets it: the real scene "MakeUpSalon" with its
// catalogue, played in-process by the script runner. The test's own commands:
//   paint ITEM TARGET [S]        picks the item up by its body, carries it to the target
//                                node and rubs there for S seconds (default 1.2), then lets go
//   expect painted PATH ASSET X Y   pixel (X, Y) of the node's picture is that of the asset
//   expect state PATH STATE      the node's animator plays STATE
//   expect anchored PATH X Y     the node's anchored position
//   expect inview PATH MIN MAX   the share of the node's width inside the property row's view
//   finish ITEM                  paints the item on each of its targets in turn (as paint does)
//   expect coverage ITEM F       on each surface the item paints, at least the fraction F of
//                                its pattern's coloured pixels differ from the handed picture
#include "makeup/MakeUpSalonGameManager.h"

#include "makeup/ItemDrag.h"
#include "makeup/PaintEffects.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/ContactArea2D.h"

#include "SceneScriptCommands.h"
#include "engine/ui/PointerRouter.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/core/Scene.h"
#include "shell/MakeUpFiles.h"
#include "shell/MakeUpSet.h"

namespace wd::test {
namespace {

Node* NodeAt(const ScriptCommand& c, std::size_t i = 0) {
  const auto path = ScriptPath::Parse(c.arg(i).text, nullptr);
  return path ? path->Resolve() : nullptr;
}

class MakeUpSalonGameManagerTest : public SceneScriptTest {
 protected:
  void AddCommands(ScriptRunner& runner) override {
    runner.AddCommand("paint", [](ScriptRunner& r, const ScriptCommand& c) -> ScriptTask<ScriptRunner::Step> {
      Node* item = NodeAt(c, 0);
      Node* target = c.argCount() >= 2 ? NodeAt(c, 1) : nullptr;
      if (!item || !target) co_return r.Usage(c, "paint ITEM TARGET [S]");
      co_await Rub(r, *item, *target, c.argCount() >= 3 ? c.Number(2).value_or(1.2) : 1.2);
      co_return ScriptRunner::Step::Next;
    });
    runner.AddCommand("expect inview", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = NodeAt(c);
      Node* view = Scene::FindPath("Canvas/InterfaceHolder/ItemPropertiesScroll/Viewport");
      const auto low = c.Number(1), high = c.Number(2);
      if (!node || !view || !low || !high) return r.Usage(c, "expect inview PATH MIN MAX");
      const auto span = [](const Node& n) {
        const Rect box = n.localRect();
        const float left = n.worldMatrix().Apply({box.x, box.y}).x, right = n.worldMatrix().Apply({box.x + box.w, box.y}).x;
        return std::pair{std::min(left, right), std::max(left, right)};
      };
      const auto [left, right] = span(*node);
      const auto [viewLeft, viewRight] = span(*view);
      const float inside = std::max(0.0f, std::min(right, viewRight) - std::max(left, viewLeft)) / (right - left);
      return inside >= *low && inside <= *high ? ScriptRunner::Step::Next
                                               : r.Fail(c, "in view " + c.RestFrom(1), std::to_string(inside));
    });
    runner.AddCommand("finish", [](ScriptRunner& r, const ScriptCommand& c) -> ScriptTask<ScriptRunner::Step> {
      Node* item = NodeAt(c, 0);
      const auto* drag = item ? item->GetComponent<ItemDrag>() : nullptr;
      if (!drag) co_return r.Usage(c, "finish ITEM");
      for (const Ref<ContactArea2D>& target : drag->targets)
        if (target) {
          co_await Rub(r, *item, target->node(), 1.2);
          co_await r.RunFrames(60);  // the item glides home
        }
      co_return ScriptRunner::Step::Next;
    });
    runner.AddCommand("expect coverage", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* item = NodeAt(c, 0);
      const auto* effects = item ? item->GetComponent<PaintEffects>() : nullptr;
      const auto fraction = c.Number(1);
      if (!effects || !effects->texture || !fraction) return r.Usage(c, "expect coverage ITEM F");
      for (const Ref<Node>& surfaceNode : effects->targetSurfaces) {
        const auto* surface = surfaceNode ? surfaceNode->GetComponent<PaintSurface>() : nullptr;
        if (!surface || !surface->texture()) return r.Error(c, "a surface of the item paints nothing");
        if (!Assets::LoadTexture(surface->texture()->name()))
          return r.Error(c, "no handed picture " + surface->texture()->name() + " to compare with");
        const auto [coloured, painted] = Coverage(*effects->texture, *surface->texture());
        if (painted < *fraction * coloured)
          return r.Fail(c, surfaceNode->Path() + " painted on " + c.arg(1).text + " of its pattern",
                        std::to_string(painted) + " of " + std::to_string(coloured) + " pattern pixels");
      }
      return ScriptRunner::Step::Next;
    });
    runner.AddCommand("expect painted", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = NodeAt(c);
      const RawImage* raw = node ? node->GetComponent<RawImage>() : nullptr;
      const TexturePtr asset = c.argCount() == 4 ? Assets::LoadTexture(c.arg(1).text) : nullptr;
      const auto x = c.Int(2), y = c.Int(3);
      if (!raw || !raw->texture || !asset || !x || !y) return r.Usage(c, "expect painted PATH ASSET X Y");
      const Rgba8 want = asset->GetPixel(*x, *y), got = raw->texture->GetPixel(*x, *y);
      const auto text = [](Rgba8 p) {
        return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a);
      };
      return want == got ? ScriptRunner::Step::Next : r.Fail(c, "pixel " + text(want), "pixel " + text(got));
    });
    runner.AddCommand("expect state", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = NodeAt(c);
      const Animator* animator = node ? node->GetComponent<Animator>() : nullptr;
      if (!animator || c.argCount() != 2) return r.Usage(c, "expect state PATH STATE");
      return animator->currentState() == c.arg(1).text ? ScriptRunner::Step::Next
                                                        : r.Fail(c, "state " + c.arg(1).text, animator->currentState());
    });
    runner.AddCommand("expect anchored", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = NodeAt(c);
      const auto x = c.Number(1), y = c.Number(2);
      if (!node || !x || !y) return r.Usage(c, "expect anchored PATH X Y");
      const Vec2 at = node->anchoredPosition();
      return at == Vec2{static_cast<float>(*x), static_cast<float>(*y)}
                 ? ScriptRunner::Step::Next
                 : r.Fail(c, "anchored " + c.RestFrom(1), std::to_string(at.x) + " " + std::to_string(at.y));
    });
  }

  // Picks the item up by its body, carries it to the target's centre and rubs there,
  // as a child does, for `seconds`; then lets go.
  static ScriptTask<bool> Rub(ScriptRunner& r, Node& item, Node& target, double seconds) {
    PointerRouter& pointer = r.world().pointer();
    Vec2 at = item.position().xy() - Vec2{0, 60};  // the item hangs below its tip
    pointer.QueueDown(at);
    co_await r.RunFrames(1);
    const Vec2 to = target.position().xy();
    const Vec2 from = at;
    for (int i = 1; i <= 12; ++i) {
      at = Lerp(from, to, i / 12.0f);
      pointer.QueueMove(at);
      co_await r.RunFrames(1);
    }
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      pointer.QueueMove(to + Vec2{(i % 4 < 2 ? -1.0f : 1.0f) * 12, (i % 3 - 1) * 4.0f});
      co_await r.RunFrames(1);
    }
    pointer.QueueUp(to);
    co_return co_await r.RunFrames(1);
  }
  // How many pixels the pattern colours on the surface (drawn from its top-left
  // corner), and how many of those the painted picture has changed.
  static std::pair<int, int> Coverage(const Texture& pattern, const Texture& painted) {
    const TexturePtr handed = Assets::LoadTexture(painted.name());
    int coloured = 0, changed = 0;
    for (int y = 0; y < painted.height(); ++y)
      for (int x = 0; x < painted.width(); ++x) {
        if (pattern.GetPixel(x % pattern.width(), y % pattern.height()).a == 0) continue;
        ++coloured;
        if (painted.GetPixel(x, y) != handed->GetPixel(x, y)) ++changed;
      }
    return {coloured, changed};
  }

  // `script` with "$HEAD" standing for the girl's head, "$HEARTS" for the row of hearts
  // and "$ROW" for the property row's content; each load runs on past the first frame,
  // when the surfaces take their pictures.
  std::string Play(std::string script) {
    Replace(script, "load MakeUpSalon\n", "load MakeUpSalon\nframes 2\n");
    Replace(script, "wait_scene MakeUpSalon\n", "wait_scene MakeUpSalon\nframes 2\n");
    Replace(script, "$HEAD", "Canvas/GirlHolder/PrincessFinal/AnimationHolder/Legs/Body/Neck/Head");
    Replace(script, "$ROW", "Canvas/InterfaceHolder/ItemPropertiesScroll/Viewport/Content");
    Replace(script, "$HEARTS", "Canvas/InterfaceHolder/Hearts");
    return Run(script, "makeup_salon.wds");
  }
  static void Replace(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
  // The picture `name` of the first save's set.
  TexturePtr Saved(std::string_view name) {
    return Png::LoadFile(data.Path() / "data" / MakeUpSet::FileOf(name, 1).substr(1));
  }
};

TEST_F(MakeUpSalonGameManagerTest, TheFirstVisitStartsFromTheGirlsOwnFaceAndTheScenesPictures) {
  EXPECT_EQ(Play(R"(
set pref SelectedGirl 2
load MakeUpSalon
expect texture $HEAD/MouthHolder/MouthClosedHappyLipStick girl02_mouth.png
expect texture $HEAD/EyeBrowLeft girl02_eyebrow.png
expect texture $HEAD/EyeBrowRight girl02_eyebrow.png
expect texture $HEAD/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeLashesAndLiner/EyeLash girl02_eyelash.png
expect texture $HEAD/EyesHolder/EyeHolderRight/EyeOpenRight/EyeLashesAndLiner/EyeLash girl02_eyelash.png
expect texture $HEAD/EyesHolder/EyeHolderRight/EyeOpenRight/EyeLashesAndLiner/Eyeliner blank_eye.png
expect texture $HEAD/EyesHolder/EyeHolderLeft/EyeShadow blank_eye.png
expect texture $HEAD/BlushHolder/BlushSparkles blank_blush.png
expect texture $HEAD/MouthHolder/MouthClosedHappyGloss blank_lips.png
expect sprite $HEAD girl02_face
expect sprite $HEAD/Nose girl02_nose
expect sprite $HEAD/EyesHolder/EyeHolderRight/EyeOpenRight/EyeOutlineRight/EyeBall girl02_eyeball
expect state Canvas/InterfaceHolder/ItemPropertiesScroll MakeUpItemPropertiesIdle
)"),
            "");
}

TEST_F(MakeUpSalonGameManagerTest, APaintedLipstickIsSavedAndTheNextVisitStartsFromTheSavedFiles) {
  EXPECT_EQ(Play(R"(
load MakeUpSalon
click @ButtonLipstick
wait 0.4
click $ROW/#1/Swatch
click @ButtonEyeColor
wait 0.4
click $ROW/#4/Swatch
expect sprite $HEAD/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeOutlineLeft/EyeBall girl04_eyeball
paint @ItemLipstick $HEAD/Lips
expect painted $HEAD/MouthHolder/MouthClosedHappyLipStick art/makeup/lipstick_1.png 45 30
expect log Item is done: ItemLipstick
click @ButtonMap
wait_scene MapScene
expect file /MakeUp.set exists
expect file /Blush.1.png exists
expect file /EyeBall.1.png exists
expect file /LipGloss.1.png exists
click @ButtonMakeUpSalon
wait_scene MakeUpSalon
expect texture $HEAD/MouthHolder/MouthClosedHappyLipStick /LipStick.png
expect painted $HEAD/MouthHolder/MouthClosedHappyLipStick art/makeup/lipstick_1.png 45 30
expect texture $HEAD/EyeBrowLeft /EyeBrowLeft.png
expect sprite $HEAD/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeOutlineLeft/EyeBall EyeBall
expect sprite $HEAD/EyesHolder/EyeHolderRight/EyeOpenRight/EyeOutlineRight/EyeBall EyeBall
)"),
            "");
  const TexturePtr saved = Saved(MakeUpFiles::kLipStick);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width(), 90);
  EXPECT_EQ(saved->GetPixel(45, 30), Assets::LoadTexture("art/makeup/lipstick_1.png")->GetPixel(45, 30));
  const TexturePtr eyeBall = Saved(MakeUpFiles::kEyeBall);
  ASSERT_TRUE(eyeBall);
  EXPECT_EQ(eyeBall->GetPixel(20, 26), Assets::LoadTexture("art/bride/face/girl04_eyeball.png")->GetPixel(20, 26));
}

TEST_F(MakeUpSalonGameManagerTest, TheHomeButtonDeletesAllThirteenFilesAndTheNextVisitStartsClean) {
  std::string script = R"(
load MakeUpSalon
click @ButtonMap
wait_scene MapScene
)";
  for (std::string_view file : MakeUpFiles::kAll) script += "expect file " + MakeUpSet::FileOf(file, 1) + " exists\n";
  script += "load MakeUpSalon\nclick @ButtonHome\nwait_scene HomeScene\nexpect file /MakeUp.set absent\n";
  for (std::string_view file : MakeUpFiles::kAll) script += "expect file " + MakeUpSet::FileOf(file, 1) + " absent\n";
  script += "load MakeUpSalon\nexpect texture $HEAD/MouthHolder/MouthClosedHappyLipStick girl00_mouth.png\n";
  EXPECT_EQ(Play(script), "");
}

TEST_F(MakeUpSalonGameManagerTest, TheChosenLipstickIsKeptAcrossVisitsAndTheSecondBrowMatchesTheFirst) {
  EXPECT_EQ(Play(R"(
load MakeUpSalon
click @ButtonLipstick
wait 0.4
click $ROW/#3/Swatch
click @ButtonEyebrowType2
wait 0.4
click $ROW/#1/Swatch
paint @ItemEyeBrow $HEAD/BrowLeft
expect painted $HEAD/EyeBrowLeft art/makeup/brow_s2_c1.png 44 9
# The item glides home first; a player picks it up again from the tray. The choice
# was used by the first stroke, and the pencil keeps its style and colour: the second
# brow matches the first.
wait 1
paint @ItemEyeBrow $HEAD/BrowRight
expect painted $HEAD/EyeBrowRight art/makeup/brow_s2_c1.png 44 9
click @ButtonMap
wait_scene MapScene
load MakeUpSalon
paint @ItemLipstick $HEAD/Lips
expect painted $HEAD/MouthHolder/MouthClosedHappyLipStick art/makeup/lipstick_3.png 45 30
)"),
            "");
}

TEST_F(MakeUpSalonGameManagerTest, EyeShadowWithoutAChoiceIsTheFirstCatalogueColour) {
  EXPECT_EQ(Play(R"(
load MakeUpSalon
paint @ItemEyeShadow $HEAD/ShadowLeft 1.5
click @ButtonMap
wait_scene MapScene
)"),
            "");
  const TexturePtr pattern = Assets::LoadTexture("art/makeup/eyeshadow_pattern.png");
  const TexturePtr saved = Saved(MakeUpFiles::kEyeShadowLeft);
  ASSERT_TRUE(saved && pattern);
  // Just above the middle of the lash line, where the pattern is nearly opaque.
  const Rgba8 shape = pattern->GetPixel(48, 9);
  ASSERT_GT(shape.a, 100);
  const Rgba8 painted = saved->GetPixel(48, 9);
  EXPECT_EQ((std::array<int, 3>{painted.r, painted.g, painted.b}), (std::array<int, 3>{0x8a, 0x63, 0xd2}));
  EXPECT_NEAR(painted.a, shape.a * 0xe6 / 255.0, 1);
}

TEST_F(MakeUpSalonGameManagerTest, ACategoryOpenedTwiceHoldsOneSetOfButtonsFromTheStart) {
  EXPECT_EQ(Play(R"(
load MakeUpSalon
click @ButtonEyebrowType1
click @ButtonEyebrowType1
wait 0.4
expect children $ROW 3
expect state Canvas/InterfaceHolder/ItemPropertiesScroll MakeUpItemPropertiesOpen
click @ButtonEyeColor
wait 0.4
expect children $ROW 6
drag $ROW/#3 by -300 0
wait 0.5
click @ButtonEyeColor
frames 1
expect children $ROW 6
expect anchored $ROW 0 0
)"),
            "");
}

// Putting an item down shows its own choices for a moment (the lipsticks after the
// lipstick, never an empty row), unless a colour or style was just chosen.
TEST_F(MakeUpSalonGameManagerTest, OnlyAColourOrStyleChoiceKeepsTheRowFromPoppingUpAfterAnItem) {
  EXPECT_EQ(Play(R"(
load MakeUpSalon
paint @ItemEyeShadow $HEAD/ShadowLeft 0.2
expect state Canvas/InterfaceHolder/ItemPropertiesScroll MakeUpItemPropertiesShowForAMoment
expect children $ROW 6
wait 1
click @ButtonEyeColor
wait 0.4
click $ROW/#2/Swatch
paint @ItemLipstick $HEAD/Lips 0.2
expect state Canvas/InterfaceHolder/ItemPropertiesScroll MakeUpItemPropertiesShowForAMoment
expect children $ROW 5
wait 1
click @ButtonLipstick
wait 0.4
click $ROW/#2/Swatch
paint @ItemLipstick $HEAD/Lips 0.2
expect state Canvas/InterfaceHolder/ItemPropertiesScroll MakeUpItemPropertiesIdle
wait 1
paint @ItemLipstick $HEAD/Lips 0.2
expect state Canvas/InterfaceHolder/ItemPropertiesScroll MakeUpItemPropertiesShowForAMoment
)"),
            "");
}

TEST_F(MakeUpSalonGameManagerTest, FinishingAnyItemByRubbingItsTargetsShowsItOnItsSurfaces) {
  for (const char* item : {"ItemBlush", "ItemBlushSparkles", "ItemEyeShadow", "ItemEyeLiner", "ItemEyeLash",
                           "ItemEyeBrow", "ItemLipstick", "ItemLipGloss"}) {
    const std::string at = std::string("@") + item;
    EXPECT_EQ(Play("load MakeUpSalon\nfinish " + at + "\nwait 1.2\nexpect log Item is done: " + item +
                   "\nexpect coverage " + at + " 0.25\n"),
              "")
        << item;
  }
}

TEST_F(MakeUpSalonGameManagerTest, AnItemFinishedWhileHeldStaysHomeUntilLetGoAndIsThenReArmed) {
  std::string rub;
  for (int i = 0; i < 70; ++i) rub += "pointer move " + std::to_string(i % 2 ? 372 : 348) + " 571\n";
  EXPECT_EQ(Play("load MakeUpSalon\npointer down @ItemLipstick\npointer move 300 500\n" + rub +
                 "expect log Item is done: ItemLipstick\n"
                 // Still held past the item's re-arming a second later: it stays home.
                 "wait 1.5\npointer move 300 700\npointer move 320 720\nexpect anchored @ItemLipstick 200 -320\n"
                 "pointer up\nwait 0.5\nexpect anchored @ItemLipstick 200 -320\n"
                 // Let go, it is armed again: the next drag carries it.
                 "pointer down @ItemLipstick\npointer move 300 500\npointer move 360 571\n"
                 "expect exists Canvas/ItemLipstick true\npointer up\n"),
            "");
}

TEST_F(MakeUpSalonGameManagerTest, ARowOfSixShowsFiveButtonsAndPartOfTheSixthSoItReadsAsScrolling) {
  for (const char* category : {"@ButtonEyeColor", "@ButtonEyeShadows"}) {
    EXPECT_EQ(Play(std::string("load MakeUpSalon\nclick ") + category +
                   "\nwait 0.4\nexpect children $ROW 6\nexpect inview $ROW/#0 1 1\nexpect inview $ROW/#4 1 1\n"
                   "expect inview $ROW/#5 0.25 0.75\n"),
              "")
        << category;
  }
}

// The hearts are the salon's own progress: a visit after a save shows the hearts of
// the items whose paint the saved make-up holds, and finishing such an item again
// fills no heart more.
TEST_F(MakeUpSalonGameManagerTest, ASecondVisitFillsTheHeartsOfTheItemsDoneBefore) {
  EXPECT_EQ(Play(R"(
load MakeUpSalon
finish @ItemLipstick
finish @ItemBlush
# Only one eye has its liner: the eyeliner is not done.
paint @ItemEyeLiner $HEAD/LinerLeft 0.3
wait 1.2
click @ButtonMap
wait_scene MapScene
click @ButtonMakeUpSalon
wait_scene MakeUpSalon
wait 0.5
expect active $HEARTS/Heart1/Empty false
expect active $HEARTS/Heart2/Empty false
expect active $HEARTS/Heart3/Empty true
finish @ItemLipstick
wait 1.2
expect active $HEARTS/Heart3/Empty true
finish @ItemLipGloss
wait 1.2
expect active $HEARTS/Heart3/Empty false
expect active $HEARTS/Heart4/Empty true
)"),
            "");
}

TEST_F(MakeUpSalonGameManagerTest, ASecondVisitAfterTheWholeFaceWasDoneMakesNextPulseAgain) {
  std::string script = "load MakeUpSalon\n";
  for (const char* item : {"ItemBlush", "ItemBlushSparkles", "ItemEyeShadow", "ItemEyeLiner", "ItemEyeLash",
                           "ItemEyeBrow", "ItemLipstick", "ItemLipGloss"})
    script += std::string("finish @") + item + "\n";
  script += R"(wait 1.2
expect state Canvas/TopButtons/ButtonNext Pulse
click @ButtonNext
wait_scene BrideDressUp
click @ButtonMap
wait_scene MapScene
click @ButtonMakeUpSalon
wait_scene MakeUpSalon
wait 0.5
expect active $HEARTS/Heart8/Empty false
expect state Canvas/TopButtons/ButtonNext Pulse
click @ButtonHome
wait_scene HomeScene
load MakeUpSalon
wait 0.5
expect active $HEARTS/Heart1/Empty true
)";
  EXPECT_EQ(Play(script), "");
}

TEST_F(MakeUpSalonGameManagerTest, TheBackKeySavesAndLeavesForTheMap) {
  EXPECT_EQ(Play(R"(
load MakeUpSalon
key escape
wait_scene MapScene
expect file /LipStick.1.png exists
)"),
            "");
}

}  // namespace
}  // namespace wd::test
