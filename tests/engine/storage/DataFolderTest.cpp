/*
 * Checks file access by name below one process-wide data folder, and how that folder is chosen.
 * The root must be set before a file is touched, so the fixture points it at a fresh temporary
 * folder and clears it again afterwards; tests outside the fixture handle the root themselves.
 * Results are compared with the real files on disk and with the errors logged on the way. The
 * final test works out the default location from environment values alone.
 */
#include "platform/storage/DataFolder.h"

#include "engine/StorageTestSupport.h"
#include "engine/storage/DataFolderLocation.h"
#include "engine/storage/DataFolderRoot.h"

namespace wd {
namespace {

using Bytes = std::vector<std::uint8_t>;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(DataFolderRoot::Set(root_.string() + "/")); }
  void TearDown() override { DataFolderRoot::Set(""); }

  test::TempFolder folder_;
  // Initialised from folder_, so it must stay declared after it. Neither "nested" nor "data"
  // exists at first, so SetUp relies on Set to create both levels.
  std::filesystem::path root_ = folder_.Path() / "nested" / "data";
};

TEST_F(DataFolderTest, WritesReadsAndDeletesByEitherNameForm) {
  EXPECT_EQ(DataFolder::Path(), root_.string()) << "created, and given without a trailing slash";
  EXPECT_TRUE(std::filesystem::is_directory(root_));

  // The zero and the 255 show that content is handled as raw bytes: text handling could stop at
  // the zero.
  const Bytes png = {0x89, 'P', 'N', 'G', 0, 1, 2, 255};
  ASSERT_TRUE(DataFolder::WriteAll("/Blush.png", png));
  EXPECT_TRUE(std::filesystem::exists(DataFolder::Path() + "/Blush.png"));
  EXPECT_TRUE(DataFolder::Exists("Blush.png"));
  EXPECT_EQ(DataFolder::ReadAll("Blush.png", test::kAnySize), png);

  // Shorter than the eight bytes before it, so an overwrite that did not truncate would leave
  // seven old bytes behind.
  ASSERT_TRUE(DataFolder::WriteAll("Blush.png", Bytes{7}));
  EXPECT_EQ(DataFolder::ReadAll("/Blush.png", test::kAnySize), Bytes{7}) << "an overwrite replaces the whole file";

  test::CapturedLog log;
  EXPECT_TRUE(DataFolder::Delete("/Blush.png"));
  EXPECT_FALSE(DataFolder::Exists("/Blush.png"));
  // A missing file reads as nullopt, which callers can tell from an empty file, read as an empty
  // vector.
  EXPECT_EQ(DataFolder::ReadAll("/Blush.png", test::kAnySize), std::nullopt);
  EXPECT_TRUE(DataFolder::Delete("/Blush.png")) << "deleting a missing file leaves it missing";
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DataFolderTest, EmptyFileIsAFileWithNoBytes) {
  ASSERT_TRUE(DataFolder::WriteAll("/LipGloss.png", Bytes{}));
  EXPECT_TRUE(DataFolder::Exists("/LipGloss.png"));
  EXPECT_EQ(DataFolder::ReadAll("/LipGloss.png", test::kAnySize), Bytes{});
}

TEST_F(DataFolderTest, FailedWriteKeepsThePreviousFile) {
  ASSERT_TRUE(DataFolder::WriteAll("/EyeBall.png", Bytes{1, 2, 3}));
  // A directory under the temporary name keeps the new content from being written there, so the
  // write has to fail before the old file is replaced.
  std::filesystem::create_directory(root_ / "EyeBall.png.tmp");
  test::CapturedLog log;
  EXPECT_FALSE(DataFolder::WriteAll("/EyeBall.png", Bytes{9}));
  EXPECT_FALSE(log.Errors().empty());
  // The extra parentheses are needed: the preprocessor would take the commas inside the braces as
  // separators of macro arguments.
  EXPECT_EQ(DataFolder::ReadAll("/EyeBall.png", test::kAnySize), (Bytes{1, 2, 3}));
}

