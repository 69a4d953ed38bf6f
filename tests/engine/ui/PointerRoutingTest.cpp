/*
 * Checks which node receives a press, and whether the gesture ends as a click or as a drag. The
 * button counts clicks and its parent panel records drags, so one press on the button can go
 * either way depending on how far the pointer moves. Both sit at the canvas centre and are built
 * through the fixture's own Make(), which gives nodes the HitArea they need to be hit.
 */
#include <gtest/gtest.h>

#include "engine/WidgetTestSupport.h"
#include "engine/ui/PointerRouter.h"
#include "platform/render/SortingOverride.h"

namespace wd::test {
namespace {

class PointerRoutingTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    panel = Make("Panel", canvas, {0, 0}, {400, 400});
    button = Make("Button", panel, {0, 0}, {200, 100});
    clicks = button->AddComponent<ClickCounter>();
    drags = panel->AddComponent<DragRecorder>();
    Step(world);
  }
  // A node that takes pointer hits.
  Node* Make(const std::string& name, Node* parent, Vec2 pos, Vec2 size) {
    Node* n = WidgetFixture::Make(name, parent, pos, size);
    n->AddComponent<HitArea>();
    return n;
  }

  Node* panel = nullptr;
  Node* button = nullptr;
  ClickCounter* clicks = nullptr;
  DragRecorder* drags = nullptr;
  const Vec2 centre{360, 640};
};

TEST_F(PointerRoutingTest, APressAndReleaseOverTheSameHandlerIsOneClick) {
  Press(centre);
  Release(centre + Vec2{5, 0});  // within the drag threshold
  EXPECT_EQ(clicks->clicks, 1);
  EXPECT_TRUE(drags->calls.empty());
  Press(centre);
  Release(centre + Vec2{0, 300});  // released outside the button, without a drag handler there
  EXPECT_EQ(clicks->clicks, 1);
}

TEST_F(PointerRoutingTest, MovingBeyondTheThresholdDragsTheParentAndCancelsTheClick) {
  Press(centre);
  Move(centre + Vec2{30, 0});
  Move(centre + Vec2{60, 0});
  // The pointer ends at x 420, still over the button (260..460), so the click is lost because a
  // drag began and not because the release missed.
  Release(centre + Vec2{60, 0});
  EXPECT_EQ(clicks->clicks, 0);
  EXPECT_EQ(drags->calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  EXPECT_EQ(drags->last, (centre + Vec2{60, 0}));
}

TEST_F(PointerRoutingTest, TheTopmostNodeTakesThePressAndSortingOverridesChangeWhatIsTopmost) {
  Node* cover = Make("Cover", canvas, {0, 0}, {720, 1280});  // drawn after the panel: on top
  Press(centre);
  Release(centre);
  EXPECT_EQ(clicks->clicks, 0);
  // The override lifts the panel together with its child button above the cover, which would
  // otherwise stay on top as the later sibling.
  panel->AddComponent<SortingOverride>()->sortingOrder = 3;
  Press(centre);
  Release(centre);
  EXPECT_EQ(clicks->clicks, 1);
  // With the cover inactive, the button is reachable again without the override.
  cover->SetActive(false);
  panel->GetComponent<SortingOverride>()->Destroy();
  Press(centre);
  Release(centre);
  EXPECT_EQ(clicks->clicks, 2);
}

TEST_F(PointerRoutingTest, AHandlerDestroyedDuringThePressIsForgotten) {
  Press(centre);
  button->Destroy();
  Release(centre);
  // The press must still end when its target is gone, or the pointer would stay down for whatever
  // comes next.
  EXPECT_EQ(world.pointer().down(), false);
}

}  // namespace
}  // namespace wd::test
