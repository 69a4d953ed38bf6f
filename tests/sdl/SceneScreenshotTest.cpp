// Every real scene drawn headless twice from the same world: first as SDL scales
// quads itself, then from the renderer's finished copies. The pictures must agree
// within the linear filter's rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameRegistration.h"
#include "LogCapture.h"
#include "engine/StorageTestSupport.h"
#include "engine/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlRenderer.h"

namespace wd {
namespace {

struct Difference {
  int largest = 0;
  double share = 0;  // of pixels off by more than the rounding
};

Difference Compare(const Texture& a, const Texture& b, int rounding) {
  Difference d;
  int off = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    const Rgba8 p = a.pixels()[i], q = b.pixels()[i];
    const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    d.largest = std::max(d.largest, most);
    off += most > rounding;
  }
  d.share = static_cast<double>(off) / static_cast<double>(a.pixels().size());
  return d;
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(WD_ASSET_DIR) + "/scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A real scene started headless on an empty data folder, its first frame run, beside
// a headless target to draw it.
class HeadlessScene {
 public:
  explicit HeadlessScene(const std::string& name) {
    RegisterEngineComponents();
    RegisterGameComponents();
    engine_ = std::make_unique<Engine>(
        EngineOptions{.assetDir = WD_ASSET_DIR, .dataDir = data_.Path().string(), .headless = true, .firstScene = name});
    if (!engine_->Start()) return;
    engine_->Frame(1.0 / 60);
    target_ = std::make_unique<SdlHeadlessTarget>();
  }
  bool ready() const { return target_ && target_->ready(); }
  Engine& engine() { return *engine_; }
  SdlHeadlessTarget& target() { return *target_; }

 private:
  test::CapturedLog log_;
  test::TempFolder data_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SdlHeadlessTarget> target_;
};

class SceneScreenshotTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneScreenshotTest, FinishedCopiesDrawTheSceneAsSdlScalesIt) {
  HeadlessScene scene(GetParam());
  ASSERT_TRUE(scene.ready());
  Engine& engine = scene.engine();
  SdlHeadlessTarget& target = scene.target();
  // No time passes between the pictures, so that only the drawing differs.
  target.Draw(engine.world());
  const TexturePtr scaledBySdl = target.renderer()->ReadPixels();
  target.Draw(engine.world());
  target.Draw(engine.world());
  const TexturePtr finished = target.renderer()->ReadPixels();
  ASSERT_TRUE(scaledBySdl && finished);
  // SDL re-samples what a clip leaves of a scaled quad; a finished copy is cut exactly.
  // Those edges are the few pixels beyond the rounding.
  const Difference d = Compare(*scaledBySdl, *finished, 3);
  EXPECT_LE(d.share, 0.001) << "largest difference " << d.largest << ", " << target.renderer()->finishedCopies()
                           << " finished copies";
}

// The make-up salon's bride sits behind her vanity table: below the tray of make-up
// items nothing of her shows (her folded hands once peeped out there). The strip
// from the tray's bottom edge to the canvas's must look the same without her.
TEST(MakeUpSalonPicture, NothingOfTheBrideShowsBelowTheTray) {
  HeadlessScene scene("MakeUpSalon");
  ASSERT_TRUE(scene.ready());
  Engine& engine = scene.engine();
  SdlHeadlessTarget& target = scene.target();
  Node* tray = Scene::FindPath("Canvas/Tray");
  Node* girl = Scene::FindPath("Canvas/GirlHolder");
  ASSERT_TRUE(tray && girl);
  target.Draw(engine.world());
  const TexturePtr withBride = target.renderer()->ReadPixels();
  girl->SetActive(false);
  target.Draw(engine.world());
  const TexturePtr withoutBride = target.renderer()->ReadPixels();
  ASSERT_TRUE(withBride && withoutBride);
  // Canvas units are pixels of the headless picture, y up from its bottom edge.
  const Rect box = tray->localRect();
  const float trayBottom = tray->worldMatrix().Apply({box.x, box.y}).y;
  const int firstRow = static_cast<int>(std::ceil(static_cast<float>(withBride->height()) - trayBottom)) + 1;
  ASSERT_LT(firstRow, withBride->height());
  int bridePixels = 0;
  for (int y = firstRow; y < withBride->height(); ++y)
    for (int x = 0; x < withBride->width(); ++x) {
      const Rgba8 p = withBride->GetPixel(x, y), q = withoutBride->GetPixel(x, y);
      bridePixels += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 3;
    }
  EXPECT_EQ(bridePixels, 0) << "rows " << firstRow << " to " << withBride->height() - 1;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneScreenshotTest, ::testing::ValuesIn(SceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace wd
