/*
 * Checks which folders may be claimed as the game's data folder and which may be emptied. A claim
 * leaves a mark file in a folder it creates, and emptying depends on that mark, so the first test
 * claims before it empties and then looks at what is left on disk. The second test covers claims
 * that fail and the reason text they hand back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/StorageTestSupport.h"
#include "engine/storage/DataFolderReset.h"
#include "engine/storage/FileFaults.h"

namespace wd::test {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderResetTest, EmptiesOnlyFoldersMarkedAsTheGames) {
  CapturedLog log;
  TempFolder temp;
  const fs::path data = temp.Path() / "data";
  std::string why;
  ASSERT_TRUE(DataFolderReset::Claim(data, why));  // created and marked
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
  // Claim still succeeds here: true means the folder can be used, while the absent mark is what
  // makes Empty refuse it below.
  EXPECT_TRUE(DataFolderReset::Claim(other, why));
  EXPECT_FALSE(fs::exists(other / DataFolderReset::kMarkFile));
  EXPECT_FALSE(DataFolderReset::Empty(other));
  EXPECT_EQ(ReadText(other / "notes.txt"), "keep me");
  EXPECT_TRUE(log.HasError("Refusing to empty"));

  // A missing folder is simply created for the run.
  EXPECT_TRUE(DataFolderReset::Empty(temp.Path() / "new"));
  EXPECT_TRUE(fs::exists(temp.Path() / "new" / DataFolderReset::kMarkFile));
}

TEST(DataFolderResetTest, AFolderThatCannotBeWrittenIsNotClaimedAndSaysWhy) {
  TempFolder temp;
  WriteText(temp.Path() / "file", "in the way");
  std::string why;
  EXPECT_FALSE(DataFolderReset::Claim(temp.Path() / "file", why));
  EXPECT_NE(why.find("cannot create the data folder " + (temp.Path() / "file").string()), std::string::npos) << why;
  // Cleared so that the reason of the previous claim cannot satisfy the next check.
  why.clear();
  EXPECT_FALSE(DataFolderReset::Claim(temp.Path() / "file" / "data", why));
  EXPECT_NE(why.find("cannot create the data folder"), std::string::npos) << why;
  // An empty read-only folder.
  const fs::path locked = temp.Path() / "locked";
  fs::create_directories(locked);
  FileFaults faults;
  // The rule matches any path containing "locked", so opening the mark file inside the folder
  // fails with EROFS while the real folder stays writable.
  faults.Fail(FileFaults::Kind::Open, "locked", EROFS);
  why.clear();
  EXPECT_FALSE(DataFolderReset::Claim(locked, why));
  EXPECT_EQ(why, "cannot write " + (locked / DataFolderReset::kMarkFile).string() + ": Read-only file system");
}

}  // namespace
}  // namespace wd::test
