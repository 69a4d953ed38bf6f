/*
 * Starts coroutines that return Sequence on Recorder components and checks when they resume and
 * what ends them. A test calls StartSequence, which runs the coroutine up to its first wait, then
 * advances the world with Step and compares what the coroutine wrote through its reference
 * parameters. Those references point at locals of the test, so the locals must outlive the steps
 * that resume the coroutine. Each test gets its own world and owner, but the log sink and network
 * reachability are static and are put back by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/TestComponents.h"
#include "platform/core/Log.h"
#include "platform/net/Network.h"
#include "platform/core/Time.h"
#include "platform/net/Web.h"

namespace wd::test {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    Journal().clear();
    // The node name "Owner" reappears in the error text that the exception test searches for.
    owner = AddRoot(world, "Owner")->AddComponent<Recorder>();
  }
  World world;
  Recorder* owner = nullptr;
};

// Each wait starts only after the previous one has ended, so rounding up to whole frames adds up:
// 0.03 s takes two frames of 1/60 s, which gives frames 2, 4 and 6.
Sequence Ticker(std::vector<long>& frames, double seconds, int times) {
  for (int i = 0; i < times; ++i) {
    co_await WaitSeconds(seconds);
    frames.push_back(Time::frameCount());
  }
}

TEST_F(SequenceTest, WaitsResumeInTheFirstFrameAtOrAfterTheirTime) {
  struct Case {
    double seconds;
    std::vector<long> frames;
  } cases[] = {
      {0.0, {1, 2, 3}},      // a zero wait still yields to the next frame
      {0.03, {2, 4, 6}},     // 0.0333 >= 0.03
      {0.25, {15, 30, 45}},  // 15 frames of 1/60 s
  };
  for (const Case& c : cases) {
    // The expected frame numbers count from 1 in each case, which relies on a new World restarting
    // the frame count.
    World w;
    auto* rec = AddRoot(w, "R")->AddComponent<Recorder>();
    std::vector<long> frames;
    rec->StartSequence(Ticker(frames, c.seconds, 3));
    // The longest case ends its third wait in frame 45, so 50 frames cover them all.
    Step(w, 50);
    EXPECT_EQ(frames, c.frames) << c.seconds;
  }
}

Sequence Steps(std::vector<std::string>& log) {
  log.push_back("start");
  co_await NextFrame();
  log.push_back("next frame");
  co_await NextFixedStep();
  log.push_back("fixed step");
  co_await EndOfFrame();
  log.push_back("end of frame");
}

TEST_F(SequenceTest, RunsAtOnceUpToTheFirstWaitThenAtEachKindOfPoint) {
  std::vector<std::string> log;
  owner->StartSequence(Steps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  // Only the order of the entries is checked, so four frames just have to be enough for all three
  // waits.
  Step(world, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "next frame", "fixed step", "end of frame"}));
}

Sequence Child(std::vector<std::string>& log) {
  log.push_back("child");
  co_await WaitSeconds(0.1);
  log.push_back("child done");
}

Sequence Parent(std::vector<std::string>& log) {
  // Awaiting the child starts it at once inside the parent, so "child" is logged before any frame
  // has run, and the parent goes on only when the child has finished.
  co_await Child(log);
  log.push_back("parent after child");
}

TEST_F(SequenceTest, AnAwaitedSequenceRunsInPlace) {
  std::vector<std::string> log;
  owner->StartSequence(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"child"}));
  Step(world, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent after child"}));
}

// Counts once at the start and once per frame, so after n frames the counter is n + 1. It has no
// end of its own and runs until something stops it.
Sequence Forever(int& counter) {
  for (;;) {
    ++counter;
    co_await NextFrame();
  }
}

TEST_F(SequenceTest, SequencesStopWhenTheirNodeIsDestroyedOrWhenStopped) {
  int a = 0, b = 0;
  auto* other = AddRoot(world, "Other")->AddComponent<Recorder>();
  const SequenceHandle ha = owner->StartSequence(Forever(a));
  other->StartSequence(Forever(b));
  Step(world, 3);
  EXPECT_EQ(a, 4);
  // One sequence loses its node and the other is stopped by handle. Both counters must stay at 4
  // through three more frames, and the count of 0 shows the sequences are removed, not just
  // skipped.
  other->node().Destroy();
  owner->StopSequence(ha);
  Step(world, 3);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(world.sequences().count(), 0);
}

Sequence DestroysItsOwnNode(Node& node, bool& after) {
  co_await NextFrame();
  // The node is destroyed from inside a coroutine it owns, so the coroutine must stay usable until
  // it suspends again at the second wait.
  node.Destroy();
  co_await NextFrame();
  after = true;  // never reached: the owner is gone
}

TEST_F(SequenceTest, ASequenceMayDestroyItsOwnNode) {
  bool after = false;
  owner->StartSequence(DestroysItsOwnNode(owner->node(), after));
  Step(world, 5);
  EXPECT_FALSE(after);
  EXPECT_EQ(world.sequences().count(), 0);
}

Sequence Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(SequenceTest, AnExceptionIsLoggedAndEndsOnlyThatSequence) {
  std::vector<std::string> errors;
  auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  Log::SetEcho(false);
  int counter = 0;
  owner->StartSequence(Throws());
  owner->StartSequence(Forever(counter));
  Step(world, 3);
  // The sink refers to the local vector, so it is replaced before the ASSERT below, which returns
  // from the test when it fails.
  Log::SetSink(previous);
  Log::SetEcho(true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_NE(errors[0].find("Recorder on \"Owner\""), std::string::npos);
  EXPECT_EQ(counter, 4);
}

TEST_F(SequenceTest, APersistentOwnersSequenceSurvivesSceneChanges) {
  world.SetSceneSource([](const std::string&, std::vector<std::unique_ptr<Node>>& roots, std::string*) {
    roots.push_back(std::make_unique<Node>("Canvas"));
    return true;
  });
  int kept = 0, dropped = 0;
  // The mark has to be set before LoadNow, which drops the nodes of the old scene that lack it.
  owner->node().MarkPersistent();
  auto* sceneOwned = AddRoot(world, "SceneNode")->AddComponent<Recorder>();
  owner->StartSequence(Forever(kept));
  sceneOwned->StartSequence(Forever(dropped));
  ASSERT_TRUE(world.LoadNow("Next"));
  Step(world, 2);
  // The kept sequence counts 1 at its start and 2 in the frames after the load. The dropped one
  // never gets past its first count.
  EXPECT_EQ(kept, 3);
  EXPECT_EQ(dropped, 1);
}

}  // namespace
}  // namespace wd::test

namespace wd::test {
namespace {

// The request pointer is taken by value, so the coroutine holds its own copy across the wait.
Sequence Fetch(WebRequestPtr request, std::vector<std::string>& log) {
  log.push_back("sent");
  co_await WaitForRequest(request);
  log.push_back(request->result() == WebResult::ConnectionError ? "connection error" : "other");
}

TEST_F(SequenceTest, ASequenceAwaitsAWebRequestDeliveredOnTheMainThread) {
  Network::SetReachable(false);  // completes without touching the network
  std::vector<std::string> log;
  owner->StartSequence(Fetch(Web::Get("http://127.0.0.1:9/"), log));
  EXPECT_EQ(log, (std::vector<std::string>{"sent"}));
  // The request completes only through DeliverCompleted on this thread. The bound of 300 frames
  // turns a request that never completes into a failed comparison instead of a hang.
  for (int i = 0; i < 300 && log.size() < 2; ++i) {
    world.Frame(1.0 / 60);
    Web::DeliverCompleted();
    world.EndFrame();
  }
  Network::SetReachable(true);
  EXPECT_EQ(log, (std::vector<std::string>{"sent", "connection error"}));
}

}  // namespace
}  // namespace wd::test
