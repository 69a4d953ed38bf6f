/*
 * Covers the node tree: looking up nodes by path, activity passed down from parents, destruction,
 * moving between parents, mirrored scales, copying and scene replacement. Most tests start from
 * the fixture's small tree of a canvas, a popup layer and a closed dialog. Node pointers are plain
 * and go stale when a node is destroyed, so tests that check this hold a Ref, which turns false.
 * Recorder components show through the journal when callbacks ran.
 */
#include <gtest/gtest.h>

#include "engine/TestComponents.h"
#include "platform/core/Log.h"
#include "platform/render/Graphic.h"
#include "platform/core/Scene.h"

namespace wd::test {
namespace {

class NodeTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    Journal().clear();
    canvas = AddRoot(world, "Canvas");
    popups = Node::Create("PopUps", canvas);
    dialog = Node::Create("PopUpDialog", popups);
    Node::Create("Title", dialog);
    Node::Create("Body", dialog);
    // The dialog is switched off itself, while its two children stay active in their own right and
    // are inactive through it alone.
    dialog->SetActive(false);
  }
  World world;
  Node* canvas = nullptr;
  Node* popups = nullptr;
  Node* dialog = nullptr;
};

// A part starting with # picks a child by index, counted from the end when negative. The dialog
// has the children Title and Body, so #1 and #-1 both give Body, #-2 gives Title, and #2 is past
// the end and gives null.
TEST_F(NodeTreeTest, PathsFindInactiveNodesAndChildIndices) {
  struct Case {
    const char* path;
    const char* expected;  // name, or null for none
  } cases[] = {
      {"PopUps/PopUpDialog", "PopUpDialog"}, {"PopUps/PopUpDialog/Body", "Body"}, {"PopUps/#0/#-1", "Body"},
      {"PopUps/#0/#1", "Body"},              {"PopUps/#0/#2", nullptr},           {"PopUps/Missing", nullptr},
      {"#0/#0/#-2", "Title"},
  };
  for (const Case& c : cases) {
    Node* found = canvas->FindOrNull(c.path);
    if (c.expected) {
      ASSERT_NE(found, nullptr) << c.path;
      EXPECT_EQ(found->name(), c.expected) << c.path;
    } else {
      EXPECT_EQ(found, nullptr) << c.path;
    }
  }
}

TEST_F(NodeTreeTest, FindLogsThePathAndTheNodeItWasRelativeTo) {
  std::vector<std::string> lines;
  auto previous = Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Log::SetEcho(false);
  EXPECT_EQ(canvas->Find("PopUps/Nope"), nullptr);
  // The sink captures the local lines by reference, so the old one must be back before the test
  // returns.
  Log::SetSink(previous);
  Log::SetEcho(true);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Node not found: \"PopUps/Nope\" (relative to \"Canvas\")");
}

// FindActive needs the whole chain of parents to be active, while FindAnywhere and FindPath also
// reach into the closed dialog. Switching off popups at the end makes the dialog inactive in the
// hierarchy but leaves its own flag set.
TEST_F(NodeTreeTest, ActiveSearchSkipsInactiveNodesButAnywhereSearchDoesNot) {
  EXPECT_EQ(Scene::FindActive("Body"), nullptr);
  EXPECT_EQ(Scene::FindActive("Canvas/PopUps/PopUpDialog"), nullptr);
  EXPECT_EQ(Scene::FindAnywhere("Body")->Path(), "Canvas/PopUps/PopUpDialog/Body");
  EXPECT_EQ(Scene::FindPath("Canvas/PopUps/PopUpDialog"), dialog);
  dialog->SetActive(true);
  EXPECT_EQ(Scene::FindActive("Body"), dialog->child(1));
  EXPECT_EQ(Scene::FindActive("Canvas/PopUps/PopUpDialog"), dialog);
  EXPECT_EQ(Scene::FindActive("PopUps/PopUpDialog/Body"), dialog->child(1));  // a path may start below a root
  EXPECT_TRUE(dialog->child(0)->activeInHierarchy());
  popups->SetActive(false);
  EXPECT_FALSE(dialog->activeInHierarchy());
  EXPECT_TRUE(dialog->activeSelf());
}

// The order of the three nodes matters: A runs first and removes B, which would have been next,
// and C must still get its update even though the list of children shrank. OnDisable and OnDestroy
// are held back until EndFrame, A's before B's.
TEST_F(NodeTreeTest, DestroyInsideACallbackDetachesAtOnceAndFreesAtTheEndOfTheFrame) {
  Node* a = Node::Create("A", canvas);
  Node* b = Node::Create("B", canvas);
  Node* c = Node::Create("C", canvas);
  auto* ra = a->AddComponent<Recorder>();
  b->AddComponent<Recorder>();
  c->AddComponent<Recorder>();
  Step(world);
  Journal().clear();
  Ref<Node> refB = b;
  // A destroys itself and B during its own Update; B and C must not be updated after B is gone.
  ra->onUpdate = [&](Recorder& self) {
    self.node().Destroy();
    b->Destroy();
    // The reference turns false at once, although B's OnDestroy has not run yet.
    EXPECT_FALSE(refB);
    EXPECT_EQ(canvas->FindOrNull("B"), nullptr);
    EXPECT_EQ(canvas->FindOrNull("A"), nullptr);
  };
  world.Frame(1.0 / 60);
  const std::vector<std::string> duringFrame = Journal();
  EXPECT_EQ(duringFrame, (std::vector<std::string>{"A.Update", "C.Update"}));
  world.EndFrame();
  const std::vector<std::string> expected = {"A.Update", "C.Update", "A.OnDisable", "A.OnDestroy",
                                             "B.OnDisable", "B.OnDestroy"};
  EXPECT_EQ(Journal(), expected);
  EXPECT_EQ(canvas->childCount(), 2);  // PopUps and C
}

