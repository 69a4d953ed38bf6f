/*
 * Checks that the device id is 32 lowercase hex digits, is stored in a file named device-id, and
 * is still available when that file is corrupt or cannot be used. DeviceInfo keeps its folder in
 * static state, and setting the folder again makes the next UniqueId read the file anew, which is
 * how the tests imitate a restart. TearDown clears the folder so that no later test uses it.
 */
#include "platform/net/DeviceInfo.h"

#include <gtest/gtest.h>

#include "engine/StorageTestSupport.h"

namespace wd {
namespace {

// The length test is needed as well, because an empty or short text has no wrong character either.
bool IsIdText(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class DeviceInfoTest : public ::testing::Test {
 protected:
  void TearDown() override { DeviceInfo::SetStorageFolder({}); }

  test::CapturedLog log_;
  test::TempFolder folder_;
};

TEST_F(DeviceInfoTest, IdIsCreatedOnceAndKeptAcrossRuns) {
  DeviceInfo::SetStorageFolder(folder_.Path());
  const std::string id = DeviceInfo::UniqueId();
  EXPECT_TRUE(IsIdText(id)) << id;
  EXPECT_EQ(DeviceInfo::UniqueId(), id);
  EXPECT_EQ(test::ReadText(folder_.Path() / "device-id"), id + "\n");

  DeviceInfo::SetStorageFolder(folder_.Path());  // as on the next start
  EXPECT_EQ(DeviceInfo::UniqueId(), id);
  EXPECT_TRUE(log_.Errors().empty());

  // Another folder must give another id, so the id held in memory may not survive the change of
  // folder.
  test::TempFolder other;
  DeviceInfo::SetStorageFolder(other.Path());
  EXPECT_NE(DeviceInfo::UniqueId(), id);
}

TEST_F(DeviceInfoTest, CorruptFileIsReplacedByANewId) {
  // The uppercase text has the right length but the wrong letters, and the long run of 'a' has
  // valid digits but the wrong length.
  const std::vector<std::string> corrupt = {
      "",
      "not an id",
      "0123456789abcdef0123456789abcde",    // one digit short
      "0123456789abcdef0123456789abcdef0",  // one digit long
      "0123456789ABCDEF0123456789ABCDEF",
      std::string(100000, 'a'),
  };
  for (const std::string& text : corrupt) {
    SCOPED_TRACE(text.substr(0, 40));
    test::WriteText(folder_.Path() / "device-id", text);
    DeviceInfo::SetStorageFolder(folder_.Path());
    const std::string id = DeviceInfo::UniqueId();
    EXPECT_TRUE(IsIdText(id)) << id;
    EXPECT_TRUE(log_.HasError("is corrupt"));
    EXPECT_EQ(test::ReadText(folder_.Path() / "device-id"), id + "\n");
  }
}

TEST_F(DeviceInfoTest, UnusableFolderStillGivesAnIdForThisRun) {
  // The id file's place is taken by a folder: unreadable, and not writable either.
  std::filesystem::create_directory(folder_.Path() / "device-id");
  DeviceInfo::SetStorageFolder(folder_.Path());
  const std::string id = DeviceInfo::UniqueId();
  EXPECT_TRUE(IsIdText(id));
  // With nothing stored on disk, the second call can only match if the id is kept in memory.
  EXPECT_EQ(DeviceInfo::UniqueId(), id);
  EXPECT_TRUE(log_.HasError("unreadable"));
  EXPECT_TRUE(log_.HasError("this run only"));

  DeviceInfo::SetStorageFolder({});
  EXPECT_TRUE(IsIdText(DeviceInfo::UniqueId()));
  EXPECT_TRUE(log_.HasError("no storage folder"));
}

TEST_F(DeviceInfoTest, MissingFolderIsCreated) {
  // Two levels are missing, so the parent has to be created too.
  const std::filesystem::path nested = folder_.Path() / "data" / "app";
  DeviceInfo::SetStorageFolder(nested);
  const std::string id = DeviceInfo::UniqueId();
  EXPECT_EQ(test::ReadText(nested / "device-id"), id + "\n");
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
}  // namespace wd
