/*
 * Checks contact reporting between two 100 x 100 areas, with frames driven by hand. The fixture
 * puts Mover and Target 300 apart, steps once and empties the shared journal; a test then moves or
 * switches an area, runs frames and compares the contact lines found in the journal, or asks
 * Overlaps directly. Of the two, Mover alone is a physics body.
 */
#include <gtest/gtest.h>

#include "engine/TestComponents.h"
#include "platform/core/Scene.h"

namespace wd::test {
namespace {

class ContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    Journal().clear();
    mover = Make("Mover", {0, 0}, true);
    target = Make("Target", {300, 0}, false);
    Step(world);
    // Emptied again so that lines logged during the first step do not reach a test's comparison.
    Journal().clear();
  }
  Node* Make(const std::string& name, Vec2 pos, bool body) {
    Node* n = AddRoot(world, name);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta({100, 100});
    n->AddComponent<Recorder>();
    n->AddComponent<ContactArea2D>()->physicsBody = body;
    return n;
  }
  std::vector<std::string> ContactsOf(const std::string& node) {
    std::vector<std::string> out;
    // The dot in the prefix keeps out a longer name that starts the same way, and the colon picks
    // contact lines such as "Mover.Enter:Target" from the rest.
    for (const auto& line : Journal())
      if (line.rfind(node + ".", 0) == 0 && line.find(':') != std::string::npos) out.push_back(line);
    return out;
  }
  World world;
  Node* mover = nullptr;
  Node* target = nullptr;
};

TEST_F(ContactTest, EnterStayExitAreReportedToBothSides) {
  mover->SetAnchoredPosition({250, 0});  // overlapping by 50
  world.Frame(0.02);
  world.EndFrame();
  world.Frame(0.02);
  world.EndFrame();
  mover->SetAnchoredPosition({0, 0});
  world.Frame(0.02);
  world.EndFrame();
  EXPECT_EQ(ContactsOf("Mover"),
            (std::vector<std::string>{"Mover.Enter:Target", "Mover.Stay:Target", "Mover.Exit:Target"}));
  EXPECT_EQ(ContactsOf("Target"),
            (std::vector<std::string>{"Target.Enter:Mover", "Target.Stay:Mover", "Target.Exit:Mover"}));
}

TEST_F(ContactTest, NoContactWithoutASimulatedBodyAndExitWhenDisabled) {
  mover->SetAnchoredPosition({250, 0});
  mover->GetComponent<ContactArea2D>()->simulated = false;
  world.Frame(0.02);
  world.EndFrame();
  EXPECT_TRUE(ContactsOf("Mover").empty());
  // Enter comes without a move: the areas already overlap, and switching the simulation on is
  // enough.
  mover->GetComponent<ContactArea2D>()->simulated = true;
  world.Frame(0.02);
  world.EndFrame();
  target->GetComponent<ContactArea2D>()->SetEnabled(false);
  world.Frame(0.02);
  world.EndFrame();
  EXPECT_EQ(ContactsOf("Mover"), (std::vector<std::string>{"Mover.Enter:Target", "Mover.Exit:Target"}));
}

TEST_F(ContactTest, ShapesOverlapAsTheyLook) {
  auto* a = mover->GetComponent<ContactArea2D>();
  auto* b = target->GetComponent<ContactArea2D>();
  struct Case {
    Vec2 moverPos;
    float moverRot;
    ContactArea2D::Shape moverShape;
    bool overlap;
  } cases[] = {
      {{190, 0}, 0, ContactArea2D::Shape::Box, false},     // 10 apart
      {{210, 0}, 0, ContactArea2D::Shape::Box, true},
      {{185, 0}, 45, ContactArea2D::Shape::Box, true},     // the rotated corner reaches further
      {{205, 0}, 0, ContactArea2D::Shape::Circle, true},   // radius 50 reaches past the box edge at 250
      {{300, 110}, 0, ContactArea2D::Shape::Circle, false},
  };
  // Each case sets position, rotation and shape, so nothing carries over. At 185 an upright box
  // ends at 235, short of 250; turned by 45 degrees its corner reaches 185 + 70.7 = 255.7.
  for (const Case& c : cases) {
    mover->SetAnchoredPosition(c.moverPos);
    mover->rect().rotationZ = c.moverRot;
    a->shape = c.moverShape;
    EXPECT_EQ(a->Overlaps(*b), c.overlap) << c.moverPos.x << "," << c.moverPos.y << " rot " << c.moverRot;
  }
}

TEST_F(ContactTest, DestroyingTheOtherSideInsideEnterIsSafe) {
  mover->GetComponent<Recorder>()->onUpdate = nullptr;
  mover->SetAnchoredPosition({250, 0});
  struct Destroyer : Component {
    void OnContactEnter(ContactArea2D& other) override { other.node().Destroy(); }
  };
  mover->AddComponent<Destroyer>();
  world.Frame(0.02);
  world.EndFrame();
  // The second frame runs with one side of the contact gone, which must not upset it.
  world.Frame(0.02);
  world.EndFrame();
  EXPECT_EQ(Scene::FindAnywhere("Target"), nullptr);
}

}  // namespace
}  // namespace wd::test
