/*
 * Runs the scene-leaving sequence against a small scene and measures it in world time: an optional
 * wait, then the transition, then the load. Between the wait and the load a leave rule may raise
 * the map counter and count an ad occasion; a table checks those rules directly, without the
 * sequence. A load listener records the name and time of the arriving scene, which the timing
 * checks compare with the moment the transition showed.
 */
#include "shell/SceneTransition.h"

#include <optional>

#include "GameTestSupport.h"
#include "ads/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "shell/GlobalVariables.h"

namespace wd::test {
namespace {

constexpr double kFrame = 1.0 / 60;
// Absorbs the rounding error of adding up many frame times.
constexpr double kEpsilon = 1e-6;

// A scene with "Canvas/Transition" (inactive, with an animator) and a component to
// start sequences on; every scene load builds it again under the new name.
class SceneTransitionTest : public GameFixture {
 protected:
  void SetUp() override {
    Node* adsNode = AddRoot(world, "AdsManager");
    ads = adsNode->AddComponent<AdsManager>();
    // The panel hangs under the ad manager's own node and not under the canvas, which each load
    // replaces.
    ads->adLoaderPanel = Node::Create("AdLoaderPanel", adsNode);
    ads->adLoaderPanel->SetActive(false);
    ads->_adsCount = 100;  // counts only, shows nothing
    // The requested name is ignored, so any target can be loaded and brings a fresh, inactive
    // transition node.
    world.SetSceneSource([](const std::string&, std::vector<std::unique_ptr<Node>>& roots, std::string*) {
      auto canvas = std::make_unique<Node>("Canvas");
      Node* transition = Node::Create("Transition", canvas.get());
      transition->SetActive(false);
      transition->AddComponent<Animator>()->SetController(StatesController({"Idle", "Transition"}));
      canvas->AddComponent<Recorder>();
      roots.push_back(std::move(canvas));
      return true;
    });
    ASSERT_TRUE(world.LoadNow("Start"));
    // Added after the first load, so that "Start" is not recorded and loaded stays empty until a
    // test's own sequence arrives.
    Scene::AddLoadedListener([this](const std::string& scene) {
      loaded = scene;
      loadedAt = world.time();
    });
  }
  // Looked up on every call, because a load replaces the canvas and a stored pointer would be left
  // dangling. The same holds for Owner.
  Node* Transition() { return Scene::Root("Canvas")->Find("Transition"); }
  Component& Owner() { return *Scene::Root("Canvas")->GetComponent<Recorder>(); }
  // Steps frames until the transition node shows (its time) or the scene changes.
  double RunUntilShown() {
    // The limit of 120 frames, 2 s, lets a sequence that never shows the node fail the checks
    // instead of hanging the test.
    for (int i = 0; i < 120 && !Transition()->activeSelf(); ++i) Step(world);
    return world.time();
  }
  void RunUntilLoaded() {
    // Returns at once if loaded still holds an earlier name, so a test that loads repeatedly has
    // to clear it first.
    for (int i = 0; i < 240 && loaded.empty(); ++i) Step(world);
  }