TEST_F(DataFolderTest, NamesReachingOutsideTheFolderAreRefused) {
  // One folder level is allowed, as in "album/0001.png", but "a/b/c" is already too deep. The
  // names with a zero byte give their length explicitly, since a plain literal would end at that
  // byte and become the valid name "a".
  const std::string names[] = {"",      "/",      ".",        "/.",   "..",   "/..",  "../x",  "/../x",
                               "a/b/c", "/a/b/c", "//x",      "a/",   "/a/",  "a//b", "a/..",  "../a/b",
                               "a/.",   "./a",    "a\\b",     "..\\x", "x..",  std::string("a\0b", 3),
                               std::string("a/b\0c", 5),      "/abs/path/Blush.png"};
  for (const std::string& name : names) {
    test::CapturedLog log;
    EXPECT_FALSE(DataFolder::WriteAll(name, Bytes{1})) << name;
    EXPECT_FALSE(DataFolder::Exists(name)) << name;
    EXPECT_EQ(DataFolder::ReadAll(name, test::kAnySize), std::nullopt) << name;
    EXPECT_FALSE(DataFolder::Delete(name)) << name;
    // Four calls were made with this name and the log is new for each name, so exactly one error
    // per call is expected.
    EXPECT_EQ(log.Errors().size(), 4u) << "every refusal is reported: \"" << name << "\"";
  }
  EXPECT_TRUE(std::filesystem::is_empty(root_));
  // This is where "../x" would have landed.
  EXPECT_FALSE(std::filesystem::exists(root_.parent_path() / "x"));
}

TEST_F(DataFolderTest, AFileInAFolderOfTheDataFolderMakesTheFolderAndIsListed) {
  EXPECT_TRUE(DataFolder::List("album").empty()) << "a missing folder lists nothing";
  ASSERT_TRUE(DataFolder::WriteAll("album/0002.png", Bytes{2}));
  // Written after 0002.png, so the order of creation cannot pass for the sorted order expected
  // from List.
  ASSERT_TRUE(DataFolder::WriteAll("/album/0001.png", Bytes{1}));
  std::filesystem::create_directory(root_ / "album" / "inner");
  EXPECT_EQ(DataFolder::List("album"), (std::vector<std::string>{"0001.png", "0002.png"}))
      << "sorted, regular files only";
  EXPECT_EQ(DataFolder::ReadAll("album/0002.png", test::kAnySize), Bytes{2});
  EXPECT_TRUE(DataFolder::Exists("album/0001.png"));
  EXPECT_TRUE(DataFolder::Delete("album/0001.png"));
  EXPECT_EQ(DataFolder::List("album"), (std::vector<std::string>{"0002.png"}));
  test::CapturedLog log;
  EXPECT_TRUE(DataFolder::List("../album").empty());
  EXPECT_TRUE(log.HasError("refused file name"));
}

TEST(DataFolderWithoutRootTest, RefusesEveryFile) {
  DataFolderRoot::Set("");
  test::CapturedLog log;
  EXPECT_FALSE(DataFolder::WriteAll("/Blush.png", Bytes{1}));
  EXPECT_EQ(DataFolder::ReadAll("/Blush.png", test::kAnySize), std::nullopt);
  EXPECT_TRUE(log.HasError("no data folder is set"));
}

TEST(DataFolderRootTest, ReportsAFileInTheWayOfTheFolder) {
  test::TempFolder folder;
  test::WriteText(folder.Path() / "taken", "a file");
  test::CapturedLog log;
  EXPECT_FALSE(DataFolderRoot::Set(folder.Path() / "taken"));
  EXPECT_FALSE(log.Errors().empty());
  DataFolderRoot::Set("");
}

TEST(DataFolderLocationTest, FollowsTheXdgRules) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::filesystem::path expected;
  };
  // Only an absolute first value is used, with "weddingday" appended. Unset, empty and relative
  // values all fall back to ".local/share" below the home folder.
  const Case cases[] = {
      {"/xdg/data", "/home/kid", "/xdg/data/weddingday"},
      {nullptr, "/home/kid", "/home/kid/.local/share/weddingday"},
      {"", "/home/kid", "/home/kid/.local/share/weddingday"},
      {"relative/data", "/home/kid", "/home/kid/.local/share/weddingday"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFolderLocation::FromEnvironment(c.xdgDataHome, c.home), c.expected)
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
  test::CapturedLog log;
  // With neither value usable the result is a relative path, and the fallback is logged as an
  // error.
  EXPECT_EQ(DataFolderLocation::FromEnvironment(nullptr, ""), "weddingday-data");
  EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
}  // namespace wd
