#include <gtest/gtest.h>

#include <filesystem>

#include "engine/StorageTestSupport.h"
#include "engine/storage/DataFolderReset.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderResetTest, EmptiesOnlyFoldersMarkedAsTheGames) {
  CapturedLog log;
  TempFolder temp;
  const fs::path data = temp.Path() / "data";
  ASSERT_TRUE(DataFolderReset::Claim(data));  // created and marked
  fs::create_directories(data / "prefs");
  WriteText(data / "prefs/prefs.json", "{}");
  WriteText(data / "Blush.png", "png");
  ASSERT_TRUE(DataFolderReset::Empty(data));
  EXPECT_FALSE(fs::exists(data / "Blush.png"));
  EXPECT_FALSE(fs::exists(data / "prefs"));
  EXPECT_TRUE(fs::exists(data / DataFolderReset::kMarkFile));  // still the game's

  // A folder holding someone else's files is never claimed nor emptied.
  const fs::path other = temp.Path() / "home";
  fs::create_directories(other);
  WriteText(other / "notes.txt", "keep me");
  EXPECT_TRUE(DataFolderReset::Claim(other));
  EXPECT_FALSE(fs::exists(other / DataFolderReset::kMarkFile));
  EXPECT_FALSE(DataFolderReset::Empty(other));
  EXPECT_EQ(ReadText(other / "notes.txt"), "keep me");
  EXPECT_TRUE(log.HasError("Refusing to empty"));

  // A missing folder is simply created for the run.
  EXPECT_TRUE(DataFolderReset::Empty(temp.Path() / "new"));
  EXPECT_TRUE(fs::exists(temp.Path() / "new" / DataFolderReset::kMarkFile));
}

}  // namespace
}  // namespace wd::test
