#include "shell/MakeUpFiles.h"

#include "engine/PictureTestSupport.h"
#include "GameTestSupport.h"
#include "platform/storage/DataFolder.h"
#include "platform/assets/Png.h"
#include "platform/render/RawImage.h"

namespace wd::test {
namespace {


using MakeUpFilesTest = GameFixture;

TEST_F(MakeUpFilesTest, AMissingOrCorruptFileLeavesTheDefaultLook) {
  const TexturePtr preset = TaggedPicture(2, 2, 1);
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
  ASSERT_TRUE(MakeUpFiles::Write(MakeUpFiles::kBlush, *TaggedPicture(5, 4, 2)));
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
