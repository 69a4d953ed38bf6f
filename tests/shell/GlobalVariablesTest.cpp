/*
 * Checks that the node holding the global variables outlives a scene load, while a new run puts
 * the static values back to where they started, whatever was stored in them.
 */
#include "shell/GlobalVariables.h"

#include "GameTestSupport.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace wd::test {
namespace {

using GlobalVariablesTest = GameFixture;

TEST_F(GlobalVariablesTest, LivesAcrossScenesAndStartsEveryRunAfresh) {
  world.SetSceneSource([](const std::string&, std::vector<std::unique_ptr<Node>>& roots, std::string*) {
    roots.push_back(std::make_unique<Node>("Canvas"));
    return true;
  });
  EXPECT_EQ(GlobalVariables::mapInterstitialCalledTimes, 1);
  Node* node = AddRoot(world, "GlobalVariables");
  auto* globals = node->AddComponent<GlobalVariables>();
  EXPECT_EQ(GlobalVariables::applicationID, App::PackageId());
  ASSERT_TRUE(world.LoadNow("Next"));
  EXPECT_FALSE(node->destroyed());

  GlobalVariables::mapInterstitialCalledTimes = 4;
  AppStaticRuns::StartNewRun();
  EXPECT_EQ(GlobalVariables::mapInterstitialCalledTimes, 1);
  EXPECT_EQ(GlobalVariables::applicationID, "");

  // The log switch belongs to Log and not to this node, so DisableLog must be undone by hand
  // before the test ends.
  globals->DisableLog("ignored");
  EXPECT_FALSE(Log::Enabled());
  Log::SetEnabled(true);
}

}  // namespace
}  // namespace wd::test
