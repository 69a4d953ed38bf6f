#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/StorageTestSupport.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/AssetPrefetch.h"
#include "engine/assets/BackgroundDecoder.h"
#include "engine/core/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Png.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Image.h"
#include "platform/render/RawImage.h"

namespace wd {
namespace {

// Two scenes of an asset folder of the test's own: "A" shows a.png and shared.png,
// "B" shows b.png and shared.png; a catalogue names c.png, which no scene shows.
class SceneSwitchReleaseTest : public ::testing::Test {
 protected:
  SceneSwitchReleaseTest() {
    std::filesystem::create_directories(assets_.Path() / "art");
    std::filesystem::create_directories(assets_.Path() / "scenes");
    for (const auto& [name, tone] : {std::pair{"a", 1}, {"b", 2}, {"c", 3}, {"shared", 4}})
      EXPECT_TRUE(Png::SaveFile(Picture(tone), assets_.Path() / "art" / (std::string(name) + ".png")));
    WriteScene("A", "art/a.png");
    WriteScene("B", "art/b.png");
    test::WriteText(assets_.Path() / "data" / "Catalogue.json", R"({ "items": [ "art/c.png" ] })");
  }
  ~SceneSwitchReleaseTest() override { AssetCache::SetRoot(WD_ASSET_DIR); }

  static Texture Picture(int tone) {
    return Texture(8, 4, std::vector<Rgba8>(8 * 4, Rgba8{static_cast<std::uint8_t>(tone * 50), 20, 30, 255}));
  }
  void WriteScene(const std::string& name, const std::string& own) const {
    test::WriteText(assets_.Path() / "scenes" / (name + ".json"),
                    R"({ "nodes": [ { "name": "Canvas", "children": [
                         { "name": "Own", "Image": { "sprite": ")" + own + R"(" } },
                         { "name": "Shared", "Image": { "sprite": "art/shared.png" } },
                         { "name": "Data", "Text": { "text": "data/Catalogue.json" } } ] } ] })");
  }
  static bool SamePixels(const Texture& texture, int tone) {
    return std::ranges::equal(texture.pixels(), Picture(tone).pixels());
  }

  test::TempFolder assets_;
  test::TempFolder data_;
  test::CapturedLog log_;
};

TEST_F(SceneSwitchReleaseTest, ThePicturesOnlyTheOldSceneUsedAreFreedAndPaintedCopiesStay) {
  Engine engine(EngineOptions{assets_.Path().string(), data_.Path().string(), true, 1, "A"});
  ASSERT_TRUE(engine.Start());
  BackgroundDecoder::FinishQueued();
  const std::weak_ptr<Texture> onlyA = Assets::LoadTexture("art/a.png");
  const TexturePtr shared = Assets::LoadTexture("art/shared.png");
  // A catalogue's item, shown in A (its pixels taken) and held by its catalogue.
  const TexturePtr item = Assets::LoadTexture("art/c.png");
  for (const TexturePtr& shown : {onlyA.lock(), shared, item}) ASSERT_GT(shown->pixels().size(), 0u);
  TexturePtr painted = onlyA.lock()->Clone();
  painted->SetPixel(0, 0, Rgba8{1, 2, 3, 4});

  ASSERT_TRUE(engine.world().LoadNow("B"));
  engine.Frame(1.0 / 60);
  engine.EndFrame();

  EXPECT_TRUE(onlyA.expired()) << "the picture only A showed is still held";
  EXPECT_FALSE(shared->pending()) << "a picture both scenes show lost its pixels";
  EXPECT_TRUE(item->pending()) << "a picture held elsewhere but not shown by B kept its pixels";
  EXPECT_EQ(item->heldBytes(), 0u);
  EXPECT_TRUE(SamePixels(*item, 3)) << "a freed picture decodes again as it was";
  EXPECT_EQ(painted->GetPixel(0, 0), (Rgba8{1, 2, 3, 4}));
  EXPECT_FALSE(painted->ReleasePixels()) << "a painted copy cannot be freed: nothing could make it again";
  EXPECT_GT(painted->heldBytes(), 0u);
}

