/*
 * Makes chosen system calls fail under the preference store and checks that no committed state is
 * lost. The fixture commits twice and notes the folder's entries; a test then injects a fault,
 * tries to open or commit, and compares the entries and the stored value with what was there
 * before. Faults live in an inner scope where the check afterwards has to run on the real system.
 * Two further tests deal with the folders on the way to the store.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "engine/StorageTestSupport.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/PrefStore.h"

namespace wd {
namespace {

using test::FileFaults;
using Kind = FileFaults::Kind;

// Sorted because a directory iterator gives no fixed order, and the lists are compared whole.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// After SetUp the store holds 2 and the first commit held 1. Reading 2 later therefore proves that
// the newest state survived, and that no older one was put in its place.
class PrefStoreFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrefStore store(file_);
    store.SetInt("value", 1);
    ASSERT_TRUE(store.Commit());
    store.SetInt("value", 2);
    ASSERT_TRUE(store.Commit());
    before_ = FolderEntries(folder_.Path());
  }
  test::TempFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "prefs.json";
  std::vector<std::string> before_;
};

// A store the system fails to read is no damaged store: nothing is renamed or
// restored, the game runs on defaults and cannot overwrite the good file.
TEST_F(PrefStoreFaultTest, AReadFailureAtStartLeavesEveryFileAndRefusesToCommit) {
  const struct {
    Kind kind;
    int error;
  } cases[] = {{Kind::Open, EMFILE}, {Kind::Open, EIO}, {Kind::Read, EIO}, {Kind::Fstat, EIO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    test::CapturedLog log;
    {
      FileFaults faults;
      // The substring also matches siblings such as "prefs.json.tmp", so their calls of this kind
      // fail as well.
      faults.Fail(c.kind, "prefs.json", c.error);
      PrefStore store(file_);
      EXPECT_FALSE(store.HasKey("value"));
      EXPECT_GE(faults.calls(c.kind), 3) << "tried again before giving up";
      EXPECT_TRUE(log.HasError("running on defaults"));
      EXPECT_FALSE(log.HasError("damaged"));
      store.SetInt("value", 9);
      // The faults are lifted first, so the refusal below can only come from the store remembering
      // its failed load.
      faults.Clear();
      EXPECT_FALSE(store.Commit()) << "a commit would replace the state the file holds";
      EXPECT_FALSE(log.HasError("holds a complete state"));
    }
    EXPECT_EQ(FolderEntries(folder_.Path()), before_);
    EXPECT_EQ(PrefStore(file_).GetInt("value"), 2) << "the committed key is still there";
  }
}

TEST_F(PrefStoreFaultTest, AReadFailureAtCommitFailsThatCommitAndMovesNothing) {
  // Opened before the faults begin: the load succeeds and only the reads made during the commit
  // fail.
  PrefStore store(file_);
  store.SetInt("value", 3);
  test::CapturedLog log;
  {
    FileFaults faults;
    faults.Fail(Kind::Read, "prefs.json", EIO);
    EXPECT_FALSE(store.Commit());
  }
  EXPECT_TRUE(log.HasError("commit to"));
  EXPECT_FALSE(log.HasError("damaged"));
  EXPECT_EQ(FolderEntries(folder_.Path()), before_);
  EXPECT_EQ(PrefStore(file_).GetInt("value"), 2);
  // The same store object commits once the fault is gone, so the failed attempt kept the pending
  // 3.
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(PrefStore(file_).GetInt("value"), 3);
}

TEST_F(PrefStoreFaultTest, AFailedCommitLeavesNoTemporaryFile) {
  for (Kind kind : {Kind::Write, Kind::Fsync, Kind::Close, Kind::Rename}) {
    PrefStore store(file_);
    store.SetInt("value", 7);
    test::CapturedLog log;
    {
      FileFaults faults;
      // Also catches the rename, whose rule text holds both the source and the target path. A name
      // such as "prefs.json.bak.tmp" does not contain this text and is left alone.
      faults.Fail(kind, "prefs.json.tmp", EIO);
      EXPECT_FALSE(store.Commit());
    }
    EXPECT_EQ(FolderEntries(folder_.Path()), before_);
    EXPECT_EQ(PrefStore(file_).GetInt("value"), 2);
  }
}

TEST(PrefStoreFolderTest, AStoreFolderThatIsAFileIsReportedAtOnce) {
  test::TempFolder folder;
  test::WriteText(folder.Path() / "prefs", "not a folder");
  test::CapturedLog log;
  // No rule is set; the object only counts calls. The limits below show that this error is not
  // retried at length, and the second limit includes the calls made while opening.
  FileFaults faults;
  PrefStore store(folder.Path() / "prefs" / "prefs.json");
  EXPECT_LT(faults.calls(), 10);
  EXPECT_TRUE(log.HasError("is a folder on its path a file?"));
  store.SetInt("value", 1);
  EXPECT_FALSE(store.Commit());
  EXPECT_LT(faults.calls(), 20);
  EXPECT_EQ(test::ReadText(folder.Path() / "prefs"), "not a folder");
}

// Some file systems (the browser's among them) answer mkdir("/") with EINVAL or
// ENOENT rather than EEXIST: an existing folder on the way is no failure.
TEST(PrefStoreFolderTest, AnExistingFolderThatMkdirRefusesOtherwiseThanEexistStillCommits) {
  for (const int answer : {EINVAL, ENOENT}) {
    SCOPED_TRACE(std::strerror(answer));
    test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "data" / "prefs" / "prefs.json";
    FileFaults faults;
    // Has to be an exact rule: "/" as a substring would match every absolute path and also block
    // the folders that the commit must create.
    faults.FailExactly(Kind::Mkdir, "/", answer);
    test::CapturedLog log;
    PrefStore store(file);
    store.SetInt("value", 1);
    EXPECT_TRUE(store.Commit());
    EXPECT_FALSE(log.HasError("cannot create folder"));
    EXPECT_EQ(PrefStore(file).GetInt("value"), 1);
  }
}

}  // namespace
}  // namespace wd
