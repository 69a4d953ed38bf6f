/*
 * Pins down the order in which components receive their callbacks. Recorder components write each
 * callback to a shared journal as "Node.Callback", and the tests compare that journal after
 * loading a scene, spawning during an update, fixed steps and disabling. The journal outlives a
 * single test, so the fixture clears it first, and the tests clear it again before the part they
 * look at.
 */
#include <gtest/gtest.h>

#include "engine/TestComponents.h"

namespace wd::test {
namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    Journal().clear();
  }
  World world;
};

// Keeps the lines that end in the suffix, in their original order. It matches text and not whole
// callback names, so "Update" would also pick up "FixedUpdate".
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& line : journal)
    if (line.size() >= suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(line);
  return out;
}

TEST_F(LifecycleTest, ALoadedSceneAwakesEveryComponentBeforeAnyStartThenUpdates) {
  // The source builds the tree before the world takes it over, so adding a component here does not
  // wake it yet. Hidden is switched off while still in that state and must therefore be missing
  // from the journal after the load.
  world.SetSceneSource([](const std::string&, std::vector<std::unique_ptr<Node>>& roots, std::string*) {
    auto canvas = std::make_unique<Node>("Canvas");
    canvas->AddComponent<Recorder>();
    Node* hidden = canvas->AddChild(std::make_unique<Node>("Hidden"));
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    canvas->AddChild(std::make_unique<Node>("Child"))->AddComponent<Recorder>();
    roots.push_back(std::move(canvas));
    return true;
  });
  std::vector<std::string> atLoad;
  // Copies the journal at the moment the load is announced. Awake and OnEnable are already there,
  // while Start waits for the first frame.
  world.AddLoadedListener([&](const std::string&) { atLoad = Journal(); });
  ASSERT_TRUE(world.LoadNow("Scene"));
  Step(world);
  const std::vector<std::string> expectedAtLoad = {"Canvas.Awake", "Canvas.OnEnable", "Child.Awake",
                                                   "Child.OnEnable"};
  EXPECT_EQ(atLoad, expectedAtLoad);
  const std::vector<std::string> expected = {"Canvas.Awake", "Canvas.OnEnable", "Child.Awake", "Child.OnEnable",
                                             "Canvas.Start", "Child.Start",     "Canvas.Update", "Child.Update"};
  EXPECT_EQ(Journal(), expected);

  // The inactive node wakes when it is first activated, and starts in the next frame.
  Journal().clear();
  world.roots()[0]->child(0)->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
  Step(world);
  EXPECT_EQ(Only(Journal(), "Start"), (std::vector<std::string>{"Hidden.Start"}));
  Journal().clear();
  world.roots()[0]->child(0)->SetActive(false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Hidden.OnDisable"}));
}

// The callback clears itself, so a single node is spawned. Spawned wakes at once, in the middle of
// Root's update, but its Start and first Update come in the next frame, with Start ahead of Root's
// Update.
TEST_F(LifecycleTest, AComponentAddedDuringUpdateStartsNextFrameAndIsNotUpdatedBefore) {
  Node* root = AddRoot(world, "Root");
  auto* spawner = root->AddComponent<Recorder>();
  Step(world);
  spawner->onUpdate = [](Recorder& self) {
    self.onUpdate = nullptr;
    Node::Create("Spawned", &self.node())->AddComponent<Recorder>();
  };
  Journal().clear();
  Step(world);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Root.Update", "Spawned.Awake", "Spawned.OnEnable"}));
  Journal().clear();
  Step(world);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Spawned.Start", "Root.Update", "Spawned.Update"}));
}

// Sixty frames of 1/60 s give 50 steps, so a fixed step is 0.02 s. A single frame of 0.05 s then
// holds two whole steps, and the rest is too short for a third.
TEST_F(LifecycleTest, FixedStepsFollowAccumulatedFrameTime) {
  JournalFixedSteps() = true;
  AddRoot(world, "Root")->AddComponent<Recorder>();
  Step(world, 60);  // one second of frames at 60 fps
  EXPECT_EQ(Only(Journal(), "FixedUpdate").size(), 50u);
  EXPECT_NEAR(world.fixedTime(), 1.0, 1e-9);
  // Steps run before Update within a frame.
  Journal().clear();
  world.Frame(0.05);
  world.EndFrame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Root.FixedUpdate", "Root.FixedUpdate", "Root.Update"}));
  // The switch is shared by the other tests, whose exact journals would otherwise gain FixedUpdate
  // lines.
  JournalFixedSteps() = false;
}

// Three frames while disabled add nothing after OnDisable. Enabling again gives OnEnable and
// Update but no second Awake or Start.
TEST_F(LifecycleTest, DisabledComponentsGetNoUpdatesButKeepTheirNode) {
  Node* root = AddRoot(world, "Root");
  auto* rec = root->AddComponent<Recorder>();
  Step(world);
  Journal().clear();
  rec->SetEnabled(false);
  Step(world, 3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Root.OnDisable"}));
  Journal().clear();
  rec->SetEnabled(true);
  Step(world);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Root.OnEnable", "Root.Update"}));
}

}  // namespace
}  // namespace wd::test
