#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include "engine/WidgetTestSupport.h"

namespace wd::test {
namespace {

constexpr Vec2 kCentre{360, 640};  // the canvas centre, where the image node sits
constexpr IntRect kSpriteRect{10, 20, 200, 100};

class ImageTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    node = Make("Picture", canvas, {0, 0}, {200, 100});
    image = node->AddComponent<Image>();
    image->SetSprite(AtlasSprite(kSpriteRect));
  }
  // Expects one quad covering the node-local rectangle `local` with texels `source`.
  static void ExpectQuad(const DrawCommand& c, Rect local, IntRect source) {
    EXPECT_EQ(c.source, source);
    EXPECT_FLOAT_EQ(c.center.x, kCentre.x + local.x + local.w / 2);
    EXPECT_FLOAT_EQ(c.center.y, kCentre.y + local.y + local.h / 2);
    EXPECT_FLOAT_EQ(c.size.x, local.w);
    EXPECT_FLOAT_EQ(c.size.y, local.h);
  }
  Node* node = nullptr;
  Image* image = nullptr;
};

TEST_F(ImageTest, APlainImageIsOneQuadOfTheWholeSpriteAtTheNodeSize) {
  image->color = {1, 0.5f, 0.25f, 1};
  const auto commands = Draw();
  ASSERT_EQ(commands.size(), 1u);
  ExpectQuad(commands[0], {-100, -50, 200, 100}, kSpriteRect);
  EXPECT_EQ(commands[0].texture, image->sprite->texture);
  EXPECT_EQ(commands[0].rotation, 0);
  EXPECT_EQ(commands[0].color, image->color);
}

TEST_F(ImageTest, WithoutASpriteItIsAPlainColourQuad) {
  image->SetSprite(nullptr);
  image->preserveAspect = true;
  const auto commands = Draw();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].texture, nullptr);
  ExpectQuad(commands[0], {-100, -50, 200, 100}, {});
}

TEST_F(ImageTest, FillShowsTheFilledPartOfPictureAndRectangle) {
  struct Case {
    Image::FillMethod method;
    Image::FillOrigin origin;
    Rect local;
    IntRect source;
  };
  using M = Image::FillMethod;
  using O = Image::FillOrigin;
  const Case cases[] = {
      {M::Horizontal, O::Left, {-100, -50, 50, 100}, {10, 20, 50, 100}},
      {M::Horizontal, O::Right, {50, -50, 50, 100}, {160, 20, 50, 100}},
      // Texel rows run top-down: the bottom quarter of the picture is its last 25 rows.
      {M::Vertical, O::Bottom, {-100, -50, 200, 25}, {10, 95, 200, 25}},
      {M::Vertical, O::Top, {-100, 25, 200, 25}, {10, 20, 200, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method) * 10 + static_cast<int>(c.origin));
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->SetFillAmount(0.25f);
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    ExpectQuad(commands[0], c.local, c.source);
  }
}

TEST_F(ImageTest, FillAmountIsClampedAndAnEmptyFillDrawsNothing) {
  image->fillMethod = Image::FillMethod::Horizontal;
  image->SetFillAmount(3);
  EXPECT_EQ(image->fillAmount, 1);
  image->SetFillAmount(-1);
  EXPECT_EQ(image->fillAmount, 0);
  EXPECT_TRUE(Draw().empty());
  image->fillAmount = 7;  // written past the setter: drawn as full
  ASSERT_EQ(Draw().size(), 1u);
  ExpectQuad(Draw()[0], {-100, -50, 200, 100}, kSpriteRect);
}

TEST_F(ImageTest, FillFollowsTheNodeRotation) {
  node->SetRotation(90);
  image->fillMethod = Image::FillMethod::Horizontal;
  image->SetFillAmount(0.5f);
  const auto commands = Draw();
  ASSERT_EQ(commands.size(), 1u);
  // The left half (centre (-50, 0) on the node) turned a quarter counter-clockwise.
  EXPECT_NEAR(commands[0].center.x, kCentre.x, 1e-3);
  EXPECT_NEAR(commands[0].center.y, kCentre.y - 50, 1e-3);
  EXPECT_NEAR(commands[0].rotation, 90, 1e-3);
  EXPECT_EQ(commands[0].source, (IntRect{10, 20, 100, 100}));
}

TEST_F(ImageTest, PreserveAspectFitsThePictureCentredInTheRectangle) {
  image->preserveAspect = true;
  node->SetSizeDelta({100, 100});  // the 2:1 picture becomes 100 x 50
  ExpectQuad(Draw().at(0), {-50, -25, 100, 50}, kSpriteRect);
  node->SetSizeDelta({400, 100});  // now limited by the height: 200 x 100
  ExpectQuad(Draw().at(0), {-100, -50, 200, 100}, kSpriteRect);
}

TEST_F(ImageTest, SlicedDrawsNineQuadsWithFixedCornersAndStretchedMiddle) {
  image->border = {20, 10, 30, 40};  // left, bottom, right, top
  node->SetSizeDelta({400, 300});
  const auto commands = Draw();
  ASSERT_EQ(commands.size(), 9u);
  // Bottom row first, left to right; the sprite's texel rows run top-down.
  const Rect local[9] = {{-200, -150, 20, 10}, {-180, -150, 350, 10}, {170, -150, 30, 10},
                         {-200, -140, 20, 250}, {-180, -140, 350, 250}, {170, -140, 30, 250},
                         {-200, 110, 20, 40},  {-180, 110, 350, 40},  {170, 110, 30, 40}};
  const IntRect source[9] = {{10, 110, 20, 10}, {30, 110, 150, 10}, {180, 110, 30, 10},
                             {10, 60, 20, 50},  {30, 60, 150, 50},  {180, 60, 30, 50},
                             {10, 20, 20, 40},  {30, 20, 150, 40},  {180, 20, 30, 40}};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    ExpectQuad(commands[i], local[i], source[i]);
  }
}

TEST_F(ImageTest, SlicedSkipsEmptyPartsAndShrinksBordersThatDoNotFit) {
  // No top or bottom border: one row of three.
  image->border = {56, 0, 56, 0};
  EXPECT_EQ(Draw().size(), 3u);
  // 20 + 30 units of border in a 25-unit rectangle: both halve, no middle column.
  image->border = {20, 10, 30, 40};
  node->SetSizeDelta({25, 300});
  const auto commands = Draw();
  ASSERT_EQ(commands.size(), 6u);
  ExpectQuad(commands[0], {-12.5f, -150, 10, 10}, {10, 110, 20, 10});
  ExpectQuad(commands[1], {-2.5f, -150, 15, 10}, {180, 110, 30, 10});
}

}  // namespace
}  // namespace wd::test
