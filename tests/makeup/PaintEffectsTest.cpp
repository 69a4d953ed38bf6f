// Paint effects on two painting surfaces of a small fixture scene.
#include "makeup/PaintEffects.h"

#include "SceneTestSupport.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/MeshCollider.h"

namespace wd::test {
namespace {

// Both painting nodes carry a PaintSurface and a MeshCollider, the two things that switch drawing
// on or off here. The node and component pointers are borrowed from the loaded scene, so a test
// that destroys a node must not use its pointer after that.
class PaintEffectsTest : public SceneFixture {
 protected:
  PaintEffectsTest() {
    scenes["Paint"] = R"J({ "nodes": [ { "name": "Canvas", "anchor": "stretch", "children": [
        { "name": "A", "size": [100, 100], "RawImage": { "texture": "art/bride/face/blank_eye.png" },
          "PaintSurface": { "picture": "art/bride/face/blank_eye.png" }, "MeshCollider": {} },
        { "name": "B", "size": [100, 100], "RawImage": { "texture": "art/bride/face/blank_eye.png" },
          "PaintSurface": { "picture": "art/bride/face/blank_eye.png" }, "MeshCollider": {} },
        { "name": "Brush", "PaintEffects": { "brushSize": 12 } } ] } ] })J";
    Load("Paint");
    effects = At("Canvas/Brush")->GetComponent<PaintEffects>();
    a = At("Canvas/A");
    b = At("Canvas/B");
  }
  // Either switch counts, so expecting false demands that drawing and the collider are both off,
  // while true may come from just one of them.
  static bool On(Node* surface) {
    return surface->GetComponent<PaintSurface>()->drawingEnabled || surface->GetComponent<MeshCollider>()->enabled();
  }

  PaintEffects* effects = nullptr;
  Node* a = nullptr;
  Node* b = nullptr;
};

TEST_F(PaintEffectsTest, ASurfaceAttachedTwiceIsKeptOnceAndDrawingSetsUpTheBrush) {
  effects->Effect_AttachTargetSurface(a);
  effects->Effect_AttachTargetSurface(b);
  // The repeat comes after b, so a check against the last attached surface alone would miss it and
  // leave three entries.
  effects->Effect_AttachTargetSurface(a);
  ASSERT_EQ(effects->targetSurfaces.size(), 2u);
  // Texture and ray source go to the effects component before drawing is enabled; the surface is
  // read afterwards to see that both reached it.
  effects->Effect_SetTextureToDraw(std::make_shared<Texture>(8, 8, Rgba8{200, 0, 0, 255}));
  effects->Effect_SetAlternativeRaySource(effects->node().parent());
  effects->Effect_EnableDrawing();
  const PaintSurface* paint = a->GetComponent<PaintSurface>();
  EXPECT_TRUE(paint->drawingEnabled);
  EXPECT_TRUE(a->GetComponent<MeshCollider>()->enabled());
  EXPECT_EQ(paint->brush.width, 12);
  EXPECT_EQ(paint->brush.pattern, effects->texture);
  EXPECT_EQ(paint->brushMode, BrushMode::Pattern);
  EXPECT_EQ(paint->drawMode, DrawMode::Pattern);
  EXPECT_TRUE(paint->useRaySource);
  EXPECT_EQ(paint->raySource.get(), effects->node().parent());
}

TEST_F(PaintEffectsTest, ASpriteCutFromALargerPicturePaintsOnlyItsOwnRectangleAt128) {
  std::vector<Rgba8> pixels;
  // Columns 0 to 3 are red and columns 4 to 7 blue.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) pixels.push_back(x < 4 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255});
  auto atlas = std::make_shared<Texture>(8, 4, std::move(pixels));
  // The rectangle starts at x 4 and is 4 by 4, which is exactly the blue half. Red blended in at
  // the cut edge while scaling up to 128 would fail the pixel loop below.
  effects->Effect_SetSpriteToDraw(std::make_shared<Sprite>(Sprite{atlas, {4, 0, 4, 4}, {0.5f, 0.5f}, "blue"}));
  ASSERT_TRUE(effects->texture);
  EXPECT_EQ(effects->texture->width(), 128);
  EXPECT_EQ(effects->texture->height(), 128);
  for (Rgba8 pixel : effects->texture->pixels()) ASSERT_EQ(pixel, (Rgba8{0, 0, 255, 255}));
}

TEST_F(PaintEffectsTest, DisablingRightAfterCyclingStartsLeavesEverySurfaceOff) {
  effects->Effect_AttachTargetSurface(a);
  effects->Effect_AttachTargetSurface(b);
  // With 0 the cycle is stopped in the frame it started in, with 1 to 3 partway through.
  for (int frames : {0, 1, 2, 3}) {
    effects->Effect_EnableDrawOnMultipleBlockingSurfaces();
    Step(world, frames);
    effects->Effect_DisableDraw();
    // Three more frames give a cycle that was not really stopped the chance to switch a surface on
    // again.
    Step(world, 3);
    EXPECT_FALSE(On(a)) << frames;
    EXPECT_FALSE(On(b)) << frames;
  }
}

TEST_F(PaintEffectsTest, CyclingTurnsTheSurfacesOffOneByOneAndOnAgain) {
  effects->Effect_AttachTargetSurface(a);
  effects->Effect_AttachTargetSurface(b);
  effects->Effect_EnableDrawOnMultipleBlockingSurfaces();
  std::vector<std::pair<bool, bool>> seen;
  for (int i = 0; i < 4; ++i) {
    // The state is taken before the step, so the first pair shows a already off when the enabling
    // call returns, and the fourth pair is the state three frames later.
    seen.emplace_back(On(a), On(b));
    Step(world);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{false, true}, {false, false}, {true, false}, {true, true}}));
}

TEST_F(PaintEffectsTest, CyclingWithoutSurfacesEndsInsteadOfSpinning) {
  effects->Effect_EnableDrawOnMultipleBlockingSurfaces();  // would never return if it spun
  Step(world, 2);
  a->Destroy();
  // Now the list is not empty, but its one surface is destroyed before the next start, a second
  // way to have nothing to cycle through.
  effects->Effect_AttachTargetSurface(b);
  b->Destroy();
  Step(world);
  effects->Effect_EnableDrawOnMultipleBlockingSurfaces();
  Step(world, 2);
  // Getting this far is the result; a cycle that spins would hang the test instead of failing an
  // expectation.
  SUCCEED();
}

}  // namespace
}  // namespace wd::test
