/*
 * Presses the back key in a series of named scenes and checks both the transition and the scene
 * that follows. All names get the same Canvas, so the outcome depends on the scene's name alone.
 */
#include "shell/SystemBack.h"

#include "GameTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace wd::test {
namespace {

// Every scene is a Canvas with a Transition node and a SystemBack.
class SystemBackTest : public GameFixture {
 protected:
  void SetUp() override {
    world.SetSceneSource([](const std::string&, std::vector<std::unique_ptr<Node>>& roots, std::string*) {
      auto canvas = std::make_unique<Node>("Canvas");
      Node* transition = Node::Create("Transition", canvas.get());
      // Starts inactive, so finding it active later shows that the key press started it.
      transition->SetActive(false);
      transition->AddComponent<Animator>()->SetController(StatesController({"Idle", "Transition"}));
      canvas->AddComponent<SystemBack>();
      roots.push_back(std::move(canvas));
      return true;
    });
  }
};

TEST_F(SystemBackTest, TheBackKeyGoesOneLevelUpThroughTheTransition) {
  struct Case {
    const char* scene;
    const char* target;  // "" for none
  } cases[] = {
      {"GirlChoose", "HomeScene"}, {"MapScene", "GirlChoose"}, {"GroomChoose", "MapScene"},
      {"HomeScene", ""},           {"VideoCall", ""},          {"SpaSalon", ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(world.LoadNow(c.scene));
    Step(world);
    world.QueueKeyDown("escape");
    Step(world, 26);  // the key's frame, then 0.4 s
    // Has to be checked before the load: the next scene brings its own inactive Transition.
    EXPECT_EQ(Scene::Root("Canvas")->Find("Transition")->activeSelf(), *c.target != 0) << c.scene;
    Step(world, 43);  // and 0.7 s
    // With an empty target the scene must still be the one loaded, even after 69 frames.
    EXPECT_EQ(Scene::name(), *c.target ? c.target : c.scene) << c.scene;
  }
}

}  // namespace
}  // namespace wd::test
