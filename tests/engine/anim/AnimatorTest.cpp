/*
 * Drives an Animator through a real World, frame by frame, and checks the poses, states, events
 * and logged errors that result. The fixture builds a root with an Image, an event probe and a
 * child; a case adds an Animator, gives it a controller, sets parameters or calls Play, runs
 * frames and reads the nodes back. Within a frame transitions are decided before the clip
 * advances, so the frame that changes state already plays its time of the new clip. Most
 * controllers are inline JSON; the last case loads the shared ones from the asset folder.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/TestComponents.h"
#include "engine/assets/AssetCache.h"
#include "platform/anim/Animator.h"
#include "platform/render/Image.h"

namespace wd::test {
namespace {

// Records the animation events that reach it.
class EventProbe : public Component {
 public:
  std::vector<int> hits;
  // Clip events can call the operations bound here, as in ":EventProbe.Hit(5)". The part before
  // the colon is a node path, and an empty one means the Animator's own node.
  static void Bind(ClassBinder<EventProbe>& b) {
    b.Op("Hit", &EventProbe::Hit).Op("DestroyNode", &EventProbe::DestroyNode);
  }
  void Hit(int n) { hits.push_back(n); }
  // Destroys the node that also carries the Animator, while that Animator is firing its events.
  void DestroyNode() { node().Destroy(); }
};

// A node "Root" with an Image (the Graphic that colour, alpha and fill tracks
// drive) and an event probe, and a child "AnimationHolder". Frames are 0.125 s,
// exact in binary, so clip times land on keys.
class AnimatorTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.125;

  void SetUp() override {
    RegisterTestComponents();
    // The probe is local to these tests, so RegisterTestComponents does not cover it.
    ComponentRegistry::Register<EventProbe>("EventProbe");
    root = AddRoot(world, "Root");
    image = root->AddComponent<Image>();
    probe = root->AddComponent<EventProbe>();
    holder = Node::Create("AnimationHolder", root);
  }

  // ASSERT needs a function returning void, so a parse failure is recorded with EXPECT and the
  // null controller is still returned.
  static AnimatorControllerPtr Controller(const char* json) {
    std::string error;
    AnimatorControllerPtr c = AnimatorController::Parse(Json::parse(json), "Test", &error);
    EXPECT_TRUE(c) << error;
    return c;
  }
  // The root is already active here, so the default state is entered and posed at once, before any
  // frame runs.
  Animator* Animate(const char* json) {
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(Controller(json));
    return animator;
  }
  // Used instead of the shared Step, whose 1/60 s has no exact binary value and would miss the
  // keys by a little.
  void Frames(int count, double dt = kFrame) {
    for (int i = 0; i < count; ++i) {
      world.Frame(dt);
      world.EndFrame();
    }
  }

  World world;
  Node* root = nullptr;
  Node* holder = nullptr;
  Image* image = nullptr;
  EventProbe* probe = nullptr;
};

// Closed has a single key at 0 s and so no duration, and Pop lasts two frames. High, One and
// Negative have no transition of their own back, so a test leaves them with Play.
constexpr const char* kPopUp = R"J({
  "parameters": {"IsOpen": false, "Level": 0, "go": "trigger"},
  "default": "Closed",
  "states": {
    "Closed": {"clip": {"tracks": [{"path": "AnimationHolder", "prop": "scale", "keys": [[0, 0]]}]}},
    "Open": {"clip": {"length": 0.5, "tracks": [{"path": "AnimationHolder", "prop": "scale", "keys": [[0, 0.5], [0.5, 1]]}]}},
    "Pop": {"clip": {"length": 0.25}},
    "High": {}, "One": {}, "Negative": {}
  },
  "transitions": [
    {"from": "Closed", "to": "Open", "when": {"IsOpen": true}},
    {"from": "Open", "to": "Closed", "when": {"IsOpen": false}},
    {"from": "any", "to": "Pop", "when": {"go": "trigger"}},
    {"from": "Pop", "to": "Closed", "atEnd": true},
    {"from": "Closed", "to": "High", "when": {"Level": {">=": 3}}},
    {"from": "Closed", "to": "One", "when": {"Level": 1}},
    {"from": "Closed", "to": "Negative", "when": {"Level": {"<": 0}}}
  ]})J";

TEST_F(AnimatorTest, TheDefaultStateIsPosedAtOnceOnActivationAndAgainOnReactivation) {
  // On an inactive node the Animator gets its controller as a plain field and enters no state
  // until the node is activated.
  root->SetActive(false);
  auto* animator = root->AddComponent<Animator>();
  animator->controller = Controller(kPopUp);  // as scene data sets it, before activation
  EXPECT_EQ(animator->currentState(), "");
  root->SetActive(true);
  EXPECT_EQ(animator->currentState(), "Closed");
  // A scale track drives x and y only, so z keeps its 1.
  EXPECT_EQ(holder->localScale(), (Vec3{0, 0, 1}));

  animator->SetBool("IsOpen", true);
  Frames(4);
  EXPECT_EQ(animator->currentState(), "Open");
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(animator->currentState(), "Closed");  // restarted, parameters kept:
  EXPECT_TRUE(animator->GetBool("IsOpen"));
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Open");
}

TEST_F(AnimatorTest, ABoolOpensAndClosesAndPlayJumpsToAStateStart) {
  Animator* animator = Animate(kPopUp);
  animator->SetBool("IsOpen", true);
  Frames(1);  // the transition, then one frame of the new clip
  EXPECT_EQ(animator->currentState(), "Open");
  // The clip grows from 0.5 to 1 in 0.5 s; one frame is a quarter of that, so 0.5 + 0.25 * 0.5 =
  // 0.625.
  EXPECT_FLOAT_EQ(holder->localScale().x, 0.625f);
  Frames(8);
  EXPECT_FLOAT_EQ(holder->localScale().x, 1);  // a finished clip holds its last frame
  // The normalized time is not capped for a clip without a loop: 1.125 s over 0.5 s gives 2.25.
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 9 * kFrame / 0.5);
  animator->SetBool("IsOpen", false);
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Closed");
  EXPECT_FLOAT_EQ(holder->localScale().x, 0);

  // Play poses the node without waiting for a frame. IsOpen is still false, so running a frame
  // here would lead back to Closed.
  animator->Play("Open");
  EXPECT_EQ(animator->currentState(), "Open");
  EXPECT_FLOAT_EQ(holder->localScale().x, 0.5f);
  EXPECT_EQ(animator->normalizedTime(), 0);
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsConsumed) {
  Animator* animator = Animate(kPopUp);
  animator->SetTrigger("go");
  // Set and reset with no frame in between, the trigger must leave no trace.
  animator->ResetTrigger("go");
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Closed");

  animator->SetTrigger("go");
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Pop");
  // The frame that entered Pop already played 0.125 s of its 0.25 s. The next one reaches the end,
  // and as transitions are tested before time advances, it takes one more to return to Closed.
  Frames(2);  // the clip reaches its end, then the "atEnd" transition goes back
  EXPECT_EQ(animator->currentState(), "Closed");
  // A trigger that was still set would lead into Pop again through the "any" transition.
  Frames(4);
  EXPECT_EQ(animator->currentState(), "Closed");
}

TEST_F(AnimatorTest, AnAnyTransitionWithoutATriggerDoesNotRestartItsTargetEveryFrame) {
  Animator* animator = Animate(R"J({"parameters": {"On": false}, "states": {"Idle": {}, "Run": {"clip": {"length": 1}}},
    "transitions": [{"from": "any", "to": "Run", "when": {"On": true}}]})J");
  animator->SetBool("On", true);
  Frames(4);
  EXPECT_EQ(animator->currentState(), "Run");
  // Four frames are 0.5 s of a 1 s clip; a restart in each frame would leave the value at 0.125.
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, IntConditionsCompareAsWritten) {
  Animator* animator = Animate(kPopUp);
  const struct {
    int level;
    const char* state;
  } cases[] = {{0, "Closed"}, {1, "One"}, {2, "Closed"}, {3, "High"}, {7, "High"}, {-1, "Negative"}};
  // Level 2 matches none of the three conditions (1, 3 or more, below 0), so the state stays
  // Closed.
  for (const auto& c : cases) {
    animator->Play("Closed");
    animator->SetInteger("Level", c.level);
    Frames(1);
    EXPECT_EQ(animator->currentState(), c.state) << c.level;
    EXPECT_EQ(animator->GetInteger("Level"), c.level);
  }
}

TEST_F(AnimatorTest, UnknownNamesAndWrongKindsAreLoggedAndChangeNothing) {
  Animator* animator = Animate(kPopUp);
  // Capturing starts after the setup, so the four errors counted below belong to Play, SetBool,
  // SetInteger and GetBool. HasState answers for an unknown name without logging.
  test::CapturedLog errors;
  animator->Play("Nope");
  animator->SetBool("Nope", true);
  animator->SetInteger("IsOpen", 2);
  EXPECT_FALSE(animator->GetBool("go"));
  EXPECT_EQ(animator->currentState(), "Closed");
  EXPECT_FALSE(animator->HasState("Nope"));
  EXPECT_TRUE(animator->HasState("Pop"));
  ASSERT_EQ(errors.Errors().size(), 4u);
  EXPECT_TRUE(errors.HasError("Animator on \"Root\" (controller \"Test\"): no state \"Nope\" (states: Closed, Open"));
  EXPECT_TRUE(errors.HasError("no parameter \"Nope\" (parameters: IsOpen, Level, go)"));
  EXPECT_TRUE(errors.HasError("parameter \"IsOpen\" is a bool, not an int"));
  EXPECT_TRUE(errors.HasError("parameter \"go\" is a trigger, not a bool"));
}

TEST_F(AnimatorTest, TracksSampleAtTheClipTime) {
  // Alpha holds its first key's 0 until 0.25 s and is halfway, 0.5, at 0.5 s. The active track
  // does not blend: it takes the value of the last key reached, so it is already false at exactly
  // 0.5 s.
  Animator* animator = Animate(R"J({"states": {"Move": {"clip": {"length": 1, "tracks": [
    {"path": "AnimationHolder", "prop": "pos", "keys": [[0, [0, 0]], [0.5, [100, -50]]]},
    {"path": "AnimationHolder", "prop": "scale", "keys": [[0, 0.5], [1, [1.5, 2]]]},
    {"path": "AnimationHolder", "prop": "active", "keys": [[0, true], [0.5, false], [0.75, true]]},
    {"prop": "alpha", "keys": [[0.25, 0], [0.75, 1]]},
    {"prop": "rot", "ease": "inOut", "keys": [[0, 0], [1, 90]]},
    {"prop": "fill", "keys": [[0, 0], [1, 1]]}]}}}})J");
  // Rows must be in time order and on multiples of 0.125 s, because the loop only runs the frames
  // between one row and the next.
  const struct {
    double time;
    Vec2 pos, scale;
    bool active;
    float alpha, rot;
  } rows[] = {
      {0, {0, 0}, {0.5f, 0.5f}, true, 0, 0},
      {0.25, {50, -25}, {0.75f, 0.875f}, true, 0, 90 * 0.15625f},  // smoothstep(0.25) = 0.15625
      {0.5, {100, -50}, {1, 1.25f}, false, 0.5f, 45},
      {0.75, {100, -50}, {1.25f, 1.625f}, true, 1, 90 * 0.84375f},
      {1, {100, -50}, {1.5f, 2}, true, 1, 90},
      {1.5, {100, -50}, {1.5f, 2}, true, 1, 90},  // held
  };
  double now = 0;
  for (const auto& row : rows) {
    // The first row runs no frame at all, so it checks the pose set when the controller started.
    Frames(static_cast<int>((row.time - now) / kFrame));
    now = row.time;
    SCOPED_TRACE(row.time);
    EXPECT_EQ(holder->anchoredPosition(), row.pos);
    EXPECT_EQ(holder->localScale(), (Vec3{row.scale.x, row.scale.y, 1}));
    // The Animator sits on the root, so it keeps running while its track has the child switched
    // off and can switch it on again at 0.75 s.
    EXPECT_EQ(holder->activeSelf(), row.active);
    EXPECT_FLOAT_EQ(image->color.a, row.alpha);
    EXPECT_NEAR(root->rect().rotationZ, row.rot, 1e-4);
    EXPECT_FLOAT_EQ(image->fillAmount, static_cast<float>(std::min(row.time, 1.0)));
  }
  EXPECT_EQ(animator->currentState(), "Move");
}

TEST_F(AnimatorTest, RelativeTracksStartFromTheValuesTheNodeHadBeforeAnyState) {
  // Both values are set before the controller starts, since that is when they become the base of
  // relative tracks.
  holder->SetLocalScale({2, -2, 1});  // a mirrored node keeps its mirror
  holder->SetAnchoredPosition({10, 10});
  Animator* animator = Animate(R"J({"default": "Grow", "states": {
    "Grow": {"clip": {"length": 1, "tracks": [
      {"path": "AnimationHolder", "prop": "scale", "relative": true, "keys": [[0, 1], [1, 1.5]]},
      {"path": "AnimationHolder", "prop": "pos", "relative": true, "keys": [[0, [0, 0]], [1, [5, 0]]]}]}},
    "Rest": {"clip": {"tracks": [{"path": "AnimationHolder", "prop": "scale", "relative": true, "keys": [[0, 1]]}]}}}})J");
  Frames(8);
  // Relative scale multiplies and relative position adds: (2, -2) * 1.5 = (3, -3), and (10, 10) +
  // (5, 0) = (15, 10).
  EXPECT_EQ(holder->localScale(), (Vec3{3, -3, 1}));
  EXPECT_EQ(holder->anchoredPosition(), (Vec2{15, 10}));
  animator->Play("Rest");  // the base is still the scene's value, not the grown one
  EXPECT_EQ(holder->localScale(), (Vec3{2, -2, 1}));
}

TEST_F(AnimatorTest, EventsFireOnceWhenPassedAndOnEveryLoopRound) {
  // The J delimiter is needed: the calls contain a closing bracket followed by a quote, which
  // would end a plain raw string.
  Animator* animator = Animate(R"J({"states": {
    "Once": {"clip": {"length": 1, "events": [
      {"t": 0, "call": ":EventProbe.Hit(0)"}, {"t": 0.5, "call": ":EventProbe.Hit(5)"},
      {"t": 1, "call": ":EventProbe.Hit(10)"}]}},
    "Loop": {"clip": {"length": 0.5, "loop": true, "events": [{"t": 0.25, "call": ":EventProbe.Hit(25)"}]}}}})J");
  Frames(1);
  EXPECT_EQ(probe->hits, (std::vector<int>{0}));
  // Four frames end at exactly 0.5 s and eight at exactly 1 s. An event whose time is just reached
  // counts as passed, even at the clip's end.
  Frames(3);
  EXPECT_EQ(probe->hits, (std::vector<int>{0, 5}));
  Frames(4);
  EXPECT_EQ(probe->hits, (std::vector<int>{0, 5, 10}));

  probe->hits.clear();
  animator->Play("Loop");
  Frames(16);  // four rounds
  EXPECT_EQ(probe->hits, (std::vector<int>(4, 25)));
  // 1 s over a 0.5 s clip passes the event twice, so the four hits become six.
  Frames(1, 1.0);  // one long frame passes two rounds
  EXPECT_EQ(probe->hits.size(), 6u);
}

TEST_F(AnimatorTest, AnEventThatDestroysTheNodeEndsTheFrameSafely) {
  // Both events are due in the same frame, and the first one destroys the node that the second one
  // would call.
  Animate(R"J({"states": {"Go": {"clip": {"length": 1, "events": [
    {"t": 0.25, "call": ":EventProbe.DestroyNode"}, {"t": 0.25, "call": ":EventProbe.Hit(1)"}]}}}})J");
  // A Ref turns false once its component is gone, which the raw probe pointer cannot show.
  const Ref<EventProbe> watched(probe);
  Frames(2);
  EXPECT_FALSE(watched);
  EXPECT_TRUE(world.roots().empty());
}

TEST_F(AnimatorTest, MissingTrackNodesGraphicsAndEventTargetsAreLoggedOnceEach) {
  // Capturing starts before the Animator exists, so errors logged as the controller starts are
  // counted too.
  test::CapturedLog errors;
  Animator* animator = Animate(R"J({"states": {"Go": {"clip": {"length": 1, "loop": true,
    "tracks": [{"path": "Missing", "prop": "pos", "keys": [[0, [1, 1]]]},
               {"path": "AnimationHolder", "prop": "alpha", "keys": [[0, 1]]},
               {"path": "AnimationHolder", "prop": "pos", "keys": [[0, [0, 0]], [1, [8, 0]]]}],
    "events": [{"t": 0.5, "call": ":Nope.Hit(1)"}, {"t": 0.5, "call": ":EventProbe.Hit(2)"}]}}}})J");
  // 20 frames are 2.5 s of a 1 s loop: the event time is passed at 0.5, 1.5 and 2.5 s, and the
  // clip stands at 0.5 s, where the position is half of 8.
  Frames(20);
  EXPECT_EQ(animator->currentState(), "Go");
  EXPECT_EQ(probe->hits, (std::vector<int>(3, 2)));     // the good event still fires each round
  EXPECT_EQ(holder->anchoredPosition(), (Vec2{4, 0}));  // and the good track plays
  ASSERT_EQ(errors.Errors().size(), 3u);
  EXPECT_TRUE(errors.HasError("state \"Go\": track \"Missing\" pos: no node at \"Missing\" below \"Root\""));
  EXPECT_TRUE(errors.HasError("track \"AnimationHolder\" alpha: node \"Root/AnimationHolder\" has no Graphic"));
  EXPECT_TRUE(errors.HasError("state \"Go\": event \":Nope.Hit(1)\""));
}

TEST_F(AnimatorTest, TheSharedControllersDoWhatTheScenesExpect) {
  AssetCache::SetRoot(WD_ASSET_DIR);
  const auto load = [](const char* path) {
    std::string error;
    AnimatorControllerPtr c = AnimatorController::Load(path, &error);
    EXPECT_TRUE(c) << error;
    return c;
  };
  image->color.a = 0.5f;  // the pop-up's backdrop
  auto* animator = root->AddComponent<Animator>();
  animator->SetController(load("animations/PopUp.json"));
  EXPECT_EQ(holder->localScale().x, 0);
  animator->SetBool("IsOpen", true);
  Frames(4);
  EXPECT_EQ(holder->localScale().x, 1);
  // Opening brings the backdrop to the alpha it had before the controller was set, not to 1.
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  animator->SetBool("IsOpen", false);
  Frames(4);
  EXPECT_EQ(animator->currentState(), "Close");
  EXPECT_EQ(holder->localScale().x, 0);
  EXPECT_FLOAT_EQ(image->color.a, 0);

  auto* bounce = holder->AddComponent<Animator>();
  // The closed pop-up left the holder at scale 0. It gets a scale of 2 before the second
  // controller is set, so the bounce starts from 2 and must end there.
  holder->SetLocalScale({2, 2, 1});
  bounce->SetController(load("animations/ChangeSparkle.json"));
  bounce->SetTrigger("change");
  Frames(1);
  EXPECT_GT(holder->localScale().x, 2);
  Frames(3);
  EXPECT_EQ(bounce->currentState(), "Idle");
  EXPECT_FLOAT_EQ(holder->localScale().x, 2);

  animator->SetController(load("animations/Transition.json"));
  animator->Play("Transition");
  Frames(4);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  Frames(6);
  EXPECT_FALSE(root->activeSelf());  // the finished wipe switches itself off
}

}  // namespace
}  // namespace wd::test
