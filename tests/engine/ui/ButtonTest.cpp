/*
 * Drives a Button with queued pointer events and with direct Click() calls, then checks its click
 * count, its scale while held and its colour while disabled. The fixture puts one button with an
 * Image at the canvas centre and counts onClick calls in `clicks`. Queued input is handled when a
 * frame is stepped, while Click() and SetInteractable() show their effect at once, so only some
 * checks need a Step first.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/WidgetTestSupport.h"
#include "platform/render/Image.h"
#include "platform/ui/ScrollView.h"

namespace wd::test {
namespace {

// The canvas centre, and so the middle of the 200 x 100 button, which covers 260..460 by 590..690.
constexpr Vec2 kOnButton{360, 640};
// Not white, so a colour multiplied by the tint differs from the tint itself.
constexpr Color kBaseColour{1, 0.5f, 1, 1};

class ButtonTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    node = Make("Button", canvas, {0, 0}, {200, 100});
    image = node->AddComponent<Image>();
    image->color = kBaseColour;
    button = node->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    Step(world);
  }
  // Both events are queued before the one frame runs, so a press and release within a single frame
  // must still count as a click.
  void Tap(Vec2 p) {
    world.pointer().QueueDown(p);
    world.pointer().QueueUp(p);
    Step(world);
  }
  Node* node = nullptr;
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ATapClicksOnceAndOnlyOverTheButton) {
  Tap(kOnButton);
  EXPECT_EQ(clicks, 1);
  Tap({10, 10});
  EXPECT_EQ(clicks, 1);
  // Pressed on the button, released elsewhere: no click.
  Press(kOnButton);
  Release({10, 10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NoClickWhileNotInteractableOrInactive) {
  button->SetInteractable(false);
  Tap(kOnButton);
  button->Click();
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(true);
  node->SetActive(false);
  button->Click();
  EXPECT_EQ(clicks, 0);
  node->SetActive(true);
  button->Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickFromCodeRunsSceneBindingsAndCodeListeners) {
  // What scene data binds: ":Button.SetInteractable(false)".
  const OpInfo* op = button->type().FindOp("SetInteractable");
  ASSERT_NE(op, nullptr);
  button->onClick.boundCalls().push_back({button, op, false, ":Button.SetInteractable(false)"});
  button->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->interactable);
  // Removing all listeners keeps the scene binding.
  button->onClick.RemoveAllListeners();
  button->SetInteractable(true);
  // The code listener is gone, so the count stays at 1, but the binding runs again and turns the
  // button off.
  button->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->interactable);
}

TEST_F(ButtonTest, HoldingScalesTheNodeUntilRelease) {
  // Starting from 2 shows that the press scale multiplies the node's own scale: 1.9 while held,
  // not 0.95, and back to 2 rather than 1.
  node->SetLocalScale({2, 2, 1});
  Press(kOnButton);
  EXPECT_FLOAT_EQ(node->localScale().x, 2 * 0.95f);
  EXPECT_FLOAT_EQ(node->localScale().y, 2 * 0.95f);
  Release({10, 10});
  EXPECT_EQ(node->localScale(), (Vec3{2, 2, 1}));
  // A button deactivated while held gets its scale back too.
  Press(kOnButton);
  node->SetActive(false);
  EXPECT_EQ(node->localScale(), (Vec3{2, 2, 1}));
}

TEST_F(ButtonTest, NotInteractableTintsTheGraphicAndRestoresIt) {
  button->SetInteractable(false);
  EXPECT_EQ(image->color, kBaseColour * button->disabledTint);
  button->SetInteractable(true);
  EXPECT_EQ(image->color, kBaseColour);
  // Written directly, the flag takes effect within a frame.
  button->interactable = false;
  Step(world);
  EXPECT_EQ(image->color, kBaseColour * button->disabledTint);
  // A colour that code set meanwhile is kept.
  image->color = Color::Black();
  // The image no longer has the tinted colour, so enabling the button must not put kBaseColour
  // back over the black.
  button->SetInteractable(true);
  EXPECT_EQ(image->color, Color::Black());
}

TEST_F(ButtonTest, APressThatDragsTheScrollViewAboveIsNoClick) {
  Node* view = Make("Viewport", canvas, {0, 0}, {400, 200});
  view->AddComponent<Image>();
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->inertia = false;
  Node* content = Node::Create("Content", view);
  content->rect().anchorMin = content->rect().anchorMax = content->rect().pivot = {0, 0.5f};
  content->SetSizeDelta({1000, 200});
  scroll->content = content;
  node->SetParent(content, false);  // the button, at 0..200 of the content (canvas x 160..360)
  node->rect().anchorMin = node->rect().anchorMax = node->rect().pivot = {0, 0.5f};
  Step(world);

  // 300 lies on the button (160..360). After the drag of -100 the button covers 60..260, so the
  // release at 200 is still over it: the drag is what cancels the click, not where the pointer
  // ends.
  Press({300, 640});
  Move({200, 640});
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -100);
  Release({200, 640});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(node->localScale(), (Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -100);
}

}  // namespace
}  // namespace wd::test
