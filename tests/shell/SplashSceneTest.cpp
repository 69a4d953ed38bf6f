/*
 * Runs the splash from load to home screen in a world whose scenes are built in code. The
 * fixture's scene source answers each load with a new canvas, holding either the splash and its
 * bar or the home screen's animator. Tests set the stored start count or the starting progress
 * before loading, then step frames and look at the scene name, the bar, the log and the animator
 * state.
 */
#include "shell/SplashScene.h"

#include <climits>

#include "GameTestSupport.h"
#include "ads/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"
#include "platform/core/Scene.h"
#include "shell/PrefKeys.h"

namespace wd::test {
namespace {

// "Splash" holds the splash with its bar; "HomeScene" the home screen's animator.
class SplashSceneTest : public GameFixture {
 protected:
  void SetUp() override {
    AddRoot(world, "AdsManager")->AddComponent<AdsManager>();
    world.SetSceneSource([this](const std::string& name, std::vector<std::unique_ptr<Node>>& roots, std::string*) {
      auto canvas = std::make_unique<Node>("Canvas");
      if (name == "Splash") {
        auto* splash = canvas->AddComponent<SplashScene>();
        splash->progressBar = Node::Create("Bar", canvas.get())->AddComponent<Image>();
        // Read at each load, so a test must set splashStart before it loads "Splash".
        splash->myProgress = splashStart;
      } else {
        Node* holder = Node::Create("AnimationHolder", Node::Create("HomeScreen", canvas.get()));
        holder->AddComponent<Animator>()->SetController(StatesController({"Idle", "HomeScreenArrival"}));
      }
      roots.push_back(std::move(canvas));
      return true;
    });
  }
  // Usable only while "Splash" is loaded, as the home canvas has no such component; HomeState
  // needs the home scene in the same way.
  SplashScene& Splash() { return *Scene::Root("Canvas")->GetComponent<SplashScene>(); }
  std::string HomeState() {
    return Scene::Root("Canvas")->Find("HomeScreen/AnimationHolder")->GetComponent<Animator>()->currentState();
  }

  float splashStart = 0;
};

TEST_F(SplashSceneTest, CountsTheStartWithoutCommitting) {
  struct Case {
    int stored;  // -1: absent; a count at INT_MAX stays there
    int counted;
  } cases[] = {{-1, 1}, {5, 6}, {0, 1}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}};
  // An absent key counts from 0, so both it and a stored 0 give 1. INT_MAX - 1 still goes up by
  // one, but INT_MAX stays, because adding to it would overflow a signed int.
  for (const Case& c : cases) {
    Prefs::DeleteKey(PrefKeys::kAppStartedNumber);
    if (c.stored >= 0) Prefs::SetInt(PrefKeys::kAppStartedNumber, c.stored);
    ASSERT_TRUE(world.LoadNow("Splash"));
    Step(world);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAppStartedNumber), c.counted) << "the start the splash counted";
  }
  EXPECT_FALSE(PrefStore(prefs.File()).HasKey(PrefKeys::kAppStartedNumber));
}

TEST_F(SplashSceneTest, FillsTheBarInTwentyStepsThenAsksForTheAppOpenAdAndGoesHome) {
  ASSERT_TRUE(world.LoadNow("Splash"));
  // That is 286 frames: the first step comes in the start frame and the other 19 follow at 15
  // frames each.
  Step(world, 1 + 19 * 15);  // Start, then 19 rounds of 0.25 s
  EXPECT_EQ(Scene::name(), "Splash");
  EXPECT_NEAR(Splash().progressBar->fillAmount, 1.0f, 1e-5f) << "the 20th step has filled the bar";
  EXPECT_FALSE(log.Has("appopen not set proper"));
  // One more round of 15 frames, plus a frame, passes before the home scene is there.
  Step(world, 16);
  EXPECT_EQ(Scene::name(), "HomeScene");
  EXPECT_TRUE(log.Has("appopen not set proper"));
  EXPECT_EQ(HomeState(), "HomeScreenArrival");

  // The arrival handler ran once and is gone.
  ASSERT_TRUE(world.LoadNow("HomeScene"));
  // The reload built a new animator, so "Idle" means nothing played the arrival on it.
  EXPECT_EQ(HomeState(), "Idle");
}

TEST_F(SplashSceneTest, AStartValueOfAtLeast0_99LoadsAtOnce) {
  splashStart = 0.99f;
  ASSERT_TRUE(world.LoadNow("Splash"));
  Step(world);
  EXPECT_EQ(Scene::name(), "HomeScene");
}

}  // namespace
}  // namespace wd::test
