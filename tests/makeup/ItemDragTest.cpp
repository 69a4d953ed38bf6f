// Drag items and their target conditions in small fixture scenes: a canvas with a
// top limit, one item resting low on the canvas and the targets the test lists.
#include "makeup/ItemDrag.h"

#include "SceneTestSupport.h"
#include "engine/ui/PointerRouter.h"
#include "platform/render/SortingOverride.h"
#include "platform/physics/ContactArea2D.h"
#include "makeup/TargetCondition_FinishAfterPeriodOfTime.h"
#include "makeup/TargetCondition_RightAmountOfTime.h"

namespace wd::test {
namespace {

// Simulates a finger dragging one item across targets. LoadWith builds a scene from JSON fragments
// and refreshes the item pointer; Grab, MoveTo and Release then queue pointer events and run
// frames so that they take effect. These helpers share pointer_, the finger's last position, so a
// drag has to begin with Grab. The tests read the result from the item, its targets and the log.
class ItemDragTest : public SceneFixture {
 protected:
  // A scene with the item (`itemFields` added to its ItemDrag) and `targets`
  // (node objects placed under "Canvas"); the item lists the targets A and B.
  void LoadWith(const std::string& itemFields, const std::string& targets) {
    // The fragments are spliced in as they are. itemFields must be empty or start with a comma,
    // because it follows the targets array; targets must hold at least one node and no trailing
    // comma, because one follows it.
    scenes["Drag"] = R"J({ "nodes": [ { "name": "Canvas", "anchor": "stretch", "children": [
        { "name": "TopLimit", "pos": [0, 400] },
        )J" + targets + R"J(,
        { "name": "Shelf", "pos": [0, -500], "size": [400, 120], "children": [
          { "name": "Item", "size": [60, 60], "Image": {}, "ContactArea2D": { "body": true },
            "ItemDrag": { "targets": ["Canvas/A", "Canvas/B"] )J" + itemFields + R"J( } } ] } ] } ] })J";
    Load("Drag");
    // Each load replaces the scene, so pointers fetched from an earlier one must not be used after
    // this.
    item = At("Canvas/Shelf/Item")->GetComponent<ItemDrag>();
  }
  // condition is a bare JSON member, name and value without outer braces. The target is 100 wide:
  // x = -200 makes it span -250 to -150 from the canvas centre.
  static std::string Target(const std::string& name, int x, const std::string& condition) {
    return R"J({ "name": ")J" + name + R"J(", "pos": [)J" + std::to_string(x) +
           R"J(, 0], "size": [100, 100], "ContactArea2D": {}, )J" + condition + "}";
  }

  Vec2 Centre(std::string_view path) { return At(path)->position().xy(); }
  void Press(Vec2 p) { world.pointer().QueueDown(p); Step(world); }
  // Moves the held pointer to `to` in `frames` even steps.
  void MoveTo(Vec2 to, int frames = 10) {
    // The start is copied because the loop overwrites pointer_. The last step has factor 1 and
    // lands on the goal; in between, the item passes through intermediate points, so it can touch
    // targets on the way.
    const Vec2 from = pointer_;
    for (int i = 1; i <= frames; ++i) {
      pointer_ = Lerp(from, to, static_cast<float>(i) / frames);
      world.pointer().QueueMove(pointer_);
      Step(world);
    }
  }
  // Finds the item under the shelf, so it works only when no drag is under way: a held item is a
  // child of Canvas.
  void Grab() {
    pointer_ = Centre("Canvas/Shelf/Item");
    Press(pointer_);
  }
  void Release() {
    world.pointer().QueueUp(pointer_);
    Step(world);
  }
  // Drags the item from its shelf over each of `stops` in turn, pausing there.
  void DragOver(std::initializer_list<std::string_view> stops) {
    Grab();
    for (std::string_view stop : stops) {
      MoveTo(Centre(stop));
      Step(world, 3);
    }
    Release();
  }

  ItemDrag* item = nullptr;
  Vec2 pointer_;
};

constexpr const char* kPlace = R"("TargetCondition_DragToPlace": {})";
// The log line carries the timer's value right after this prefix, and the right-amount test parses
// it from there.
constexpr std::string_view kTimerLine = "Right Amount timer: ";

TEST_F(ItemDragTest, TwoPlaceTargetsFinishTheItemInEitherOrderAndATargetTouchedTwiceCountsTwice) {
  // The third order goes back to the shelf in between, which ends the first contact with A and
  // makes the second a new one.
  const std::vector<std::vector<std::string_view>> orders = {
      {"Canvas/A", "Canvas/B"}, {"Canvas/B", "Canvas/A"}, {"Canvas/A", "Canvas/Shelf", "Canvas/A"}};
  for (const auto& order : orders) {
    LoadWith(R"(, "targetsToBeDone": 2)", Target("A", -200, kPlace) + "," + Target("B", 200, kPlace));
    // Drops the lines of the previous order, which would otherwise add to the count below.
    log.Clear();
    Grab();
    for (std::string_view stop : order) {
      MoveTo(Centre(stop));
      Step(world, 3);
    }
    Release();
    EXPECT_EQ(log.Count("Target done"), 2) << order.front();
    EXPECT_FALSE(item->isDraggable);
    EXPECT_TRUE(log.Has("Item is done: Item"));
    EXPECT_FALSE(item->GetComponent<ContactArea2D>()->participates());
  }
}

