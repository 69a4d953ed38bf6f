// The make-up files: read back onto a part only when whole and of the part's size,
// saved as one set whatever happens to the writes, and deleted with every leftover.
#include "shell/MakeUpFiles.h"

#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include "engine/PictureTestSupport.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/PowerCut.h"
#include "GameTestSupport.h"
#include "platform/assets/Png.h"
#include "platform/render/RawImage.h"
#include "platform/storage/DataFolder.h"
#include "shell/MakeUpSet.h"

namespace wd::test {
namespace {

// The thirteen pictures of one save, each of its own size, all tagged `tag`.
std::vector<MakeUpFiles::Picture> Pictures(std::uint8_t tag) {
  std::vector<MakeUpFiles::Picture> pictures;
  int i = 0;
  for (std::string_view file : MakeUpFiles::kAll) pictures.push_back({file, TaggedPicture(5 + i++, 3, tag)});
  return pictures;
}

std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

class MakeUpFilesTest : public GameFixture {
 protected:
  // Which of the saves `tags` every file reads as; -1 when the files read as different saves or none.
  int SaveShown(std::initializer_list<std::uint8_t> tags) {
    for (std::uint8_t tag : tags) {
      const auto pictures = Pictures(tag);
      const bool all = std::ranges::all_of(pictures, [](const MakeUpFiles::Picture& saved) {
        const TexturePtr read = MakeUpFiles::Read(saved.file);
        return read && SamePixels(*read, *saved.picture);
      });
      if (all) return tag;
    }
    return -1;
  }
};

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
  EXPECT_EQ(MakeUpFiles::ReadEyeBall(nullptr), nullptr);

