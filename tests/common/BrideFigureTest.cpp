// The bride figure's make-up: which part keeps which file, what the make-up salon
// saves from it, and what a later figure shows again.
#include "common/BrideFigure.h"

#include "engine/PictureTestSupport.h"
#include "GameTestSupport.h"
#include "platform/core/Node.h"
#include "platform/render/Image.h"
#include "platform/storage/DataFolder.h"
#include "shell/MakeUpFiles.h"

namespace wd::test {
namespace {



// Fixture for the round trip from a salon figure through the saved make-up files to a later
// figure. All figures of one test live in the same world and share the same files.
class BrideFigureTest : public GameFixture {
 protected:
  // A figure whose painted parts and eyeballs show `picture(i)` (i from 0, in file order).
  template <class MakePicture>
  BrideFigure& Figure(const char* name, MakePicture picture) {
    Node* root = AddRoot(world, name);
    auto* figure = root->AddComponent<BrideFigure>();
    int i = 0;
    // The counter runs on past this loop, so the eyeball takes the index after the last painted
    // part and no two pictures share a number.
    for (const BrideFigure::PaintedPart& painted : BrideFigure::kPaintedParts) {
      auto* raw = Node::Create(std::string(painted.field), root)->AddComponent<RawImage>();
      raw->SetTexture(picture(i++));
      figure->*painted.part = raw;
    }
    auto* left = Node::Create("EyeBallLeft", root)->AddComponent<Image>();
    auto* right = Node::Create("EyeBallRight", root)->AddComponent<Image>();
    // Just the left eyeball gets a sprite. Saving has to work from that one, while showing has to
    // fill both.
    left->SetSprite(Sprite::FromTexture(picture(i)));
    figure->eyeBallLeft = left;
    figure->eyeBallRight = right;
    return *figure;
  }
  static void Save(const BrideFigure& figure) {
    // A failed assertion here ends this helper, not the test that called it.
    ASSERT_TRUE(MakeUpFiles::WriteSet(figure.MakeUpPictures()));
  }
};

TEST_F(BrideFigureTest, EveryPaintedPartComesBackFromItsOwnFileOnALaterFigure) {
  // Width and tag both depend on i, so part 2 is 8 wide with tag 2. Two parts that swapped files
  // would be caught by size as well as content.
  BrideFigure& painted = Figure("Salon", [](int i) { return TaggedPicture(6 + i, 4, static_cast<std::uint8_t>(i)); });
  const auto pictures = painted.MakeUpPictures();
  ASSERT_EQ(pictures.size(), MakeUpFiles::kAll.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_EQ(pictures[i].file, MakeUpFiles::kAll[i]);
  Save(painted);

  // Same sizes but tag 200 throughout, so a part that keeps its starting picture cannot pass for a
  // restored one.
  BrideFigure& later = Figure("DressUp", [](int i) { return TaggedPicture(6 + i, 4, 200); });
  later.ShowSavedMakeUp();
  for (const BrideFigure::PaintedPart& part : BrideFigure::kPaintedParts)
    EXPECT_TRUE(SamePixels(*(later.*part.part)->texture, *(painted.*part.part)->texture)) << part.file;
  for (Image* eye : {later.eyeBallLeft.get(), later.eyeBallRight.get()}) {
    ASSERT_TRUE(eye->sprite);
    EXPECT_TRUE(SamePixels(*eye->sprite->texture, *painted.eyeBallLeft->sprite->texture));
    // The sprite built from the file must turn about its middle, as pivot 0.5, 0.5 says.
    EXPECT_EQ(eye->sprite->pivot, (Vec2{0.5f, 0.5f}));
  }
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// The first save puts a full set on disk. The second leaves out two entries, which must keep their
// old files while the changed lipstick is still written.
TEST_F(BrideFigureTest, APartWithoutAPictureIsLoggedAndItsFileKept) {
  BrideFigure& figure = Figure("Salon", [](int i) { return TaggedPicture(4, 4, static_cast<std::uint8_t>(i)); });
  Save(figure);
  const TexturePtr blushBefore = MakeUpFiles::Read(MakeUpFiles::kBlush);

  // Two ways of having no picture: the blush part itself is missing, while the left eyeball exists
  // without a sprite. Each costs one entry, hence the size less 2.
  figure.blush = nullptr;
  figure.lipStick->SetTexture(TaggedPicture(3, 3, 99));
  figure.eyeBallLeft->SetSprite(nullptr);
  const auto pictures = figure.MakeUpPictures();
  EXPECT_EQ(pictures.size(), MakeUpFiles::kAll.size() - 2);
  EXPECT_TRUE(log.Has("Make-up file /Blush.png not saved: the figure's blush shows no picture"));
  EXPECT_TRUE(log.Has("Make-up file /EyeBall.png not saved"));
  Save(figure);
  EXPECT_TRUE(SamePixels(*MakeUpFiles::Read(MakeUpFiles::kBlush), *blushBefore));
  // Width 3 instead of the first save's 4 proves that the gaps did not stop the rest of the set
  // from being written.
  EXPECT_EQ(MakeUpFiles::Read(MakeUpFiles::kLipStick)->width(), 3);
}

}  // namespace
}  // namespace wd::test
