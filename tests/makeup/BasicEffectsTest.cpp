// The basic scene effects in small fixture scenes: counters, soft fades, item groups
// and switching a drag item off.
#include "makeup/BasicEffects_AnimatorStateManager.h"
#include "makeup/BasicEffects_ItemGroupManager.h"
#include "makeup/ItemDrag.h"
#include "makeup/OtherBasicEffects.h"

#include "SceneTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/physics/ContactArea2D.h"
#include "platform/render/Image.h"

namespace wd::test {
namespace {

// Loads one scene in the constructor, so each test starts from a fresh node tree. The tests call
// effect methods directly on its components and read back node state, image alpha or log lines.
// Only One is active at the start, which leaves Two and Three for the activation test to reveal.
// Effects that take time move on only when a test runs frames through Steps or Step.
class BasicEffectsTest : public SceneFixture {
 protected:
  BasicEffectsTest() {
    scenes["Effects"] = R"J({ "nodes": [ { "name": "Canvas", "anchor": "stretch", "children": [
        { "name": "TopLimit", "pos": [0, 500] },
        { "name": "Group", "BasicEffects_ItemGroupManager": { "items": ["Canvas/One", "Canvas/Two", "Canvas/Three"] } },
        { "name": "One" }, { "name": "Two", "active": false }, { "name": "Three", "active": false },
        { "name": "Glow", "active": false, "Image": {}, "OtherBasicEffects": {} },
        { "name": "Target", "ContactArea2D": {} },
        { "name": "Item", "Image": {}, "ContactArea2D": { "body": true }, "OtherBasicEffects": {},
          "ItemDrag": { "targets": ["Canvas/Target"] } },
        { "name": "Bare", "BasicEffects_AnimatorStateManager": {} } ] } ] })J";
    Load("Effects");
    group = At("Canvas/Group")->GetComponent<BasicEffects_ItemGroupManager>();
    // Counts every firing of the event, so the tests can tell a single finish from a repeated one.
    group->finishedGroupOfItems.AddListener([this] { ++finished; });
  }
  // Runs frames of exactly one physics step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      world.Frame(0.02);
      world.EndFrame();
    }
  }
  // Looks the image up on each call; this also works while Glow is inactive, as it is before and
  // after the fades.
  float Alpha() { return At("Canvas/Glow")->GetComponent<Image>()->color.a; }

  BasicEffects_ItemGroupManager* group = nullptr;
  int finished = 0;
};

// One is already showing, so two calls reveal Two and Three, and the third finds nothing left,
// logs counter 3 against 3 items and fires the event.
TEST_F(BasicEffectsTest, ActivatingOneByOneShowsTheNextItemsThenFinishesTheGroup) {
  group->Effect_ActivateOneByOneForward(false);
  group->Effect_ActivateOneByOneForward(false);
  EXPECT_TRUE(At("Canvas/Two")->activeSelf());
  EXPECT_TRUE(At("Canvas/Three")->activeSelf());
  EXPECT_EQ(finished, 0);
  group->Effect_ActivateOneByOneForward(false);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(log.Has("Counter: 3 List count: 3"));
  EXPECT_TRUE(log.Has("Group of items finished"));
  group->Effect_ActivateOneByOneForward(true);  // past the end: only the finished event again
  EXPECT_EQ(finished, 2);
}

// Unlike activation, the event comes with the call that handles the last item, not one call later.
// The argument chooses between hiding (false, One) and destroying (true, Two).
TEST_F(BasicEffectsTest, DeactivatingOneByOneHidesOrDestroysEachItemAndFinishesAtTheEnd) {
  group->SetCounterToZero();
  group->Effect_DeactivateOneByOneForward(false);
  group->Effect_DeactivateOneByOneForward(true);
  // The frame is run before the lookup so that the destroyed node is gone from the tree.
  Step(world);
  EXPECT_FALSE(At("Canvas/One")->activeSelf());
  EXPECT_FALSE(Scene::FindPath("Canvas/Two"));
  EXPECT_EQ(finished, 0);
  group->Effect_DeactivateOneByOneForward(false);
  EXPECT_EQ(finished, 1);
  // The counter is an index here: with three items its maximum is 2, not 3.
  group->SetCounterToMax();
  EXPECT_EQ(group->counter, 2);
}

