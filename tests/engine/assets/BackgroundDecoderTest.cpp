/*
 * Checks that pictures loaded through Assets::LoadTexture arrive whole when BackgroundDecoder
 * decodes them, and that a damaged file ends in one logged error and transparent pixels. Each case
 * runs with 0 and with 3 workers on files it writes into a temporary folder used as the asset
 * root. Worker count and cache are static, so the fixture saves the count, and restores it and
 * clears the cache afterwards.
 */
#include "engine/assets/BackgroundDecoder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "LogCapture.h"
#include "engine/assets/AssetCache.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Png.h"

namespace wd {
namespace {

// A folder of small pictures for the asset cache, decoded with and without workers.
class BackgroundDecoderTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    workers_ = BackgroundDecoder::WorkerCount();
    BackgroundDecoder::SetWorkerCount(GetParam());
    // Process id and worker count keep test runs that overlap out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("wd-decoder-test-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    AssetCache::SetRoot(folder_.string());
  }
  void TearDown() override {
    AssetCache::Clear();
    BackgroundDecoder::SetWorkerCount(workers_);
    std::filesystem::remove_all(folder_);
  }

  // Values wrap at 256. Odd pictures have alpha 255 throughout and even ones a varying alpha, so
  // opaque() must differ between them.
  static Texture Picture(int i) {
    std::vector<Rgba8> pixels;
    for (int p = 0; p < 40 * 30; ++p)
      pixels.push_back({static_cast<std::uint8_t>(p + i), static_cast<std::uint8_t>(i * 9), 7,
                        static_cast<std::uint8_t>(i % 2 ? 255 : p % 256)});
    return Texture(40, 30, std::move(pixels));
  }

  std::filesystem::path folder_;
  int workers_ = 0;
};

TEST_P(BackgroundDecoderTest, PicturesArriveWhole) {
  constexpr int kCount = 24;
  for (int i = 0; i < kCount; ++i) ASSERT_TRUE(Png::SaveFile(Picture(i), folder_ / (std::to_string(i) + ".png")));
  std::vector<TexturePtr> textures;
  for (int i = 0; i < kCount; ++i) textures.push_back(Assets::LoadTexture(std::to_string(i) + ".png"));
  // Without workers the queue is worked off here; with them the pixels are read at once, however
  // far decoding has come.
  if (GetParam() == 0) BackgroundDecoder::FinishQueued();
  for (int i = 0; i < kCount; ++i) {
    ASSERT_NE(textures[i], nullptr);
    EXPECT_EQ(textures[i], Assets::LoadTexture(std::to_string(i) + ".png")) << "loaded once";
    EXPECT_EQ(textures[i]->width(), 40);
    const Texture expected = Picture(i);
    EXPECT_TRUE(std::ranges::equal(textures[i]->pixels(), expected.pixels())) << i;
    EXPECT_EQ(textures[i]->opaque(), i % 2 == 1) << i;
  }
}

TEST_P(BackgroundDecoderTest, ABrokenPictureIsLoggedWhenTakenAndShowsTransparent) {
  Texture good = Picture(1);
  std::vector<std::uint8_t> bytes = Png::Encode(good);
  bytes.resize(bytes.size() - 30);  // the header stays, the picture data is cut short
  std::ofstream(folder_ / "cut.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  test::CapturedLog log;
  const TexturePtr texture = Assets::LoadTexture("cut.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 40);
  // The size is known from the header alone, so nothing is logged until GetPixel asks for the
  // picture data.
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(texture->GetPixel(0, 0), Rgba8{});
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Png: cannot load " + (folder_ / "cut.png").string()), std::string::npos)
      << log.Errors()[0];
  EXPECT_EQ(Assets::LoadTexture("missing.png"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Workers, BackgroundDecoderTest, ::testing::Values(0, 3));

}  // namespace
}  // namespace wd
