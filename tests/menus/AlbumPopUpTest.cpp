// The home screen's album, played in-process on the real "HomeScene": sharing
// only through the parental gate, into the pictures folder the test points at.
#include "menus/AlbumPopUp.h"

#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "SceneScriptCommands.h"
#include "engine/PictureTestSupport.h"
#include "shell/Album.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

// The constructor puts picture 0001 and its thumbnail on disk, a test adds or damages others with
// Copy, and Open then plays the script. Files must be in place before Open, because the script
// restarts the game and loads the home scene on what it finds.
class AlbumPopUpTest : public SceneScriptTest {
 protected:
  AlbumPopUpTest() {
    // A home of its own, so that a share that went wrong could not reach the real one.
    const char* home = std::getenv("HOME");
    // The value is copied before setenv, which may invalidate the pointer getenv returned. If HOME
    // was not set, home_ stays empty and the destructor removes the variable again.
    if (home) home_ = home;
    setenv("HOME", homeFolder_.Path().c_str(), 1);
    const fs::path album = data.Path() / "data" / Album::kFolder;
    fs::create_directories(album);
    const TexturePtr picture = TaggedPicture(Album::kWidth, Album::kHeight, 7);
    // The encoded bytes are kept so that the sharing test can compare the copied file with them
    // byte for byte.
    picture_ = Png::Encode(*picture);
    const auto png = [](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
      // The string is built from a pair of iterators, so the zero bytes inside a PNG do not cut it
      // short.
      WriteText(path, std::string(bytes.begin(), bytes.end()));
    };
    png(album / "0001.png", picture_);
    png(album / "0001.thumb.png", Png::Encode(*picture->ResizedBilinear(Album::kThumbWidth, Album::kThumbHeight)));
  }
  fs::path AlbumFolder() const { return data.Path() / "data" / Album::kFolder; }
  // Picture `number` as picture 0001 is, its file changed by `damage`.
  void Copy(int number, const std::function<void(std::string&)>& damage = {}) {
    // This text is the file stem for both files, so number 2 gives 0002.png and 0002.thumb.png.
    const std::string name = Album::NumberText(number);
    std::string bytes = ReadText(AlbumFolder() / "0001.png");
    // An empty std::function throws when called, hence the test. Damage touches the picture's
    // bytes alone; the thumbnail is copied whole, so the entry still has something to show in the
    // grid.
    if (damage) damage(bytes);
    WriteText(AlbumFolder() / (name + ".png"), bytes);
    // copy_file throws when the target exists, so a number can be copied once per test, and 1 is
    // taken by the constructor.
    fs::copy_file(AlbumFolder() / "0001.thumb.png", AlbumFolder() / (name + ".thumb.png"));
  }
  // The body runs before the members are destroyed, so HOME has left the temporary folder by the
  // time that folder goes.
  ~AlbumPopUpTest() override {
    if (home_.empty()) unsetenv("HOME");
    else setenv("HOME", home_.c_str(), 1);
  }

  // The script up to the large view of `entry` (picture 0001), with the pictures folder set.
  std::string Open(std::string then, const std::string& entry = "Row0/0001") {
    const std::string grid = "Canvas/PopUps/PopUpAlbum/AnimationHolder/Body/AlbumGrid/Content";
    // Each "$GRID" is five characters long. The search goes on from the same position after a
    // replacement, and it ends because the inserted path does not contain "$GRID" itself.
    for (std::size_t at = then.find("$GRID"); at != std::string::npos; at = then.find("$GRID", at))
      then.replace(at, 5, grid);
    // The entry is a row and a name below the grid. Newest come first, so 0001 is in Row0 while
    // there are at most three pictures; a test with more has to pass another row.
    return Run("setting picturesFolder " + pictures_.Path().string() + R"(
restart
load HomeScene
wait 1
expect active Canvas/ButtonAlbum true
click @ButtonAlbum
wait 1
click Canvas/PopUps/PopUpAlbum/AnimationHolder/Body/AlbumGrid/Content/)" + entry + R"(
expect active Canvas/PopUps/PopUpAlbum/View true
)" + then);
  }
  static std::size_t FilesIn(const fs::path& folder) {
    std::size_t count = 0;
    // Folders are walked but not counted, so a result of zero still allows empty folders.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) count += entry.is_regular_file();
    return count;
  }

  TempFolder homeFolder_;
  TempFolder pictures_;
  std::string home_;
  std::vector<std::uint8_t> picture_;
};

