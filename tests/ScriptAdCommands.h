#pragma once
#include <chrono>
#include <string>

#include "SceneTestSupport.h"
#include "ads/AdsManager.h"
#include "engine/script/ScriptRunner.h"
#include "platform/net/Web.h"

namespace wd::test {

// Script commands for the ad manager of the running app, for scene scripts played
// in-process by the script runner:
//   ad threshold N      the interstitial threshold (_adsCount), so that occasions can be counted
//   ad disable          _Adsenabled off
//   ad network          a rewarded advert of the simulated first network ready now
//                       (the shipped "ad reward" and "ad skip" then end it)
//   expect occasions N  the ad occasions counted since the last interstitial
class ScriptAdCommands {
 public:
  using Step = ScriptRunner::Step;
  static constexpr int kMaxWaitFrames = 600;
  static constexpr int kAnswerFrames = 75;  // the network's start and one load answered

  void AddTo(ScriptRunner& runner) {
    runner.AddCommand("ad threshold", [](ScriptRunner& r, const ScriptCommand& c) {
      if (!AdsManager::instance) return r.Error(c, "no ad manager");
      if (!c.Int(0)) return r.Usage(c, "ad threshold N");
      AdsManager::instance->_adsCount = *c.Int(0);
      return Step::Next;
    });
    runner.AddCommand("ad disable", [](ScriptRunner& r, const ScriptCommand& c) {
      if (!AdsManager::instance) return r.Error(c, "no ad manager");
      AdsManager::instance->_Adsenabled = false;
      return Step::Next;
    });
    runner.AddCommand("ad network", [this](ScriptRunner& r, const ScriptCommand& c) -> ScriptTask<Step> {
      if (!AdsManager::instance) co_return r.Error(c, "no ad manager");
      FakeAdNetwork::NameRewardedUnit(*AdsManager::instance);
      // The settings run ends by starting the first network, which loads every
      // format: wait for that (once per run), so that no later reload replaces the advert.
      if (started_.get() != AdsManager::instance) {
        for (int frame = 0; frame < kMaxWaitFrames && Web::HasPending(); ++frame) {
          Web::WaitUntilReady(std::chrono::milliseconds(50));
          if (!co_await r.RunFrames(1)) co_return r.Error(c, "the app quit");
        }
        if (Web::HasPending()) co_return r.Error(c, "the ad settings request never ended");
        started_ = AdsManager::instance;
        co_await r.RunFrames(kAnswerFrames);
      }
      if (!AdsManager::instance->FirstNetworkReady(AdFormat::Rewarded)) {
        AdsManager::instance->LoadRewardedAd();
        co_await r.RunFrames(kAnswerFrames);
      }
      co_return Step::Next;
    });
    runner.AddCommand("expect occasions", [](ScriptRunner& r, const ScriptCommand& c) {
      if (!AdsManager::instance) return r.Error(c, "no ad manager");
      const int count = AdsManager::instance->_currentAdCount;
      return count == c.Int(0) ? Step::Next : r.Fail(c, c.RestFrom(0) + " occasions", std::to_string(count));
    });
  }


 private:
  Ref<AdsManager> started_;  // the ad manager whose networks were seen starting
};

}  // namespace wd::test
