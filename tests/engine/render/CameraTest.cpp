/*
 * Checks how Camera::main() chooses between the cameras of a scene and a built-in one, and that
 * screen and world points convert into each other unchanged.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/TestComponents.h"

namespace wd::test {
namespace {

TEST(CameraTest, MainIsTheFirstActiveEnabledCameraOrTheBuiltInOne) {
  RegisterTestComponents();
  World world;
  Camera* builtIn = Camera::main();
  ASSERT_NE(builtIn, nullptr);
  EXPECT_EQ(Camera::main(), builtIn);

  Node* root = AddRoot(world, "Root");
  Node* hidden = Node::Create("Hidden", root);
  hidden->AddComponent<Camera>();
  hidden->SetActive(false);
  auto* off = Node::Create("Off", root)->AddComponent<Camera>();
  off->SetEnabled(false);
  auto* used = Node::Create("Used", root)->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), used);
  // With its node inactive the last usable camera drops out, and the very same built-in object as
  // before must come back.
  used->node().SetActive(false);
  EXPECT_EQ(Camera::main(), builtIn);
}

TEST(CameraTest, ScreenAndWorldPointsAreTheSameCanvasPoint) {
  const Vec3 p{123.5f, 987.25f, 90};
  EXPECT_EQ(Camera::main()->ScreenToWorldPoint(p), p);
  EXPECT_EQ(Camera::main()->WorldToScreenPoint(p), p);
}

}  // namespace
}  // namespace wd::test
