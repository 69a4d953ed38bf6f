// The spa salon as the player meets it: the real scene played in-process by the script
// runner with the shared scene commands (ads, occasions) and a few of its own for what a
// script cannot see: the app going to the background, where a node is, how far a node is
// turned, the painted pixels and whether a particle effect plays.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include "SceneScriptCommands.h"
#include "engine/core/World.h"
#include "engine/ui/PointerRouter.h"
#include "engine/script/ScriptPath.h"
#include "engine/script/ScriptRunner.h"
#include "platform/assets/Assets.h"
#include "platform/core/Scene.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/ParticleEffect.h"

namespace wd::test {
namespace {

using Step = ScriptRunner::Step;

constexpr float kSlack = 0.5f;

// Frequent paths of the scene.
const std::string kHead = "Canvas/GirlHolder/PrincessFinal/AnimationHolder/Legs/Body/Neck/Head";
const std::string kNeck = "Canvas/GirlHolder/PrincessFinal/AnimationHolder/Legs/Body/Neck";

std::string Expand(std::string script) {
  for (const auto& [key, value] : {std::pair{std::string("$HEAD"), kHead}, std::pair{std::string("$NECK"), kNeck}})
    for (std::size_t at; (at = script.find(key)) != std::string::npos;) script.replace(at, key.size(), value);
  return script;
}

class SpaSalonTest : public SceneScriptTest {
 protected:
  std::string Run(const std::string& script) { return SceneScriptTest::Run(Expand(script), "spa.wds"); }

