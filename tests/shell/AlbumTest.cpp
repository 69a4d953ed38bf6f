// The album's files: numbering, the 24 newest kept, what reading does with every
// kind of damaged file, a full disk, and a power cut at every step of adding a
// picture to a full album.
#include "shell/Album.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

#include "GameTestSupport.h"
#include "engine/PictureTestSupport.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/PowerCut.h"
#include "platform/assets/Png.h"
#include "platform/storage/DataFolder.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

// A canvas-sized picture of one colour, told apart by `tag`.
TexturePtr Picture(int tag) {
  // One flat colour per tag. Red is tag * 10, so tags up to 25 stay within a byte (25 gives 250);
  // 26 would wrap round to 4.
  return std::make_shared<Texture>(Album::kWidth, Album::kHeight,
                                   Rgba8{static_cast<std::uint8_t>(tag * 10), 80, static_cast<std::uint8_t>(200 - tag), 255});
}

class AlbumTest : public GameFixture {
 protected:
  fs::path AlbumFolder() const { return fs::path(DataFolder::Path()) / Album::kFolder; }
  // Every name in the folder, stray and temporary files included, which Album::Pictures() would
  // not show. A set makes the order of the listing irrelevant.
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const std::string& name : DataFolder::List(Album::kFolder)) names.insert(name);
    return names;
  }
  // Tags run from 1, so in an empty album picture i also gets number i. A failed ASSERT leaves
  // only this helper, not the test that called it.
  void AddPictures(int count) {
    for (int i = 1; i <= count; ++i) ASSERT_GT(Album::Add(*Picture(i)), 0);
  }
  // Both ends are included, newest first as Album::Pictures() lists them: Range(25, 2) holds 24
  // numbers.
  std::vector<int> Range(int newest, int oldest) {
    std::vector<int> numbers;
    for (int n = newest; n >= oldest; --n) numbers.push_back(n);
    return numbers;
  }
};

TEST_F(AlbumTest, APictureTakesTheNextNumberWithItsThumbnailAndTheNewestComeFirst) {
  EXPECT_TRUE(Album::Pictures().empty());
  EXPECT_FALSE(Album::HasPictures());
  EXPECT_EQ(Album::Add(*Picture(1)), 1);
  EXPECT_EQ(Album::Add(*Picture(2)), 2);
  EXPECT_EQ(Files(), (std::set<std::string>{"0001.png", "0001.thumb.png", "0002.png", "0002.thumb.png"}));
  EXPECT_EQ(Album::Pictures(), (std::vector<int>{2, 1}));
  const TexturePtr picture = Album::ReadPicture(1);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(SamePixels(*picture, *Picture(1)));
  const TexturePtr thumb = Album::ReadThumb(2);
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->width(), Album::kThumbWidth);
  EXPECT_EQ(thumb->height(), Album::kThumbHeight);
  // The source is one flat colour, so scaling must not change it and comparing a single pixel is
  // enough.
  EXPECT_EQ(thumb->GetPixel(90, 160), Picture(2)->GetPixel(0, 0));
  EXPECT_TRUE(log.Errors().empty());

  ASSERT_TRUE(Album::Remove(1));
  EXPECT_EQ(Album::Add(*Picture(3)), 3) << "one more than the highest present, never a gap's number";
  EXPECT_EQ(Album::Add(Texture(4, 4)), 0) << "only a canvas-sized picture";
}

TEST_F(AlbumTest, TheTwentyFifthPictureRemovesTheOldestAfterItIsWritten) {
  AddPictures(Album::kKeep);
  EXPECT_EQ(Album::Pictures(), Range(24, 1));
  EXPECT_EQ(Album::Add(*Picture(25)), 25);
  EXPECT_EQ(Album::Pictures(), Range(25, 2));
  EXPECT_FALSE(DataFolder::Exists(Album::PictureName(1)));
  EXPECT_FALSE(DataFolder::Exists(Album::ThumbName(1)));
  EXPECT_TRUE(log.Has("Album: album/0001.png is the oldest beyond 24; it is deleted"));
  // Two files for each kept picture; a temporary file left behind or a thumbnail that outlived its
  // picture would raise the count.
  EXPECT_EQ(Files().size(), 2u * Album::kKeep);
}

