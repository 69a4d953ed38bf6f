// Background work never waits for a free thread: with every worker busy, or with
// none (the browser), a task still ends when it is waited for.
#include "platform/core/BackgroundTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/assets/BackgroundDecoder.h"
#include "engine/core/WorkerPool.h"

namespace wd {
namespace {

using namespace std::chrono_literals;

class BackgroundTaskTest : public ::testing::Test {
 protected:
  void SetUp() override { workers_ = BackgroundDecoder::WorkerCount(); }
  void TearDown() override { BackgroundDecoder::SetWorkerCount(workers_); }

  // Waits for `task` on another thread, for at most ten seconds: false when it hangs.
  static bool EndsWhenWaitedFor(BackgroundTask& task) {
    auto waited = std::async(std::launch::async, [&task] { task.Wait(); });
    return waited.wait_for(10s) == std::future_status::ready;
  }

  int workers_ = 0;
};

TEST_F(BackgroundTaskTest, WithoutWorkersATaskRunsOnTheThreadThatWaits) {
  BackgroundDecoder::SetWorkerCount(0);
  std::thread::id ranOn;
  BackgroundTask task = BackgroundTask::Start([&ranOn] { ranOn = std::this_thread::get_id(); });
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(task.pending());
  EXPECT_EQ(ranOn, std::thread::id());
  task.Wait();
  EXPECT_FALSE(task.pending());
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Every worker is held by work that ends only after the waiting thread's task has
// run: a pool that only ran tasks on its threads would never get there.
TEST_F(BackgroundTaskTest, WithEveryWorkerBusyAWaitedTaskStillEnds) {
  if (WorkerPool::MaxSize() == 0) GTEST_SKIP() << "this build starts no threads";
  BackgroundDecoder::SetWorkerCount(WorkerPool::MaxSize());
  std::atomic<bool> release{false};
  std::atomic<int> busy{0};
  std::vector<BackgroundTask> blockers;
  for (int i = 0; i < WorkerPool::MaxSize(); ++i)
    blockers.push_back(BackgroundTask::Start([&] {
      ++busy;
      while (!release) std::this_thread::sleep_for(1ms);
    }));
  while (busy < WorkerPool::MaxSize()) std::this_thread::sleep_for(1ms);
  bool ran = false;
  BackgroundTask task = BackgroundTask::Start([&] { ran = true; });
  EXPECT_TRUE(EndsWhenWaitedFor(task));
  EXPECT_TRUE(ran);
  release = true;
  for (BackgroundTask& blocker : blockers) blocker.Wait();
}

TEST_F(BackgroundTaskTest, ATaskRunsOnceAndDroppingItWaitsForIt) {
  for (const int workers : {0, 2}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    BackgroundDecoder::SetWorkerCount(workers);
    std::atomic<int> runs{0};
    {
      BackgroundTask task = BackgroundTask::Start([&runs] {
        std::this_thread::sleep_for(5ms);
        ++runs;
      });
      BackgroundTask moved = std::move(task);
      EXPECT_FALSE(task.pending());
    }
    EXPECT_EQ(runs, 1);
  }
}

}  // namespace
}  // namespace wd
