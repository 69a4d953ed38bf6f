/*
 * Checks the defaults of a Text component and the one text command it draws, into which its own
 * fields pass unchanged while position and font size depend on the nodes above it.
 */
#include "platform/render/Text.h"

#include <gtest/gtest.h>

#include "engine/WidgetTestSupport.h"
#include "engine/assets/AssetCache.h"
#include "platform/render/Font.h"

namespace wd::test {
namespace {

class TextTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    // Set before the component is added, so that its default font path is looked up under this
    // root.
    AssetCache::SetRoot(WD_ASSET_DIR);
    node = Make("Label", canvas, {10, 20}, {300, 80});
    text = node->AddComponent<Text>();
  }
  Node* node = nullptr;
  Text* text = nullptr;
};

TEST_F(TextTest, DefaultsToTheUiFontInPlumTakingNoHits) {
  ASSERT_NE(text->font, nullptr);
  EXPECT_EQ(text->font->path(), Text::kDefaultFont);
  EXPECT_EQ(text->fontSize, 36);
  EXPECT_EQ(text->color, Text::kDefaultColor);
  EXPECT_TRUE(text->wrap);
  EXPECT_FALSE(text->raycastTarget);
}

TEST_F(TextTest, DrawsOneTextCommandOverTheNodeRectangle) {
  text->SetText("Watch video ad?");
  text->align = Text::Align::Right;
  text->valign = Text::VAlign::Top;
  text->wrap = false;
  const auto commands = Draw();
  ASSERT_EQ(commands.size(), 1u);
  const DrawCommand& c = commands[0];
  EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
  EXPECT_EQ(c.text, "Watch video ad?");
  EXPECT_EQ(c.font, text->font);
  EXPECT_EQ(c.fontSize, 36);
  // The canvas centre (360, 640) plus the node's offset (10, 20).
  EXPECT_EQ(c.center, (Vec2{370, 660}));
  EXPECT_EQ(c.size, (Vec2{300, 80}));
  EXPECT_EQ(c.color, Text::kDefaultColor);
  EXPECT_EQ(c.align, TextAlign::Right);
  EXPECT_EQ(c.valign, TextVAlign::Top);
  EXPECT_FALSE(c.wrap);
}

TEST_F(TextTest, TheFontSizeFollowsTheNodeScaleAndEmptyTextDrawsNothing) {
  // No text has been set yet, so nothing is drawn although font and rectangle are in place.
  EXPECT_TRUE(Draw().empty());
  text->SetText("Yes");
  canvas->SetLocalScale({0.5f, 0.5f, 1});
  ASSERT_EQ(Draw().size(), 1u);
  // 36 x 0.5 = 18. The scale sits on the canvas and not on the text node, so scales of parents
  // count too.
  EXPECT_EQ(Draw()[0].fontSize, 18);
  canvas->SetLocalScale({0, 0, 1});  // a pop-up growing from nothing
  EXPECT_TRUE(Draw().empty());
}

}  // namespace
}  // namespace wd::test
