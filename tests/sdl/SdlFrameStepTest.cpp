// The window's frame step over a real static scene ("CakeMaker") drawn into the
// headless target: it presents once and then sleeps; each cause of change in the
// table makes it draw again and ask for the next frame while the change goes on.
// A scene that changes a little each frame is drawn only where it changed, to the
// same pixels as when drawn whole.
#include "sdl/SdlFrameStep.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameRegistration.h"
#include "LogCapture.h"
#include "engine/StorageTestSupport.h"
#include "engine/ads/AdSimulation.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/PointerRouter.h"
#include "platform/core/Canvas.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/RawImage.h"
#include "platform/render/Text.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlInput.h"
#include "sdl/SdlRenderer.h"

namespace wd {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSettleFrames = 600;

// Adds the nodes of `nodes` (a scene file's node list) to the world.
void AddNodes(World& world, const std::string& nodes) {
  std::vector<std::unique_ptr<Node>> roots;
  SceneBuilder builder("SdlFrameStepTest");
  builder.BuildScene(Json::parse("{\"nodes\": " + nodes + "}"), roots);
  for (const std::string& problem : builder.errors()) ADD_FAILURE() << problem;
  for (auto& root : roots) world.AddRoot(std::move(root));
}

class SdlFrameStepTest : public ::testing::Test {
 protected:
  static EngineOptions Options(const test::TempFolder& data) {
    RegisterEngineComponents();
    RegisterGameComponents();
    return {.assetDir = WD_ASSET_DIR, .dataDir = data.Path().string(), .headless = true, .firstScene = "CakeMaker"};
  }
  void SetUp() override {
    ASSERT_TRUE(engine_.Start());
    ASSERT_TRUE(target_.ready());
    step_ = std::make_unique<SdlFrameStep>(engine_, *target_.renderer(), input_, nullptr);
  }

  // Runs frames until the step has nothing to wake for; false when it never settles.
  bool Settle() {
    for (int i = 0; i < kSettleFrames; ++i) {
      step_->Run(kFrame);
      if (step_->SecondsUntilWake() > 0) return true;
    }
    return false;
  }

  test::CapturedLog log_;
  test::TempFolder data_;
  Engine engine_{Options(data_)};
  SdlHeadlessTarget target_;
  SdlInput input_{engine_.world()};
  std::unique_ptr<SdlFrameStep> step_;
};

TEST_F(SdlFrameStepTest, AStaticSceneIsPresentedOnceAndThenSleeps) {
  ASSERT_TRUE(Settle());
  const long presents = step_->presents();
  EXPECT_EQ(presents, 1);
  for (int i = 0; i < 120; ++i) step_->Run(kFrame);
  EXPECT_EQ(step_->presents(), presents);
  EXPECT_EQ(step_->SecondsUntilWake(), FrameWake::kNever);
}

struct Cause {
  const char* name;
  std::function<void(World&)> setup;   // what is added before the scene settles
  std::function<void(World&)> change;  // what changes once it has settled
  int presentsAfter;                   // of the next kWatchFrames frames, at least this many are drawn
  bool goesOn;                         // the change still asks for the next frame after them
};
constexpr int kWatchFrames = 10;
constexpr Rgba8 kWhite{255, 255, 255, 255};

void Nothing(World&) {}
std::function<void(World&)> Nodes(const char* nodes) {
  return [nodes](World& world) { AddNodes(world, nodes); };
}

const Cause kCauses[] = {
    {"AnimatorRunning", Nothing,
     [](World& world) {
       AddNodes(world, R"([{"name": "Spinner", "size": [200, 200],
                            "Animator": {"controller": "animations/LoadingSpinner.json"},
                            "children": [{"name": "Ring", "anchor": "stretch",
                                          "Image": {"sprite": "art/ui/loading_ring.png"}},
                                         {"name": "Heart", "size": [100, 100],
                                          "Image": {"sprite": "art/ui/loading_heart.png"}}]}])");
     },
     kWatchFrames - 1, true},
    {"LiveParticle", Nothing, [](World& world) { AddNodes(world, R"([{"prefab": "prefabs/AmbientSparkles.json"}])"); },
     kWatchFrames - 1, true},
    {"PaintedTexture",
     [](World& world) {
       AddNodes(world, R"([{"name": "Paper", "size": [64, 64], "RawImage": {}}])");
       Scene::FindPath("Paper")->GetComponent<RawImage>()->SetTexture(std::make_shared<Texture>(8, 8, kWhite));
     },
     [](World&) {
       const auto* image = Scene::FindPath("Paper")->GetComponent<RawImage>();
       image->texture->SetPixel(3, 3, {255, 0, 0, 255});
     },
     1, false},
    {"TextChange", Nodes(R"([{"name": "Label", "size": [400, 80], "Text": {"text": "one"}}])"),
     [](World&) { Scene::FindPath("Label")->GetComponent<Text>()->SetText("two"); }, 1, false},
    {"Press", Nodes(R"([{"name": "Press", "size": [200, 100], "Image": {}, "Button": {}}])"),
     [](World& world) { world.pointer().QueueDown({360, 640}); }, 1, true},
    {"SceneLoad", Nothing, [](World&) { Scene::Load("HomeScene"); }, 1, true},
    {"AdvertCard", Nothing, [](World&) { AdSimulation::Get().Show({}); }, 1, true},
};

void PrintTo(const Cause& cause, std::ostream* out) { *out << cause.name; }

class SdlFrameStepCauseTest : public SdlFrameStepTest, public ::testing::WithParamInterface<Cause> {};

TEST_P(SdlFrameStepCauseTest, DrawsAgain) {
  const Cause& cause = GetParam();
  cause.setup(engine_.world());
  ASSERT_TRUE(Settle());
  const long before = step_->presents();
  cause.change(engine_.world());
  for (int i = 0; i < kWatchFrames; ++i) step_->Run(kFrame);
  EXPECT_GE(step_->presents() - before, cause.presentsAfter);
  if (cause.goesOn) EXPECT_EQ(step_->SecondsUntilWake(), 0);
  else EXPECT_GT(step_->SecondsUntilWake(), 0);
}

int DifferentPixels(const Texture& a, const Texture& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) count += a.pixels()[i] != b.pixels()[i];
  return count;
}

// Sparkles drifting, the Play button pulsing, sparkles born and dying: each frame
// drawn where it changed looks exactly like the frame drawn whole.
TEST_F(SdlFrameStepTest, FramesDrawnWhereTheyChangedMatchFramesDrawnWhole) {
  Scene::Load("HomeScene");
  SdlHeadlessTarget whole;
  ASSERT_TRUE(whole.ready());
  SdlRenderer& changes = *target_.renderer();
  const long long canvasPixels = static_cast<long long>(Canvas::kWidth) * Canvas::kHeight;
  int partial = 0;
  DrawList list, copy;
  for (int frame = 0; frame < 200; ++frame) {
    engine_.Frame(kFrame);
    list.Clear();
    engine_.world().Draw(list);
    copy = list;
    if (changes.Update(list) && changes.updatedPixels() < canvasPixels / 4) ++partial;
    whole.renderer()->Render(copy);
    engine_.EndFrame();
    const TexturePtr drawn = changes.ReadPixels(), expected = whole.renderer()->ReadPixels();
    ASSERT_TRUE(drawn && expected);
    ASSERT_EQ(DifferentPixels(*drawn, *expected), 0) << "frame " << frame;
  }
  EXPECT_GT(partial, 150) << "most frames change only a little";
}

INSTANTIATE_TEST_SUITE_P(Causes, SdlFrameStepCauseTest, ::testing::ValuesIn(kCauses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wd
