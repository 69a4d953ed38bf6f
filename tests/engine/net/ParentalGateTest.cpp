#include "engine/net/ParentalGate.h"

#include <gtest/gtest.h>

#include "engine/StorageTestSupport.h"
#include "platform/core/Settings.h"

namespace wd {
namespace {

// The gate protects children from leaving the app: a build whose settings do not
// mention it keeps it on, and only an explicit false turns it off.
TEST(ParentalGateTest, IsOnUnlessTheSettingsTurnItOff) {
  const struct {
    const char* settings;
    bool enabled;
  } cases[] = {
      {R"({"firstScene": "Intro"})", true},
      {R"({"parentalGate": true})", true},
      {R"({"parentalGate": false})", false},
  };
  test::TempFolder folder;
  const auto path = folder.Path() / "settings.json";
  for (const auto& c : cases) {
    test::WriteText(path, c.settings);
    ASSERT_TRUE(Settings::Load(path.string()));
    EXPECT_EQ(ParentalGate::Enabled(), c.enabled) << c.settings;
  }
  Settings::Load(std::string(WD_ASSET_DIR) + "/settings.json");
}

}  // namespace
}  // namespace wd
