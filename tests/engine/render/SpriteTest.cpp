/*
 * Goes both ways between a Sprite, a named rectangle on a texture, and a Texture: FromTexture()
 * keeps the texture it is given, while ToTexture() copies pixels into a new one. Errors are caught
 * by a CapturedLog made before the calls.
 */
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

#include "LogCapture.h"

namespace wd {
namespace {

// Pixel (x, y) holds x in red and y in green, so any copied pixel shows where it came from.
TexturePtr Coordinates(int width, int height) {
  auto texture = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      texture->SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    }
  }
  texture->SetName("atlas");
  return texture;
}

TEST(SpriteTest, FromTextureCoversTheWholeTexture) {
  TexturePtr texture = Coordinates(6, 4);
  SpritePtr sprite = Sprite::FromTexture(texture, "EyeBall");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_EQ(sprite->rect, (IntRect{0, 0, 6, 4}));
  EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(sprite->name, "EyeBall");
  EXPECT_EQ(sprite->width(), 6);
  EXPECT_EQ(sprite->height(), 4);
}

TEST(SpriteTest, ToTextureCopiesTheSubRectangle) {
  Sprite sprite{Coordinates(6, 4), {2, 1, 3, 2}, {0, 0}, "eye"};
  TexturePtr copy = Sprite::ToTexture(sprite);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->width(), 3);
  ASSERT_EQ(copy->height(), 2);
  EXPECT_EQ(copy->name(), "eye");
  EXPECT_NE(copy->id(), sprite.texture->id());
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // The rectangle starts at (2, 1), so copy pixel (0, 0) must hold red 2 and green 1.
      EXPECT_EQ(copy->GetPixel(x, y), (Rgba8{static_cast<std::uint8_t>(x + 2),
                                             static_cast<std::uint8_t>(y + 1), 0, 255}));
    }
  }
  // This is the texel behind copy pixel (0, 0), whose alpha would drop from 255 if storage were
  // shared.
  sprite.texture->SetPixel(2, 1, {});
  EXPECT_EQ(copy->GetPixel(0, 0).a, 255) << "the copy must not share pixels";
}

TEST(SpriteTest, RectangleReachingOutsideCopiesWhatOverlaps) {
  test::CapturedLog errors;
  Sprite sprite{Coordinates(4, 4), {2, 2, 4, 4}, {}, ""};
  TexturePtr copy = Sprite::ToTexture(sprite);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "atlas");
  // Only texels 2 and 3 exist in each direction: (1, 1) comes from (3, 3), while column 2 and row
  // 3 have no source and stay clear.
  EXPECT_EQ(copy->GetPixel(1, 1), (Rgba8{3, 3, 0, 255}));
  EXPECT_EQ(copy->GetPixel(2, 0), Rgba8{});
  EXPECT_EQ(copy->GetPixel(0, 3), Rgba8{});
  // The overhang is reported once, not once for each missing pixel.
  EXPECT_EQ(errors.Errors().size(), 1u);
}

TEST(SpriteTest, MissingTextureGivesNullWithAnError) {
  test::CapturedLog errors;
  EXPECT_EQ(Sprite::FromTexture(nullptr, "EyeBall"), nullptr);
  EXPECT_EQ(Sprite::ToTexture(Sprite{}), nullptr);
  EXPECT_EQ(errors.Errors().size(), 2u);
}

}  // namespace
}  // namespace wd