// At 0.05 per step a full fade takes 1 / 0.05 = 20 steps, after one frame of waiting. The end
// values are compared exactly, so rounding over twenty additions must not leave alpha just off 0
// or 1.
TEST_F(BasicEffectsTest, ASoftAppearReachesFullOpacityInTwentyStepsAndADisappearHidesTheNodeAfterIt) {
  auto* glow = At("Canvas/Glow")->GetComponent<OtherBasicEffects>();
  glow->Effect_SoftAppear(0.05f);
  EXPECT_TRUE(At("Canvas/Glow")->activeSelf());
  EXPECT_EQ(Alpha(), 0);
  Steps(1);  // the frame whose end the fade waits for
  Steps(19);
  EXPECT_LT(Alpha(), 1);
  Steps(1);
  EXPECT_EQ(Alpha(), 1);

  glow->Effect_SoftDisappear(0.05f);
  Steps(1 + 20);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_TRUE(At("Canvas/Glow")->activeSelf());
  // Hiding comes one step after alpha reaches 0. The colour is white again by then, so the node is
  // not left transparent for its next use.
  Steps(1);
  EXPECT_FALSE(At("Canvas/Glow")->activeSelf());
  EXPECT_EQ(At("Canvas/Glow")->GetComponent<Image>()->color, Color::White());
}

TEST_F(BasicEffectsTest, SwitchingADragItemOffAlsoSwitchesOffItsTargets) {
  auto* effects = At("Canvas/Item")->GetComponent<OtherBasicEffects>();
  effects->Effect_EnableDragableItem(false);
  EXPECT_FALSE(At("Canvas/Item")->GetComponent<ItemDrag>()->isDraggable);
  EXPECT_FALSE(At("Canvas/Item")->GetComponent<ContactArea2D>()->participates());
  EXPECT_FALSE(At("Canvas/Target")->GetComponent<ContactArea2D>()->enabled());
  effects->Effect_EnableDragableItem(true);
  EXPECT_TRUE(At("Canvas/Item")->GetComponent<ItemDrag>()->isDraggable);
  EXPECT_TRUE(At("Canvas/Target")->GetComponent<ContactArea2D>()->enabled());
}

TEST_F(BasicEffectsTest, TheCounterEffectsStepTheAnimationsCounter) {
  Node* node = At("Canvas/Item");
  // The animator goes on before the state manager, which works on the animator of its own node.
  auto* animator = node->AddComponent<Animator>();
  std::string error;
  animator->SetController(AnimatorController::Parse(
      Json{{"default", "Idle"}, {"parameters", {{"Counter", 0}}}, {"states", {{"Idle", Json::object()}}}}, "Counter",
      &error));
  ASSERT_TRUE(error.empty()) << error;
  auto* states = node->AddComponent<BasicEffects_AnimatorStateManager>();
  Step(world);
  states->Effect_IncreaseStateCounter();
  states->Effect_IncreaseStateCounter();
  states->Effect_DecreaseStateCounter();
  // Two increases and one decrease from 0 give 1.
  EXPECT_EQ(animator->GetInteger("Counter"), 1);
  auto* effects = node->GetComponent<OtherBasicEffects>();
  effects->IncreaseAnimatorCounter();
  // The animator stands at 1 after the calls above, so one more increase must leave both the
  // component's copy and the animator at 2.
  EXPECT_EQ(effects->tempAnimCounter, 2);
  EXPECT_EQ(animator->GetInteger("Counter"), 2);
  // This error comes from Canvas/Bare, which has the manager but no animator.
  EXPECT_TRUE(log.HasError("BasicEffects_AnimatorStateManager: no animation component is set or attached to"));
}

}  // namespace
}  // namespace wd::test
