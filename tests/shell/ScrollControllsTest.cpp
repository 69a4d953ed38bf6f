/*
 * Drives the arrow controller of a scroll view by calling its press and release methods directly,
 * and reads the normalized position after a known number of frames. Position 0 is the left end and
 * 1 the right.
 */
#include "shell/ScrollControlls.h"

#include "GameTestSupport.h"
#include "platform/render/Image.h"
#include "platform/ui/ScrollView.h"

namespace wd::test {
namespace {

// A 400-wide viewport over content 1000 wide, with the arrows' controller.
class ScrollControllsTest : public GameFixture {
 protected:
  ScrollControllsTest() {
    Node* canvas = AddRoot(world, "Canvas");
    canvas->rect().anchorMin = {0, 0};
    canvas->rect().anchorMax = {1, 1};
    Node* view = Node::Create("Viewport", canvas);
    view->SetSizeDelta({400, 200});
    view->AddComponent<Image>();
    scroll = view->AddComponent<ScrollView>();
    Node* content = Node::Create("Content", view);
    // Anchor and pivot share the left edge, so the content starts at its left end. It can travel
    // 1000 - 400 = 600 units, and a normalized 0.3 is 180 of them.
    content->rect().anchorMin = content->rect().anchorMax = content->rect().pivot = {0, 0.5f};
    content->SetSizeDelta({1000, 200});
    scroll->content = content;
    arrows = view->AddComponent<ScrollControlls>();
    Step(world);
  }
  float Position() const { return scroll->horizontalNormalizedPosition(); }

  ScrollView* scroll = nullptr;
  ScrollControlls* arrows = nullptr;
};

TEST_F(ScrollControllsTest, AHeldArrowMovesThreeTenthsOfTheWayPerSecond) {
  arrows->Next();
  Step(world, 60);
  EXPECT_NEAR(Position(), 0.3f, 0.01f);
  // Prev takes over from Next without a release between them; half a second then brings 0.3 back
  // to 0.15.
  arrows->Prev();
  EXPECT_FALSE(arrows->buttonNext);
  Step(world, 30);
  EXPECT_NEAR(Position(), 0.15f, 0.01f);
  arrows->NotClicked();
  Step(world, 30);
  EXPECT_NEAR(Position(), 0.15f, 0.01f) << "released, the content stays";
}

TEST_F(ScrollControllsTest, AHeldArrowStopsAtItsEnd) {
  arrows->Prev();
  Step(world, 30);
  EXPECT_EQ(Position(), 0) << "the left arrow at the left end does nothing";
  arrows->Next();
  // At 0.3 a second, 4 s would reach 1.2, so the position has to be held at 1.
  Step(world, 4 * 60);
  EXPECT_NEAR(Position(), 1, 0.01f) << "about 3.3 s cross the whole content";
}

}  // namespace
}  // namespace wd::test
