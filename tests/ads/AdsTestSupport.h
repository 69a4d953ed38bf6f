#pragma once
#include <chrono>
#include <string>

#include "GameTestSupport.h"
#include "ads/AdsManager.h"
#include "engine/ads/AdSimulation.h"
#include "engine/assets/AssetCache.h"
#include "platform/core/Node.h"
#include "platform/core/Settings.h"
#include "platform/net/Network.h"
#include "platform/net/Web.h"

namespace wd::test {

// An ad manager on a node of its own, as the intro scene makes it, over the
// desktop's simulated networks; the remote settings are not reachable unless a
// test points them at the local services.
class AdsFixture : public GameFixture {
 protected:
  AdsFixture() {
    AssetCache::SetRoot(WD_ASSET_DIR);
    Settings::Load(std::string(WD_ASSET_DIR) + "/settings.json");
    AdSimulation::Get().StartRun();
  }
  ~AdsFixture() override {
    Network::SetReachable(true);
    Web::SetExtraCaFile("");
  }

  AdsManager& MakeAds(bool testAds = false) {
    if (AdsManager::instance) {
      AdsManager::instance->node().Destroy();
      Step(world);
    }
    Node* node = AddRoot(world, "AdsManager");
    panel = Node::Create("AdLoaderPanel", node);
    panel->SetActive(false);
    auto* ads = new AdsManager();
    ads->adLoaderPanel = panel;
    ads->TestAds_FirstNetwork = testAds;
    ads->_TestBannerAdId = {"test-banner-0", "test-banner-1"};
    ads->_TestAppOpenAdId = {"test-appopen-0", "test-appopen-1"};
    ads->_TestInterstialAdId = {"test-interstitial-0", "test-interstitial-1"};
    ads->_TestRewardedAdId = {"test-rewarded-0", "test-rewarded-1"};
    node->AddComponent(std::unique_ptr<Component>(ads));
    return *ads;
  }
  void Seconds(double seconds) { Step(world, static_cast<int>(seconds * 60 + 0.5)); }
  // Frames until every web request has been answered (they take real time).
  void AnswerWeb() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (Web::HasPending() && std::chrono::steady_clock::now() < deadline) {
      Web::WaitUntilReady(std::chrono::milliseconds(50));
      Step(world);
    }
    Step(world);
  }

  Node* panel = nullptr;
};

}  // namespace wd::test
