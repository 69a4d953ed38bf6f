/*
 * Checks how a command line becomes an AppArguments: one test reads a full set of options and then
 * an empty line, the other feeds in lines that must be refused with a message. Both go through the
 * helper below, which supplies the program name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AppArguments.h"

namespace wd {
namespace {

// Takes the list by value, so the program name goes into a copy and the caller's options start at
// index 1, as in a real argv.
bool Parse(std::vector<const char*> args, AppArguments& out, std::string& error) {
  args.insert(args.begin(), "weddingday");
  return AppArguments::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(AppArgumentsTest, ReadsEveryOption) {
  AppArguments a;
  std::string error;
  ASSERT_TRUE(Parse({"--assets", "/a", "--data-dir", "/d", "--fresh-data", "--seed", "42", "--scene", "Home",
                     "--headless", "--script", "s.wds", "--window", "--screenshots", "shots", "--check-scenes"},
                    a, error))
      << error;
  EXPECT_EQ(a.assetDir, "/a");
  EXPECT_EQ(a.dataDir, "/d");
  EXPECT_TRUE(a.freshData);
  EXPECT_EQ(a.seed, 42u);
  EXPECT_EQ(a.scene, "Home");
  EXPECT_TRUE(a.headless);
  EXPECT_EQ(a.script, "s.wds");
  EXPECT_TRUE(a.window);
  EXPECT_EQ(a.screenshotDir, "shots");
  EXPECT_TRUE(a.checkScenes);
  // Reuses the filled struct: parsing an empty line must clear headless and seed rather than keep
  // the 42 read above.
  ASSERT_TRUE(Parse({}, a, error));
  EXPECT_FALSE(a.headless);
  EXPECT_FALSE(a.seed.has_value());
}

TEST(AppArgumentsTest, RefusesUnknownOptionsAndMissingOrBadValues) {
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--windowed"}, "unknown option \"--windowed\""},
      {{"script.wds"}, "unknown option \"script.wds\""},
      {{"--script"}, "--script needs a value"},
      {{"--assets", ""}, "--assets needs a value"},
      {{"--seed", "-3"}, "--seed takes a non-negative integer, not \"-3\""},
      {{"--seed", "7x"}, "--seed takes a non-negative integer"},
  };
  for (const auto& c : cases) {
    AppArguments a;
    std::string error;
    EXPECT_FALSE(Parse(c.args, a, error)) << c.error;
    // Looks for a part of the message, so the "7x" row can give just its beginning.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace wd
