#include "platform/ui/BoxLayout.h"

#include <gtest/gtest.h>

#include "engine/WidgetTestSupport.h"

namespace wd::test {
namespace {

class BoxLayoutTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    box = Make("Content", canvas, {0, 0}, {0, 200});
    layout = box->AddComponent<BoxLayout>();
    layout->spacing = 10;
    layout->padding = {5, 7, 20, 40};  // left, right, top, bottom
    layout->fitContent = true;
    for (Vec2 size : {Vec2{100, 60}, Vec2{30, 30}, Vec2{50, 80}, Vec2{80, 40}})
      items.push_back(Make("Item", box, {}, size));
    items[1]->SetActive(false);  // inactive children take no room
  }
  // Each item's rectangle in the box's space: {left, bottom, width, height}.
  Rect Placed(const Node* item) const {
    const Vec3 p = item->localPosition();
    const Rect r = item->localRect();
    return {p.x + r.x, p.y + r.y, r.w, r.h};
  }

  Node* box = nullptr;
  BoxLayout* layout = nullptr;
  std::vector<Node*> items;
};

TEST_F(BoxLayoutTest, ARowRunsLeftToRightCentredAcrossAndFitsItsWidth) {
  box->rect().pivot = {0, 0.5f};  // grows to the right
  Step(world);
  EXPECT_FLOAT_EQ(box->size().x, 5 + 100 + 10 + 50 + 10 + 80 + 7);
  // Across: centred between bottom + 40 and top - 20 of the 200-high box (-100..100): at 10.
  EXPECT_EQ(Placed(items[0]), (Rect{5, -20, 100, 60}));
  EXPECT_EQ(Placed(items[2]), (Rect{115, -30, 50, 80}));
  EXPECT_EQ(Placed(items[3]), (Rect{175, -10, 80, 40}));
}

TEST_F(BoxLayoutTest, AColumnRunsTopToBottomCentredAcrossAndFitsItsHeight) {
  layout->axis = BoxLayout::Axis::Vertical;
  box->SetSizeDelta({300, 0});
  box->rect().pivot = {0.5f, 1};  // grows downwards
  Step(world);
  EXPECT_FLOAT_EQ(box->size().y, 20 + 60 + 10 + 80 + 10 + 40 + 40);
  // Across: centred between left + 5 and right - 7 of the 300-wide box (-150..150): at -1.
  EXPECT_EQ(Placed(items[0]), (Rect{-51, -80, 100, 60}));
  EXPECT_EQ(Placed(items[2]), (Rect{-26, -170, 50, 80}));
  EXPECT_EQ(Placed(items[3]), (Rect{-41, -220, 80, 40}));
}

TEST_F(BoxLayoutTest, ChildrenAddedAndRemovedAtRunTimeReflowNextFrame) {
  box->rect().pivot = {0, 0.5f};
  layout->fitContent = true;
  Step(world);
  items[0]->Destroy();
  Node* added = Make("Added", box, {}, {20, 20});
  Step(world);
  EXPECT_FLOAT_EQ(box->size().x, 5 + 50 + 10 + 80 + 10 + 20 + 7);
  EXPECT_FLOAT_EQ(Placed(items[2]).x, 5);
  EXPECT_FLOAT_EQ(Placed(added).x, 5 + 50 + 10 + 80 + 10);
}

TEST_F(BoxLayoutTest, WithoutFitContentTheSizeIsKept) {
  layout->fitContent = false;
  box->rect().pivot = {0, 0.5f};
  box->SetSizeDelta({50, 200});
  Step(world);
  EXPECT_EQ(box->size(), (Vec2{50, 200}));
  EXPECT_FLOAT_EQ(Placed(items[3]).x, 175);
}

}  // namespace
}  // namespace wd::test