TEST_F(AlbumPopUpTest, TheGridShowsTheNewestFirstThreeToARowAndNeverABrokenPicture) {
  for (int number : {2, 4, 5}) Copy(number);
  // XOR with a nonzero value is sure to change the byte, and the file keeps its length, so this
  // picture still gets its place in the grid.
  Copy(3, [](std::string& png) { png[png.size() / 2] ^= 0x5A; });  // damaged inside: found when opened
  Copy(6, [](std::string& png) { png.resize(png.size() / 3); });   // cut short: found when listed
  // A thumbnail with no picture beside it: it gets no entry, and its file is expected to be gone
  // at the end.
  WriteText(AlbumFolder() / "0007.thumb.png", ReadText(AlbumFolder() / "0001.thumb.png"));
  // Five entries make Row0 hold 5, 4, 3 and Row1 hold 2, 1. Once 3 has proved broken, the grid
  // closes up: 2 moves to Row0 and 1 stays in Row1.
  EXPECT_EQ(Open(R"(
expect exists $GRID/Row0/0005 true
expect exists $GRID/Row0/0004 true
expect exists $GRID/Row0/0003 true
expect exists $GRID/Row1/0002 true
expect exists $GRID/Row1/0001 true
expect children $GRID 2
click @ButtonBack
expect active Canvas/PopUps/PopUpAlbum/View false
click $GRID/Row0/0003
# The picture is read in the background: it is found broken the next frame.
frames 1
expect active Canvas/PopUps/PopUpAlbum/View false
expect log album/0003.png cannot be shown
expect exists $GRID/Row0/0002 true
expect exists $GRID/Row1/0001 true
expect file album/0003.png absent
expect file album/0006.png absent
expect file album/0007.thumb.png absent
)", "Row1/0001"),
            "");
}

// The picture is read off the main thread; its thumbnail stands in, scaled up, and a
// view closed before the picture came stays closed.
TEST_F(AlbumPopUpTest, TheLargeViewShowsTheThumbnailUntilThePictureIsRead) {
  // With two pictures 0001 is still in Row0, where Open looks for it, and 0002 can be closed
  // before it has ever been read.
  Copy(2);
  EXPECT_EQ(Open(R"(
expect texture Canvas/PopUps/PopUpAlbum/View/Picture /0001.thumb.png
frames 1
expect texture Canvas/PopUps/PopUpAlbum/View/Picture /0001.png
click @ButtonBack
click $GRID/Row0/0002
expect texture Canvas/PopUps/PopUpAlbum/View/Picture /0002.thumb.png
click @ButtonBack
frames 2
expect active Canvas/PopUps/PopUpAlbum/View false
click $GRID/Row0/0002
frames 1
expect texture Canvas/PopUps/PopUpAlbum/View/Picture /0002.png
)"),
            "");
}

TEST_F(AlbumPopUpTest, AWrongGateAnswerOrCancelSharesNothing) {
  EXPECT_EQ(Open(R"(
click @ButtonShare
gate fail
expect log Parental gate: wrong answer
expect active Canvas/PopUps/PopUpMessage false
click @ButtonShare
click @ButtonCancel
expect log Parental gate: cancelled
expect nolog Share: picture copied
expect file album/0001.png exists
)"),
            "");
  // The log could miss a copy, so the folders are counted as well; the temporary home would catch
  // one that ignored the picturesFolder setting.
  EXPECT_EQ(FilesIn(pictures_.Path()), 0u);
  EXPECT_EQ(FilesIn(homeFolder_.Path()), 0u);
}

TEST_F(AlbumPopUpTest, ACorrectGateAnswerCopiesThePictureAndSaysWhere) {
  // The test does not create this folder below the configured one, so sharing has to make it.
  const fs::path folder = pictures_.Path() / "Wedding Day";
  EXPECT_EQ(Open(R"(
click @ButtonShare
gate pass
expect log Share: picture copied to
wait 1
expect active Canvas/PopUps/PopUpMessage true
expect text Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage "The picture is in )" +
                     folder.string() + R"("
click Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonClose
wait 1.5
click @ButtonShare
gate pass
expect file album/0001.png exists
)"),
            "");
  // Comparing with the bytes written at setup shows that the first copy is the album file
  // unchanged, and that the second share, which got the suffix 2, left it alone.
  EXPECT_EQ(ReadText(folder / "Wedding Day 0001.png"), std::string(picture_.begin(), picture_.end()));
  EXPECT_TRUE(fs::exists(folder / "Wedding Day 0001 2.png")) << "a second share never replaces the first";
  EXPECT_EQ(FilesIn(homeFolder_.Path()), 0u);
}

}  // namespace
}  // namespace wd::test
