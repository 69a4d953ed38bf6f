/*
 * Checks that a click on the button leads to the girl chooser, and that the component reports a
 * node that has no Button.
 */
#include "shell/back.h"

#include "GameTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace wd::test {
namespace {

using BackTest = GameFixture;

TEST_F(BackTest, AClickLoadsTheGirlChooserAtOnce) {
  world.SetSceneSource([](const std::string&, std::vector<std::unique_ptr<Node>>& roots, std::string*) {
    roots.push_back(std::make_unique<Node>("Canvas"));
    return true;
  });
  Node* button = AddRoot(world, "Back");
  button->AddComponent<Button>();
  button->AddComponent<back>();
  Step(world);  // Start adds the listener
  button->GetComponent<Button>()->Click();
  // The click only requests the load; the scene changes during the next frame, so the name is
  // checked on both sides of that step.
  EXPECT_NE(Scene::name(), "GirlChoose");
  Step(world);
  EXPECT_EQ(Scene::name(), "GirlChoose");
}

TEST_F(BackTest, WithoutAButtonItSaysSo) {
  AddRoot(world, "Back")->AddComponent<back>();
  Step(world);
  EXPECT_TRUE(log.Has("back: no Button on \"Back\""));
}

}  // namespace
}  // namespace wd::test