  // A sparse 3 GB file: refused by its size before a byte is read.
  std::filesystem::resize_file(DataFolder::Path() + "/Blush.png", std::uintmax_t{3} << 30);
  EXPECT_FALSE(MakeUpFiles::ReadInto(target, MakeUpFiles::kBlush));
  EXPECT_EQ(target.texture, preset);
  EXPECT_TRUE(log.Has("is larger than the limit of 16777216 bytes")) << log.lines().back();
}

TEST_F(MakeUpFilesTest, APictureOfAnotherSizeThanItsPartIsLoggedAndIgnored) {
  const TexturePtr blush = TaggedPicture(220, 64, 1);
  const TexturePtr eye = TaggedPicture(40, 44, 2);
  const SpritePtr eyeBall = Sprite::FromTexture(eye);
  for (int side : {1, 2048, 220}) {
    SCOPED_TRACE(side);
    log.Clear();
    ASSERT_TRUE(Png::SaveFile(*TaggedPicture(side, side, 3), DataFolder::Path() + "/Blush.png"));
    ASSERT_TRUE(Png::SaveFile(*TaggedPicture(side, side, 3), DataFolder::Path() + "/EyeBall.png"));
    RawImage target;
    target.SetTexture(blush);
    EXPECT_FALSE(MakeUpFiles::ReadInto(target, MakeUpFiles::kBlush));
    EXPECT_EQ(target.texture, blush);
    EXPECT_EQ(MakeUpFiles::ReadEyeBall(eyeBall.get()), nullptr);
    const std::string size = std::to_string(side) + " x " + std::to_string(side);
    EXPECT_TRUE(log.HasError("Make-up file /Blush.png is " + size + ", not the 220 x 64 of its part")) << side;
    EXPECT_TRUE(log.HasError("Make-up file /EyeBall.png is " + size + ", not the 40 x 44 of its part")) << side;
  }
  // The right sizes are shown.
  ASSERT_TRUE(Png::SaveFile(*TaggedPicture(220, 64, 4), DataFolder::Path() + "/Blush.png"));
  ASSERT_TRUE(Png::SaveFile(*TaggedPicture(40, 44, 4), DataFolder::Path() + "/EyeBall.png"));
  RawImage target;
  target.SetTexture(blush);
  EXPECT_TRUE(MakeUpFiles::ReadInto(target, MakeUpFiles::kBlush));
  EXPECT_TRUE(SamePixels(*target.texture, *TaggedPicture(220, 64, 4)));
  EXPECT_NE(MakeUpFiles::ReadEyeBall(eyeBall.get()), nullptr);
}

TEST_F(MakeUpFilesTest, FilesOfTheEarlierNamingAreReadUntilASetReplacesThem) {
  // A player's make-up saved by an earlier version, one file per picture.
  for (const auto& [file, picture] : Pictures(1))
    ASSERT_TRUE(Png::SaveFile(*picture, DataFolder::Path() + std::string(file)));
  EXPECT_EQ(SaveShown({1}), 1);
  ASSERT_TRUE(MakeUpFiles::WriteSet(Pictures(2)));
  EXPECT_EQ(SaveShown({1, 2}), 2);
  ASSERT_TRUE(MakeUpFiles::WriteSet(Pictures(3)));
  EXPECT_EQ(SaveShown({1, 2, 3}), 3);
  // Each save keeps the set it replaces, and no older one.
  for (std::string_view file : MakeUpFiles::kAll) {
    EXPECT_FALSE(DataFolder::Exists(file)) << file;
    EXPECT_TRUE(DataFolder::Exists(MakeUpSet::FileOf(file, 1))) << file;
  }
  EXPECT_EQ(FilesIn(DataFolder::Path()).size(), 2 * MakeUpFiles::kAll.size() + 1);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(MakeUpFilesTest, AnIncompleteSetReadsAsTheLastCompleteOne) {
  ASSERT_TRUE(MakeUpFiles::WriteSet(Pictures(1)));
  ASSERT_TRUE(MakeUpFiles::WriteSet(Pictures(2)));
  ASSERT_TRUE(DataFolder::Delete(MakeUpSet::FileOf(MakeUpFiles::kEyeLashRight, MakeUpSet::Committed().current)));
  EXPECT_EQ(SaveShown({1, 2}), 1);
  // The next save starts from the complete set.
  ASSERT_TRUE(MakeUpFiles::WriteSet(Pictures(3)));
  EXPECT_EQ(SaveShown({1, 2, 3}), 3);
  EXPECT_EQ(FilesIn(DataFolder::Path()).size(), 2 * MakeUpFiles::kAll.size() + 1);
}

TEST_F(MakeUpFilesTest, AFailedWriteKeepsTheWholeEarlierSet) {
  ASSERT_TRUE(MakeUpFiles::WriteSet(Pictures(1)));
  auto broken = Pictures(2);
  broken[5].picture = std::make_shared<Texture>(0, 0);
  EXPECT_FALSE(MakeUpFiles::WriteSet(broken));
  EXPECT_TRUE(log.Has("Make-up file /EyeShadowRight.png not saved"));
  EXPECT_EQ(SaveShown({1, 2}), 1);
  {
    FileFaults faults;
    faults.Fail(FileFaults::Kind::Rename, "MakeUp.set", EIO);
    EXPECT_FALSE(MakeUpFiles::WriteSet(Pictures(3)));
  }
  EXPECT_TRUE(log.HasError("the make-up saved before stays"));
  EXPECT_EQ(SaveShown({1, 3}), 1);
  // A picture left out keeps the one saved before.
  auto partial = Pictures(4);
  partial.erase(partial.begin());
  ASSERT_TRUE(MakeUpFiles::WriteSet(partial));
  EXPECT_TRUE(SamePixels(*MakeUpFiles::Read(MakeUpFiles::kBlush), *Pictures(1).front().picture));
  EXPECT_TRUE(SamePixels(*MakeUpFiles::Read(MakeUpFiles::kEyeBall), *Pictures(4).back().picture));
}

TEST_F(MakeUpFilesTest, APowerCutAtAnyPointOfASaveLeavesTheWholeOldOrTheWholeNewSet) {
  const std::string folder = DataFolder::Path();
  // Saves through the modelled disk that never loses power, which skips the real flushes.
  const auto save = [&](std::uint8_t tag) {
    PowerCut disk(folder, std::numeric_limits<int>::max());
    return MakeUpFiles::WriteSet(Pictures(tag));
  };
  ASSERT_TRUE(save(1));
  std::map<std::string, std::string> old;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    old[entry.path().filename()] = ReadText(entry.path());
  int total = 0;
  {
    FileFaults counter;
    ASSERT_TRUE(MakeUpFiles::WriteSet(Pictures(2)));
    total = counter.calls();
  }
  ASSERT_GT(total, 13 * 8);
  // The cut points: before the first picture, after every call of the save (so
  // between any two writes), once the manifest is committed, while the replaced
  // set is deleted, and after the last call.
  for (int cut = 0; cut <= total; ++cut) {
    PowerCut::Restore(folder, old);
    std::map<std::string, std::string> durable;
    {
      CapturedLog quiet;
      PowerCut power(folder, cut);
      MakeUpFiles::WriteSet(Pictures(2));
      durable = power.Durable();
    }
    PowerCut::Restore(folder, durable);
    const int shown = SaveShown({1, 2});
    EXPECT_NE(shown, -1) << "power cut after " << cut << " of " << total << " calls";
    if (cut == total) {
      EXPECT_EQ(shown, 2);
    }
    // After the reboot the next save is whole again.
    ASSERT_TRUE(save(3)) << cut;
    EXPECT_EQ(SaveShown({3}), 3) << cut;
  }
}

TEST_F(MakeUpFilesTest, DeleteAllRemovesEveryMakeUpFileAndLeftoverButNothingElse) {
  for (std::string_view name : {MakeUpFiles::kBlush, MakeUpFiles::kEyeBall, MakeUpFiles::kLipGloss})
    WriteText(DataFolder::Path() + std::string(name), "png");
  ASSERT_TRUE(MakeUpFiles::WriteSet(Pictures(1)));
  ASSERT_TRUE(MakeUpFiles::WriteSet(Pictures(2)));
  // Leftovers of writes a power cut stopped: temporary files, a save never committed.
  const int next = MakeUpSet::Committed().Next();
  for (std::string_view name : {MakeUpFiles::kBlush, MakeUpFiles::kEyeBall}) {
    WriteText(DataFolder::Path() + std::string(name) + ".tmp", "half");
    WriteText(DataFolder::Path() + MakeUpSet::FileOf(name, 2) + ".tmp", "half");
    WriteText(DataFolder::Path() + MakeUpSet::FileOf(name, next), "png");
  }
  WriteText(DataFolder::Path() + std::string(MakeUpSet::kManifest) + ".tmp", "9 8");
  WriteText(DataFolder::Path() + "/Keep.png", "png");
  WriteText(DataFolder::Path() + "/Keep.png.tmp", "png");
  MakeUpFiles::DeleteAll();
  EXPECT_EQ(FilesIn(DataFolder::Path()), (std::set<std::string>{"Keep.png", "Keep.png.tmp"}));
  for (std::string_view name : MakeUpFiles::kAll) EXPECT_EQ(MakeUpFiles::Read(name), nullptr) << name;
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
}  // namespace wd::test
