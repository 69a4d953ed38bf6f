/*
 * Plays the intro scene frame by frame to check that its bar fills up before the splash scene is
 * loaded.
 */
#include "shell/IntroLoading.h"

#include "GameTestSupport.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace wd::test {
namespace {

using IntroLoadingTest = GameFixture;

TEST_F(IntroLoadingTest, FillsTheBarInAHundredAndOneStepsThenLoadsTheSplash) {
  world.SetSceneSource([](const std::string& name, std::vector<std::unique_ptr<Node>>& roots, std::string*) {
    auto canvas = std::make_unique<Node>("Canvas");
    // Only the intro gets the loader, so the splash is a bare canvas and starts no count of its
    // own.
    if (name == "Intro")
      canvas->AddComponent<IntroLoading>()->progressBar = Node::Create("Bar", canvas.get())->AddComponent<Image>();
    roots.push_back(std::move(canvas));
    return true;
  });
  ASSERT_TRUE(world.LoadNow("Intro"));
  Image* bar = Scene::Root("Canvas")->GetComponent<IntroLoading>()->progressBar.get();
  // That makes 201 frames; the two stepped further down complete the wait that ends in the load.
  Step(world, 1 + 100 * 2);  // Start, then 100 waits of two frames
  EXPECT_EQ(Scene::name(), "Intro");
  EXPECT_GT(bar->fillAmount, 0.99f);
  EXPECT_LT(bar->fillAmount, 1.0f) << "the last value shown is just under 1";
  Step(world, 2);
  EXPECT_EQ(Scene::name(), "Splash");
}

}  // namespace
}  // namespace wd::test