  //   expect world PATH X Y                the node's pivot is at canvas point (X, Y)
  //   expect rotation PATH DEGREES         the node's own rotation
  //   expect particles PATH true|false     the node's ParticleEffect is playing
  //   expect ink PATH X Y changed|same     the painted copy of the surface at PATH, at the pixel under
  //                                        canvas point (X, Y), differs from the picture it was handed
  //   show PATH                            makes the node active (to set up a rule's other case)
  //   tan X0 Y0 X1 Y1 STEP                 one slow stroke of the tanning cream, its tip zig-zagging
  //                                        over the tanning surface's pixels X0..X1, Y0..Y1, each pass
  //                                        crossing the box while going down STEP pixels
  //   expect even X0 Y0 X1 Y1 JUMP         the tanning surface is tanned over nine tenths of pixels
  //                                        X0..X1, Y0..Y1 (sampled every 20 pixels across, 6 down), and
  //                                        along every column the tan's strength (the alpha of the
  //                                        picture laid over the skin) changes by at most JUMP from one
  //                                        tanned sample to the next, 6 pixels below
  //   expect covers PATH PATH2 F           the first node's rectangle covers at least the fraction F
  //                                        of the second's (both as drawn on the canvas)
  //   expect pattern PATH ASSET F          at least the fraction F of the pixels that ASSET colours
  //                                        differ, on the surface at PATH, from the picture it was handed
  void AddCommands(ScriptRunner& runner) override {
    runner.AddCommand("expect covers", [](ScriptRunner& r, const ScriptCommand& c) {
      const auto path = c.argCount() == 3 ? ScriptPath::Parse(c.arg(1).text, nullptr) : std::nullopt;
      Node* over = At(c);
      Node* under = path ? path->Resolve() : nullptr;
      const auto fraction = c.Number(2);
      if (!over || !under || !fraction) return r.Usage(c, "expect covers PATH PATH2 F");
      const Rect a = CanvasRect(*over), b = CanvasRect(*under);
      const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
      const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
      const float covered = std::max(0.0f, w) * std::max(0.0f, h) / (b.w * b.h);
      return covered >= *fraction ? Step::Next : r.Fail(c, "covers " + c.arg(2).text, std::to_string(covered));
    });
    runner.AddCommand("expect pattern", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = At(c);
      auto* surface = node ? node->GetComponent<PaintSurface>() : nullptr;
      const TexturePtr pattern = c.argCount() == 3 ? Assets::LoadTexture(c.arg(1).text) : nullptr;
      const auto fraction = c.Number(2);
      if (!surface || !surface->texture() || !pattern || !fraction) return r.Usage(c, "expect pattern PATH ASSET F");
      const Texture& painted = *surface->texture();
      const TexturePtr handed = Assets::LoadTexture(painted.name());
      if (!handed || pattern->width() != painted.width() || pattern->height() != painted.height())
        return r.Error(c, "the pattern is not the size of the surface's handed picture");
      int coloured = 0, changed = 0;
      for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
          if (pattern->GetPixel(x, y).a == 0) continue;
          ++coloured;
          changed += painted.GetPixel(x, y) != handed->GetPixel(x, y);
        }
      return changed >= *fraction * coloured
                 ? Step::Next
                 : r.Fail(c, c.arg(2).text + " of the pattern", std::to_string(changed) + " of " + std::to_string(coloured));
    });
    runner.AddCommand("expect world", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = At(c);
      const auto x = c.Number(1), y = c.Number(2);
      if (!node || !x || !y) return r.Usage(c, "expect world PATH X Y");
      const Vec2 at = node->position().xy();
      if (std::abs(at.x - *x) <= kSlack && std::abs(at.y - *y) <= kSlack) return Step::Next;
      return r.Fail(c, c.RestFrom(1), std::to_string(at.x) + " " + std::to_string(at.y));
    });
    runner.AddCommand("expect rotation", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = At(c);
      if (!node || !c.Number(1)) return r.Usage(c, "expect rotation PATH DEGREES");
      const float turned = node->rect().rotationZ;
      return std::abs(turned - *c.Number(1)) <= kSlack ? Step::Next : r.Fail(c, c.arg(1).text, std::to_string(turned));
    });
    runner.AddCommand("expect particles", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = At(c);
      auto* effect = node ? node->GetComponent<ParticleEffect>() : nullptr;
      if (!effect || !c.Bool(1)) return r.Usage(c, "expect particles PATH true|false");
      return effect->isPlaying() == *c.Bool(1) ? Step::Next : r.Fail(c, c.arg(1).text, effect->isPlaying() ? "playing" : "stopped");
    });
    runner.AddCommand("expect ink", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = At(c);
      auto* surface = node ? node->GetComponent<PaintSurface>() : nullptr;
      const auto x = c.Number(1), y = c.Number(2);
      if (!surface || !surface->texture() || !x || !y || c.argCount() != 4)
        return r.Usage(c, "expect ink PATH X Y changed|same");
      const std::optional<bool> changed = Changed(*surface, {static_cast<float>(*x), static_cast<float>(*y)});
      if (!changed) return r.Error(c, "the point is not on the surface");
      const bool want = c.arg(3).text == "changed";
      return *changed == want ? Step::Next : r.Fail(c, c.arg(3).text, *changed ? "changed" : "same");
    });
    runner.AddCommand("tan", [](ScriptRunner& r, const ScriptCommand& c) -> ScriptTask<Step> {
      const auto box = Box(c);
      const auto step = c.Number(4);
      Node* cream = Scene::FindPath("Canvas/Tools/ToolTanningCream");
      if (!box || !step || *step < 1 || !cream || !Tanning()) co_return r.Usage(c, "tan X0 Y0 X1 Y1 STEP");
      const auto [x0, y0, x1, y1] = *box;
      PointerRouter& pointer = r.world().pointer();
      pointer.QueueDown(cream->position().xy());
      co_await r.RunFrames(1);
      // The brush's tip hangs 38 units below the finger.
      const auto finger = [](float x, float y) { return TexelOnCanvas(x, y) + Vec2{0, 38}; };
      // Each pass crosses the box while going down STEP pixels, at 4 pixels a frame.
      bool rightwards = true;
      for (float y = y0; y + *step <= y1; y += static_cast<float>(*step), rightwards = !rightwards)
        for (float t = 0; t <= 1.0f; t += 4.0f / (x1 - x0)) {
          pointer.QueueMove(finger(rightwards ? x0 + t * (x1 - x0) : x1 - t * (x1 - x0), y + t * *step));
          co_await r.RunFrames(1);
        }
      pointer.QueueUp(finger(x0, y1));
      co_await r.RunFrames(1);
      co_return Step::Next;
    });
    runner.AddCommand("expect even", [](ScriptRunner& r, const ScriptCommand& c) {
      const auto box = Box(c);
      const auto jump = c.Number(4);
      PaintSurface* surface = Tanning();
      if (!box || !jump || !surface || !surface->texture()) return r.Usage(c, "expect even X0 Y0 X1 Y1 JUMP");
      const auto [x0, y0, x1, y1] = *box;
      const Texture& tanned = *surface->texture();
      const TexturePtr skin = Assets::LoadTexture(tanned.name());
      int worst = 0, samples = 0, tannedSamples = 0;
      const auto tannedAt = [&](int x, int y) { return tanned.GetPixel(x, y) != skin->GetPixel(x, y); };
      for (int x = static_cast<int>(x0); x <= x1; x += 20)
        for (int y = static_cast<int>(y0); y <= y1; y += 6) {
          ++samples;
          if (!tannedAt(x, y)) continue;
          ++tannedSamples;
          if (y + 6 <= y1 && tannedAt(x, y + 6))
            worst = std::max(worst, std::abs(tanned.GetPixel(x, y + 6).a - tanned.GetPixel(x, y).a));  // its strength
        }
      if (tannedSamples * 10 < samples * 9)
        return r.Fail(c, "tanned all over", std::to_string(tannedSamples) + " of " + std::to_string(samples) + " samples");
      return worst <= *jump ? Step::Next : r.Fail(c, "the tan changing by at most " + c.arg(4).text,
                                                   "a change of " + std::to_string(worst));
    });
    runner.AddCommand("show", [](ScriptRunner& r, const ScriptCommand& c) {
      Node* node = At(c);
      if (!node) return r.Usage(c, "show PATH");
      node->SetActive(true);
      return Step::Next;
    });
  }

  static PaintSurface* Tanning() {
    Node* node = Scene::FindPath(kHead + "/TanningTarget");
    return node ? node->GetComponent<PaintSurface>() : nullptr;
  }
  static std::optional<std::array<float, 4>> Box(const ScriptCommand& c) {
    const auto x0 = c.Number(0), y0 = c.Number(1), x1 = c.Number(2), y1 = c.Number(3);
    if (!x0 || !y0 || !x1 || !y1 || *x1 <= *x0 || *y1 < *y0) return std::nullopt;
    return std::array<float, 4>{static_cast<float>(*x0), static_cast<float>(*y0), static_cast<float>(*x1),
                                static_cast<float>(*y1)};
  }
  // The canvas point over pixel (x, y) of the tanning surface's picture.
  static Vec2 TexelOnCanvas(float x, float y) {
    PaintSurface* surface = Tanning();
    const Node& node = surface->node();
    const Rect box = node.localRect();
    const float u = x / surface->texture()->width(), v = 1 - y / surface->texture()->height();
    return node.worldMatrix().Apply({box.x + u * box.w, box.y + v * box.h});
  }
  // The node's rectangle on the canvas.
  static Rect CanvasRect(const Node& node) {
    const Rect box = node.localRect();
    const Vec2 a = node.worldMatrix().Apply({box.x, box.y}), b = node.worldMatrix().Apply({box.x + box.w, box.y + box.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  static Node* At(const ScriptCommand& c) {
    const auto path = c.argCount() > 0 ? ScriptPath::Parse(c.arg(0).text, nullptr) : std::nullopt;
    return path ? path->Resolve() : nullptr;
  }
  // Whether the painted pixel under a canvas point differs from the handed picture's.
  static std::optional<bool> Changed(const PaintSurface& surface, Vec2 point) {
    const auto* collider = surface.GetComponent<MeshCollider>();
    if (!collider || !surface.node().ContainsWorldPoint(point)) return std::nullopt;
    const Texture& painted = *surface.texture();
    const TexturePtr handed = Assets::LoadTexture(painted.name());
    if (!handed) return std::nullopt;
    const Vec2 uv = collider->LocalUV(point);
    const int x = std::clamp(static_cast<int>(uv.x * painted.width()), 0, painted.width() - 1);
    const int y = std::clamp(static_cast<int>((1 - uv.y) * painted.height()), 0, painted.height() - 1);
    return painted.GetPixel(x, y) != handed->GetPixel(x, y);
  }
};

TEST_F(SpaSalonTest, TheSpongeLathersWhereItPassesWithEyesClosedAndTheTowelAndRemoverWipe) {
  EXPECT_EQ(Run(R"(
load SpaSalon
frames 2
pointer down @ToolSponge
pointer move 200 500
pointer move 250 640
pointer move 300 640
pointer move 350 640
expect active @EyeHolderLeft/EyeClosedLeft true
pointer up
expect ink $HEAD/SoapTarget 300 640 changed
expect ink $HEAD/SoapTarget 470 640 same
expect ink $HEAD/SoapTarget 300 900 same
# The towel wipes foam and dirt away where it passes.
expect ink $HEAD/SoapTarget 490 657 same
pointer down @ToolTowel
pointer move 450 657
pointer move 490 657
expect active @EyeHolderLeft/EyeClosedLeft true
pointer up
expect ink $HEAD/SoapTarget 490 657 changed
# The eye-circle remover paints at its tip, keeps the eyes open and clears the circle.
pointer down @ToolEyeCircleRemover
expect ink $HEAD/CircleLeft 266 711 same
pointer move 250 731
pointer move 300 731
pointer move 320 731
expect active @EyeHolderLeft/EyeOpenLeft true
expect ink $HEAD/CircleLeft 266 711 changed
pointer up
expect ink $HEAD/CircleRight 454 711 same
)"), "");
}

TEST_F(SpaSalonTest, TheTanningCreamTintsOnlyTheSkinAndItsBaseTurnsBackAtTheDrop) {
  // The brush's tip hangs 38 units below the finger.
  EXPECT_EQ(Run(R"(
load SpaSalon
frames 2
expect rotation @ToolTanningCream/TanningCream/CreamBase 0
pointer down @ToolTanningCream
pointer move 200 817
expect rotation @ToolTanningCream/TanningCream/CreamBase -145
pointer move 230 817
pointer move 266 817
pointer move 300 817
pointer move 238 713
pointer move 220 713
pointer up
expect rotation @ToolTanningCream/TanningCream/CreamBase 0
expect ink $HEAD/TanningTarget 238 675 changed
expect ink $HEAD/TanningTarget 266 779 same
expect active @EyeHolderLeft/EyeOpenLeft true
)"), "");
}

TEST_F(SpaSalonTest, ASlowZigZagOfTheTanningCreamLeavesAnEvenTan) {
  // Over the forehead, passes going down 10 pixels each (the brush is 32 across), back and
  // forth: each pixel is passed over several times, and the tan is as strong however often.
  EXPECT_EQ(Run(R"(
load SpaSalon
frames 2
tan 90 30 290 126 10
expect even 130 50 250 100 6
)"), "");
}

TEST_F(SpaSalonTest, TheCucumberTakesSliceOneThenTwoAndRestsOnTheEyeUntilAToolNeedsTheFace) {
  EXPECT_EQ(Run(R"(
load SpaSalon
frames 2
pointer down @ToolCucumber
pointer move @ToolBandage
expect active @ToolCucumber/Body/Slice1 true
expect active @ToolCucumber/Body/Slice2 false
expect active @EyeHolderLeft/EyeClosedLeft true
pointer move @EyeHolderLeft
frames 3
expect active $NECK/CucumberLeft true
expect active $NECK/CucumberRight false
expect active @ToolCucumber/Body/Slice1 false
expect active @EyeHolderLeft/EyeOpenLeft true
pointer up
# With slice 1 showing, the next drag takes slice 2.
show @ToolCucumber/Body/Slice1
pointer down @ToolCucumber
pointer move @ToolBandage
expect active @ToolCucumber/Body/Slice2 true
pointer move 500 300
pointer up
expect active @ToolCucumber/Body/Slice2 false
expect active $NECK/CucumberRight false
# The sponge leaves the cucumber on the eye; the popper takes it off.
drag @ToolSponge by 0 200
expect active $NECK/CucumberLeft true
drag @ToolPimplePopper by 0 200
expect active $NECK/CucumberLeft false
)"), "");
}

TEST_F(SpaSalonTest, ADraggedToolStaysBelowTheTopLimitWhileFollowingTheFingerSideways) {
  EXPECT_EQ(Run(R"(
load SpaSalon
frames 2
pointer down @ToolSponge
pointer move 120 1200
expect world @ToolSponge/Body 120 1060
pointer move 600 1250
expect world @ToolSponge/Body 600 1060
pointer move 500 700
expect world @ToolSponge/Body 500 700
pointer up
expect world @ToolSponge/Body 85 295
)"), "");
}

TEST_F(SpaSalonTest, TheShowerAndSteamerSoundsLastWhileTheToolIsHeldAndStopAtTheDrop) {
  // Held well past their clips (2.5 s and 1.6 s).
  EXPECT_EQ(Run(R"(
load SpaSalon
frames 2
pointer down @ToolShower
pointer move 300 700
wait 4
pointer move 320 700
expect playing SoundManager/showerSound true
pointer up
expect playing SoundManager/showerSound false
pointer down @ToolSteamer
pointer move 300 700
wait 3
pointer move 320 700
expect playing SoundManager/steamSound true
pointer up
expect playing SoundManager/steamSound false
)"), "");
}

TEST_F(SpaSalonTest, PausingMidDragEndsTheDragAsADropDoes) {
  EXPECT_EQ(Run(R"(
load SpaSalon
frames 2
pointer down @ToolShower
pointer move 300 700
pointer move 320 700
expect playing SoundManager/showerSound true
expect particles @ToolShower/Body/Water true
expect active @EyeHolderLeft/EyeClosedLeft true
# The shower rinses where its water lands, below the shower head, not under the finger.
expect ink $HEAD/SoapTarget 310 590 changed
expect ink $HEAD/SoapTarget 310 700 same
app pause
expect playing SoundManager/showerSound false
expect particles @ToolShower/Body/Water false
expect active @EyeHolderLeft/EyeOpenLeft true
expect world @ToolShower/Body 195 295
app resume
pointer move 400 700
expect world @ToolShower/Body 195 295
pointer up
expect active @EyeHolderLeft/EyeOpenLeft true
# Blinking goes on: the eyes close again within a blink's time.
wait 2.6
expect active @EyeHolderLeft/EyeClosedLeft true
)"), "");
}

TEST_F(SpaSalonTest, TheLockedFaceMaskAsksForAVideoAtOnceAndUnlocksForThisVisitOnly) {
  EXPECT_EQ(Run(R"(
load SpaSalon
frames 2
expect active @ToolFaceMask/Lock true
click @ToolFaceMask
expect log Not Rewarded
expect active @ToolFaceMask/Lock true
expect active @PopUpDialog false
drag @ToolFaceMask by 0 300
expect nolog POCEO DRAG
ad network
expect log Rewarded ad loaded
click @ToolFaceMask
ad reward
expect log Rewarded
expect nolog Not Rewarded
expect active @ToolFaceMask/Lock false
pointer down @ToolFaceMask
pointer move 300 700
expect active @ToolFaceMask/Body/Carried true
pointer move 360 700
pointer up
expect active @ToolFaceMask/Body/Carried false
expect playing SoundManager/naturalMaskVoice true
expect painted $HEAD/SoapTarget true
load SpaSalon
frames 2
expect active @ToolFaceMask/Lock true
# With adverts switched off a click does nothing.
ad disable
click @ToolFaceMask
expect nolog rewarded the user
)"), "");
}

// The carried face mask is a sheet the size of the face; laid on the face and smoothed a
// little, it covers the face.
TEST_F(SpaSalonTest, TheCarriedFaceMaskIsFaceSizedAndLaidOnTheFaceItCoversIt) {
  EXPECT_EQ(Run(R"(
load SpaSalon
frames 2
ad network
click @ToolFaceMask
ad reward
pointer down @ToolFaceMask
pointer move 360 500
pointer move $HEAD/SoapTarget
expect covers @ToolFaceMask/Body/Carried $HEAD/SoapTarget 0.8
expect covers $HEAD/SoapTarget @ToolFaceMask/Body/Carried 0.8
pointer move 340 787
pointer move 380 787
pointer move 360 767
pointer move 360 807
pointer up
expect pattern $HEAD/SoapTarget art/spa/pattern_mask.png 0.9
)"), "");
}

TEST_F(SpaSalonTest, LeavingCountsTwoOccasionsOnwardsOneToTheMapAndNoneHome) {
  EXPECT_EQ(Run(R"(
load SpaSalon
frames 2
click @ButtonNext
expect occasions 1
wait 0.8
expect occasions 2
expect log SHow Intertial
load SpaSalon
frames 2
ad threshold 100
click @ButtonHome
wait_scene HomeScene
expect occasions 2
load SpaSalon
frames 2
click @ButtonMap
wait_scene MapScene
expect log SHow Intertial
expect mapcount 2
expect occasions 3
)"), "");
}

}  // namespace
}  // namespace wd::test
