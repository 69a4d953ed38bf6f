// The home screen's album, played in-process on the real "HomeScene": sharing
// only through the parental gate, into the pictures folder the test points at.
#include "menus/AlbumPopUp.h"

#include <stdlib.h>

#include <filesystem>

#include "SceneScriptCommands.h"
#include "engine/PictureTestSupport.h"
#include "shell/Album.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

class AlbumPopUpTest : public SceneScriptTest {
 protected:
  AlbumPopUpTest() {
    // A home of its own, so that a share that went wrong could not reach the real one.
    const char* home = std::getenv("HOME");
    if (home) home_ = home;
    setenv("HOME", homeFolder_.Path().c_str(), 1);
    const fs::path album = data.Path() / "data" / Album::kFolder;
    fs::create_directories(album);
    const TexturePtr picture = TaggedPicture(Album::kWidth, Album::kHeight, 7);
    picture_ = Png::Encode(*picture);
    const auto png = [](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
      WriteText(path, std::string(bytes.begin(), bytes.end()));
    };
    png(album / "0001.png", picture_);
    png(album / "0001.thumb.png", Png::Encode(*picture->ResizedBilinear(Album::kThumbWidth, Album::kThumbHeight)));
  }
  ~AlbumPopUpTest() override {
    if (home_.empty()) unsetenv("HOME");
    else setenv("HOME", home_.c_str(), 1);
  }

  // The script up to the large view of picture 0001, with the pictures folder set.
  std::string Open(const std::string& then) {
    return Run("setting picturesFolder " + pictures_.Path().string() + R"(
restart
load HomeScene
wait 1
expect active Canvas/ButtonAlbum true
click @ButtonAlbum
wait 1
click Canvas/PopUps/PopUpAlbum/AnimationHolder/Body/AlbumGrid/Content/Row0/0001
expect active Canvas/PopUps/PopUpAlbum/View true
)" + then);
  }
  static std::size_t FilesIn(const fs::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) count += entry.is_regular_file();
    return count;
  }

  TempFolder homeFolder_;
  TempFolder pictures_;
  std::string home_;
  std::vector<std::uint8_t> picture_;
};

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
  EXPECT_EQ(FilesIn(pictures_.Path()), 0u);
  EXPECT_EQ(FilesIn(homeFolder_.Path()), 0u);
}

TEST_F(AlbumPopUpTest, ACorrectGateAnswerCopiesThePictureAndSaysWhere) {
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
  EXPECT_EQ(ReadText(folder / "Wedding Day 0001.png"), std::string(picture_.begin(), picture_.end()));
  EXPECT_TRUE(fs::exists(folder / "Wedding Day 0001 2.png")) << "a second share never replaces the first";
  EXPECT_EQ(FilesIn(homeFolder_.Path()), 0u);
}

}  // namespace
}  // namespace wd::test