// A figure dressed as its scene starts no longer shows what its file put on it (a.png),
// nor the pictures the game named for it but did not put on (c.png): both give back
// the pixels decoded ahead. What it wears, on an Image or any other graphic, and what
// an Image still shows keep theirs.
TEST_F(SceneSwitchReleaseTest, PicturesTheFigureDoesNotWearOnceStartedGiveTheirPixelsBack) {
  ASSERT_TRUE(Png::SaveFile(Picture(5), assets_.Path() / "art" / "d.png"));
  Scene::AddPictures("A", "figure", [] { return std::vector<std::string>{"art/b.png", "art/c.png", "art/d.png"}; });
  const int workers = BackgroundDecoder::WorkerCount();
  BackgroundDecoder::SetWorkerCount(0);  // every decoding ahead done here, by FinishQueued
  Engine engine(EngineOptions{assets_.Path().string(), data_.Path().string(), true, 1, "A"});
  ASSERT_TRUE(engine.Start());
  BackgroundDecoder::FinishQueued();
  const TexturePtr placeholder = Assets::LoadTexture("art/a.png");
  const TexturePtr shared = Assets::LoadTexture("art/shared.png");
  const TexturePtr worn = Assets::LoadTexture("art/b.png");
  const TexturePtr notWorn = Assets::LoadTexture("art/c.png");
  const TexturePtr wornRaw = Assets::LoadTexture("art/d.png");
  for (const TexturePtr& ahead : {placeholder, shared, worn, notWorn, wornRaw}) ASSERT_TRUE(ahead->pixelsReady());
  // As a figure dresses in Awake.
  Node* canvas = Scene::Root("Canvas");
  canvas->Find("Own")->GetComponent<Image>()->SetSprite(Assets::LoadSprite("art/b.png"));
  canvas->Find("Data")->AddComponent<RawImage>()->SetTexture(wornRaw);

  engine.Frame(1.0 / 60);
  engine.EndFrame();

  EXPECT_FALSE(placeholder->pixelsReady()) << "the picture the figure took off kept its pixels";
  EXPECT_FALSE(notWorn->pixelsReady()) << "a picture named for the figure but not put on kept its pixels";
  for (const TexturePtr& shown : {worn, wornRaw, shared}) EXPECT_TRUE(shown->pixelsReady()) << shown->name();
  EXPECT_TRUE(SamePixels(*placeholder, 1)) << "a freed picture decodes again as it was";
  Scene::AddPictures("A", "figure", [] { return std::vector<std::string>{}; });
  BackgroundDecoder::SetWorkerCount(workers);
}

// A picture written since it was loaded is the only copy of what was painted: it keeps its pixels.
TEST_F(SceneSwitchReleaseTest, APictureWrittenInPlaceIsNeverFreed) {
  AssetCache::SetRoot(assets_.Path().string());
  const TexturePtr texture = Assets::LoadTexture("art/a.png");
  texture->SetPixel(1, 1, Rgba8{9, 9, 9, 9});
  AssetCache::ReleaseAllBut({});
  EXPECT_FALSE(texture->pending());
  EXPECT_EQ(texture->GetPixel(1, 1), (Rgba8{9, 9, 9, 9}));
}

// A picture whose pixels went to the renderer keeps the renderer's copy current; read
// on the CPU after all, it decodes once more and keeps its pixels until the next switch.
TEST_F(SceneSwitchReleaseTest, APictureFreedAfterItsUploadDecodesOnceMoreWhenReadAndThenKeepsItsPixels) {
  AssetCache::SetRoot(assets_.Path().string());
  const TexturePtr texture = Assets::LoadTexture("art/a.png");
  ASSERT_TRUE(SamePixels(*texture, 1));
  const std::uint64_t releases = texture->releases();
  ASSERT_TRUE(texture->ReleasePixelsAfterUpload());
  EXPECT_EQ(texture->heldBytes(), 0u);
  EXPECT_EQ(texture->releases(), releases) << "the renderer's copy would be made again";
  EXPECT_TRUE(texture->pixelsWithRenderer());
  EXPECT_TRUE(SamePixels(*texture, 1));
  EXPECT_FALSE(texture->pixelsWithRenderer());
  EXPECT_FALSE(texture->ReleasePixelsAfterUpload()) << "a picture read on the CPU would decode over and over";
  EXPECT_GT(texture->heldBytes(), 0u);
  ASSERT_TRUE(texture->ReleasePixels());
  EXPECT_TRUE(SamePixels(*texture, 1));
  EXPECT_TRUE(texture->ReleasePixelsAfterUpload()) << "a scene switch starts the picture afresh";
  texture->SetPixel(0, 0, Rgba8{1, 2, 3, 4});
  EXPECT_FALSE(texture->ReleasePixelsAfterUpload()) << "a written picture is the only copy of what was painted";
}

// The catalogue folder is not followed: a scene naming a catalogue prefetches its own
// pictures only, and a catalogue item is decoded when it is first needed.
TEST_F(SceneSwitchReleaseTest, ThePrefetchNamesTheScenesPicturesButNotItsCataloguesItems) {
  AssetCache::SetRoot(assets_.Path().string());
  const int workers = BackgroundDecoder::WorkerCount();
  BackgroundDecoder::SetWorkerCount(0);
  std::vector<std::string> named = AssetPrefetch::FromFile("scenes/A.json");
  const TexturePtr item = Assets::LoadTexture("art/c.png");
  BackgroundDecoder::FinishQueued();
  std::ranges::sort(named);
  EXPECT_EQ(named, (std::vector<std::string>{"art/a.png", "art/shared.png"}));
  std::filesystem::remove(assets_.Path() / "art" / "c.png");
  std::filesystem::remove(assets_.Path() / "art" / "a.png");
  log_.Clear();
  EXPECT_TRUE(SamePixels(*Assets::LoadTexture("art/a.png"), 1)) << "the scene's picture was not decoded ahead";
  EXPECT_FALSE(SamePixels(*item, 3));
  EXPECT_EQ(log_.Errors().size(), 1u) << "the catalogue's item was decoded before it was needed";
  BackgroundDecoder::SetWorkerCount(workers);
}

}  // namespace
}  // namespace wd