// One damaged album beside a good picture 0001: what reading shows and what stays.
struct Damage {
  const char* name;
  // Gets the album folder and the bytes of the valid 0001.png, from which a row can build its
  // damaged copy.
  std::function<void(const fs::path& album, const std::vector<std::uint8_t>& good)> make;
  std::vector<int> shown;              // Album::Pictures() after the damage
  std::set<std::string> filesAfter;    // the folder after reading it
  const char* logged;
};

TEST_F(AlbumTest, DamagedFilesAreLoggedAndSkippedOrCleanedAndCostNoOtherPicture) {
  const auto write = [](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteText(path, std::string(bytes.begin(), bytes.end()));
  };
  // A valid PNG of the wrong size: it serves as a wrong picture, as a wrong thumbnail and as a
  // thumbnail left alone.
  const std::vector<std::uint8_t> small = Png::Encode(Texture(4, 4, Rgba8{1, 2, 3, 255}));
  const std::set<std::string> good = {"0001.png", "0001.thumb.png"};
  const std::vector<Damage> table = {
      {"a truncated picture",
       [&](const fs::path& a, const auto& png) {
         // The first half keeps the PNG signature but loses the end, so it must be reported as cut
         // short and not as something that is no PNG.
         write(a / "0002.png", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2));
         write(a / "0002.thumb.png", small);
       },
       {1}, good, "album/0002.png cannot be shown (the file is cut short); it is deleted"},
      {"a picture of another size", [&](const fs::path& a, const auto&) { write(a / "0002.png", small); },
       {1}, good, "album/0002.png cannot be shown (a picture of 4 x 4 pixels, not 720 x 1280)"},
      {"a file that is no PNG", [&](const fs::path& a, const auto&) { WriteText(a / "0002.png", "not a picture"); },
       {1}, good, "album/0002.png cannot be shown (not a PNG file)"},
      {"a thumbnail without its picture", [&](const fs::path& a, const auto&) { write(a / "0007.thumb.png", small); },
       {1}, good, "album/0007.thumb.png has no picture; it is deleted"},
      {"names that are not four digits",
       [&](const fs::path& a, const auto& png) {
         // The contents are valid in all three, so only the name can rule them out: letters, five
         // digits, three digits. Such files are skipped but stay in the folder.
         write(a / "photo.png", png);
         write(a / "12345.png", png);
         write(a / "001.png", png);
       },
       {1}, {"0001.png", "0001.thumb.png", "001.png", "12345.png", "photo.png"},
       "album/photo.png is skipped: an album file has a four-digit name"},
      {"a temporary file of an interrupted write",
       [&](const fs::path& a, const auto& png) { write(a / "0002.png.tmp", png); }, {1}, good,
       "album/0002.png.tmp is left from an interrupted write; it is deleted"},
      {"a thumbnail of the wrong size, made again",
       [&](const fs::path& a, const auto& png) {
         // The picture itself is whole, a copy of 0001, so it must stay listed while only its
         // thumbnail is replaced.
         write(a / "0002.png", png);
         write(a / "0002.thumb.png", small);
       },
       {2, 1}, {"0001.png", "0001.thumb.png", "0002.png", "0002.thumb.png"}, "it is made again from its picture"},
  };
  for (const Damage& row : table) {
    SCOPED_TRACE(row.name);
    // Numbers follow from the files present, so the folder has to go before each row for the good
    // picture to be 0001 again.
    fs::remove_all(AlbumFolder());
    ASSERT_EQ(Album::Add(*Picture(1)), 1);
    const auto png = DataFolder::ReadAll(Album::PictureName(1), Album::kMaxFileBytes);
    row.make(AlbumFolder(), *png);
    log.Clear();
    // Listing and reading the thumbnails can both change files and log, so the folder and the log
    // are checked only after both.
    const std::vector<int> shown = Album::Pictures();
    EXPECT_EQ(shown, row.shown);
    for (int number : shown) EXPECT_TRUE(Album::ReadThumb(number)) << number;
    EXPECT_EQ(Files(), row.filesAfter);
    EXPECT_TRUE(log.Has(row.logged)) << (log.lines().empty() ? "nothing logged" : log.lines().front());
    EXPECT_TRUE(Album::ReadPicture(1)) << "the good picture stays";
  }
}

