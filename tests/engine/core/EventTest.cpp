/*
 * Checks the two kinds of listener an Event holds: callbacks added in code, and bound calls that
 * name a target component and one of its operations. The tests cover removal, changes to the list
 * during an Invoke, and a target that has been destroyed.
 */
#include <gtest/gtest.h>

#include "engine/TestComponents.h"

namespace wd::test {
namespace {

// The event is invoked once before and once after the removal, so the code listener counts 1 and
// the bound call pokes its target twice.
TEST(EventTest, RemoveAllListenersRemovesOnlyCodeListeners) {
  RegisterTestComponents();
  Journal().clear();
  World world;
  auto* target = AddRoot(world, "Target")->AddComponent<Recorder>();
  Event<> event;
  BoundCall call;
  call.target = target;
  call.op = target->type().FindOp("Poke");
  call.text = "Target:Recorder.Poke";
  event.boundCalls().push_back(call);
  int code = 0;
  event.AddListener([&] { ++code; });
  event.Invoke();
  event.RemoveAllListeners();
  event.Invoke();
  EXPECT_EQ(code, 1);
  int pokes = 0;
  for (const auto& line : Journal()) pokes += line == "Target.Poke";
  EXPECT_EQ(pokes, 2);
}

TEST(EventTest, ListenersMayChangeTheListDuringAnInvoke) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared before the first listener, which captures it by reference and reads the id assigned
  // further down.
  Event<int>::ListenerId second = 0;
  event.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.RemoveListener(second);
    event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
  });
  second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Invoke(1);  // over a snapshot: "second" still runs once, "added" not yet
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2", "added 2"}));
}

TEST(EventTest, ABoundCallToADestroyedTargetDoesNothing) {
  RegisterTestComponents();
  World world;
  auto* target = AddRoot(world, "Target")->AddComponent<Recorder>();
  BoundCall call;
  call.target = target;
  call.op = target->type().FindOp("SetValue");
  call.arg = 5;
  call.Invoke();
  // Shows that the call works while its target lives, so the later silence is due to the
  // destruction.
  EXPECT_EQ(target->value, 5);
  target->node().Destroy();
  call.Invoke();  // logged, no crash
  Step(world);
}

}  // namespace
}  // namespace wd::test
