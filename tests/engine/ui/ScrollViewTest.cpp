/*
 * Checks how a ScrollView moves its content: by normalised position from code, by dragging, and by
 * itself afterwards through inertia and springing back. The content starts at x 0 and moves to
 * negative x as it scrolls, down to -600, where its right edge meets the viewport's. Tests of
 * plain dragging turn inertia off so that the position after release is exact, and those that need
 * motion over time step further frames.
 */
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/WidgetTestSupport.h"
#include "LogCapture.h"
#include "platform/ui/BoxLayout.h"
#include "platform/render/Image.h"

namespace wd::test {
namespace {

// A 400 x 200 viewport at the canvas centre (canvas x 160..560) over a 1000-wide
// content anchored and pivoted at its left edge.
class ScrollViewTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    view = Make("Viewport", canvas, {0, 0}, {400, 200});
    view->AddComponent<Image>();
    scroll = view->AddComponent<ScrollView>();
    content = Node::Create("Content", view);
    content->rect().anchorMin = content->rect().anchorMax = content->rect().pivot = {0, 0.5f};
    content->SetSizeDelta({1000, 200});
    scroll->content = content;
    Step(world);
  }
  float X() const { return content->anchoredPosition().x; }
  void Drag(Vec2 from, Vec2 to) {
    Press(from);
    Move(to);
    Release(to);
  }

  Node* view = nullptr;
  Node* content = nullptr;
  ScrollView* scroll = nullptr;
};

// The hidden width is 1000 - 400 = 600 and the normalised position is -x / 600, so 0.25 puts the
// content at -150.
TEST_F(ScrollViewTest, NormalisedPositionRoundTripsOverTheHiddenWidth) {
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
  const struct {
    float value;
    float x;
  } cases[] = {{0.5f, -300}, {1, -600}, {0.25f, -150}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    scroll->SetHorizontalNormalizedPosition(c.value);
    EXPECT_FLOAT_EQ(X(), c.x);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), c.value);
  }
}

TEST_F(ScrollViewTest, ContentNarrowerThanTheViewportIsAtZeroAndStaysThere) {
  // The hidden width would be 300 - 400 = -100, so there is nothing to scroll and the position
  // reads 0 instead of a negative ratio.
  content->SetSizeDelta({300, 200});
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(ScrollViewTest, DraggingMovesTheContentAlongEnabledAxesOnly) {
  scroll->inertia = false;
  // The pointer moves by -100 across and 60 up, but only the horizontal part reaches the content.
  Drag({400, 640}, {300, 700});
  EXPECT_FLOAT_EQ(X(), -100);
  EXPECT_EQ(content->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 100.0f / 600);
}

TEST_F(ScrollViewTest, WithoutElasticTheContentStopsAtTheEdges) {
  scroll->elastic = false;
  scroll->inertia = false;
  Drag({400, 640}, {550, 640});
  EXPECT_FLOAT_EQ(X(), 0);
  // Each drag pulls 380 to the left: the first reaches -380, and the second would reach -760 but
  // stops at -600.
  Drag({550, 640}, {170, 640});
  Drag({550, 640}, {170, 640});
  EXPECT_FLOAT_EQ(X(), -600);
  // Set past the end from code, it is put back at the edge in the next frame.
  scroll->SetHorizontalNormalizedPosition(1.2f);
  Step(world);
  EXPECT_FLOAT_EQ(X(), -600);
}

TEST_F(ScrollViewTest, ElasticContentStretchesPastAnEdgeAndSpringsBack) {
  scroll->inertia = false;
  Press({400, 640});
  Move({550, 640});
  EXPECT_GT(X(), 0);
  EXPECT_LT(X(), 150);  // resisted
  Release({550, 640});
  Step(world, 60);
  EXPECT_NEAR(X(), 0, 0.01);
}

TEST_F(ScrollViewTest, InertiaGlidesOnAfterReleaseAndSlowsToAStop) {
  Press({500, 640});
  // Five moves of 20 to the left build up a velocity and leave the content well short of the edge,
  // with room to glide.
  for (int x = 480; x >= 400; x -= 20) Move({static_cast<float>(x), 640});
  Release({400, 640});
  const float released = X();
  EXPECT_LT(scroll->velocity().x, 0);
  Step(world);
  EXPECT_LT(X(), released);
  Step(world, 600);
  // Exactly zero: the slowing has to end in a full stop, not in an ever smaller velocity.
  EXPECT_EQ(scroll->velocity().x, 0);
  EXPECT_LT(X(), released);
  EXPECT_GE(X(), -600 - 0.01);
}

TEST_F(ScrollViewTest, ItemsLaidOutByABoxLayoutCountAtOnce) {
  content->SetSizeDelta({0, 200});
  auto* layout = content->AddComponent<BoxLayout>();
  layout->fitContent = true;
  for (int i = 0; i < 6; ++i) Make("Item", content, {0, 0}, {150, 100});
  // No frame has run since the items came: the scroll view lays them out itself.
  scroll->SetHorizontalNormalizedPosition(1);
  // Six items of 150 make the content 900 wide. With the stale width of 0 there would be nothing
  // to scroll and x would stay at 0.
  EXPECT_FLOAT_EQ(X(), -(900 - 400));
}

TEST(ScrollViewWithoutContentTest, LogsAndDoesNothing) {
  // This test does not use the fixture, so it registers the components and makes its own world.
  RegisterTestComponents();
  World world;
  test::CapturedLog errors;
  auto* scroll = AddRoot(world, "List")->AddComponent<ScrollView>();
  Step(world);
  EXPECT_TRUE(errors.HasError("ScrollView on \"List\" has no content"));
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace wd::test
