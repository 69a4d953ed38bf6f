#include "shell/MakeUpFiles.h"

#include "GameTestSupport.h"
#include "platform/storage/DataFolder.h"
#include "platform/assets/Png.h"
#include "platform/render/RawImage.h"

namespace wd::test {
namespace {

// A picture with a different colour in each pixel, so that any mix-up shows.
TexturePtr Picture(int width, int height, std::uint8_t tag) {
  auto texture = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture->SetPixel(x, y, {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7), tag, 255});
  return texture;
}

using MakeUpFilesTest = GameFixture;

TEST_F(MakeUpFilesTest, AMissingOrCorruptFileLeavesTheDefaultLook) {
  const TexturePtr preset = Picture(2, 2, 1);
  RawImage target;
  target.SetTexture(preset);
  EXPECT_FALSE(MakeUpFiles::ReadInto(target, MakeUpFiles::kBlush));
  EXPECT_TRUE(log.lines().empty()) << "an absent file is the normal default, not an error";

  WriteText(DataFolder::Path() + "/Blush.png", "\x89PNG\r\n\x1a\n not a picture");
  EXPECT_FALSE(MakeUpFiles::ReadInto(target, MakeUpFiles::kBlush));
  EXPECT_EQ(target.texture, preset);
  EXPECT_TRUE(log.Has("Make-up file /Blush.png cannot be shown")) << log.lines().front();
  WriteText(DataFolder::Path() + "/EyeBall.png", "");
  EXPECT_EQ(MakeUpFiles::ReadEyeBall(), nullptr);

  // A sparse 3 GB file: refused by its size before a byte is read.
  std::filesystem::resize_file(DataFolder::Path() + "/Blush.png", std::uintmax_t{3} << 30);
  EXPECT_FALSE(MakeUpFiles::ReadInto(target, MakeUpFiles::kBlush));
  EXPECT_EQ(target.texture, preset);
  EXPECT_TRUE(log.Has("is larger than the limit of 16777216 bytes")) << log.lines().back();
}

TEST_F(MakeUpFilesTest, AFailedWriteKeepsThePreviousFile) {
  ASSERT_TRUE(MakeUpFiles::Write(MakeUpFiles::kBlush, *Picture(5, 4, 2)));
  const auto before = DataFolder::ReadAll(MakeUpFiles::kBlush, MakeUpFiles::kMaxFileBytes);
  EXPECT_FALSE(MakeUpFiles::Write(MakeUpFiles::kBlush, Texture(0, 0)));
  EXPECT_EQ(DataFolder::ReadAll(MakeUpFiles::kBlush, MakeUpFiles::kMaxFileBytes), before);
  EXPECT_TRUE(log.Has("Make-up file /Blush.png not saved"));
}

TEST_F(MakeUpFilesTest, DeleteAllRemovesOnlyTheMakeUpFiles) {
  for (std::string_view name : {MakeUpFiles::kBlush, MakeUpFiles::kEyeBall, MakeUpFiles::kLipGloss})
    WriteText(DataFolder::Path() + std::string(name), "png");
  WriteText(DataFolder::Path() + "/Keep.png", "png");
  MakeUpFiles::DeleteAll();
  for (std::string_view name : MakeUpFiles::kAll) EXPECT_FALSE(DataFolder::Exists(name)) << name;
  EXPECT_TRUE(DataFolder::Exists("/Keep.png"));
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace wd::test