TEST_F(ItemDragTest, ItemDoneFiresOneSecondLaterAndTheItemGlidesHome) {
  LoadWith(R"(, "targetsToBeDone": 1, "backToStartPosition": true)",
           Target("A", -200, kPlace) + "," + Target("B", 200, kPlace));
  int done = 0;
  item->itemDone.AddListener([&done] { ++done; });
  // This position is relative to the shelf, so comparing it later makes sense only once the item
  // is a child of the shelf again, which is checked right after the drag.
  const Vec3 home = item->node().localPosition();
  DragOver({"Canvas/A"});
  EXPECT_EQ(item->node().parent()->name(), "Shelf");
  // Checks both sides of the one-second delay: 0.9 s must be too early and 0.9 + 0.2 = 1.1 s
  // enough.
  Seconds(0.9);
  EXPECT_EQ(done, 0);
  Seconds(0.2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(item->node().localPosition(), home);
}

TEST_F(ItemDragTest, DecreasingTheTargetsNeededFinishesAnItemOneTargetShort) {
  LoadWith(R"(, "targetsToBeDone": 2)", Target("A", -200, kPlace) + "," + Target("B", 200, kPlace));
  DragOver({"Canvas/A"});
  EXPECT_TRUE(item->isDraggable);
  // One target is done and two are needed; lowering the need to one finishes the item within this
  // call, with no further contact or frame.
  item->DecreseTargetsToBeDone();
  EXPECT_FALSE(item->isDraggable);
}

TEST_F(ItemDragTest, ARubTargetAdvancesOnlyWhileThePointerMoves) {
  LoadWith(R"(, "targetsToBeDone": 1)",
           Target("A", -200, R"("TargetCondition_FinishAfterPeriodOfTime": { "periodOfTime": 5, "effectTriggerEnum": "OnRub" })") +
               "," + Target("B", 200, kPlace));
  auto* rub = At("Canvas/A")->GetComponent<TargetCondition_FinishAfterPeriodOfTime>();
  Grab();
  MoveTo(Centre("Canvas/A"));
  // Lets the arrival movement die out, so that the timer is read with the finger at rest.
  Step(world, 2);
  const float settled = rub->timer;
  Step(world, 60);  // the finger rests for a second
  EXPECT_EQ(rub->timer, settled);
  const Vec2 at = pointer_;
  // Offsets are taken from the fixed point at, so the finger swings between -10 and +10 and stays
  // over A. Thirty frames are about half a second, which leaves a margin above the 0.3 required.
  for (int i = 0; i < 30; ++i) MoveTo(at + Vec2{i % 2 ? 10.0f : -10.0f, 0}, 1);
  EXPECT_GT(rub->timer, settled + 0.3f);
  EXPECT_TRUE(log.Has("Rubbing: A"));
}

// With limits 1 and 3, 0.5 s is too short and neither counts nor fails, 2 s counts, and 4 s fails.
// Two targets are required, so a counted A does not yet finish the item and it can be dragged a
// second time.
TEST_F(ItemDragTest, ARightAmountTargetCountsOnlyWhenLeftBetweenItsMinimumAndMaximum) {
  struct Case {
    double seconds;
    bool counted;
    bool failed;
  } cases[] = {{0.5, false, false}, {2, true, false}, {4, false, true}};
  for (const Case& c : cases) {
    LoadWith(R"(, "targetsToBeDone": 2)",
             Target("A", -200, R"("TargetCondition_RightAmountOfTime": { "minTime": 1, "maxTime": 3, "effectTriggerEnum": "OnContactStay" })") +
                 "," + Target("B", 200, kPlace));
    auto* timed = At("Canvas/A")->GetComponent<TargetCondition_RightAmountOfTime>();
    int failed = 0;
    timed->event_TargetFail.AddListener([&failed] { ++failed; });
    Grab();
    MoveTo(Centre("Canvas/A"));
    Seconds(c.seconds);
    MoveTo(Centre("Canvas/Shelf"));
    Release();
    EXPECT_EQ(failed, c.failed ? 1 : 0) << c.seconds;

    // Every new contact starts from zero.
    log.Clear();
    Grab();
    MoveTo(Centre("Canvas/A"));
    MoveTo(Centre("Canvas/Shelf"));
    Release();
    // The log was cleared before the second drag, so the first timer line belongs to the new
    // contact; a timer carried over from the first would show at least about 0.5.
    const auto first = std::find_if(log.lines().begin(), log.lines().end(),
                                    [](const std::string& line) { return line.starts_with(kTimerLine); });
    ASSERT_NE(first, log.lines().end()) << c.seconds;
    EXPECT_LE(std::stof(first->substr(kTimerLine.size())), 0.05f) << c.seconds;
    EXPECT_EQ(failed, c.failed ? 1 : 0) << c.seconds;

    // If A counted, one of one needed is done; otherwise none is, and the item stays draggable.
    item->DecreseTargetsToBeDone();  // finishes the item exactly when A counted
    EXPECT_EQ(item->isDraggable, !c.counted) << c.seconds;
  }
}

TEST_F(ItemDragTest, EnteringAnotherTargetLeavesTheEarlierOneSoItsLaterDoneDoesNotCount) {
  // A and B overlap: the item reaches B while still on A, whose timer then runs out.
  const std::string stay = R"("TargetCondition_FinishAfterPeriodOfTime": { "periodOfTime": 5, "effectTriggerEnum": "OnContactStay" })";
  LoadWith(R"(, "targetsToBeDone": 1)", Target("A", -40, stay) + "," + Target("B", 40, stay));
  auto* a = At("Canvas/A")->GetComponent<TargetCondition_FinishAfterPeriodOfTime>();
  Grab();
  // A spans -90 to 10 and B -10 to 90. At x = -70 the 60-wide item covers -100 to -40 and touches
  // A alone.
  MoveTo(Centre("Canvas/A") - Vec2{30, 0});
  ASSERT_TRUE(item->connected());
  ASSERT_EQ(item->GetCurrentTargetIndex(), 0);
  log.Clear();
  // At x = 10 the item covers -20 to 40, which overlaps both targets.
  MoveTo(Centre("Canvas/A") + Vec2{50, 0}, 2);
  EXPECT_EQ(item->GetCurrentTargetIndex(), 1);
  EXPECT_TRUE(log.Has("TargetEffects_Stop"));
  EXPECT_TRUE(log.Has("DisconnectFromTarget"));
  // Runs A's timer out by hand. Waiting five seconds would let B's timer run out as well and
  // finish the item.
  a->timer = a->periodOfTime;
  a->TargetCondition();
  EXPECT_TRUE(a->targetDone);
  EXPECT_FALSE(log.Has("Target done")) << "the item no longer listens to A";
  EXPECT_TRUE(item->isDraggable);
  Release();
}

TEST_F(ItemDragTest, ADoneItemStillHeldStopsFollowingButItsReleaseStillEndsTheDrag) {
  LoadWith(R"(, "targetsToBeDone": 1)", Target("A", -200, kPlace) + "," + Target("B", 200, kPlace));
  int ended = 0;
  item->OnDragEnd.AddListener([&ended] { ++ended; });
  Grab();
  MoveTo(Centre("Canvas/A"));
  ASSERT_FALSE(item->isDraggable);
  // Taken after the item is done but before the finger moves on, so any later following would show
  // as a difference.
  const Vec3 where = item->node().position();
  MoveTo(Centre("Canvas/B"));
  EXPECT_EQ(item->node().position(), where);
  Release();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(item->node().parent()->name(), "Shelf");
}

TEST_F(ItemDragTest, TheItemIsNeverDraggedAboveTheTopLimitAndIsLiftedWhileHeld) {
  LoadWith("", Target("A", -200, kPlace) + "," + Target("B", 200, kPlace));
  const float limit = At("Canvas/TopLimit")->position().y;
  Grab();
  // A point above the limit: y must stop at the limit while x still follows the finger.
  MoveTo({360, 1250});
  EXPECT_EQ(item->node().position().y, limit);
  EXPECT_EQ(item->node().position().x, 360);
  EXPECT_EQ(item->node().parent()->name(), "Canvas");
  EXPECT_TRUE(item->GetComponent<SortingOverride>());
  Release();
  Step(world);
  EXPECT_FALSE(item->GetComponent<SortingOverride>());
}

TEST_F(ItemDragTest, ConfigurationErrorsAreReported) {
  // Written out in full because LoadWith always adds a TopLimit. The timed condition on A gets a
  // trigger it does not accept, and F has a fade without an Image; Item has one, so the
  // missing-image error is F's.
  scenes["Bad"] = R"J({ "nodes": [ { "name": "Canvas", "anchor": "stretch", "children": [
      { "name": "A", "size": [100, 100], "ContactArea2D": {},
        "TargetCondition_FinishAfterPeriodOfTime": { "effectTriggerEnum": "OnContactEnter" } },
      { "name": "F", "size": [100, 100], "TargetCondition_FadeIn": {} },
      { "name": "Item", "size": [60, 60], "Image": {}, "ItemDrag": {} } ] } ] })J";
  Load("Bad");
  EXPECT_TRUE(log.HasError("There is no 'TopLimit' game object on the scene!"));
  EXPECT_TRUE(log.HasError("effectTriggerEnum should be set OnContactStay or OnRub for this effect"));
  EXPECT_TRUE(log.HasError("Image component is missing!"));
}

}  // namespace
}  // namespace wd::test
