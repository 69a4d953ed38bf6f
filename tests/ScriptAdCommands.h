#pragma once
#include <memory>
#include <string>

#include "SceneTestSupport.h"
#include "ads/AdsManager.h"
#include "engine/script/ScriptRunner.h"

namespace wd::test {

// Script commands for the ad manager of the running app, for scene scripts played
// in-process by the script runner:
//   ad threshold N      the interstitial threshold (_adsCount), so that occasions can be counted
//   ad disable          _Adsenabled off
//   ad network          plugs a fake network with a rewarded ad ready (again after a restart)
//   ad earn | ad skip   the shown rewarded ad ends with the reward, or without it
//   expect occasions N  the ad occasions counted since the last interstitial
class ScriptAdCommands {
 public:
  using Step = ScriptRunner::Step;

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
    runner.AddCommand("ad network", [this](ScriptRunner& r, const ScriptCommand& c) {
      if (!AdsManager::instance) return r.Error(c, "no ad manager");
      auto network = std::make_unique<FakeAdNetwork>();
      network->rewardedReady = true;
      network_ = network.get();
      owner_ = AdsManager::instance;
      AdsManager::instance->AddNetwork(std::move(network));
      return Step::Next;
    });
    runner.AddCommand("ad earn", [this](ScriptRunner& r, const ScriptCommand& c) { return End(r, c, true); });
    runner.AddCommand("ad skip", [this](ScriptRunner& r, const ScriptCommand& c) { return End(r, c, false); });
    runner.AddCommand("expect occasions", [](ScriptRunner& r, const ScriptCommand& c) {
      if (!AdsManager::instance) return r.Error(c, "no ad manager");
      const int count = AdsManager::instance->_currentAdCount;
      return count == c.Int(0) ? Step::Next : r.Fail(c, c.RestFrom(0) + " occasions", std::to_string(count));
    });
  }

 private:
  // The network belongs to the ad manager of the run that plugged it in.
  Step End(ScriptRunner& r, const ScriptCommand& c, bool earned) {
    if (!network_ || !owner_ || owner_.get() != AdsManager::instance)
      return r.Error(c, "no fake network plugged into this run's ad manager (\"ad network\")");
    if (earned) network_->Earn();
    else network_->Close();
    r.RunFrames(1);
    return Step::Next;
  }

  FakeAdNetwork* network_ = nullptr;
  Ref<AdsManager> owner_;
};

}  // namespace wd::test
