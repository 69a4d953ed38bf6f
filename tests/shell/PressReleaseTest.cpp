/*
 * Sends pointer events to a node with a PressRelease control and records its two callbacks in
 * order. Comparing the whole list catches a missing call, a doubled one and a wrong order alike.
 */
#include "shell/PressRelease.h"

#include "GameTestSupport.h"
#include "engine/ui/PointerRouter.h"
#include "platform/render/Image.h"

namespace wd::test {
namespace {

class PressReleaseTest : public GameFixture {
 protected:
  // The listeners capture this and write to calls, so they rely on the fixture outliving the
  // node's events.
  PressReleaseTest() {
    Node* canvas = AddRoot(world, "Canvas");
    canvas->rect().anchorMin = {0, 0};
    canvas->rect().anchorMax = {1, 1};
    arrow = Node::Create("Arrow", canvas);
    arrow->AddComponent<Image>();
    PressRelease* control = arrow->AddComponent<PressRelease>();
    control->onPress.AddListener([this] { calls.push_back("press"); });
    control->onRelease.AddListener([this] { calls.push_back("release"); });
    Step(world);
  }
  // Takes the queueing method as a member pointer. An event is only queued by the call, and the
  // frame stepped after it delivers it to the node.
  void Pointer(void (PointerRouter::*event)(Vec2), Vec2 at) {
    (world.pointer().*event)(at);
    Step(world);
  }
  // The arrow sits at the canvas centre.
  static constexpr Vec2 kOnArrow{360, 640};
  static constexpr Vec2 kElsewhere{100, 100};

  Node* arrow = nullptr;
  std::vector<std::string> calls;
};

TEST_F(PressReleaseTest, PressAndReleaseWhereverThePointerIsLetGo) {
  Pointer(&PointerRouter::QueueDown, kOnArrow);
  EXPECT_EQ(calls, (std::vector<std::string>{"press"}));
  Pointer(&PointerRouter::QueueMove, kElsewhere);
  // The release belongs to the node that took the press, even though the pointer is no longer over
  // it.
  Pointer(&PointerRouter::QueueUp, kElsewhere);
  EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
  Pointer(&PointerRouter::QueueDown, kElsewhere);
  Pointer(&PointerRouter::QueueUp, kElsewhere);
  EXPECT_EQ(calls.size(), 2u) << "a press beside the node is not its own";
}

TEST_F(PressReleaseTest, ANodeSwitchedOffWhileHeldIsReleased) {
  Pointer(&PointerRouter::QueueDown, kOnArrow);
  // No frame is stepped before the check, so the release has to come from within SetActive itself.
  arrow->SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
  arrow->SetActive(true);
  // The pointer is let go over the node, which is active again, yet the hold has already ended and
  // must not end twice.
  Pointer(&PointerRouter::QueueUp, kOnArrow);
  EXPECT_EQ(calls.size(), 2u) << "released once";
}

}  // namespace
}  // namespace wd::test
