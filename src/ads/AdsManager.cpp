#include "ads/AdsManager.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/net/Network.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

AdsManager* AdsManager::instance = nullptr;

void AdsManager::Bind(ClassBinder<AdsManager>& b) {
  b.Field("_Adsenabled", &AdsManager::_Adsenabled)
      .Field("_adsCount", &AdsManager::_adsCount)
      .Field("adLoaderPanel", &AdsManager::adLoaderPanel);
}

void AdsManager::ResetStatics() { instance = nullptr; }

void AdsManager::CountAdOccasion() {
  if (!instance) {
    Log::Error("AdsManager: no ad manager in this run; the ad occasion is not counted");
    return;
  }
  if (!instance->_Adsenabled) return;
  ++instance->_currentAdCount;
  instance->PlayInterstialOnAdCount();
}

void AdsManager::RequestRewarded(RewardedAction callback) {
  if (!instance || !instance->_Adsenabled) {
    Log::Info("Rewarded Video is not available...");
    return;
  }
  const Ref<AdsManager> self = instance;
  instance->ShowRewardedAd([self, callback = std::move(callback)] {
    if (callback) callback(self && self->_isRewarded);
  });
}

void AdsManager::Awake() {
  if (instance && instance != this) {
    node().Destroy();
    return;
  }
  instance = this;
  node().MarkPersistent();
  StartSequence(GetTheDataFromAPI());
}

void AdsManager::OnApplicationPause(bool paused) {
  if (!paused) ShowAppOpenAd();
}

void AdsManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdsManager::AddNetwork(std::unique_ptr<AdNetwork> network) {
  if (network) networks_.push_back(std::move(network));
}

int AdsManager::FirstReady(bool (AdNetwork::*ready)() const) const {
  for (std::size_t i = 0; i < networks_.size(); ++i)
    if ((networks_[i].get()->*ready)()) return static_cast<int>(i);
  return -1;
}

void AdsManager::ShowRewardedAd(Action callback) {
  _isRewarded = false;
  _rewardedCallback = std::move(callback);  // replaces an earlier request's
  const int request = ++rewardedRequest_;
  const int shown = FirstReady(&AdNetwork::RewardedReady);
  if (shown < 0) {
    RunRewardedCallback();
    for (auto& network : networks_) network->RequestRewarded();
    return;
  }
  const Ref<AdsManager> self = this;
  networks_[shown]->ShowRewarded(
      [self, request] {
        if (self) self->EarnReward(request);
      },
      [self, shown] {
        if (self) self->networks_[shown]->RequestRewarded();
      });
}

void AdsManager::EarnReward(int request) {
  // A reward reported for an earlier, replaced request does not run the new callback.
  if (request != rewardedRequest_) return;
  _isRewarded = true;
  RunRewardedCallback();
}

void AdsManager::RunRewardedCallback() {
  // Taken out first: the callback runs once, and may start the next request.
  if (Action callback = std::exchange(_rewardedCallback, nullptr)) callback();
}

void AdsManager::PlayInterstialOnAdCount() {
  if (_currentAdCount < _adsCount) return;
  _currentAdCount = 0;
  StartSequence(InterstitialOverlay());
}

Sequence AdsManager::InterstitialOverlay() {
  SetOverlayShown(true);
  co_await WaitSeconds(kOverlaySeconds);
  SetOverlayShown(false);
  ShowInterstialAd(nullptr);
}

void AdsManager::SetOverlayShown(bool shown) {
  if (Node* panel = adLoaderPanel.get()) panel->SetActive(shown);
  else if (shown) Log::Error("AdsManager: no adLoaderPanel to show before the interstitial");
}

void AdsManager::ShowInterstialAd(Action callback) {
  _interstitialCallback = std::move(callback);
  const int shown = FirstReady(&AdNetwork::InterstitialReady);
  if (shown < 0) {
    Log::Error("Interstitial ad is not ready yet.");
    RunInterstitialCallback();
    for (auto& network : networks_) network->RequestInterstitial();
    return;
  }
  const Ref<AdsManager> self = this;
  networks_[shown]->ShowInterstitial([self, shown] {
    if (!self) return;
    self->RunInterstitialCallback();
    self->networks_[shown]->RequestInterstitial();
  });
}

void AdsManager::RunInterstitialCallback() {
  if (Action callback = std::exchange(_interstitialCallback, nullptr)) callback();
}

void AdsManager::ShowAppOpenAd() {
  const int shown = FirstReady(&AdNetwork::AppOpenReady);
  if (shown < 0) {
    Log::Info("appopen not set proper");
    return;
  }
  networks_[shown]->ShowAppOpen();
}

void AdsManager::LoadBanner() {
  if (networks_.empty()) {
    Log::Info("AdsManager: no ad network; no banner is requested");
    return;
  }
  networks_.front()->RequestBanner();
}

bool AdsManager::CheckInternetConnection() const { return Network::Reachable(); }

Sequence AdsManager::GetTheDataFromAPI() {
  // The build has no ad settings service yet: the manager keeps the values of its
  // scene data, and no network is started.
  Log::Info("AdsManager: no ad settings service is configured; ads keep their scene settings");
  co_return;
}

}  // namespace wd
