/*
 * Checks the draw commands of RawImage and MeshRenderer on a 100 x 50 node at the canvas centre. A
 * uvRect is given in fractions of the texture from the bottom, a command's source in texels from
 * the top, so the expected values turn the vertical axis over.
 */
#include "platform/render/RawImage.h"

#include <gtest/gtest.h>

#include "engine/WidgetTestSupport.h"
#include "platform/render/MeshRenderer.h"

namespace wd::test {
namespace {

class RawImageTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    node = Make("Photo", canvas, {0, 0}, {100, 50});
  }
  Node* node = nullptr;
  TexturePtr texture = std::make_shared<Texture>(200, 100);
};

TEST_F(RawImageTest, TheUvRectangleSelectsTexelsCountedFromTheBottom) {
  auto* raw = node->AddComponent<RawImage>();
  raw->SetTexture(texture);
  // The upper half of the picture, its middle half across: texel rows 0..50 (top-down).
  raw->uvRect = {0.25f, 0.5f, 0.5f, 0.5f};
  auto commands = Draw();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].texture, texture);
  // Across, the 200 texels give 0.25 x 200 = 50 for the start and 0.5 x 200 = 100 for the width.
  EXPECT_EQ(commands[0].source, (IntRect{50, 0, 100, 50}));
  EXPECT_EQ(commands[0].size, (Vec2{100, 50}));
  EXPECT_FALSE(commands[0].flipX);
  // A negative width mirrors the same texels.
  raw->uvRect = {0.75f, 0.5f, -0.5f, 0.5f};
  commands = Draw();
  // From 0.75 back by 0.5 covers 0.25 to 0.75 again, so the source keeps a positive width and only
  // flipX changes.
  EXPECT_EQ(commands[0].source, (IntRect{50, 0, 100, 50}));
  EXPECT_TRUE(commands[0].flipX);
  // Without a texture: a plain colour rectangle.
  raw->SetTexture(nullptr);
  commands = Draw();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].texture, nullptr);
}

TEST_F(RawImageTest, AMeshRendererShowsItsWholeMainTextureOnlyWhenItHasOne) {
  auto* renderer = node->AddComponent<MeshRenderer>();
  EXPECT_FALSE(renderer->raycastTarget);
  // Unlike a RawImage, it has no plain rectangle to fall back on.
  EXPECT_TRUE(Draw().empty());
  renderer->SetMainTexture(texture);
  const auto commands = Draw();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].texture, texture);
  EXPECT_EQ(commands[0].source, (IntRect{0, 0, 200, 100}));
  EXPECT_EQ(commands[0].center, (Vec2{360, 640}));
  EXPECT_EQ(commands[0].size, (Vec2{100, 50}));
}

}  // namespace
}  // namespace wd::test
