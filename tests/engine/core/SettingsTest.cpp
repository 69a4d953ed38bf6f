/*
 * Writes JSON texts to a temporary file, loads them through Settings and checks the values, the
 * defaults and the errors logged. Settings is static and a load replaces what was there, so
 * TearDown loads the shipped file again for later tests. Where a test first loads valid settings
 * as preparation, CapturedLog is created after that load, so only errors of the step under test
 * are counted.
 */
#include "platform/core/Settings.h"

#include "engine/StorageTestSupport.h"

namespace wd {
namespace {


class SettingsTest : public ::testing::Test {
 protected:
  // Overwrites the same file on each call, so a text has to be loaded before the next one is
  // written.
  std::string Write(std::string_view text) {
    const std::filesystem::path path = folder_.Path() / "settings.json";
    test::WriteText(path, text);
    return path.string();
  }
  void TearDown() override { Settings::Load(WD_ASSET_DIR "/settings.json"); }

  test::TempFolder folder_;
};

TEST_F(SettingsTest, ReadsEachKindAndGivesDefaultsForMissingKeys) {
  ASSERT_TRUE(Settings::Load(Write(R"({"firstScene": "Start", "packageId": "com.example.app",
                                       "probeUrl": "http://example.com/", "retries": -3, "testAds": true})")));
  test::CapturedLog log;
  EXPECT_EQ(Settings::FirstScene(), "Start");
  EXPECT_EQ(Settings::PackageId(), "com.example.app");
  EXPECT_EQ(Settings::GetString("probeUrl"), "http://example.com/");
  EXPECT_EQ(Settings::GetInt("retries", 5), -3);
  EXPECT_TRUE(Settings::GetBool("testAds"));
  EXPECT_EQ(Settings::GetString("absent", "def"), "def");
  EXPECT_EQ(Settings::GetInt("absent", 5), 5);
  EXPECT_TRUE(Settings::GetBool("absent", true));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SettingsTest, WrongTypesGiveTheDefaultWithAnError) {
  // The load succeeds because types are checked when a value is read. 4294967296 is 2^32 and does
  // not fit a 32-bit int. Each default differs from what a lenient conversion would give, such as
  // 7 for "7" or true for 1, and the five reads log five errors.
  ASSERT_TRUE(Settings::Load(Write(R"({"firstScene": 3, "count": "7", "big": 4294967296,
                                       "fraction": 1.5, "flag": 1})")));
  test::CapturedLog log;
  EXPECT_EQ(Settings::FirstScene(), "Intro");
  EXPECT_EQ(Settings::GetInt("count", 1), 1);
  EXPECT_EQ(Settings::GetInt("big", 1), 1);
  EXPECT_EQ(Settings::GetInt("fraction", 1), 1);
  EXPECT_FALSE(Settings::GetBool("flag", false));
  EXPECT_EQ(log.Errors().size(), 5u);
}

TEST_F(SettingsTest, AWrongTypedValueIsQuotedShort) {
  std::string list = "[1";
  // Builds a list of about 100,000 characters, while the error that quotes it must stay below 200.
  for (int i = 0; i < 50'000; ++i) list += ",1";
  ASSERT_TRUE(Settings::Load(Write("{\"firstScene\": " + list + "]}")));
  test::CapturedLog log;
  EXPECT_EQ(Settings::FirstScene(), "Intro");
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_LT(log.Errors()[0].size(), 200u) << log.Errors()[0].substr(0, 200);
}

TEST_F(SettingsTest, MalformedOrMissingFileLeavesDefaults) {
  // Covers an empty file, an unclosed object, a list at the top, text that is not JSON, nesting
  // 200,000 deep, a string of 2 MiB and a number of 100,000 digits.
  const std::string contents[] = {
      "", "{\"firstScene\": \"Start\"", "[\"firstScene\"]", "firstScene=Start",
      "{\"firstScene\": " + std::string(200'000, '[') + std::string(200'000, ']') + "}",
      "{\"firstScene\": \"" + std::string(2 << 20, 'x') + "\"}",
      "{\"firstScene\": " + std::string(100'000, '1') + "}"};
  for (const std::string& content : contents) {
    // Loading "Start" first proves that a failed load resets to the default "Intro" rather than
    // keeping the earlier value.
    ASSERT_TRUE(Settings::Load(Write(R"({"firstScene": "Start"})")));
    test::CapturedLog log;
    EXPECT_FALSE(Settings::Load(Write(content))) << content;
    ASSERT_EQ(log.Errors().size(), 1u) << content.substr(0, 100);
    EXPECT_LT(log.Errors()[0].size(), 400u) << "no outside text is logged whole";
    EXPECT_EQ(Settings::FirstScene(), "Intro") << content;
    EXPECT_EQ(Settings::PackageId(), "com.weddingday.game") << content;
  }
  test::CapturedLog log;
  EXPECT_FALSE(Settings::Load((folder_.Path() / "missing.json").string()));
  EXPECT_TRUE(log.HasError("cannot read"));
}

TEST_F(SettingsTest, TheShippedSettingsLoad) {
  test::CapturedLog log;
  // The shipped values equal the defaults, so it is the result of Load and the empty error list
  // that show the file was read.
  ASSERT_TRUE(Settings::Load(WD_ASSET_DIR "/settings.json"));
  EXPECT_EQ(Settings::FirstScene(), "Intro");
  EXPECT_EQ(Settings::PackageId(), "com.weddingday.game");
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace wd