  AdsManager* ads = nullptr;
  std::string loaded;
  double loadedAt = 0;
};

TEST_F(SceneTransitionTest, ShowsTheTransitionAfterThePreWaitAndLoads0_7sLater) {
  struct Case {
    std::optional<double> preWait;
    double shownAt;
  } cases[] = {{0.4, 0.4}, {0.3, 0.3}, {SceneTransition::kNoPreWait, 0}};
  for (const Case& c : cases) {
    loaded.clear();
    const double start = world.time();
    Owner().StartSequence(SceneTransition::Run("Next", c.preWait));
    // Without a pre-wait the node is already showing when StartSequence returns, so no frame is
    // stepped and the expected delay is 0.
    const double shown = c.preWait ? RunUntilShown() : world.time();
    EXPECT_TRUE(Transition()->activeSelf());
    EXPECT_EQ(Transition()->GetComponent<Animator>()->currentState(), "Transition");
    // Time moves in whole frames, so the node may show up to one frame late: for 0.4 s anywhere
    // from 0.4 to about 0.417 s after the start, but never before.
    EXPECT_GE(shown - start, c.shownAt - kEpsilon);
    EXPECT_LT(shown - start, c.shownAt + kFrame + kEpsilon);
    EXPECT_TRUE(loaded.empty());
    RunUntilLoaded();
    EXPECT_EQ(loaded, "Next");
    // The same one-frame window applies to the load, counted from the moment the transition showed
    // and not from the start of the sequence.
    EXPECT_GE(loadedAt - shown, SceneTransition::kShowSeconds - kEpsilon);
    EXPECT_LT(loadedAt - shown, SceneTransition::kShowSeconds + kFrame + kEpsilon);
  }
  EXPECT_FALSE(log.Has("SceneTransition:"));
}

TEST_F(SceneTransitionTest, ASceneWithoutTransitionNodeStillLoads) {
  // The transition is only decoration to the sequence: without its node the load still happens and
  // a log line names the scene that lacks it.
  Scene::Root("Canvas")->Find("Transition")->Destroy();
  Owner().StartSequence(SceneTransition::Run("Next", SceneTransition::kNoPreWait));
  RunUntilLoaded();
  EXPECT_EQ(loaded, "Next");
  EXPECT_TRUE(log.Has("SceneTransition: no \"Canvas/Transition\" in scene \"Start\""));
}

// In every row a leave for MapScene raises the counter by one and any other target leaves it
// alone; whether an occasion is counted or a line logged depends on the rule. The groom rule, for
// example, counts an occasion for the map from 1 but not from 2, while the spa rule does so from
// both.
TEST_F(SceneTransitionTest, EachControllerCountsTheMapAndTheAdOccasionByItsRule) {
  const char* const none = "";
  struct Case {
    const char* controller;
    const LeaveRule& rule;
    const char* target;
    int countBefore;
    int countAfter;
    // True where the leave must count exactly one ad occasion.
    bool step;
    const char* logLine;
  } cases[] = {
      {"spa", LeaveRule::kSpaSalon, "HomeScene", 1, 1, false, none},
      {"spa", LeaveRule::kSpaSalon, "MapScene", 1, 2, true, "SHow Intertial"},
      {"spa", LeaveRule::kSpaSalon, "MapScene", 2, 3, true, none},
      {"spa", LeaveRule::kSpaSalon, "MakeUpSalon", 1, 1, true, "SHow Intertial"},
      {"make-up", LeaveRule::kMakeUpSalon, "MapScene", 2, 3, true, none},
      {"make-up", LeaveRule::kMakeUpSalon, "BrideDressUp", 2, 2, true, "SHow Intertial"},
      {"bride", LeaveRule::kBrideDressUp, "MapScene", 1, 2, true, "SHow Intertial"},
      {"bride", LeaveRule::kBrideDressUp, "GroomChoose", 1, 1, true, "SHow Intertial"},
      {"groom", LeaveRule::kGroomDressUp, "HomeScene", 2, 2, false, none},
      {"groom", LeaveRule::kGroomDressUp, "MapScene", 1, 2, true, "SHow Intertial"},
      {"groom", LeaveRule::kGroomDressUp, "MapScene", 2, 3, false, none},
      {"groom", LeaveRule::kGroomDressUp, "CakeMaker", 1, 1, true, "SHow Intertial"},
      {"cake", LeaveRule::kCakeMaker, "MapScene", 1, 2, true, "ADs Showing"},
      {"cake", LeaveRule::kCakeMaker, "MapScene", 2, 3, true, none},
      {"cake", LeaveRule::kCakeMaker, "WeddingDay", 1, 1, true, none},
      {"ceremony", LeaveRule::kWeddingCeremony, "HomeScene", 1, 1, false, none},
      {"ceremony", LeaveRule::kWeddingCeremony, "MapScene", 1, 2, false, "SHow Intertial"},
      {"ceremony", LeaveRule::kWeddingCeremony, "MapScene", 2, 3, false, none},
      {"ceremony", LeaveRule::kWeddingCeremony, "GroomChoose", 1, 1, false, none},
  };
  for (const Case& c : cases) {
    // The counter is static and would carry over from the row before, so each row sets its own
    // start; the ad count and the log are reset for the same reason.
    GlobalVariables::mapInterstitialCalledTimes = c.countBefore;
    ads->_currentAdCount = 0;
    log.Clear();
    SceneTransition::ApplyLeaveRule(c.rule, c.target);
    const std::string where = std::string(c.controller) + " to " + c.target + " from " + std::to_string(c.countBefore);
    EXPECT_EQ(GlobalVariables::mapInterstitialCalledTimes, c.countAfter) << where;
    EXPECT_EQ(ads->_currentAdCount, c.step ? 1 : 0) << where;
    // The whole log is compared, so a row marked none fails on any line, and the others fail on a
    // second one.
    const std::vector<std::string> expected = *c.logLine ? std::vector<std::string>{c.logLine} : std::vector<std::string>{};
    EXPECT_EQ(log.lines(), expected) << where;
  }
}

TEST_F(SceneTransitionTest, AGameControllersStepComesBetweenTheWaitAndTheLoadAndItsOverlayOutlivesTheScene) {
  // With 0 in place of the fixture's 100, the single occasion of this leave is enough to start the
  // ad overlay.
  ads->_adsCount = 0;
  Owner().StartSequence(SceneTransition::Leave("MapScene", LeaveRule::kSpaSalon));
  RunUntilShown();
  // The transition is showing but the rule has not run yet: the counter still has its first value
  // and the overlay is off.
  EXPECT_EQ(GlobalVariables::mapInterstitialCalledTimes, 1);
  EXPECT_FALSE(ads->adLoaderPanel->activeSelf());
  RunUntilLoaded();
  EXPECT_EQ(loaded, "MapScene");
  EXPECT_EQ(GlobalVariables::mapInterstitialCalledTimes, 2);
  EXPECT_TRUE(ads->adLoaderPanel->activeSelf()) << "the overlay started just before the load";
  // Just over 2 s at 60 frames a second. The overlay goes away during frames of the new scene, so
  // its timing cannot depend on the scene that started it.
  Step(world, 121);
  EXPECT_FALSE(ads->adLoaderPanel->activeSelf());
  EXPECT_TRUE(log.Has("Interstitial ad is not ready yet."));
}

}  // namespace
}  // namespace wd::test
