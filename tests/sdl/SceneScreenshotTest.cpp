// Every real scene drawn headless twice from the same world: first as SDL scales
// quads itself, then from the renderer's finished copies. The pictures must agree
// within the linear filter's rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameRegistration.h"
#include "LogCapture.h"
#include "engine/StorageTestSupport.h"
#include "engine/core/Engine.h"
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

class SceneScreenshotTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneScreenshotTest, FinishedCopiesDrawTheSceneAsSdlScalesIt) {
  RegisterEngineComponents();
  RegisterGameComponents();
  test::CapturedLog log;
  test::TempFolder data;
  EngineOptions options;
  options.assetDir = WD_ASSET_DIR;
  options.dataDir = data.Path().string();
  options.headless = true;
  options.firstScene = GetParam();
  Engine engine(options);
  ASSERT_TRUE(engine.Start());
  engine.Frame(1.0 / 60);
  SdlHeadlessTarget target;
  ASSERT_TRUE(target.ready());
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

INSTANTIATE_TEST_SUITE_P(Scenes, SceneScreenshotTest, ::testing::ValuesIn(SceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace wd
