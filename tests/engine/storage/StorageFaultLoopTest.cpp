#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "engine/StorageTestSupport.h"
#include "engine/storage/DataFolderRoot.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/PowerCut.h"
#include "engine/storage/PrefStore.h"
#include "platform/storage/DataFolder.h"

namespace wd {
namespace {

using test::FileFaults;

// Each state's store value and picture bytes; a picture is big enough to need
// several writes.
std::vector<std::uint8_t> Picture(int state) { return std::vector<std::uint8_t>(40'000 + state, std::uint8_t(state)); }
constexpr std::string_view kPicture = "Blush.png";

// A data folder holding the store and one saved picture, each committed twice
// (states 1 and 2), so that every kind of file a commit touches exists.
class StorageFaultLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { DataFolderRoot::Set(folder_.Path()); }
  void TearDown() override { DataFolderRoot::Set(""); }

  void Reset() {
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) std::filesystem::remove(entry.path());
    PrefStore store(file_);
    for (int state : {1, 2}) {
      store.SetInt("value", state);
      store.SetString("mirror", std::to_string(state));
      ASSERT_TRUE(store.Commit());
      ASSERT_TRUE(DataFolder::WriteAll(kPicture, Picture(state)));
    }
  }
  // What the game does at the end of a salon: commit state 3, save its picture.
  // True when both went through.
  bool CommitAndSave() {
    store_->SetInt("value", 3);
    store_->SetString("mirror", "3");
    const bool committed = store_->Commit();
    return DataFolder::WriteAll(kPicture, Picture(3)) && committed;
  }
  // The store is at state 2 or 3, whole, never set aside; the picture likewise.
  void ExpectPreviousOrLast(const std::string& trace) {
    test::CapturedLog log;
    PrefStore reopened(file_);
    const int value = reopened.GetInt("value");
    EXPECT_TRUE(value == 2 || value == 3) << trace << ": value " << value;
    EXPECT_EQ(reopened.GetString("mirror"), std::to_string(value)) << trace;
    EXPECT_FALSE(log.HasError("damaged")) << trace;
    EXPECT_FALSE(log.HasError("backup")) << trace;
    const auto picture = DataFolder::ReadAll(kPicture, test::kAnySize);
    EXPECT_TRUE(picture == Picture(2) || picture == Picture(3)) << trace;
  }
  // The number of system calls CommitAndSave() makes.
  int CallsOfOneRun() {
    Reset();
    store_ = std::make_unique<PrefStore>(file_);
    FileFaults counter;
    CommitAndSave();
    return counter.calls();
  }

  test::TempFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "prefs.json";
  std::unique_ptr<PrefStore> store_;
};

TEST_F(StorageFaultLoopTest, AFailureAtEveryCallLosesNoCommittedState) {
  const int calls = CallsOfOneRun();
  ASSERT_GT(calls, 20);
  for (int error : {EIO, ENOSPC, EMFILE}) {
    for (int n = 1; n <= calls; ++n) {
      Reset();
      store_ = std::make_unique<PrefStore>(file_);
      test::CapturedLog log;
      bool saved = false;
      {
        FileFaults faults;
        faults.FailNth(n, error);
        saved = CommitAndSave();
      }
      store_.reset();
      ExpectPreviousOrLast("call " + std::to_string(n) + ", " + std::strerror(error));
      if (!saved) {
        EXPECT_FALSE(log.Errors().empty()) << "call " << n << ": a failure is never silent";
      }
    }
  }
}

TEST_F(StorageFaultLoopTest, APowerCutAtEveryCallLeavesTheLastOrThePreviousState) {
  const int calls = CallsOfOneRun();
  for (int n = 0; n <= calls; ++n) {
    Reset();
    store_ = std::make_unique<PrefStore>(file_);
    std::map<std::string, std::string> durable;
    {
      test::CapturedLog quiet;
      test::PowerCut power(folder_.Path(), n);
      CommitAndSave();
      durable = power.Durable();
    }
    store_.reset();
    test::PowerCut::Restore(folder_.Path(), durable);
    ExpectPreviousOrLast("power cut after " + std::to_string(n) + " calls");
  }
}

TEST_F(StorageFaultLoopTest, AFullDiskFailsCommitsWithALogLineAndKeepsThePreviousState) {
  for (std::size_t space : {0, 100, 45'000}) {
    Reset();
    store_ = std::make_unique<PrefStore>(file_);
    test::CapturedLog log;
    {
      FileFaults faults;
      faults.FillDiskAfter(space);
      store_->SetInt("value", 3);
      store_->SetString("mirror", std::string(50'000, 'x'));  // more than fits
      EXPECT_FALSE(store_->Commit()) << space;
      EXPECT_FALSE(DataFolder::WriteAll(kPicture, Picture(3))) << space;
    }
    EXPECT_TRUE(log.HasError("No space left on device")) << space;
    EXPECT_TRUE(log.HasError("commit to")) << space;
    EXPECT_EQ(PrefStore(file_).GetInt("value"), 2);
    EXPECT_EQ(DataFolder::ReadAll(kPicture, test::kAnySize), Picture(2));
    const std::set<std::string> left = [&] {
      std::set<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) names.insert(entry.path().filename());
      return names;
    }();
    EXPECT_EQ(left, (std::set<std::string>{"Blush.png", "prefs.json", "prefs.json.bak"})) << space;

    // Space again: the game carries on and the next commit goes through.
    store_->SetString("mirror", "3");
    EXPECT_TRUE(store_->Commit());
    EXPECT_EQ(PrefStore(file_).GetInt("value"), 3);
  }
}

}  // namespace
}  // namespace wd
