/*
 * Checks how the make-up pictures travel between the salon's nodes and files in the data folder. A
 * canvas is built from the table MakeUpFiles::kFiles, saved, read back and compared pixel by pixel
 * with what its nodes show. The other tests damage or remove files and nodes, and check what stays
 * on screen, on disk and in the log. New entries in the table are covered without a change here,
 * except where a test names a file or a width.
 */
#include "shell/MakeUpFiles.h"

#include "GameTestSupport.h"
#include "platform/storage/DataFolder.h"
#include "platform/render/Image.h"
#include "platform/core/Node.h"
#include "platform/assets/Png.h"
#include "platform/render/RawImage.h"

namespace wd::test {
namespace {

// A picture with a different colour in each pixel, so that any mix-up shows.
TexturePtr Picture(int width, int height, std::uint8_t tag) {
  // The factors keep neighbouring pixels apart and fit a byte up to x = 28 (252) and y = 36 (252);
  // larger values would wrap round.
  auto texture = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture->SetPixel(x, y, {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7), tag, 255});
  return texture;
}

// The sizes must be compared first: std::equal reads as many pixels from b as a has, and would run
// past the end of a smaller b.
bool SamePixels(const Texture& a, const Texture& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin());
}

// Finds or makes every node along `path` below `root`.
Node* MakePath(Node* root, std::string_view path) {
  // With "A/B" the first pass takes "A" and leaves "B"; the second finds no slash, takes the rest
  // and empties the path. Existing nodes are reused, so two pictures under one holder share that
  // holder. An empty path gives back root itself.
  Node* node = root;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    Node* next = node->FindOrNull(name);
    node = next ? next : Node::Create(name, node);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

class MakeUpFilesTest : public GameFixture {
 protected:
  // The make-up salon's figure with a distinct picture on every painted node.
  Node* SalonCanvas() {
    Node* canvas = AddRoot(world, "Canvas");
    // The tag is the picture's index in kFiles and goes into both its blue channel and its width
    // (6, 7, 8 and so on), so two files swapped by mistake differ in size as well.
    std::uint8_t tag = 0;
    for (const MakeUpFiles::File& file : MakeUpFiles::kFiles) {
      Node* node = MakePath(canvas, std::string(MakeUpFiles::kSourcePrefix) + std::string(file.source));
      TexturePtr picture = Picture(6 + tag, 4, tag);
      if (file.fromSprite) node->AddComponent<Image>()->SetSprite(Sprite::FromTexture(picture));
      else node->AddComponent<RawImage>()->SetTexture(picture);
      ++tag;
    }
    return canvas;
  }
  // Fetches the expected picture through the same fromSprite choice that SalonCanvas made; a
  // sprite is turned back into a texture so that both kinds compare alike.
  TexturePtr Shown(Node* canvas, const MakeUpFiles::File& file) {
    Node* node = canvas->Find(std::string(MakeUpFiles::kSourcePrefix) + std::string(file.source));
    return file.fromSprite ? Sprite::ToTexture(*node->GetComponent<Image>()->sprite)
                           : node->GetComponent<RawImage>()->texture;
  }
};

TEST_F(MakeUpFilesTest, SavedPicturesComeBackWholeAtTheirOwnSize) {
  Node* canvas = SalonCanvas();
  ASSERT_TRUE(MakeUpFiles::SaveFrom(*canvas));
  for (const MakeUpFiles::File& file : MakeUpFiles::kFiles) {
    TexturePtr read = MakeUpFiles::Read(file.name);
    // Stops the test at a file that cannot be read, since the next line dereferences the result.
    ASSERT_TRUE(read) << file.name;
    EXPECT_TRUE(SamePixels(*read, *Shown(canvas, file))) << file.name;
  }
  RawImage target;
  EXPECT_TRUE(MakeUpFiles::ReadInto(target, MakeUpFiles::kLipStick));
  // The lip stick has index 10 in kFiles, so its picture is 16 wide; moving it within the table
  // changes this number.
  EXPECT_EQ(target.texture->width(), 6 + 10);

  SpritePtr eyeBall = MakeUpFiles::ReadEyeBall();
  ASSERT_TRUE(eyeBall);
  // The sprite must cover its whole texture and turn about its centre.
  EXPECT_EQ(eyeBall->rect.w, eyeBall->texture->width());
  EXPECT_EQ(eyeBall->rect.h, eyeBall->texture->height());
  EXPECT_EQ(eyeBall->pivot.x, 0.5f);
  EXPECT_EQ(eyeBall->pivot.y, 0.5f);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(MakeUpFilesTest, AMissingOrCorruptFileLeavesTheDefaultLook) {
  // Kept as a pointer, so the checks below can tell that the target still holds this very texture
  // and not an equal copy.
  const TexturePtr preset = Picture(2, 2, 1);
  RawImage target;
  target.SetTexture(preset);
  EXPECT_FALSE(MakeUpFiles::ReadInto(target, MakeUpFiles::kBlush));
  EXPECT_TRUE(log.lines().empty()) << "an absent file is the normal default, not an error";

  // The text begins with the PNG signature but has no valid chunks after it, so the file is found
  // and fails only as a picture.
  WriteText(DataFolder::Path() + "/Blush.png", "\x89PNG\r\n\x1a\n not a picture");
  EXPECT_FALSE(MakeUpFiles::ReadInto(target, MakeUpFiles::kBlush));
  EXPECT_EQ(target.texture, preset);
  EXPECT_TRUE(log.Has("Make-up file /Blush.png cannot be shown")) << log.lines().front();
  // An empty file gives no sprite at all, rather than one without pixels.
  WriteText(DataFolder::Path() + "/EyeBall.png", "");
  EXPECT_EQ(MakeUpFiles::ReadEyeBall(), nullptr);

  // A sparse 3 GB file: refused by its size before a byte is read.
  std::filesystem::resize_file(DataFolder::Path() + "/Blush.png", std::uintmax_t{3} << 30);
  // The size is 3221225472 bytes, 192 times the limit. Blush.png exists already from the step
  // above, which resize_file needs.
  EXPECT_FALSE(MakeUpFiles::ReadInto(target, MakeUpFiles::kBlush));
  EXPECT_EQ(target.texture, preset);
  EXPECT_TRUE(log.Has("is larger than the limit of 16777216 bytes")) << log.lines().back();
}

TEST_F(MakeUpFilesTest, AFailedSaveKeepsThePreviousFile) {
  Node* canvas = SalonCanvas();
  ASSERT_TRUE(MakeUpFiles::SaveFrom(*canvas));
  // The raw bytes are kept rather than a decoded picture, so any rewrite that changes the file
  // would show.
  const auto before = DataFolder::ReadAll(MakeUpFiles::kBlush, MakeUpFiles::kMaxFileBytes);

  // A texture of 0 by 0 pixels cannot be saved, which makes Write fail while a good file is
  // already in place.
  EXPECT_FALSE(MakeUpFiles::Write(MakeUpFiles::kBlush, Texture(0, 0)));
  EXPECT_EQ(DataFolder::ReadAll(MakeUpFiles::kBlush, MakeUpFiles::kMaxFileBytes), before);
  EXPECT_TRUE(log.Has("Make-up file /Blush.png not saved"));

  // A node gone from the figure: its file stays as it was, the others are written.
  canvas->Find(std::string(MakeUpFiles::kSourcePrefix) + "BlushHolder/Blush")->Destroy();
  Node* lips = canvas->Find(std::string(MakeUpFiles::kSourcePrefix) + "MouthHolder/MouthClosedHappyLipStick");
  // The new picture is 3 wide where the old one was 16, so the width read back at the end tells
  // whether this file was written in spite of the missing node.
  lips->GetComponent<RawImage>()->SetTexture(Picture(3, 3, 99));
  // One missing node is enough for a false result, although the remaining files are saved.
  EXPECT_FALSE(MakeUpFiles::SaveFrom(*canvas));
  EXPECT_EQ(DataFolder::ReadAll(MakeUpFiles::kBlush, MakeUpFiles::kMaxFileBytes), before);
  EXPECT_EQ(MakeUpFiles::Read(MakeUpFiles::kLipStick)->width(), 3);
}

TEST_F(MakeUpFilesTest, DeleteAllRemovesOnlyTheMakeUpFiles) {
  // Only these three are created, so DeleteAll must also pass over absent files without a log
  // line, as the last check requires. The names carry their own leading slash and are joined to
  // the folder path as they are.
  for (std::string_view name : {MakeUpFiles::kBlush, MakeUpFiles::kEyeBall, MakeUpFiles::kLipGloss})
    WriteText(DataFolder::Path() + std::string(name), "png");
  WriteText(DataFolder::Path() + "/Keep.png", "png");
  MakeUpFiles::DeleteAll();
  for (std::string_view name : MakeUpFiles::kDeleteOrder) EXPECT_FALSE(DataFolder::Exists(name)) << name;
  EXPECT_TRUE(DataFolder::Exists("/Keep.png"));
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace wd::test