TEST_F(AlbumTest, APictureDamagedInsideIsCleanedWhenItIsOpened) {
  AddPictures(2);
  auto png = *DataFolder::ReadAll(Album::PictureName(2), Album::kMaxFileBytes);
  // Flipping every bit of one middle byte always changes it but keeps the length. The listing
  // still accepts the file; only decoding it in ReadPicture finds the damage and removes picture
  // and thumbnail.
  png[png.size() / 2] ^= 0xFF;
  WriteText(AlbumFolder() / "0002.png", std::string(png.begin(), png.end()));
  EXPECT_EQ(Album::Pictures(), (std::vector<int>{2, 1})) << "head and end are whole: listed";
  EXPECT_EQ(Album::ReadPicture(2), nullptr);
  EXPECT_TRUE(log.Has("album/0002.png cannot be shown"));
  EXPECT_EQ(Album::Pictures(), (std::vector<int>{1}));
  EXPECT_EQ(Files(), (std::set<std::string>{"0001.png", "0001.thumb.png"}));
}

TEST_F(AlbumTest, AFullDiskKeepsTheAlbumAsItWas) {
  AddPictures(2);
  const std::set<std::string> before = Files();
  const TexturePtr picture = TaggedPicture(Album::kWidth, Album::kHeight, 9);
  // The limits below are measured from this size, so they fit their cases only while Album::Add
  // scales and encodes thumbnails in the same way and writes the thumbnail first.
  const std::size_t thumb = Png::Encode(*picture->ResizedBilinear(Album::kThumbWidth, Album::kThumbHeight)).size();
  // No room at all, room for half the thumbnail, room for the thumbnail but not the picture.
  for (std::size_t room : {std::size_t{0}, thumb / 2, thumb + 100}) {
    // A new object for each limit, gone at the end of the pass, so the checks after the loop run
    // without faults.
    FileFaults faults;
    faults.FillDiskAfter(room);
    EXPECT_EQ(Album::Add(*picture), 0) << room;
  }
  EXPECT_TRUE(log.Has("could not be written; the album stays as it was"));
  // In the third case the thumbnail had room, so this also shows that it is taken away again when
  // the picture fails.
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Album::Pictures(), (std::vector<int>{2, 1}));
}

TEST_F(AlbumTest, APowerCutAtEveryStepOfAPhotoLeavesTheAlbumReadableAndComplete) {
  AddPictures(Album::kKeep);
  std::map<std::string, std::string> full;
  for (const std::string& name : Files()) full[name] = ReadText(AlbumFolder() / name);
  const TexturePtr next = Picture(25);
  int calls = 0;
  {
    // A run without a cut counts the file calls of one Add. It leaves 25 to 2 in the folder, which
    // is why each pass below starts with a Restore.
    FileFaults counter;
    ASSERT_EQ(Album::Add(*next), 25);
    calls = counter.calls();
  }
  // With a count of zero the loop would not run and the test would pass without checking anything.
  ASSERT_GT(calls, 20);
  for (int n = 0; n < calls; ++n) {
    SCOPED_TRACE("power cut after call " + std::to_string(n));
    PowerCut::Restore(AlbumFolder(), full);
    std::map<std::string, std::string> durable;
    {
      PowerCut cut(AlbumFolder(), n);
      Album::Add(*next);
      // Taken while the cut is still in force; whether Add reported success does not matter, only
      // what would survive on disk.
      durable = cut.Durable();
    }
    PowerCut::Restore(AlbumFolder(), durable);
    log.Clear();
    const std::vector<int> shown = Album::Pictures();
    // Either the old album or the new one, never a mixture. If both 1 and 25 survive the cut, the
    // listing must still come to 25 to 2.
    EXPECT_TRUE(shown == Range(24, 1) || shown == Range(25, 2)) << shown.front() << ".." << shown.back();
    for (int number : shown) {
      const std::string name = Album::NumberText(number) + ".png";
      // Picture 25 has no earlier bytes to compare with, and full[name] would add an empty entry
      // for it that the next Restore would receive.
      if (number <= 24) {
        EXPECT_EQ(ReadText(AlbumFolder() / name), full[name]) << name;
      }
      EXPECT_TRUE(Album::ReadThumb(number)) << number;
    }
    // ReadThumb succeeds even when it has to rebuild a thumbnail, so only the log shows that each
    // one survived the cut.
    EXPECT_FALSE(log.Has("made again")) << "no picture lost its thumbnail";
  }
}

}  // namespace
}  // namespace wd::test
