#include "engine/assets/AssetPrefetch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/StorageTestSupport.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/BackgroundDecoder.h"
#include "engine/core/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Png.h"
#include "platform/core/Scene.h"

namespace wd {
namespace {

// An asset folder of the test's own, decoded without workers so that "decoded ahead"
// can be told from "decoded when loaded".
class AssetPrefetchTest : public ::testing::Test {
 protected:
  AssetPrefetchTest() : workers_(BackgroundDecoder::WorkerCount()) {
    BackgroundDecoder::SetWorkerCount(0);
    AssetCache::SetRoot(folder_.Path().string());
    std::filesystem::create_directories(folder_.Path() / "art");
  }
  ~AssetPrefetchTest() override {
    AssetCache::Clear();
    BackgroundDecoder::SetWorkerCount(workers_);
  }

  static Texture Picture(int i) {
    std::vector<Rgba8> pixels(6 * 4, Rgba8{static_cast<std::uint8_t>(i * 40), 9, 7, 255});
    return Texture(6, 4, std::move(pixels));
  }
  void Write(const std::string& path, std::string_view text) const { test::WriteText(folder_.Path() / path, text); }
  void WritePicture(const std::string& path, int i) const { ASSERT_TRUE(Png::SaveFile(Picture(i), folder_.Path() / path)); }

  test::TempFolder folder_;
  int workers_;
};

// A scene naming a picture, a prefab (which includes itself and names another) and a
// data file (naming a third): all three are decoded before anything loads them, and
// the loads get those very pictures, even once the files are gone.
TEST_F(AssetPrefetchTest, ThePicturesOfTheFileAndOfEveryFileItNamesAreDecodedAhead) {
  Write("scene.json", R"({ "nodes": [ { "name": "A", "Image": { "sprite": "art/a.png" },
                                        "Holder": { "data": "data.json" },
                                        "children": [ { "prefab": "prefab.json" } ] } ] })");
  Write("prefab.json", R"({ "name": "P", "Image": { "sprite": "art/b.png" },
                            "children": [ { "prefab": "prefab.json" } ] })");
  Write("data.json", R"({ "items": [ { "icon": "art/c.png" }, { "icon": "art/a.png" } ] })");
  const std::vector<std::string> pictures = {"art/a.png", "art/b.png", "art/c.png"};
  for (std::size_t i = 0; i < pictures.size(); ++i) WritePicture(pictures[i], static_cast<int>(i));

  test::CapturedLog log;
  AssetPrefetch::FromFile("scene.json");
  BackgroundDecoder::FinishQueued();
  std::filesystem::remove_all(folder_.Path() / "art");
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const TexturePtr texture = Assets::LoadTexture(pictures[i]);
    ASSERT_NE(texture, nullptr) << pictures[i];
    EXPECT_TRUE(std::ranges::equal(texture->pixels(), Picture(static_cast<int>(i)).pixels())) << pictures[i];
  }
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// Pictures and files that cannot be read are not cached and say nothing: their
// loader reports each of them once, as it would without the prefetch.
TEST_F(AssetPrefetchTest, WhatCannotBeReadIsLeftForItsLoaderToReport) {
  Write("scene.json", R"({ "nodes": [ { "name": "A", "sprites": ["art/missing.png", "../outside.png", "art/text.png"],
                                        "prefab": "missing.json", "data": "broken.json" } ] })");
  Write("broken.json", "{ not json");
  Write("art/text.png", "not a picture");
  test::CapturedLog log;
  AssetPrefetch::FromFile("scene.json");
  AssetPrefetch::FromFile("missing.json");
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  for (const char* path : {"art/missing.png", "../outside.png", "art/text.png"}) {
    log.Clear();
    EXPECT_EQ(Assets::LoadTexture(path), nullptr) << path;
    EXPECT_EQ(log.Errors().size(), 1u) << path;
  }
}

// Through the engine: preparing a scene that is not there says nothing, and loading
// it fails with the message it always had.
TEST(ScenePrepareTest, AnUnknownSceneIsReportedByItsLoadAlone) {
  test::CapturedLog log;
  test::TempFolder data;
  Engine engine(EngineOptions{WD_ASSET_DIR, data.Path().string(), true, 1, "Intro"});
  log.Clear();
  for (const char* name : {"NoSuchScene", "../scenes/Intro", ""}) Scene::Prepare(name);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  std::string error;
  EXPECT_FALSE(Scene::Load("NoSuchScene", &error));
  EXPECT_EQ(error, "Scene 'NoSuchScene' couldn't be loaded: no file scenes/NoSuchScene.json");
  EXPECT_TRUE(log.HasError("Scene \"NoSuchScene\" cannot load: " + error));
}

}  // namespace
}  // namespace wd