// Holder is moved, turned by 30 degrees and doubled in size, so keeping Item in place in the world
// means new local values: under Canvas its scale becomes 2 and its rotation 30. Moving it back
// with false does the reverse and keeps the local position, so the place in the world may change.
TEST_F(NodeTreeTest, ReparentingKeepsTheWorldPositionAndRotation) {
  Node* holder = Node::Create("Holder", canvas);
  holder->SetAnchoredPosition({100, 50});
  holder->rect().rotationZ = 30;
  holder->SetLocalScale({2, 2, 1});
  Node* item = Node::Create("Item", holder);
  item->SetAnchoredPosition({10, 0});
  const Vec3 before = item->position();
  const float rotationBefore = item->rotation();
  item->SetParent(canvas, true);
  EXPECT_NEAR(item->position().x, before.x, 1e-3);
  EXPECT_NEAR(item->position().y, before.y, 1e-3);
  EXPECT_NEAR(item->rotation(), rotationBefore, 1e-3);
  EXPECT_NEAR(item->localScale().x, 2, 1e-4);
  const Vec2 local = item->anchoredPosition();
  item->SetParent(holder, false);
  EXPECT_EQ(item->anchoredPosition(), local);
  EXPECT_EQ(item->parent(), holder);
}

// A negative X scale could also be read as a half turn with a flip in Y. The quad must report it
// as flipX with rotation 0, and a real turn of 30 degrees must still come out as 30 alongside the
// mirror.
TEST_F(NodeTreeTest, AMirroredNodeIsFlippedNotTurned) {
  Node* eye = Node::Create("EyeRight", canvas);
  eye->SetLocalScale({-1, 1, 1});
  const WorldQuad quad = WorldQuad::Of(eye->worldMatrix(), eye->localRect());
  EXPECT_TRUE(quad.flipX);
  EXPECT_FALSE(quad.flipY);
  EXPECT_NEAR(quad.rotation, 0, 1e-4);
  eye->rect().rotationZ = 30;
  EXPECT_NEAR(WorldQuad::Of(eye->worldMatrix(), eye->localRect()).rotation, 30, 1e-3);
  EXPECT_NEAR(eye->rotation(), 30, 1e-3);
}

TEST_F(NodeTreeTest, InstantiateCopiesTheSubtreeAndPointsInnerReferencesAtTheCopy) {
  Node* templ = Node::Create("Item", canvas);
  Node* badge = Node::Create("Lock", templ);
  auto* rec = templ->AddComponent<Recorder>();
  // The target lies inside the copied subtree, so the copy must point to its own Lock and not to
  // this one.
  rec->target = badge;
  rec->value = 7;
  int codeCalls = 0;
  rec->onPoke.AddListener([&] { ++codeCalls; });
  templ->SetAnchoredPosition({12, 34});
  // The template is switched off before it is copied. The copy starts inactive too, and its
  // Recorder wakes when the copy is first activated.
  templ->SetActive(false);

  Node* copy = Node::Instantiate(*templ, popups);
  auto* copied = copy->GetComponent<Recorder>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 7);
  EXPECT_EQ(copied->target.get(), copy->child(0));
  EXPECT_NE(copied->target.get(), badge);
  EXPECT_EQ(copy->anchoredPosition(), (Vec2{12, 34}));
  EXPECT_FALSE(copy->activeSelf());
  copied->onPoke.Invoke();
  EXPECT_EQ(codeCalls, 0);  // code listeners stay with the original
  // The template's own Awake and OnEnable were journalled earlier, so they are cleared to leave
  // just those of the copy.
  Journal().clear();
  copy->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Item.Awake", "Item.OnEnable"}));
}

// Keeper starts as a child of the canvas, which the load destroys. Marked persistent, it survives
// as a root of its own and stands before the root of the new scene.
TEST_F(NodeTreeTest, PersistentNodesSurviveASceneReplacement) {
  world.SetSceneSource([](const std::string& name, std::vector<std::unique_ptr<Node>>& roots, std::string*) {
    roots.push_back(std::make_unique<Node>("Canvas"));
    roots.back()->SetName("Canvas-" + name);
    return true;
  });
  Node* keeper = Node::Create("Keeper", canvas);
  keeper->MarkPersistent();
  Ref<Node> canvasRef = canvas;
  ASSERT_TRUE(world.LoadNow("Next"));
  EXPECT_FALSE(canvasRef);
  ASSERT_EQ(Scene::Roots().size(), 2u);
  EXPECT_EQ(Scene::Roots()[0], keeper);
  EXPECT_EQ(Scene::Roots()[1]->name(), "Canvas-Next");
  EXPECT_EQ(Scene::name(), "Next");
}

}  // namespace
}  // namespace wd::test
